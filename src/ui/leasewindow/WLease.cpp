// The lease window's construction and teardown, its settings, its own events
// and the binding of its menu handlers.
#include "ui/leasewindow/WLease.h"

#include "core/dates/MDatesSystemFormat.h"
#include "core/dates/MNumberFormatting.h"
#include "core/platform/QWFileRepresentation.h"
#include "ui/controls/AnchorLayout.h"
#include "ui/controls/DialogAnswer.h"
#include "ui/controls/SystemBeep.h"
#include "ui/controls/TBBevelButtonResult.h"
#include "ui/controls/UserTyping.h"
#include "ui/controls/WaitingOnUser.h"
#include "ui/controls/WindowStagger.h"
#include "ui/leasewindow/LeaseWindowDesign.h"
#include "ui/leasewindow/LeaseWindowDocument.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/QuitState.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

WLease::WLease(QMenuBar* menuBar)
    : document_(std::make_unique<LeaseWindowDocument>()), menuBar_(menuBar)
{
    // The alerts a calculation raises wait for the user's typing to end,
    // and a key held as a question comes answers nothing.
    UserTyping::Install();
    DialogAnswer::WatchKeys();
    Layout();
    CreateControls();
    AddMenuHandlers();
    WatchMenuState();
    connect(document_.get(), &LeaseWindowDocument::modifiedChanged, this, &WLease::ShowModified);
    // Every control opens before the window does, in the order of creation.
    bindings_.RaiseAll(QStringLiteral("Open"));
    Event_Open();
}

WLease::~WLease()
{
    // The controls go first, while the document is still there; whatever
    // they raise on their way out reaches no handler.
    handlersHeld_ = true;
    delete area_;
    area_ = nullptr;
}

void WLease::Layout()
{
    using namespace LeaseWindowDesign;
    if (menuBar_) {
        setMenuBar(menuBar_); // owned by the window
        for (QMenu* menu : menuBar_->findChildren<QMenu*>())
            connect(menu, &QMenu::aboutToShow, this, [this] {
                if (Dispatch(this, QStringLiteral("Event_EnableMenuItems")))
                    Event_EnableMenuItems();
            });
    }
    area_ = new QWidget(this); // owned by the window
    area_->setMinimumSize(kMinimumSize);
    area_->setMaximumSize(kMaximumSize);
    setCentralWidget(area_);
    area_->resize(kDesignSize);
    area_->installEventFilter(this);
    layout_ = std::make_unique<AnchorLayout>(area_, kDesignSize);
    setWindowTitle(QString::fromLatin1(kTitle));
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    setMaximumSize(kMaximumSize.width(), kMaximumSize.height() + menuHeight);
    resize(kDesignSize.width(), kDesignSize.height() + menuHeight);
}

QRect WLease::PlaceInArea(const QWidget* control) const
{
    return layout_->PlaceInArea(control);
}

void WLease::ShowModified(bool modified)
{
    // The title bar shows the modified state at the title's "[*]".
    if (!windowTitle().contains(QStringLiteral("[*]")))
        setWindowTitle(windowTitle() + QStringLiteral("[*]"));
    setWindowModified(modified);
}

bool WLease::Dispatch(const QObject* control, const QString& handler) const
{
    if (handlersHeld_)
        return false;
    EventBindings::Dispatching(control, handler);
    return true;
}

// ---- Window events -------------------------------------------------------------------

void WLease::Event_Open()
{
    document_->SetDoingUpdate(true);
    // The lease, the previous values and the cash flow came with the
    // document, before any control; an untitled document gets an empty tree
    // with no save location, so that its first Save asks for a file.
    document_->NewDocumentTree();
    // What the first activation compares with: the window as it opens.
    document_->RememberSettings(MDates::gSystemFormat, MNumberFormatting::gDecSep);
    SetOptimumSizes();
    WindowStagger::Place(this);
    show();
    raise();
    activateWindow();
    document_->SetDoingUpdate(false);
}

void WLease::Event_Resizing()
{
    Event_Resized();
}

