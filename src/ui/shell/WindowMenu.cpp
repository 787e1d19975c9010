/*
 * Keeps each attached Window menu in step with one shared list of document windows. When a menu is
 * about to show, EnableMenu drops hidden or destroyed windows from the list, puts new ones at its
 * top and lays out the menu's window items after it, reusing an item whose window is still listed.
 * The front window, taken from WindowOrder, gets the check mark and decides which commands are
 * enabled. The commands look it up again when they run.
 */
#include "ui/shell/WindowMenu.h"

#include "ui/controls/MenuCaption.h"
#include "ui/controls/WindowTitle.h"
#include "ui/shell/MCarbonDeclares.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/WindowOrder.h"

#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace WindowMenu {
namespace {

// The windows listed, top item first; shared by every bar's Window menu.
std::vector<QPointer<QWidget>>& Listed()
{
    // A QPointer turns null when its window is destroyed, so nobody has to report a closing to
    // this list.
    static std::vector<QPointer<QWidget>> listed;
    return listed;
}

bool IsDocumentWindow(const QWidget* window)
{
    return window && window->isWindow() && window->windowType() == Qt::Window;
}

bool CanMinimize(const QWidget* window)
{
    // A window without CustomizeWindowHint counts as minimizable whatever its other flags; with
    // it, the minimize button's flag decides.
    const Qt::WindowFlags flags = window->windowFlags();
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowMinimizeButtonHint);
}

bool CanZoom(const QWidget* window)
{
    // Zooming needs room to grow both ways.
    const QSize minimum = window->minimumSize();
    // A window fixed in one direction fails: with a minimum of 400 by 300 and a maximum of 400 by
    // 900, 400 > 400 is false.
    const QSize maximum = window->maximumSize();
    return maximum.width() > minimum.width() && maximum.height() > minimum.height();
}

QIcon Diamond()
{
    QPixmap picture(12, 12);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Each corner lies 4 from the centre at (6, 6), which leaves a margin of 2 on each side of the
    // picture.
    const QPointF corners[] = {{6, 2}, {10, 6}, {6, 10}, {2, 6}};
    painter.drawPolygon(corners, 4);
    return QIcon(picture);
}

// The three commands, on whatever window is in front when chosen.
bool Minimize()
{
    // Tested again here, since the enabled state dates from the last enabling pass and another
    // window may have come to the front.
    if (QWidget* front = FrontWindow(); front && CanMinimize(front))
        front->showMinimized();
    return true;
}

bool Zoom()
{
    QWidget* front = FrontWindow();
    if (!front || !CanZoom(front))
        return true;
    // Back from the zoomed size, Qt restores the size the window had.
    if (front->isMaximized())
        front->showNormal();
    else
        front->showMaximized();
    return true;
}

bool BringAllToFront()
{
    const std::vector<QWidget*> windows = WindowOrder::Windows();
    // Raised from back to front, so that the windows keep their order: with A before B before C, C
    // is raised first and A ends on top.
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        if (IsDocumentWindow(*window) && !(*window)->isMinimized())
            (*window)->raise();
    }
    if (QWidget* front = FrontWindow())
        MCarbonDeclares::CDSelectWindow(front);
    return true;
}

QAction* Command(QMenu& menu, const char* name, const char* text, QKeySequence keys, bool (*run)())
{
    auto* item = new QAction(QString::fromLatin1(text), &menu); // owned by the menu
    // EnableMenu finds the commands by this name.
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(keys);
    // Several bars hold an item with the same keys; confined to its own window, the shortcut is
    // not ambiguous between them.
    item->setShortcutContext(Qt::WindowShortcut);
    MenuCommands::SetOwnAction(item, run);
    return item;
}

QAction* Separator(QMenu& menu, const char* name)
{
    auto* item = new QAction(&menu); // owned by the menu
    item->setObjectName(QString::fromLatin1(name));
    item->setSeparator(true);
    return item;
}

void RemoveDeadWindowMenuItems()
{
    // Minimized windows stay, as Qt counts them as visible. A window hidden during a pass loses
    // its place and returns at the top once shown.
    std::erase_if(Listed(),
                  [](const QPointer<QWidget>& window) { return !window || !window->isVisible(); });
}

