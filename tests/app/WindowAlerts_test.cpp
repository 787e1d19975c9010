// A window's alerts come one at a time, each with the keyboard focus and
// titled with the window's document, and opening a document marks it
// modified exactly when the window changed its lease.
#include "AppTestSupport.h"

#include "core/cashflow/SettingsGlobals.h"
#include "lease/model/LeaseSlots.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/ControlTimer.h"
#include "ui/controls/DialogAnswer.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/MessageBoxAlertPresenter.h"
#include "ui/controls/TBBevelButtonResult.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QSignalSpy>
#include <QThread>

#include <QCheckBox>

#include <algorithm>
#include <deque>
#include <functional>

namespace {

namespace fs = std::filesystem;

// The boxes a user sees and answers with the keyboard: each is noted as the
// screen shows it, then answered with the next key to its focused control.
class ScreenAlerts : public QObject
{
public:
    struct Seen
    {
        QString title;
        QString text;
        int boxesShown = 0;
        bool focusInside = false;
    };

    ScreenAlerts() : previous_(MAlerts::SetPresenter(&boxes_))
    {
        connect(&poll_, &QTimer::timeout, this, [this] { Look(); });
        poll_.start(0);
    }
    ~ScreenAlerts() override { MAlerts::SetPresenter(previous_); }

    std::deque<int> keys; // Return once they are used up
    std::vector<Seen> seen;
    // Runs as each box is seen, before it is answered.
    std::function<void()> probe;

    static std::vector<QMessageBox*> Shown()
    {
        std::vector<QMessageBox*> shown;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                shown.push_back(box);
        }
        return shown;
    }

private:
    void Look()
    {
        const std::vector<QMessageBox*> shown = Shown();
        if (shown.empty()) {
            waited_ = 0;
            return;
        }
        auto* active = qobject_cast<QMessageBox*>(QApplication::activeWindow());
        QWidget* focused = QApplication::focusWidget();
        const bool inside = active != nullptr && focused != nullptr && active->isAncestorOf(focused);
        // The window system takes a moment to hand the keyboard over, and
        // the user one to read the box.
        if (!inside && ++waited_ < 200)
            return;
        QMessageBox* reading = inside ? active : shown.back();
        if (!DialogAnswer::Readable(*reading))
            return;
        waited_ = 0;
        QMessageBox* box = inside ? active : shown.back();
        seen.push_back({box->windowTitle(), box->text() + QLatin1Char('|') + box->informativeText(),
                        static_cast<int>(shown.size()), inside});
        if (probe)
            probe();
        const int key = keys.empty() ? Qt::Key_Return : keys.front();
        if (!keys.empty())
            keys.pop_front();
        QTest::keyClick(inside ? focused : box, static_cast<Qt::Key>(key));
    }

    MessageBoxAlertPresenter boxes_;
    AlertPresenter* previous_;
    QTimer poll_;
    int waited_ = 0;
};

class WindowAlerts : public AppTest
{
protected:
    // A lease of the given compute method and frequencies, saved.
    fs::path SaveFrequencies(const std::string& name, int method, int compounding, int payments,
                             int yearLength = 365)
    {
        const fs::path file = folder.path() / name;
        CFLeaseRecord lease;
        FillRegularLease(lease);
        lease.value[LeaseSlot::kComputeMethod] = method;
        lease.value[LeaseSlot::kCompounding] = compounding;
        lease.value[LeaseSlot::kPaymentsPerYear] = payments;
        lease.value[LeaseSlot::kYearLength] = yearLength;
        plist document;
        LeaseDocument(lease, document.root()).SetLeaseValues();
        document.savePath = file;
        EXPECT_TRUE(document.Save());
        return file;
    }

