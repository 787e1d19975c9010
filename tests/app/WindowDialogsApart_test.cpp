// What window A waits on (its save prompt under Close or under Quit, or an
// alert) and what window B opens meanwhile (each option sheet, the Export,
// Save As and Save As Pallard dialogs, an alert) never hold each other up:
// A acts on its answer the moment it is given, B's dialog stays and still
// answers, nothing closes later on its own, and each file holds what the
// answers say. The dialogs are the real ones, opened on the screen and
// answered by clicking their buttons, as the user does.
#include "AppTestSupport.h"

#include "lease/model/LeaseSlots.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/MessageBoxAlertPresenter.h"
#include "ui/controls/PlatformChoicePresenter.h"
#include "ui/controls/WaitingOnUser.h"
#include "ui/leasewindow/LeaseWindowDocument.h"
#include "ui/shell/MenuCommands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>

#include <cctype>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class AWaits { ClosePrompt, QuitPrompt, Alert };
enum class Answer { Save, DontSave, Cancel };

struct BOpens
{
    const char* name;
    const char* command; // the item of B's menu bar that opens it
};

const BOpens kBOpens[] = {
    {"the compute options", "ToolsComputeOptions"},
    {"the advance sheet", "ToolsAdvancePayments"},
    {"the step-up sheet", "ToolsStepUpPayments"},
    {"the seasonal sheet", "ToolsSeasonalPayments"},
    {"the step-down sheet", "ToolsStepDownPayments"},
    {"the residual sheet", "ToolsResidualPayment"},
    {"the Reset All alert", "ToolsResetPaymentOptions"},
    {"the Export dialog", "FileExport"},
    {"the Save As dialog", "FileSaveAs"},
    {"the Save As Pallard dialog", "FileSaveAsPallard"},
};

const char* Name(AWaits waits)
{
    constexpr const char* kNames[] = {"the save prompt of Close", "the save prompt of Quit",
                                      "the Reset All alert"};
    return kNames[static_cast<int>(waits)];
}

// The answer as the save prompt's button says it.
const char* Name(Answer answer)
{
    constexpr const char* kNames[] = {"Save", "Don't Save", "Cancel"};
    return kNames[static_cast<int>(answer)];
}

// The caption a button shows, without the mark of its underlined letter.
QString Caption(const QAbstractButton& button)
{
    QString caption = button.text();
    caption.remove(QLatin1Char('&'));
    return caption;
}

// The one visible modal dialog of `window`, or null.
QDialog* DialogOf(const QWidget* window)
{
    QDialog* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog != nullptr && dialog->isVisible() && dialog->parentWidget() != nullptr &&
            dialog->parentWidget()->window() == window) {
            EXPECT_EQ(found, nullptr) << "two dialogs on one window";
            found = dialog;
        }
    }
    return found;
}