void AddNewWindows()
{
    // Windows that appeared since the last pass all go in at the top, in
    // front-to-back order, so that among them the backmost ends up topmost.
    std::vector<QPointer<QWidget>>& listed = Listed();
    for (QWidget* window : WindowOrder::Windows()) {
        if (!IsDocumentWindow(window))
            continue;
        // With A in front of B and both new, A goes in first and B then lands above it: B, A.
        if (std::find(listed.begin(), listed.end(), window) == listed.end())
            listed.insert(listed.begin(), QPointer<QWidget>(window));
    }
}

} // namespace

std::vector<QWidget*> ListedWindows()
{
    std::vector<QWidget*> windows;
    for (const QPointer<QWidget>& window : Listed()) {
        if (window)
            windows.push_back(window.data());
    }
    return windows;
}

QWidget* FrontWindow()
{
    for (QWidget* window : WindowOrder::Windows()) {
        // Dialogs in front are passed over, so the commands act on the document window behind
        // them.
        if (IsDocumentWindow(window) && !window->isMinimized())
            return window;
    }
    return nullptr;
}

void Attach(QMenu& menu)
{
    menu.addAction(
        Command(menu, "WindowMinimize", "Minimize", QKeySequence(Qt::CTRL | Qt::Key_M), Minimize));
    menu.addAction(Command(menu, "WindowZoom", "Zoom", {}, Zoom));
    menu.addAction(Separator(menu, "WindowSeparatorCommands"));
    menu.addAction(
        Command(menu, "WindowBringAllToFront", "Bring All to Front", {}, BringAllToFront));
    menu.addAction(Separator(menu, "WindowSeparatorWindows"));
    // The menu is sender and context at once, so the connection, and the reference it captures,
    // end with the menu. A second Attach would add the commands twice.
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu] { EnableMenu(menu); });
}

void EnableMenu(QMenu& menu)
{
    RemoveDeadWindowMenuItems();
    AddNewWindows();

    // The window items follow the shared list; the command items stay.
    std::vector<WindowMenuItem*> items;
    // The loop runs over a copy of the action list, so items can be taken out meanwhile. Removing
    // only detaches an item; added again below, it lands after the last separator, in the list's
    // order.
    for (QAction* action : menu.actions()) {
        if (auto* item = qobject_cast<WindowMenuItem*>(action)) {
            menu.removeAction(item);
            items.push_back(item);
        }
    }
    QWidget* front = FrontWindow();
    for (QWidget* window : ListedWindows()) {
        const auto kept = std::find_if(items.begin(), items.end(), [window](WindowMenuItem* item) {
            // An item whose window was destroyed answers null here, matches no listed window and
            // is left over for deletion.
            return item->Window() == window;
        });
        WindowMenuItem* item = nullptr;
        if (kept != items.end()) {
            item = *kept;
            items.erase(kept);
        } else {
            item = new WindowMenuItem(window, &menu); // owned by the menu
        }
        menu.addAction(item);
        item->Event_EnableMenu();
        const int mark = window == front ? kCheckMark
            : window->isMinimized()      ? kDiamondMark
                                         : kNoMark;
        item->setProperty("mark", mark);
        // Choosing a checkable item toggles it, so the check is set afresh in each pass.
        item->setCheckable(mark == kCheckMark);
        item->setChecked(mark == kCheckMark);
        item->setIcon(mark == kDiamondMark ? Diamond() : QIcon());
    }
    for (WindowMenuItem* gone : items)
        gone->deleteLater();

    for (QAction* action : menu.actions()) {
        const QString name = action->objectName();
        if (name == QLatin1String("WindowMinimize"))
            action->setEnabled(front && CanMinimize(front));
        else if (name == QLatin1String("WindowZoom"))
            action->setEnabled(front && CanZoom(front));
        else if (name == QLatin1String("WindowBringAllToFront"))
            action->setEnabled(front != nullptr);
    }
}

} // namespace WindowMenu

WindowMenuItem::WindowMenuItem(QWidget* window, QObject* parent) : QAction(parent), window_(window)
{
    MenuCommands::SetOwnAction(this, [this] { return Event_Action(); });
}

bool WindowMenuItem::Event_Action()
{
    // A window destroyed while its item was still in the menu makes the choice do nothing.
    if (window_)
        MCarbonDeclares::CDSelectWindow(window_);
    return true;
}

void WindowMenuItem::Event_EnableMenu()
{
    if (window_)
        setText(MenuCaption::FromName(WindowTitle::Name(window_->windowTitle())));
}
