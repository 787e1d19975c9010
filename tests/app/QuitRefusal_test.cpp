// Quit chosen in another window while a window waits on the user (its save
// prompt, another alert, a sheet, a file, print or page-setup dialog)
// refuses before it closes anything: that window comes forward, and every
// window, dialog and file stays as it was. The quit is chosen as a user
// does, with Ctrl+Q and from the File menu of the other window.
#include "AppTestSupport.h"

#include "output/MPrinting.h"
#include "support/RecordingPrintHost.h"
#include "support/TestFiles.h"
#include "ui/controls/PlatformChoicePresenter.h"
#include "ui/controls/WaitingOnUser.h"
#include "ui/leasewindow/LeaseWindowDocument.h"
#include "ui/sheets/OptionSheet.h"
#include "ui/shell/QuitState.h"
#include "ui/shell/WindowOrder.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>

#include <algorithm>

namespace {

namespace fs = std::filesystem;

// What brings up the wait within window A, and how it shows.
struct WaitKind
{
    const char* name;
    // A real dialog, found on the screen; otherwise an alert, reached
    // through the recording presenter the moment it comes up.
    bool dialog;
    // Whether the dialog leaves the other window active (window-modal), so
    // that Ctrl+Q can be typed in it.
    bool keyboard;
    void (*bringUp)(WLease& a);
};

// A command of the window's menu bar.
void Command(WLease& window, const char* item)
{
    Menu::Lookup(window.menuBar(), QString::fromLatin1(item))->trigger();
}

const WaitKind kKinds[] = {
    {"the save-changes prompt", false, true, [](WLease& a) { PressKeys(&a, Qt::Key_W); }},
    {"the narrow-page print alert", false, true,
     [](WLease& a) {
         MPrinting::gPrinterSetup = PageSetup {72, 72, 400, 720, {}};
         PressKeys(&a, Qt::Key_P);
     }},
    {"an option sheet", true, true, [](WLease& a) { Command(a, "ToolsStepUpPayments"); }},
    {"the Export dialog", true, true, [](WLease& a) { PressKeys(&a, Qt::Key_E); }},
    {"the Save As dialog", true, true,
     [](WLease& a) { PressKeys(&a, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); }},
    {"the Save As Pallard dialog", true, true, [](WLease& a) { Command(a, "FileSaveAsPallard"); }},
    {"the print dialog", true, false,
     [](WLease& a) {
         MPrinting::gPrinterSetup = PageSetup {72, 72, 540, 720, {}};
         PressKeys(&a, Qt::Key_P);
     }},
    {"the page-setup dialog", true, false, [](WLease& a) { Command(a, "FilePageSetup"); }},
};

class QuitRefusal : public AppTest
{
protected:
    // Quit, typed in window B and chosen from its File menu, while A waits.
    void QuitFromTheOtherWindow(WLease* a, WLease* b, const WaitKind& kind)
    {
        QPointer<QWidget> waitingDialog = QApplication::activeModalWidget();
        const int beepsBefore = beeps;
        int tries = 0;
        if (kind.keyboard) {
            b->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(b));
            PressKeys(b, Qt::Key_Q);
            ++tries;
        }
        Item(b, "FileQuit")->trigger();
        ++tries;

        EXPECT_EQ(beeps - beepsBefore, tries);
        EXPECT_FALSE(QuitState::Quitting());
        EXPECT_TRUE(a->isVisible());
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(app->LeaseWindows().size(), 2u);
        EXPECT_TRUE(WaitingOnUser::Waits(a) || waitingDialog);
        if (kind.dialog) {
            ASSERT_TRUE(waitingDialog);
            EXPECT_TRUE(waitingDialog->isVisible());
            // The dialog came forward, above its window.
            EXPECT_EQ(WindowOrder::Front(), waitingDialog.data());
        } else {
            EXPECT_EQ(WindowOrder::Front(), a);
        }
        quitTried = true;
    }

    // Every file and folder under the test's folder.
    std::vector<fs::path> Names() const
    {
        std::vector<fs::path> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            // The file dialogs' own state, which Qt keeps, is no document.
            if (entry.path().filename() != "QtProject.conf")
                names.push_back(entry.path());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    bool quitTried = false;
};

TEST_F(QuitRefusal, QuitFromAnotherWindowRefusesWhileAWindowWaitsOnTheUser)
{
    for (const WaitKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const PrintingGuard printing;
        PlatformChoicePresenter platformDialogs;
        const Choices::ScopedPresenter realDialogs {platformDialogs};
        MakeApp();
        app->Event_Open();
        const fs::path file = SaveLease("Lease.qwkv");
        const std::string bytes = TestFiles::ReadFile(file);
        app->OpenNewDocument(file);
        app->MakeNewLeaseDocument();
        std::vector<WLease*> windows = app->LeaseWindows();
        ASSERT_EQ(windows.size(), 2u);
        WLease* b = windows[0];
        WLease* a = windows[1];
        a->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(a));
        // The lease is calculated, so that it may be exported.
        ASSERT_TRUE(QTest::qWaitFor([a] { return Item(a, "FileExport")->isEnabled(); }));
        a->windowDocument().SetDirty(true);
        const std::vector<fs::path> names = Names();
        quitTried = false;
        alerts.alerts.clear();
        alerts.defaultAnswer = AlertButton::Cancel;

        QTimer poll;
        if (kind.dialog) {
            QObject::connect(&poll, &QTimer::timeout, [&] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (dialog == nullptr || quitTried)
                    return;
                poll.stop();
                QuitFromTheOtherWindow(a, b, kind);
                dialog->reject();
            });
            poll.start(0);
        } else {
            alerts.probe = [&] {
                if (!quitTried)
                    QuitFromTheOtherWindow(a, b, kind);
            };
        }
        kind.bringUp(*a);
        // A dialog modal to A alone opened and the command returned; the
        // poll finds it from the event loop (the application-modal print
        // and page-setup dialogs were answered within the command).
        EXPECT_TRUE(QTest::qWaitFor([this] { return quitTried; }));
        alerts.probe = nullptr;

