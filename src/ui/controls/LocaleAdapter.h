#pragma once
// Reads the user's number separators and short-date format from a QLocale and
// hands them to the date and number core, which takes them as given.
#include "core/dates/MDatesSystemFormat.h"
#include "core/dates/NumberPattern.h"

#include <QLocale>

namespace LocaleAdapter {

struct LocaleSettings
{
    NumberPattern::NumberFormat number;
    MDates::SystemShortDate shortDate;
};

// The separators (the thousands separator empty when the locale shows no
// grouping), the short-date text of 2 January 1904 12:00 and the short-date
// pattern of the locale.
LocaleSettings Read(const QLocale& locale = QLocale::system());

// Reads the locale and gives the settings to the core; the core's own
// detection (SetDecSep, SystemFormat) then reads them.
void Apply(const QLocale& locale = QLocale::system());

} // namespace LocaleAdapter