void WLease::Event_Resized()
{
    // The four result buttons are two columns of half the width each; the
    // right column overlaps the left by one pixel.
    const int w = area_->width();
    const int leftWidth = static_cast<int>(w / 2.0) + 1;
    const int rightLeft = leftWidth - 1;
    const int rightWidth = w - leftWidth + 1;
    for (std::int32_t row : {0, 2}) {
        TBBevelButtonResult* left = BevelButtonResult(row);
        TBBevelButtonResult* right = BevelButtonResult(row + 1);
        if (!left || !right)
            return;
        const QRect leftPlace = layout_->PlaceInArea(left);
        const QRect rightPlace = layout_->PlaceInArea(right);
        left->setGeometry(leftPlace.x(), leftPlace.y(), leftWidth, leftPlace.height());
        right->setGeometry(rightLeft, rightPlace.y(), rightWidth, rightPlace.height());
    }
    RefreshFieldsAndListBoxes();
}

void WLease::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || handlersHeld_)
        return;
    if (isActiveWindow())
        Event_Activate();
    else
        Event_Deactivate();
}

void WLease::closeEvent(QCloseEvent* event)
{
    // An alert or file dialog of this window is waiting on the user (Quit
    // chosen in another window): the window comes forward and stays, as it
    // does under an option sheet, and so does the application.
    if (WaitingOnUser::Waits(this)) {
        SystemBeep::Beep();
        raise();
        activateWindow();
        event->ignore();
        return;
    }
    if (handlersHeld_ || closeAnswered_ || !document_->IsModified()) {
        QMainWindow::closeEvent(event);
        return;
    }
    // A modified window closes once the save prompt is answered: the answer
    // closes it then (or here, when it came at once), or keeps it.
    event->ignore();
    inCloseEvent_ = true;
    closeDecided_ = false;
    CloseAsking(QuitState::Quitting(), {});
    inCloseEvent_ = false;
    if (closeDecided_) {
        event->accept();
        QMainWindow::closeEvent(event);
    }
}