    // The application started, before its first window, with preferences
    // whose compounding the compute method refuses: method "normal",
    // compounding "weekly", monthly payments.
    void OpenWithWeeklyCompounding()
    {
        MakeApp();
        app->Event_Open();
        MGlobalsAndConstants::gComputeMethod = 4;
        MGlobalsAndConstants::gCPY = 52;
        MGlobalsAndConstants::gPPY = 12;
    }

    // Lets the queued work run until no box has shown for a good while:
    // a window's next alert may wait for its activation.
    static void Settle()
    {
        int quiet = 0;
        // A box is answered once it can have been read: the limit is one of
        // time, well beyond that.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30000 && quiet < 200) {
            QCoreApplication::processEvents();
            quiet = ScreenAlerts::Shown().empty() ? quiet + 1 : 0;
        }
    }
};

TEST_F(WindowAlerts, ANewLeaseFromIncompatiblePreferencesShowsOneAlertWithTheFocus)
{
    StartApp();
    WLease* first = app->LeaseWindows().front();
    // Preferences: method "normal", compounding "weekly", monthly payments.
    MGlobalsAndConstants::gComputeMethod = 4;
    MGlobalsAndConstants::gCPY = 52;
    MGlobalsAndConstants::gPPY = 12;
    ScreenAlerts screen;
    Item(first, "FileNewLease")->trigger();
    Settle();

    ASSERT_EQ(screen.seen.size(), 1u);
    EXPECT_EQ(screen.seen[0].boxesShown, 1);
    EXPECT_TRUE(screen.seen[0].focusInside);
    EXPECT_EQ(screen.seen[0].title, QStringLiteral("untitled 2"));
    EXPECT_TRUE(screen.seen[0].text.contains(QStringLiteral("adjusted to exact days")));
    WLease* made = app->LeaseWindows().front();
    EXPECT_EQ(made->lease().value[LeaseSlot::kCompounding], 366);
    EXPECT_EQ(made->lease().value[LeaseSlot::kPaymentsPerYear], 12);
}

// A new lease that the user has not touched is no change to save, whatever
// the window adjusted on its own: the first window at start-up as File >
// New. The adjustment is told once, and closing asks nothing.
TEST_F(WindowAlerts, ANewLeaseStaysUnmodifiedUntilTheUserChangesIt)
{
    for (const bool atStartUp : {true, false}) {
        SCOPED_TRACE(atStartUp ? "the first window" : "File > New");
        OpenWithWeeklyCompounding();
        ScreenAlerts screen;
        app->Event_NewDocument();
        if (!atStartUp)
            Item(app->LeaseWindows().front(), "FileNewLease")->trigger();
        Settle();
        // One alert per new window, titled with its name.
        const std::vector<WLease*> windows = app->LeaseWindows();
        ASSERT_EQ(screen.seen.size(), windows.size());
        for (std::size_t k = 0; k < windows.size(); ++k) {
            SCOPED_TRACE(k);
            WLease* made = windows[k];
            EXPECT_EQ(screen.seen[windows.size() - 1 - k].title, Title(made));
            EXPECT_TRUE(screen.seen[windows.size() - 1 - k].text.contains(
                QStringLiteral("adjusted to exact days")));
            EXPECT_EQ(made->lease().value[LeaseSlot::kCompounding], 366);
            EXPECT_FALSE(made->windowDocument().IsModified());
            EXPECT_FALSE(made->isWindowModified());
        }

        // The windows come to the front in turn: nothing more is told, and
        // they are still unchanged.
        for (int round = 0; round < 2; ++round) {
            for (WLease* window : windows) {
                window->activateWindow();
                Settle();
            }
        }
        EXPECT_EQ(screen.seen.size(), windows.size());

        // Closed with the keyboard: no question, the windows go.
        for (WLease* window : windows) {
            EXPECT_FALSE(window->windowDocument().IsModified());
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
            Settle();
        }
        EXPECT_EQ(screen.seen.size(), windows.size());
        EXPECT_TRUE(app->LeaseWindows().empty());
        app.reset();
    }
}

