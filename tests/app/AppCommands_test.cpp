// The application's menu commands and the routing of the shortcuts.
#include "AppTestSupport.h"

#include "support/ModalCanceller.h"

#include "app/HelpBook.h"
#include "app/HelpWindow.h"
#include "app/WAbout.h"
#include "core/cashflow/PrintSelections.h"
#include "lease/model/LeaseSlots.h"
#include "prefs/MPreferences.h"
#include "ui/controls/ControlTimer.h"
#include "ui/controls/EditDateField.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/EditTextField.h"
#include "ui/controls/EventBindings.h"
#include "ui/controls/MGraphics.h"
#include "ui/controls/TToolbar.h"
#include "ui/controls/TabPanel.h"
#include "ui/controls/TextArea.h"
#include "ui/leasewindow/LeaseWindowDocument.h"
#include "ui/prefs/PrefsWindowDesign.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/QuitState.h"
#include "ui/shell/WindowOrder.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTextBrowser>
#include <QTextEdit>

namespace {

TEST_F(AppTest, ShortcutsThatDifferInTheirModifiersReachDifferentHandlers)
{
    StartApp();
    WLease* window = app->LeaseWindows().front();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    std::vector<std::string> handlers;
    EventBindings::SetObserver([&handlers](const QObject*, const QString& handler) {
        handlers.push_back(handler.toStdString());
    });
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    // The seasonal payments' sheet that Ctrl+Alt+S opens is cancelled.
    const ModalCanceller sheets;
    QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EventBindings::SetObserver({});
    std::vector<std::string> menuHandlers;
    for (const std::string& handler : handlers) {
        if (handler.ends_with("_Action"))
            menuHandlers.push_back(handler);
    }
    EXPECT_EQ(menuHandlers,
              (std::vector<std::string> {"FileSave_Action", "FileSaveAs_Action",
                                         "ToolsSeasonalPayments_Action"}));
}

TEST_F(AppTest, TheApplicationsCommandsWorkFromEveryWindow)
{
    StartApp();
    WLease* lease = app->LeaseWindows().front();
    Item(lease, "FileNewLease")->trigger();
    ASSERT_EQ(app->LeaseWindows().size(), 2u);
    EXPECT_EQ(Title(app->LeaseWindows().front()), "untitled 2");

    // From the About window too, which binds only Close of its own.
    Item(lease, "AppleAbout")->trigger();
    WAbout* about = WAbout::Open();
    ASSERT_NE(about, nullptr);
    Item(about, "FileNewLease")->trigger();
    EXPECT_EQ(app->LeaseWindows().size(), 3u);
    EXPECT_EQ(app->CreatedDocumentCount, 3);
}

TEST_F(AppTest, AboutTwiceGivesOneWindowInFront)
{
    StartApp();
    EXPECT_TRUE(app->AppleAbout_Action());
    WAbout* first = WAbout::Open();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(app->AppleAbout_Action());
    EXPECT_EQ(WAbout::Open(), first);
    int abouts = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        abouts += qobject_cast<WAbout*>(window) != nullptr;
    EXPECT_EQ(abouts, 1);
    EXPECT_EQ(WindowOrder::Front(), first);

    // Closed, it is made again with the same content.
    const QString text = first->EditInfo()->toPlainText();
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WAbout::Open(), nullptr);
    app->AppleAbout_Action();
    ASSERT_NE(WAbout::Open(), nullptr);
    EXPECT_EQ(WAbout::Open()->EditInfo()->toPlainText(), text);
}

