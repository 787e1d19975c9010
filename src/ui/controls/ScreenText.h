#pragma once
// Texts are put together with carriage returns (character 13) as line ends
// and keep them up to the screen; this is the one place where they become line
// breaks. Alerts and labels show their texts through Shown; every tool tip of
// the application is shown through it once InstallToolTipLines has run.
#include <QString>

#include <string_view>

namespace ScreenText {

// The text with each carriage return (and each carriage return followed by a
// line feed) turned into one line feed.
QString Shown(std::string_view text);
// The same for a text already in Qt's form.
QString ShownLines(const QString& text);

// Makes the application show every tool tip through Shown; the widgets keep
// their tips as they were given. Done once the application object exists;
// later calls change nothing.
void InstallToolTipLines();

} // namespace ScreenText