// Runs a command that opens a dialog modal to one window. It must return
// with the dialog up: a dialog that runs a loop of its own is answered from
// the event loop, which fails the case instead of hanging it.
void OpensAndReturns(const char* what, const std::function<void()>& command)
{
    bool returned = false;
    QTimer::singleShot(0, [&returned, what] {
        if (returned)
            return;
        ADD_FAILURE() << what << " waited in an event loop of its own";
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    command();
    returned = true;
    QCoreApplication::processEvents();
}

// Lets everything that was posted run, twice over, as the event loop would.
void Settle()
{
    for (int pass = 0; pass < 2; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

using Case = std::tuple<AWaits, BOpens, Answer>;

class WindowDialogsApart : public AppTest, public ::testing::WithParamInterface<Case>
{
};

TEST_P(WindowDialogsApart, EachWindowActsOnItsOwnAnswerWhateverTheOtherShows)
{
    const auto& [waits, opens, answer] = GetParam();
    MessageBoxAlertPresenter messageBoxes;
    PlatformChoicePresenter fileDialogs;
    MakeApp();
    app->Event_Open();
    const MAlerts::ScopedPresenter realAlerts {messageBoxes};
    const Choices::ScopedPresenter realFiles {fileDialogs};
    const fs::path fileA = SaveLease("a.qwkv");
    const fs::path fileB = SaveLease("b.qwkv");
    const std::string bytesA = TestFiles::ReadFile(fileA);
    const std::string bytesB = TestFiles::ReadFile(fileB);
    app->OpenNewDocument(fileB);
    app->OpenNewDocument(fileA);
    std::vector<WLease*> windows = app->LeaseWindows();
    ASSERT_EQ(windows.size(), 2u);
    QPointer<WLease> a = windows[0];
    QPointer<WLease> b = windows[1];
    ASSERT_EQ(a->GetDocFile(), fileA);
    // Calculated, so that B may export.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Item(b, "FileExport")->isEnabled(); }));

    a->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(a));
    TypeRate(*a, QStringLiteral("12"));
    ASSERT_EQ(a->lease().value[LeaseSlot::kRate], 12.0);
    ASSERT_TRUE(a->windowDocument().IsModified());

    // A comes to wait on the user.
    OpensAndReturns(Name(waits), [&] {
        switch (waits) {
        case AWaits::ClosePrompt:
            Choose(*a, "FileClose");
            break;
        case AWaits::QuitPrompt:
            app->QuitApplication();
            break;
        case AWaits::Alert:
            Choose(*a, "ToolsResetPaymentOptions");
            break;
        }
    });
    const QPointer<QMessageBox> asked = qobject_cast<QMessageBox*>(DialogOf(a));
    ASSERT_TRUE(asked);
    ASSERT_TRUE(WaitingOnUser::Waits(a));

    // Meanwhile B opens its dialog.
    b->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b));
    OpensAndReturns(opens.name, [&] { Choose(*b, opens.command); });
    const QPointer<QDialog> meanwhile = DialogOf(b);
    ASSERT_TRUE(meanwhile);
    ASSERT_TRUE(asked && asked->isVisible());

    // A's answer, clicked in A's prompt.
    const bool alert = waits == AWaits::Alert;
    const QString caption =
        QString::fromLatin1(alert && answer == Answer::Save ? "Reset Options" : Name(answer));
    QAbstractButton* button = nullptr;
    for (QAbstractButton* shown : asked->buttons()) {
        if (Caption(*shown) == caption)
            button = shown;
    }
    ASSERT_NE(button, nullptr) << caption.toStdString();
    const int beepsBefore = beeps;
    QTest::mouseClick(button, Qt::LeftButton);

    // A acted at once.
    const bool closes = !alert && answer != Answer::Cancel;
    EXPECT_EQ(a && a->isVisible(), !closes);
    EXPECT_TRUE(!asked || !asked->isVisible());
    const bool saved = !alert && answer == Answer::Save;
    if (saved) {
        const std::string written = TestFiles::ReadFile(fileA);
        EXPECT_NE(written, bytesA);
        EXPECT_TRUE(QString::fromStdString(written).contains(
            QRegularExpression(QStringLiteral("<key>Rate</key>\\s*<[a-z]+>12(\\.0*)?<"))));
    } else {
        EXPECT_EQ(TestFiles::ReadFile(fileA), bytesA);
    }
    if (a && a->isVisible()) {
        EXPECT_TRUE(a->windowDocument().IsModified());
        EXPECT_FALSE(WaitingOnUser::Waits(a));
    }
    // A Quit that went on found B waiting: it ended there, with a
    // beep, and closed nothing of B's.
    if (waits == AWaits::QuitPrompt && closes) {
        EXPECT_EQ(beeps, beepsBefore + 1);
    }

    // B's dialog stayed, and still answers.
    ASSERT_TRUE(meanwhile && meanwhile->isVisible());
    EXPECT_TRUE(b->isVisible());
    meanwhile->reject();
    Settle();
    EXPECT_FALSE(meanwhile && meanwhile->isVisible());
    EXPECT_FALSE(WaitingOnUser::Waits(b));
    EXPECT_FALSE(b->sheetshown());

    // Nothing closes later on its own, and no file changes.
    Settle();
    EXPECT_TRUE(b && b->isVisible());
    EXPECT_EQ(a && a->isVisible(), !closes);
    EXPECT_EQ(app->LeaseWindows().size(), closes ? 1u : 2u);
    EXPECT_EQ(TestFiles::ReadFile(fileB), bytesB);
    if (!saved) {
        EXPECT_EQ(TestFiles::ReadFile(fileA), bytesA);
    }

    for (WLease* window : app->LeaseWindows())
        window->windowDocument().SetDirty(false);
    app.reset();
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    const auto& [waits, opens, answer] = info.param;
    std::string name = std::string(Name(waits)) + " " + opens.name + " " + Name(answer);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

// Every wait of A with every dialog of B and every answer A's dialog has
// (the alert asks Reset Options or Cancel: it has no third).
std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const AWaits waits : {AWaits::ClosePrompt, AWaits::QuitPrompt, AWaits::Alert}) {
        for (const BOpens& opens : kBOpens) {
            for (const Answer answer : {Answer::Save, Answer::DontSave, Answer::Cancel}) {
                if (waits != AWaits::Alert || answer != Answer::DontSave)
                    cases.emplace_back(waits, opens, answer);
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, WindowDialogsApart, ::testing::ValuesIn(Cases()), CaseName);

} // namespace
