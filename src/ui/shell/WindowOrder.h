#pragma once
// WindowOrder: the application's windows from front to back. Window systems
// do not tell an application how its windows are stacked, so the order is
// our own: a window comes to the front when it is shown and whenever it is
// activated. The list holds windows safely: one that is gone is never
// answered.
#include <QPointer>
#include <QWidget>

#include <vector>

namespace WindowOrder {

// Starts following the windows of the running application; done once the
// application object exists (the functions below do it themselves).
void Install();

// The visible top-level windows, frontmost first (dialogs and sheets
// included, menus and tool tips not).
std::vector<QWidget*> Windows();
// The frontmost visible window, or null.
QWidget* Front();
// Puts the window at the front of the list, as when it is activated.
void BringToFront(QWidget* window);

} // namespace WindowOrder