// The user's own change still marks a new lease modified after the
// adjustment.
TEST_F(WindowAlerts, ANewLeaseTheUserChangedIsModified)
{
    OpenWithWeeklyCompounding();
    ScreenAlerts screen;
    app->Event_NewDocument();
    Settle();
    WLease* made = app->LeaseWindows().front();
    ASSERT_FALSE(made->windowDocument().IsModified());
    QTest::keyClicks(made->EditLeaseRate(), QStringLiteral("12"));
    EXPECT_TRUE(made->windowDocument().IsModified());
}

// Everything the activation of one window has to say comes one box after
// the other, each with the keyboard and titled with the document's name.
TEST_F(WindowAlerts, WhatAnActivationHasToSayComesOneAlertAtATime)
{
    StartApp();
    // A refused pair, and a year length no row shows.
    const fs::path file = SaveFrequencies("Offices.qwkv", 4, 12, 52, 999);
    ScreenAlerts screen;
    app->OpenNewDocument(file);
    Settle();

    ASSERT_EQ(screen.seen.size(), 2u);
    for (const ScreenAlerts::Seen& alert : screen.seen) {
        SCOPED_TRACE(alert.text.toStdString());
        EXPECT_EQ(alert.boxesShown, 1);
        EXPECT_TRUE(alert.focusInside);
        EXPECT_EQ(alert.title, QStringLiteral("Offices.qwkv"));
    }
    // The unknown year length is told as the document is read, the
    // adjusted compounding once the window is active.
    EXPECT_TRUE(screen.seen[0].text.contains(QStringLiteral("Unknown year length")));
    EXPECT_TRUE(screen.seen[1].text.contains(QStringLiteral("adjusted to exact days")));
}

// A document is marked modified on opening exactly when the window changed
// its lease: a compounding the activation adjusts is a change to keep.
TEST_F(WindowAlerts, OpeningMarksADocumentModifiedExactlyWhenTheWindowChangedIt)
{
    struct Case
    {
        const char* name;
        int compounding, payments;
        std::size_t alerts;
        int compoundingAfter;
        bool modified;
    };
    const Case cases[] = {
        {"Monthly.qwkv", 12, 52, 1, 366, true},
        {"Weekly.qwkv", 52, 1, 1, 366, true},
        {"Allowed.qwkv", 12, 12, 0, 12, false},
        {"Days.qwkv", 366, 52, 0, 366, false},
    };
    StartApp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = SaveFrequencies(c.name, 4, c.compounding, c.payments);
        ScreenAlerts screen;
        app->OpenNewDocument(file);
        Settle();
        WLease* window = app->LeaseWindows().front();
        ASSERT_EQ(window->GetDocFile(), file);
        EXPECT_EQ(screen.seen.size(), c.alerts);
        for (const ScreenAlerts::Seen& alert : screen.seen)
            EXPECT_EQ(alert.title, QString::fromLatin1(c.name));
        EXPECT_EQ(window->lease().value[LeaseSlot::kCompounding], c.compoundingAfter);
        EXPECT_EQ(window->lease().value[LeaseSlot::kPaymentsPerYear], c.payments);
        EXPECT_EQ(window->windowDocument().IsModified(), c.modified);
    }
}