        EXPECT_TRUE(quitTried);
        // Every window stays, A still changed, and its file as it was.
        EXPECT_EQ(app->LeaseWindows().size(), 2u);
        EXPECT_TRUE(a->isVisible());
        EXPECT_TRUE(a->windowDocument().IsModified());
        EXPECT_EQ(TestFiles::ReadFile(file), bytes);
        EXPECT_EQ(Names(), names);
        a->windowDocument().SetDirty(false);
        app.reset();
    }
}

// Once nothing waits any more, the same Quit closes every window.
TEST_F(QuitRefusal, QuitGoesOnOnceTheWaitHasEnded)
{
    StartApp();
    app->MakeNewLeaseDocument();
    std::vector<WLease*> windows = app->LeaseWindows();
    ASSERT_EQ(windows.size(), 2u);
    QPointer<WLease> a = windows[1];
    QPointer<WLease> b = windows[0];
    a->windowDocument().SetDirty(true);
    alerts.defaultAnswer = AlertButton::Alternate; // Don't Save
    a->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(a));
    bool tried = false;
    bool refused = false;
    alerts.probe = [&] {
        if (std::exchange(tried, true))
            return;
        Item(b, "FileQuit")->trigger();
        refused = b && b->isVisible();
    };
    PressKeys(a, Qt::Key_W);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(a && a->isVisible());
    EXPECT_TRUE(app->QuitApplication());
    EXPECT_FALSE(b && b->isVisible());
}

} // namespace

namespace {

// A window opened from another window while a quit asks about an earlier
// one's changes is part of that quit: it is asked as quitting, and the
// application ends only once it has closed.
TEST_F(QuitRefusal, AWindowOpenedWhileTheQuitAsksIsAskedAsQuittingToo)
{
    StartApp();
    std::vector<WLease*> windows = app->LeaseWindows();
    ASSERT_EQ(windows.size(), 1u);
    QPointer<WLease> a = windows[0];
    a->windowDocument().SetDirty(true);
    QPointer<WLease> c;
    alerts.defaultAnswer = AlertButton::Alternate; // Don't Save
    alerts.probe = [&] {
        if (c)
            return;
        app->MakeNewLeaseDocument();
        for (WLease* window : app->LeaseWindows()) {
            if (window != a)
                c = window;
        }
        ASSERT_TRUE(c);
        c->windowDocument().SetDirty(true);
    };
    EXPECT_TRUE(app->QuitApplication());
    ASSERT_EQ(alerts.alerts.size(), 2u);
    EXPECT_EQ(alerts.alerts[0].window, a.data());
    EXPECT_EQ(alerts.alerts[1].window, c.data());
    for (const auto& shown : alerts.alerts)
        EXPECT_EQ(shown.alert.message, "Save changes before quitting");
    EXPECT_FALSE(a && a->isVisible());
    EXPECT_FALSE(c && c->isVisible());
}

// A window behind the lease windows that brings up a message as it closes
// (the preferences, which could not be saved): the quit waits for the
// message's answer, as for a save prompt, so the message stays for the user
// to read; nothing closes it.
TEST_F(QuitRefusal, AMessageAWindowBringsUpAsItClosesIsLeftToTheUser)
{
    class SaysSoOnClose : public QWidget
    {
    public:
        QPointer<QMessageBox> box;

    protected:
        void closeEvent(QCloseEvent* event) override
        {
            box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Kestrane"),
                                  QStringLiteral("Could not be saved."));
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
            QWidget::closeEvent(event);
        }
    };
    StartApp();
    SaysSoOnClose behind;
    behind.show();
    WLease* lease = app->LeaseWindows().front();
    lease->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(lease));
    ASSERT_EQ(WindowOrder::Front(), lease);
    EXPECT_FALSE(app->QuitApplication());
    ASSERT_TRUE(behind.box);
    EXPECT_TRUE(behind.box->isVisible());
    behind.box->close();
}

} // namespace
