#pragma once
// The Window menu of every menu bar: Minimize, Zoom, Bring All to Front, and
// one item per open document window, with a check mark on the front window's
// item and a diamond on the items of minimized windows.
//
// The window items follow one list shared by every bar, brought up to date
// before a Window menu is shown: items of closed windows go, and windows
// opened since are added directly under the separator below Bring All to
// Front, newest first; an item keeps its place while its window lives.
// Dialogs and sheets are not listed.
#include <QAction>
#include <QPointer>
#include <QWidget>

#include <vector>

class QMenu;

namespace WindowMenu {

// The marks of a window item: its "mark" property holds one of these.
inline constexpr int kNoMark = 0;
inline constexpr int kCheckMark = 18;
inline constexpr int kDiamondMark = 19;

// Gives a bar's Window menu its command items and keeps it up to date.
void Attach(QMenu& menu);
// The enabling pass of a Window menu: the shared window list, the items,
// their texts and marks, and the commands' enabled states.
void EnableMenu(QMenu& menu);

// The windows listed, top item first.
std::vector<QWidget*> ListedWindows();
// The front document window that is not minimized, or null.
QWidget* FrontWindow();

} // namespace WindowMenu

// One item per listed window: shows the window when chosen.
class WindowMenuItem : public QAction
{
    Q_OBJECT
public:
    WindowMenuItem(QWidget* window, QObject* parent);

    // The window, or null once it has closed.
    QWidget* Window() const { return window_; }
    // Brings the window to the front. Answers true.
    bool Event_Action();
    // Takes the window's title.
    void Event_EnableMenu();

private:
    QPointer<QWidget> window_;
};