// A refused choice that changes nothing leaves the document as it was: the
// payment-frequency question answered Cancel, and the compounding alert,
// which has only OK. Neither is calculated again nor marked modified.
TEST_F(WindowAlerts, ARefusedFrequencyChoiceLeavesTheDocumentUnmodified)
{
    struct Case
    {
        const char* what;
        bool compounding; // else the payment frequency
        int key;          // the answer to the alert
    };
    const Case cases[] = {
        {"weekly payments, Cancel", false, Qt::Key_Escape},
        {"weekly compounding, OK", true, Qt::Key_Return},
    };
    StartApp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = SaveFrequencies("Allowed.qwkv", 4, 12, 12);
        ScreenAlerts screen;
        screen.keys = {c.key};
        app->OpenNewDocument(file);
        Settle();
        WLease* window = app->LeaseWindows().front();
        ASSERT_FALSE(window->windowDocument().IsModified());
        // The figures of the lease as read, without waiting for the timer.
        if (window->TimerCalculateInput()->IsRunning())
            emit window->TimerCalculateInput()->Action();
        const QString payment = window->BevelButtonResult(0)->Result();
        ASSERT_FALSE(payment.isEmpty());
        QSignalSpy calculations(&window->windowDocument(),
                                &LeaseWindowDocument::calculationStarting);

        // The user picks "weekly" from the pop-up's menu.
        CFPopupPeriods* popup = c.compounding ? window->PopupCPY() : window->PopupPPY();
        const auto& codes = popup->Values();
        popup->showPopup();
        popup->view()->setCurrentIndex(popup->model()->index(
            static_cast<int>(std::find(codes.begin(), codes.end(), 52) - codes.begin()), 0));
        QTest::keyClick(popup->view(), Qt::Key_Return);
        Settle();

        ASSERT_EQ(screen.seen.size(), 1u);
        EXPECT_TRUE(screen.seen[0].focusInside);
        EXPECT_EQ(screen.seen[0].title, QStringLiteral("Allowed.qwkv"));
        EXPECT_EQ(popup->ValueSet(), 12);
        EXPECT_EQ(popup->currentText(), QStringLiteral("monthly"));
        EXPECT_EQ(window->lease().value[LeaseSlot::kPaymentsPerYear], 12);
        EXPECT_EQ(window->lease().value[LeaseSlot::kCompounding], 12);
        EXPECT_EQ(calculations.count(), 0);
        EXPECT_EQ(window->BevelButtonResult(0)->Result(), payment);
        EXPECT_FALSE(window->windowDocument().IsModified());
        EXPECT_FALSE(window->isWindowModified());
        window->close();
        Settle();
    }
}

} // namespace

// Writing the preferences is the last thing the program does: a failure is
// still said, and the program ends only once the user has read it.
TEST_F(WindowAlerts, APreferenceWriteThatFailsAtQuitIsReadBeforeTheProgramEnds)
{
    MakeApp();
    ScreenAlerts screen;
    const fs::path file = folder.path() / "config" / "Kestrane" / "KestranePreferences.plist";
    RunApp([&file] {
        // A folder of that name, not empty, cannot be replaced by the file.
        fs::remove_all(file);
        fs::create_directories(file / "held");
    });
    ASSERT_EQ(screen.seen.size(), 1u);
    EXPECT_TRUE(screen.seen[0].text.startsWith(QStringLiteral("The preferences could not be saved.")))
        << screen.seen[0].text.toStdString();
}

