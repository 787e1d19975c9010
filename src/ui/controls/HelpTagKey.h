#pragma once
// Shift+F1 shows the help tag of the control that has the keyboard focus, as
// resting the mouse on it would (the habit of Qt and KDE programs), so that a
// field's limits and a button's summary are there without the mouse. The
// control first brings its tag up to date as it does when the mouse enters
// it; a control without a tag shows nothing and the keys go on as usual.
// Escape while a help tag shows, however it came, hides the tag and does
// nothing else: the dialog or sheet behind it stays open with all that was
// typed into it.
class QWidget;

namespace HelpTagKey {

// Makes Shift+F1 show the focused control's help tag, and Escape hide a
// shown one, in every window. Done
// once the application object exists; later calls change nothing.
void Install();

// Brings the control's help tag up to date and shows it beside the control;
// false when it has none.
bool Show(QWidget& control);

} // namespace HelpTagKey