TEST_F(AppTest, TheAboutWindowDoesWithoutItsPicture)
{
    StartApp();
    MGraphics::ReleasePictures();
    app->AppleAbout_Action();
    WAbout* about = WAbout::Open();
    ASSERT_NE(about, nullptr);
    const QImage shown = about->grab().toImage();
    EXPECT_FALSE(shown.isNull());
    // A window of the design's size, with a close box and nothing else.
    EXPECT_EQ(about->centralWidget()->size(), QSize(WAbout::kWidth, WAbout::kHeight));
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    EXPECT_FALSE(about->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(about->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(about->EditInfo()->isReadOnly());

    // It binds Close only: the application's commands work, the lease
    // window's do not.
    QMenu* file = Menu::LookupMenu(about->menuBar(), "FileMenu");
    MenuCommands::EnablingPass(file);
    EXPECT_TRUE(Item(about, "FileNewLease")->isEnabled());
    EXPECT_TRUE(Item(about, "FileQuit")->isEnabled());
    EXPECT_TRUE(Item(about, "FileClose")->isEnabled());
    EXPECT_FALSE(Item(about, "FileSave")->isEnabled());
    EXPECT_FALSE(Item(about, "FilePrint")->isEnabled());
}

TEST_F(AppTest, EachHelpItemOpensTheHelpWindowAtItsSection)
{
    StartApp();
    WLease* lease = app->LeaseWindows().front();
    const struct
    {
        const char* item;
        const char* anchor;
        const char* page;
    } sections[] = {
        {"HelpGettingStarted", "stToc", "start.html"},
        {"HelpSetup", "inToc", "setup.html"},
        {"HelpResults", "outToc", "results.html"},
        {"HelpCurrencies", "cuToc", "currencies.html"},
        {"HelpMenus", "mnToc", "menus.html"},
        {"HelpVersionHistory", "vhToc", "history.html"},
    };
    for (const auto& section : sections) {
        SCOPED_TRACE(section.item);
        Item(lease, section.item)->trigger();
        HelpWindow* help = HelpWindow::Open();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->Source().fragment(), section.anchor);
        EXPECT_EQ(help->Source().fileName(), section.page);
        // The page shown is the book's, and holds its section.
        EXPECT_FALSE(help->Browser()->toPlainText().isEmpty());
        EXPECT_EQ(WindowOrder::Front(), help);
    }
    int helpWindows = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        helpWindows += qobject_cast<HelpWindow*>(window) != nullptr;
    EXPECT_EQ(helpWindows, 1);
    EXPECT_TRUE(opened.empty());
}

// The help speaks the window's own words: every input a new lease window
// labels is named so in Getting Started or Setup (a page that said "lease
// amount" for the field labelled "Equipment cost" left the user looking).
TEST_F(AppTest, TheHelpNamesEachInputAsTheWindowLabelsIt)
{
    StartApp();
    WLease* lease = app->LeaseWindows().front();
    QString pages;
    for (const char* item : {"HelpGettingStarted", "HelpSetup"}) {
        Item(lease, item)->trigger();
        HelpWindow* help = HelpWindow::Open();
        ASSERT_NE(help, nullptr);
        pages += help->Browser()->toPlainText() + QLatin1Char('\n');
    }
    pages.replace(QLatin1Char('\n'), QLatin1Char(' '));
    int labels = 0;
    for (const QLabel* label : lease->findChildren<QLabel*>()) {
        const QString text = label->text();
        // A label placed outside the window (a timing readout) is no input's.
        const bool onScreen = lease->rect().contains(label->mapTo(lease, QPoint(0, 0)));
        if (!label->isVisibleTo(lease) || !onScreen || !text.endsWith(QLatin1Char(':')))
            continue;
        ++labels;
        EXPECT_TRUE(pages.contains(text.chopped(1))) << text.toStdString();
    }
    EXPECT_GE(labels, 8);
}

// Ctrl+E exports from whichever field has the focus: a text field, the note
// area, a number field or a date field; the field's caret stays where it was.
TEST_F(AppTest, AMenuShortcutWorksFromEveryKindOfField)
{
    StartApp();
    app->OpenNewDocument(SaveLease("a.qwkv"));
    WLease* window = app->LeaseWindows().front();
    ASSERT_EQ(Title(window), "a.qwkv");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Calculated: Export needs a payment to report.
    emit window->TimerCalculateInput()->Action();
    ASSERT_TRUE(Item(window, "FileExport")->isEnabled());
    window->TabPanelLease()->SetValue(2);
    window->EditPrintTitle()->setText("Car lease");
    // The export's save dialog is cancelled.
    const ModalCanceller dialogs;
    std::vector<std::string> handlers;
    EventBindings::SetObserver([&handlers](const QObject*, const QString& handler) {
        if (handler == QLatin1String("FileExport_Action"))
            handlers.push_back(handler.toStdString());
    });
    const struct
    {
        const char* name;
        QWidget* field;
    } fields[] = {
        {"title", window->EditPrintTitle()},
        {"note", window->EditPrintNote()},
        {"rate", window->EditLeaseRate()},
        {"lease date", window->EditLeaseDate()},
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(field.name);
        handlers.clear();
        // Back from the export's dialog.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        field.field->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(field.field->hasFocus());
        if (auto* line = qobject_cast<QLineEdit*>(field.field))
            line->setCursorPosition(0);
        QTest::keyClick(field.field, Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(handlers, std::vector<std::string> {"FileExport_Action"});
        // The dialog opened and the command returned; it is cancelled from
        // the event loop.
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
        if (const auto* line = qobject_cast<QLineEdit*>(field.field)) {
            EXPECT_EQ(line->cursorPosition(), 0);
        }
    }
    EventBindings::SetObserver({});
}

TEST_F(AppTest, CtrlWClosesTheHelpWindow)
{
    StartApp();
    Item(app->LeaseWindows().front(), "HelpGettingStarted")->trigger();
    const QPointer<HelpWindow> help = HelpWindow::Open();
    ASSERT_NE(help, nullptr);
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help->Browser(), Qt::Key_W, Qt::ControlModifier);
    // Closed, it deletes itself once the event loop comes round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull());
    EXPECT_EQ(app->LeaseWindows().size(), 1u);
}

TEST_F(AppTest, CtrlWAndEscapeCloseTheAboutWindow)
{
    StartApp();
    for (const QKeyCombination key :
         {QKeyCombination(Qt::ControlModifier, Qt::Key_W), QKeyCombination(Qt::Key_Escape)}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        ASSERT_TRUE(app->AppleAbout_Action());
        const QPointer<WAbout> about = WAbout::Open();
        ASSERT_NE(about, nullptr);
        about->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(about));
        QTest::keyClick(about->EditInfo(), key.key(), key.keyboardModifiers());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(about.isNull());
        EXPECT_EQ(app->LeaseWindows().size(), 1u);
    }
}