// A setting changed in Preferences whose window is still open when the user
// quits with Ctrl+Q, the preference file unwritable: the quit closes that
// window, and the message saying so stays up, with the way out, until the
// user answers it; only then does the program end. The way cleared before
// the answer takes the change.
TEST_F(WindowAlerts, APreferenceChangeThatCannotBeSavedAtQuitIsAnsweredBeforeTheProgramEnds)
{
    for (const bool madeWritable : {false, true}) {
        SCOPED_TRACE(madeWritable ? "made writable before the answer" : "left unwritable");
        MakeApp();
        ScreenAlerts screen;
        const fs::path file = folder.path() / "config" / "Kestrane" / "KestranePreferences.plist";
        std::string before;
        bool ended = false;
        bool endedWhenSeen = true;
        QObject::connect(app.get(), &QCoreApplication::aboutToQuit, [&ended] { ended = true; });
        screen.probe = [&] {
            endedWhenSeen = ended;
            if (madeWritable)
                fs::remove_all(file);
        };
        QTimer::singleShot(0, app.get(), [&] {
            before = TestFiles::ReadFile(file);
            app->EditPreferences_Action();
            WPrefs* prefs = WPrefs::Existing();
            ASSERT_NE(prefs, nullptr);
            prefs->CheckPrintNote()->click();
            // The superuser passes every permission check: a folder of that
            // name, not empty, is what no one can replace by the file.
            fs::remove_all(file);
            fs::create_directories(file / "held");
            WLease* window = app->LeaseWindows().front();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        });
        EXPECT_EQ(app->Run(), 0);

        ASSERT_EQ(screen.seen.size(), 1u);
        const QString text = screen.seen[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("The preferences could not be saved.")))
            << text.toStdString();
        // The remedy of the cause, and nothing of the time until the
        // program quits: it is quitting.
        EXPECT_TRUE(text.contains(QStringLiteral("remove or rename \"") +
                                  QString::fromStdString(file.string()) +
                                  QStringLiteral("\" (a folder) before you close this message")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("until Kestrane quits"))) << text.toStdString();
        EXPECT_FALSE(endedWhenSeen);
        EXPECT_TRUE(ended);
        EXPECT_EQ(fs::is_regular_file(file), madeWritable);
        if (madeWritable) {
            EXPECT_NE(TestFiles::ReadFile(file), before);
        }
        app.reset();
        fs::remove_all(file);
    }
}

// Started with files it cannot open, the program says so of each, one box
// at a time and in the order given, and ends only once the last is answered.
TEST_F(WindowAlerts, TheFilesTheProgramCannotOpenAreToldOneAtATimeInTheirOrder)
{
    fs::create_directories(folder.path() / "folder.qwkv");
    TestFiles::WriteFile(folder.path() / "notes.txt", "hello\n");
    TestFiles::WriteFile(folder.path() / "bad.qwkv", "garbage\n");
    MakeApp({(folder.path() / "folder.qwkv").string(), (folder.path() / "notes.txt").string(),
             (folder.path() / "bad.qwkv").string()});
    ScreenAlerts screen;
    EXPECT_EQ(app->Run(), 0);
    ASSERT_EQ(screen.seen.size(), 3u);
    const char* const told[] = {"\"folder.qwkv\" is a folder", "\"notes.txt\" is not a lease",
                                "\"bad.qwkv\" is not a lease"};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(screen.seen[k].text.contains(QString::fromUtf8(told[k])))
            << screen.seen[k].text.toStdString();
        EXPECT_EQ(screen.seen[k].boxesShown, 1);
    }
}

// Started with a file it refuses and then one it opens, on a machine so busy
// that the event loop comes round late: the refusal, which holds every
// window, is in front with the keyboard, not covered by the window that
// opened after it.
TEST_F(WindowAlerts, TheRefusalOfAFileNamedAtStartComesInFrontWhateverTheTiming)
{
    TestFiles::WriteFile(folder.path() / "bad.qwkv", "garbage\n");
    const fs::path pipe = folder.path() / "pipe.qwkv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path good = SaveLease("good.qwkv");
    for (const fs::path& refused : {folder.path() / "bad.qwkv", pipe}) {
        SCOPED_TRACE(refused.filename().string());
        MakeApp({refused.string(), good.string()});
        ScreenAlerts screen;
        // The loop's first turn waits, as a starved process does, while the
        // window system's work piles up.
        QTimer::singleShot(0, app.get(), [] { QThread::msleep(200); });
        screen.probe = [this] { QTimer::singleShot(0, app.get(), [this] { app->quit(); }); };
        EXPECT_EQ(app->Run(), 0);
        ASSERT_EQ(screen.seen.size(), 1u);
        EXPECT_TRUE(screen.seen[0].text.contains(
            QString::fromStdString("\"" + refused.filename().string() + "\"")));
        EXPECT_TRUE(screen.seen[0].focusInside);
        app.reset();
    }
}
