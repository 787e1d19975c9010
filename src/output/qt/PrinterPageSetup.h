#pragma once
// Between the platform's printer and the page layout's page setup: the page
// setup of a printer (its resolution, its printable area in device pixels and
// its page layout as text), and a printer's page layout made again from that
// text.
#include "output/PageSetup.h"

#include <QPageLayout>

#include <optional>
#include <string>

class QPrinter;

namespace PrinterPageSetup {

// The page setup as the printer is set up now.
PageSetup Of(const QPrinter& printer);
// The same for a page layout printed at a resolution.
PageSetup Of(const QPageLayout& layout, int resolution);

// The page layout as one line of text: paper name and size in points,
// orientation, and the margins in the layout's own unit, which the text
// names (a text without the unit holds the margins in points).
std::string LayoutText(const QPageLayout& layout);
// The page layout of such a text; none for a text that is not one.
std::optional<QPageLayout> LayoutFromText(const std::string& text);

// Gives the printer the page layout of the page setup, when its text holds one.
void Apply(const PageSetup& setup, QPrinter& printer);

// The page layout a dialog answered, as the page setup is to keep it: the
// layout the dialog was shown when the answer is that layout with nothing
// changed but the unit of its margins. Qt's dialogs hold the margins in the
// locale's unit, rounded to hundredths, and hand them back so: 10 points
// come back as 0.14 inches, which shows as 3.6 mm. Any other answer is kept.
QPageLayout Answered(const QPageLayout& shown, const QPageLayout& answered);
// Gives the printer, after a dialog, the layout Answered keeps.
void KeepUnlessChanged(const QPageLayout& shown, QPrinter& printer);

} // namespace PrinterPageSetup