TEST_F(AppTest, CtrlWClosesThePreferencesWindowWhichStoresWhatTheUserChose)
{
    StartApp();
    MPreferences::gLastPrefsPane = PrefsWindowDesign::kGeneralPage;
    auto& printTitle = MPrinting::gPrint[LeasePrintItem::kTitle];
    const bool titleBefore = printTitle;
    Item(app->LeaseWindows().front(), "EditPreferences")->trigger();
    const QPointer<WPrefs> prefs = WPrefs::Existing();
    ASSERT_NE(prefs, nullptr);
    prefs->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(prefs));
    QTest::mouseClick(prefs->ToolbarPrefs()->widgetForAction(prefs->ToolButtonPrint),
                      Qt::LeftButton);
    QTest::keyClick(prefs->CheckPrintTitle(), Qt::Key_Space);
    QTest::keyClick(prefs->CheckPrintTitle(), Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(prefs.isNull());
    EXPECT_EQ(MPreferences::gLastPrefsPane, PrefsWindowDesign::kPrintPage);
    EXPECT_NE(printTitle, titleBefore);
    EXPECT_FALSE(MPreferences::gPreferencesWindowVisible);
    // The lease window stays.
    EXPECT_EQ(app->LeaseWindows().size(), 1u);
}

TEST_F(AppTest, SupportAndWebSiteOpenOutsideTheProgram)
{
    StartApp();
    WLease* lease = app->LeaseWindows().front();
    Item(lease, "HelpEmailSupport")->trigger();
    Item(lease, "HelpWebSite")->trigger();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].toString(), "mailto:support@kestrane.example?subject=Kestrane");
    EXPECT_EQ(opened[1].toString(), "https://www.kestrane.example");
    EXPECT_EQ(HelpWindow::Open(), nullptr);
    EXPECT_TRUE(alerts.messages.empty()) << "what was taken is not told";
}

// An address that nothing outside the program took is told, in a message
// of no window (the Help menu serves with none open), with the address for
// the user to use by hand.
TEST_F(AppTest, SupportAndWebSiteThatNothingTookAreToldWithTheAddress)
{
    StartApp();
    UrlOpener::SetHandler([](const QUrl&) { return false; });
    WLease* lease = app->LeaseWindows().front();
    const struct
    {
        const char* item;
        const char* told;
    } cases[] = {
        {"HelpEmailSupport",
         "No mail program could be started to write to \"support@kestrane.example\". To "
         "write, send a mail to that address yourself."},
        {"HelpWebSite",
         "The address \"https://www.kestrane.example\" could not be opened: no web browser "
         "could be started. To go there, open the address in a web browser yourself."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        alerts.messages.clear();
        Item(lease, c.item)->trigger();
        EXPECT_EQ(alerts.messages, std::vector<std::string> {c.told});
        EXPECT_TRUE(alerts.alerts.empty());
    }
}

TEST_F(AppTest, QuitUnderAnOptionSheetBringsItsWindowForwardAndStays)
{
    StartApp();
    app->MakeNewLeaseDocument();
    app->MakeNewLeaseDocument();
    const std::vector<WLease*> windows = app->LeaseWindows(); // untitled 3, 2, untitled
    ASSERT_EQ(windows.size(), 3u);
    windows[1]->setSheetshown(true);
    windows[2]->setSheetshown(true);
    Item(windows[0], "FileQuit")->trigger();
    EXPECT_EQ(beeps, 1);
    // The frontmost of the two, and nothing closed.
    EXPECT_EQ(WindowOrder::Front(), windows[1]);
    EXPECT_EQ(app->LeaseWindows().size(), 3u);
}

// A document window whose save prompt the user cancels while it is
// modified; it notes whether the prompt would say "quitting".
class PromptingWindow : public QMainWindow
{
public:
    bool modified = true;
    std::vector<bool> prompts; // quitting, per prompt

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (modified) {
            prompts.push_back(QuitState::Quitting());
            event->ignore();
        }
    }
};