bool WLease::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == area_ && event->type() == QEvent::Resize && !handlersHeld_) {
        layout_->Apply();
        Event_Resizing();
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Menus -------------------------------------------------------------------------

QAction* WLease::MenuItem(const char* name) const
{
    if (!menuBar_)
        return nullptr;
    const QString wanted = QString::fromLatin1(name);
    for (QAction* action : menuBar_->findChildren<QAction*>()) {
        if (action->objectName() == wanted)
            return action;
    }
    // A menu is found by its own name and answered by its menu action.
    for (QMenu* menu : menuBar_->findChildren<QMenu*>()) {
        if (menu->objectName() == wanted)
            return menu->menuAction();
    }
    return nullptr;
}

void WLease::BindMenuItem(const char* name, bool (WLease::*handler)(), const char* handlerName)
{
    QAction* item = MenuItem(name);
    if (!item)
        return;
    const QString handlerText = QString::fromLatin1(handlerName);
    // The window's answer decides whether the application's handler of the
    // same item runs after it.
    MenuCommands::BindWindowHandler(item, this, [this, handler, handlerText] {
        return Dispatch(this, handlerText) && (this->*handler)();
    });
    menuBindings_.push_back({QString::fromLatin1(name), handlerText});
}

void WLease::AddMenuHandlers()
{
#define WLEASE_MENU(Item) BindMenuItem(#Item, &WLease::Item##_Action, #Item "_Action")
    WLEASE_MENU(EditSelectAll);
    WLEASE_MENU(FileSaveAs);
    WLEASE_MENU(ViewDetails);
    WLEASE_MENU(ViewAmortization);
    WLEASE_MENU(FileClose);
    WLEASE_MENU(FilePrint);
    WLEASE_MENU(ToolsAdvancePayments);
    WLEASE_MENU(ToolsStepUpPayments);
    WLEASE_MENU(ToolsSeasonalPayments);
    WLEASE_MENU(ToolsStepDownPayments);
    WLEASE_MENU(ToolsResidualPayment);
    WLEASE_MENU(ToolsClearPaymentOptions);
    WLEASE_MENU(ToolsResetPaymentOptions);
    WLEASE_MENU(ToolsComputeOptions);
    WLEASE_MENU(EditEnterCurrentDate);
    WLEASE_MENU(EditClear);
    WLEASE_MENU(FileSave);
    WLEASE_MENU(ViewInfoPrint);
    WLEASE_MENU(FileExport);
    WLEASE_MENU(FileSaveAsPallard);
    // A focused text field serves Copy before the window; the window copies
    // a focused result or the focused list's selected rows.
    WLEASE_MENU(EditCopy);
#undef WLEASE_MENU
}

// One accessor per item of the shared menu bar.
#define WLEASE_MENU_ITEM(Item)                                                                     \
    QAction* WLease::Item() const                                                                  \
    {                                                                                              \
        return MenuItem(#Item);                                                                    \
    }
WLEASE_MENU_ITEM(HelpMenu)
WLEASE_MENU_ITEM(WindowMenu)
WLEASE_MENU_ITEM(MenuTools)
WLEASE_MENU_ITEM(ViewInfoPrint)
WLEASE_MENU_ITEM(ViewDetails)
WLEASE_MENU_ITEM(ViewAmortization)
WLEASE_MENU_ITEM(ToolsSwitchto)
WLEASE_MENU_ITEM(UntitledMenu3)
WLEASE_MENU_ITEM(ToolsClearPaymentOptions)
WLEASE_MENU_ITEM(ToolsResetPaymentOptions)
WLEASE_MENU_ITEM(UntitledMenu4)
WLEASE_MENU_ITEM(ToolsResidualPayment)
WLEASE_MENU_ITEM(ToolsStepDownPayments)
WLEASE_MENU_ITEM(ToolsSeasonalPayments)
WLEASE_MENU_ITEM(ToolsStepUpPayments)
WLEASE_MENU_ITEM(ToolsAdvancePayments)
WLEASE_MENU_ITEM(ToolsPaymentOptions)
WLEASE_MENU_ITEM(UntitledMenu5)
WLEASE_MENU_ITEM(ToolsComputeOptions)
WLEASE_MENU_ITEM(MenuEdit)
WLEASE_MENU_ITEM(EditEnterCurrentDate)
WLEASE_MENU_ITEM(UntitledMenu6)
WLEASE_MENU_ITEM(EditSelectAll)
WLEASE_MENU_ITEM(EditClear)
WLEASE_MENU_ITEM(EditPaste)
WLEASE_MENU_ITEM(EditCopyUp)
WLEASE_MENU_ITEM(EditCopyDown)
WLEASE_MENU_ITEM(EditCopy)
WLEASE_MENU_ITEM(EditCut)
WLEASE_MENU_ITEM(UntitledMenu7)
WLEASE_MENU_ITEM(EditUndo)
WLEASE_MENU_ITEM(FileMenu)
WLEASE_MENU_ITEM(FileQuit)
WLEASE_MENU_ITEM(EditPreferences)
WLEASE_MENU_ITEM(UntitledSeparator)
WLEASE_MENU_ITEM(AppleCheckForUpdates)
WLEASE_MENU_ITEM(AppleAbout)
WLEASE_MENU_ITEM(UntitledMenu9)
WLEASE_MENU_ITEM(FilePrint)
WLEASE_MENU_ITEM(FilePageSetup)
WLEASE_MENU_ITEM(UntitledMenu11)
WLEASE_MENU_ITEM(FileExport)
WLEASE_MENU_ITEM(FileSaveAsPallard)
WLEASE_MENU_ITEM(FileSaveAs)
WLEASE_MENU_ITEM(FileSave)
WLEASE_MENU_ITEM(FileClose)
WLEASE_MENU_ITEM(UntitledMenu12)
WLEASE_MENU_ITEM(FileOpenRecent)
WLEASE_MENU_ITEM(FileOpen)
WLEASE_MENU_ITEM(FileNewLease)
WLEASE_MENU_ITEM(AppleMenu)
#undef WLEASE_MENU_ITEM
