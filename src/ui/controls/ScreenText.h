#pragma once
// Texts are put together with carriage returns (character 13) as line ends
// and keep them up to the screen; this is the one place where they become line
// breaks. Alerts and labels show their texts through Shown; every tool tip of
// the application is shown through it once InstallToolTipLines has run, and
// shown where it covers none of its window's push buttons: a tag never hides
// OK or Cancel.
//
// What a label shows is data, never markup: a file's or folder's name, a
// document's title or note, a preference, the update server's answer or a
// system's message may spell tags, links or pictures, and each is shown as
// the characters it is. Every label is made to show plain text (ShowsPlain),
// those Qt makes for its own boxes and for tool tips too, once
// InstallPlainLabels has run.
#include <QPoint>
#include <QRect>
#include <QString>

#include <string_view>

class QLabel;
class QWidget;

namespace ScreenText {

// The text with each carriage return (and each carriage return followed by a
// line feed) turned into one line feed.
QString Shown(std::string_view text);
// The same for a text already in Qt's form.
QString ShownLines(const QString& text);

// Shows the control's tool tip, with its line breaks, at a point on the
// screen beside `beside` (the place, on the screen, of what the tag is for:
// the control, or the pointer); when it would cover a push button of the
// control's window, it shows above `beside`, or else below the buttons.
void ShowTag(QWidget& control, const QPoint& at, const QRect& beside);

// Takes the tool tip showing now off the screen at once, where hiding it the
// usual way leaves it up a moment longer.
void HideTag();

// Makes the application show every tool tip through Shown; the widgets keep
// their tips as they were given. Done once the application object exists;
// later calls change nothing.
void InstallToolTipLines();

// Makes the label show its text, now and later, as the characters it is:
// no markup, no link, no picture, and no address opened.
void ShowsPlain(QLabel& label);

// Makes every label the application shows plain text (ShowsPlain) as it is
// made ready to be shown: those of Qt's own boxes, and the tool tip's.
// Done once the application object exists; later calls change nothing.
void InstallPlainLabels();

} // namespace ScreenText