TEST_F(AppTest, QuittingAsksEveryWindowFrontmostFirstAndStopsAtOneThatStays)
{
    StartApp();
    PromptingWindow modified;
    modified.setMenuBar(Menu::Shared().NewMenuBar());
    modified.show();
    app->MakeNewLeaseDocument(); // in front of it
    ASSERT_EQ(WindowOrder::Windows().size(), 3u);

    EXPECT_FALSE(app->QuitApplication());
    EXPECT_EQ(modified.prompts, std::vector<bool> {true});
    EXPECT_TRUE(modified.isVisible());
    EXPECT_FALSE(QuitState::Quitting());
    // Closed on its own, the same window prompts for closing.
    modified.close();
    EXPECT_EQ(modified.prompts, (std::vector<bool> {true, false}));
    // The window in front of it has closed; the one behind it is still open.
    EXPECT_EQ(WindowOrder::Windows().size(), 2u);

    modified.modified = false;
    EXPECT_TRUE(app->QuitApplication());
    EXPECT_TRUE(WindowOrder::Windows().empty());
}

TEST_F(AppTest, QuittingWithAModifiedLeaseWindowAsksItToSave)
{
    StartApp();
    WLease* window = app->LeaseWindows().front();
    window->windowDocument().SetDirty(true);
    alerts.defaultAnswer = AlertButton::Cancel;
    // The prompt says "quitting"; Cancel keeps the window and the
    // application.
    EXPECT_FALSE(app->QuitApplication());
    ASSERT_FALSE(alerts.alerts.empty());
    EXPECT_EQ(alerts.alerts.back().alert.message, "Save changes before quitting");
    EXPECT_TRUE(window->isVisible());
}

// Quit asks about one changed document after another: each window comes to
// the front, minimized or not, before its prompt is shown within it.
TEST_F(AppTest, QuittingBringsEachChangedDocumentToTheFrontBeforeItsPrompt)
{
    StartApp();
    app->MakeNewLeaseDocument();
    const std::vector<WLease*> windows = app->LeaseWindows(); // untitled 2, untitled
    ASSERT_EQ(windows.size(), 2u);
    for (WLease* window : windows)
        window->windowDocument().SetDirty(true);
    windows[1]->showMinimized();
    std::vector<std::string> fronts;
    alerts.probe = [&fronts] {
        QWidget* front = WindowOrder::Front();
        fronts.push_back(front == nullptr ? "none"
                                          : Title(front).toStdString() +
                                 (front->isMinimized() ? " (minimized)" : ""));
    };
    alerts.defaultAnswer = AlertButton::Alternate; // Don't Save
    EXPECT_TRUE(app->QuitApplication());
    EXPECT_EQ(fronts, (std::vector<std::string> {"untitled 2", "untitled"}));
    ASSERT_EQ(alerts.alerts.size(), 2u);
    EXPECT_EQ(alerts.alerts[0].window, windows[0]);
    EXPECT_EQ(alerts.alerts[1].window, windows[1]);
}

TEST_F(AppTest, TheReopenEventOpensAWindowOnlyWhenNoneIsOpen)
{
    StartApp();
    EXPECT_FALSE(app->Event_HandleAppleEvent("aevt", "rapp"));
    EXPECT_EQ(app->LeaseWindows().size(), 1u);
    app->LeaseWindows().front()->close();
    EXPECT_FALSE(app->Event_HandleAppleEvent("aevt", "odoc"));
    // Any class, any letter case.
    EXPECT_TRUE(app->Event_HandleAppleEvent("misc", "RAPP"));
    ASSERT_EQ(app->LeaseWindows().size(), 1u);
    EXPECT_EQ(Title(app->LeaseWindows().front()), "untitled 2");
}

