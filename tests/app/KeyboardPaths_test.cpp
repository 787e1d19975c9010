// Keyboard paths through the running application, key by key with its event
// loop running: what each key does, and where the focus is after it. F1
// opens the help and Escape closes it again; Tab and Shift+Tab go round the
// lease window with the "Info && Print" page shown, its controls in the
// order they stand on screen.
#include "AppTestSupport.h"

#include "app/HelpWindow.h"

#include <QApplication>

#include <functional>

namespace {

// One key and what holds after it.
struct Step
{
    QKeyCombination key;
    std::string expected; // said when it does not hold
    std::function<bool()> holds;
};

struct Path
{
    std::string name;
    std::function<void()> start; // puts the focus where the path starts
    std::vector<Step> steps;
};

QString FocusedName()
{
    const QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(none)");
}

// The lease window's controls as Tab visits them with the "Info && Print"
// page shown: the input block (a new lease computes compound interest, so
// the US-rule box is hidden), the results, then the page itself, the Info
// column row by row and the Print column from the top.
const std::vector<QString> kInfoPrintRound = {
    "QWButtonOptions",
    "EditLeaseRate",
    "PopupCPY",
    "EditLeaseAmount",
    "EditLeasePoints",
    "QWButtonAdvance",
    "QWButtonStepUp",
    "QWButtonSeasonal",
    "QWButtonStepDown",
    "QWButtonResidual",
    "EditLeaseDate",
    "PopupPPY",
    "EditLeaseFirstPmtDate",
    "PopupFirstDate",
    "EditLeasePmts",
    "BevelButtonResult0",
    "BevelButtonResult1",
    "BevelButtonResult2",
    "BevelButtonResult3",
    "CheckPrintTitle",
    "EditPrintTitle",
    "CheckPrintDate",
    "EditPrintDate",
    "CheckPrintPreparedBy",
    "EditPrintBy",
    "CheckPrintPreparedFor",
    "EditPrintFor",
    "CheckPrintNote",
    "EditPrintNote",
    "CheckPrintRate",
    "CheckPrintAmortization",
    "CheckPrintDetails",
};

// Steps of a whole round from `from` (Tab) or back to it (Shift+Tab).
std::vector<Step> Round(const std::vector<QString>& round, std::size_t from, bool back)
{
    std::vector<Step> steps;
    const std::size_t n = round.size();
    for (std::size_t k = 1; k <= n; ++k) {
        const QString& name = round[back ? (from + n - k) % n : (from + k) % n];
        steps.push_back({back ? QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab)
                              : QKeyCombination(Qt::Key_Tab),
                         "the focus in " + name.toStdString(),
                         [name] { return FocusedName() == name; }});
    }
    return steps;
}

class KeyboardPaths : public AppTest
{
protected:
    WLease* Lease() { return app->LeaseWindows().front(); }

    // Makes the lease window the active one with the focus in `control`.
    void FocusIn(QWidget* control)
    {
        Lease()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Lease()));
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([control] { return control->hasFocus(); }));
    }

    // The help is shown and takes the keyboard.
    static bool HelpIsActive()
    {
        const HelpWindow* help = HelpWindow::Open();
        return help && help->isVisible() && QApplication::activeWindow() == help;
    }

    static bool HelpIsGone()
    {
        // Closed, it deletes itself once the event loop comes round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return HelpWindow::Open() == nullptr;
    }
};

} // namespace

TEST_F(KeyboardPaths, EveryKeyGoesWhereTheScreenShows)
{
    MakeApp(); // the start-up and the first window come with the event loop
    const Step f1 = {QKeyCombination(Qt::Key_F1), "the help open and active", &HelpIsActive};
    const Step escape = {QKeyCombination(Qt::Key_Escape), "the help closed", &HelpIsGone};
    const std::size_t title = 19; // CheckPrintTitle
    ASSERT_EQ(kInfoPrintRound[title], QStringLiteral("CheckPrintTitle"));
    const auto infoPrint = [this](const char* name) {
        return [this, name] {
            Lease()->ViewInfoPrint()->trigger();
            FocusIn(Lease()->findChild<QWidget*>(QString::fromLatin1(name)));
        };
    };
    const std::vector<Path> paths = {
        {"F1 opens the help and Escape closes it",
         [this] { FocusIn(Lease()->EditLeaseRate()); },
         {f1, escape}},
        {"F1 in the note of the Info && Print page, then Escape",
         infoPrint("EditPrintNote"),
         {f1, escape}},
        {"Tab round the window from the Info && Print page's first box",
         infoPrint("CheckPrintTitle"), Round(kInfoPrintRound, title, false)},
        {"Shift+Tab round the window back to the Info && Print page's first box",
         infoPrint("CheckPrintTitle"), Round(kInfoPrintRound, title, true)},
        {"Tab from the last box of the page goes on to the window's first control",
         infoPrint("CheckPrintDetails"), Round(kInfoPrintRound, kInfoPrintRound.size() - 1, false)},
    };

    const int code = RunApp([&] {
        for (const Path& path : paths) {
            SCOPED_TRACE(path.name);
            path.start();
            for (std::size_t k = 0; k < path.steps.size(); ++k) {
                const Step& step = path.steps[k];
                QWidget* target = QApplication::focusWidget();
                if (target == nullptr)
                    target = QApplication::activeWindow();
                ASSERT_NE(target, nullptr) << "step " << k;
                QTest::keyClick(target, step.key.key(), step.key.keyboardModifiers());
                EXPECT_TRUE(QTest::qWaitFor(step.holds, 2000))
                    << "step " << k << ": " << step.expected << ", focus in "
                    << FocusedName().toStdString();
            }
            // The lease window stays through it all.
            EXPECT_EQ(app->LeaseWindows().size(), 1u);
        }
    });
    EXPECT_EQ(code, 0);
}