// Copy Down and Copy Up belong to the step sheet: the About, Help and
// Preferences windows, which have no rows to copy, never show them, also
// once their Edit menu has been brought up to date; the rest of the menu
// shows as everywhere.
TEST_F(AppTest, TheRowCommandsAreHiddenInTheAboutHelpAndPreferencesWindows)
{
    StartApp();
    WLease* lease = app->LeaseWindows().front();
    Item(lease, "AppleAbout")->trigger();
    Item(lease, "HelpGettingStarted")->trigger();
    Item(lease, "EditPreferences")->trigger();
    const std::vector<std::pair<const char*, QWidget*>> windows = {
        {"About", WAbout::Open()}, {"Help", HelpWindow::Open()}, {"Preferences", WPrefs::Existing()}};
    for (const auto& [name, window] : windows) {
        SCOPED_TRACE(name);
        ASSERT_NE(window, nullptr);
        QMenu* edit = Menu::LookupMenu(qobject_cast<QMainWindow*>(window)->menuBar(),
                                       QStringLiteral("MenuEdit"));
        ASSERT_NE(edit, nullptr);
        emit edit->aboutToShow();
        EXPECT_FALSE(Item(window, "EditCopyDown")->isVisible());
        EXPECT_FALSE(Item(window, "EditCopyUp")->isVisible());
        EXPECT_TRUE(Item(window, "EditCopy")->isVisible());
        EXPECT_TRUE(Item(window, "EditPaste")->isVisible());
        EXPECT_TRUE(Item(window, "EditPreferences")->isVisible());
        emit edit->aboutToHide();
    }
}

TEST_F(AppTest, PreferencesPageSetupAndTheUpdateCheckOpenTheirWindows)
{
    StartApp();
    int pageSetups = 0;
    app->SetPageSetup([&pageSetups] {
        ++pageSetups;
        return false;
    });
    const int requestsAtStart = updateRequests;
    WLease* lease = app->LeaseWindows().front();
    Item(lease, "EditPreferences")->trigger();
    Item(lease, "FilePageSetup")->trigger();
    Item(lease, "AppleCheckForUpdates")->trigger();
    ASSERT_NE(WPrefs::Existing(), nullptr);
    EXPECT_TRUE(WPrefs::Existing()->isVisible());
    EXPECT_EQ(pageSetups, 1);
    ASSERT_NE(WCheckForUpdates::Existing(), nullptr);
    EXPECT_TRUE(WCheckForUpdates::Existing()->isVisible());
    EXPECT_EQ(updateRequests, requestsAtStart + 1);
    EXPECT_EQ(beeps, 0);
}

} // namespace

// The keyboard reaches the menus from the lease window's fields: Alt and a
// title's letter open its menu, F10 the first one, and F1 the help window.
TEST_F(AppTest, TheMenusAndTheHelpOpenFromTheKeyboard)
{
    StartApp();
    WLease* window = app->LeaseWindows().front();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->EditLeaseRate()->setFocus();
    QMenuBar* bar = window->menuBar();
    for (const auto& [key, name] : std::vector<std::pair<Qt::Key, const char*>> {
             {Qt::Key_F, "FileMenu"},
             {Qt::Key_E, "MenuEdit"},
             {Qt::Key_O, "MenuTools"},
             {Qt::Key_W, "WindowMenu"},
             {Qt::Key_H, "HelpMenu"}}) {
        SCOPED_TRACE(name);
        QTest::keyClick(window->EditLeaseRate(), key, Qt::AltModifier);
        QMenu* menu = Menu::LookupMenu(bar, QString::fromLatin1(name));
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::keyClick(bar, Qt::Key_Escape);
        EXPECT_FALSE(menu->isVisible());
        // Nothing was typed into the field.
        EXPECT_TRUE(window->EditLeaseRate()->text().isEmpty());
    }
    QTest::keyClick(window->EditLeaseRate(), Qt::Key_F10);
    EXPECT_TRUE(Menu::LookupMenu(bar, QStringLiteral("FileMenu"))->isVisible());
    QTest::keyClick(Menu::LookupMenu(bar, QStringLiteral("FileMenu")), Qt::Key_Escape);

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_EQ(HelpWindow::Open(), nullptr);
    QTest::keyClick(window->EditLeaseRate(), Qt::Key_F1);
    const QPointer<HelpWindow> help = HelpWindow::Open();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    help->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
