/*
 * Checks which texts, buttons and window each alert number leads to, and which answer comes back.
 * A recording presenter takes the place of the real one, so a call ends as an entry in
 * recorder.alerts when its number is handled and as a line in recorder.messages when it is not.
 * The tests compare those two lists with tables of expected texts. Answers are fed in through the
 * recorder beforehand, so nothing waits for a user. The last test covers the presenter switch that
 * the others rely on.
 */
#include "ui/controls/MAlerts.h"
#include "support/RecordingAlertPresenter.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

using MAlertTexts::AlertText;

namespace {

// Stands for a text or button that the alert does not have, which compares as different from an
// empty string.
std::optional<std::string> None()
{
    return std::nullopt;
}

// The answer a lease alert hands on; -100 when it handed none.
std::int32_t AskLease(std::int32_t number, const std::string& text, std::int32_t count,
                      QWidget* window)
{
    // The value lies outside the answers expected in these tests, -1 to 3, so a callback that
    // never ran cannot pass for a real answer. The variable is read as soon as the call returns,
    // so the callback has to run before that.
    std::int32_t answer = -100;
    MAlerts::AskLeaseAlert(number, text, count, window, [&answer](std::int32_t a) { answer = a; });
    return answer;
}

// One row of the table. The call is stored and not made while the table is built, so the test can
// clear the recorder first and pass in its own window.
struct Handled
{
    const char* name;
    std::function<void(QWidget*)> call;
    bool windowed; // shown modally within the window passed
    AlertText expected;
};

// Every alert number the system handles, with the texts and buttons it shows.
std::vector<Handled> HandledAlerts()
{
    // Shared ending of the four lease questions that ask for a confirmation; each \r is a line
    // break within the alert text.
    const std::string areYouSure = "\r\rAre you sure you want to do this?";
    // The arguments are chosen to be recognisable in the text: -7, 404, -2854 and 12800 must each
    // turn up in the message or the explanation. Help 2 and Help 3 differ in just this, as the
    // second takes no error number. A new handled alert needs a row here.
    return {
        {"Calc 1",
         [](QWidget*) { MAlerts::ShowCalcAlert(1, -7); },
         false,
         {"Error", "Invalid compounding type! Value: -7", "OK", None(), None()}},
        {"Currencies 1",
         [](QWidget*) { MAlerts::ShowCurrenciesAlert(1, 404); },
         false,
         {"A connection error occurrred", "Error Number: 404", None(), None(), None()}},
        {"Help 2",
         [](QWidget*) { MAlerts::ShowHelpAlert(2, -2854); },
         false,
         {"Error", "Help was not successfully registered.\r(OS error -2854).", "OK", None(),
          None()}},
        {"Help 3",
         [](QWidget*) { MAlerts::ShowHelpAlert(3); },
         false,
         {"Error", "Help was not successfully registered.", "OK", None(), None()}},
        {"Prefs 1",
         [](QWidget*) { MAlerts::ShowPrefsAlert(1, "STR#", 12800); },
         false,
         {"Error", "Error reading preferences. Type :STR# ID: 12800", "OK", None(), None()}},
        {"Prefs 2",
         [](QWidget*) { MAlerts::ShowPrefsAlert(2); },
         false,
         {"Error",
          "The preferences are from a different version, only compatible values will be used.",
          "OK", None(), None()}},
        {"File 0",
         [](QWidget*) { MAlerts::ShowFileAlert(0); },
         false,
         {"Error",
          "Unable to open the document.\r\rThe file you are trying to open may have been created "
          "by a newer version of Kestrane.",
          "OK", None(), None()}},
        {"File 1",
         [](QWidget*) { MAlerts::ShowFileAlert(1); },
         false,
         {"Error", "Unable to create a new window.", "OK", None(), None()}},
        {"File 2",
         [](QWidget*) { MAlerts::ShowFileAlert(2); },
         false,
         {"Error", "Unable to display the open file dialog.", "OK", None(), None()}},
        {"File 4",
         [](QWidget*) { MAlerts::ShowFileAlert(4); },
         false,
         {"Error", "Error writing to unknown file.", "OK", None(), None()}},
        {"Print 1",
         [](QWidget* w) { MAlerts::AskPrintAlert(1, w); },
         true,
         {"Caution", "The text will not fit on the page!\rDo you want to print anyway?\r", "OK",
          "Cancel", "Page Setup..."}},
        {"Print 2",
         [](QWidget* w) { MAlerts::ShowPrintAlert(2, w); },
         true,
         {"Error", "Sorry, the text still won't fit. Please try again with a different page setup.",
          None(), None(), None()}},
        {"Print 3",
         [](QWidget* w) { MAlerts::ShowPrintAlert(3, w); },
         true,
         {"Error", "Unable to print the document.", None(), None(), None()}},
        {"Lease 2",
         [](QWidget* w) { AskLease(2, "", 0, w); },
         true,
         {"Warning!", "You are about to reset ALL payment options to none!" + areYouSure,
          "Reset Options", "Cancel", None()}},
        {"Lease 3",
         [](QWidget* w) { AskLease(3, "", 0, w); },
         true,
         {"Warning!",
          "You are about to reset ALL payment options to none and to clear ALL option values!" +
              areYouSure,
          "Clear Options", "Cancel", None()}},
        {"Lease 5",
         [](QWidget* w) { MAlerts::ShowLeaseAlert(5, w); },
         true,
         {"Negative last payment",
          "Please note that the specified payment setup produces a negative last payment.", "OK",
          None(), None()}},
        {"Lease 8",
         [](QWidget* w) { MAlerts::ShowLeaseAlert(8, w); },
         true,
         {"Negative payment",
          "Please note that the specified payment setup produces a negative payment.", "OK",
          None(), None()}},
        {"Lease 9",
         [](QWidget* w) { MAlerts::ShowLeaseAlert(9, w); },
         true,
         {"Balance left after the last payment",
          "Please note that the specified payment setup does not repay the lease: a balance is "
          "left owed, or paid over, after the last payment.",
          "OK", None(), None()}},
        {"Lease 6",
         [](QWidget* w) { AskLease(6, "", 0, w); },
         true,
         {"Error!",
          "The lease cost becomes invalid if you save the specified fixed amount values." +
              areYouSure,
          "Save", "Review", None()}},
        {"Lease 7",
         [](QWidget* w) { AskLease(7, "", 0, w); },
         true,
         {"Error!",
          "The specified fixed amount values will require a lease cost that is greater than the "
          "maximum that Kestrane can handle." +
              areYouSure,
          "Save", "Review", None()}},
    };
}

// Puts a recorder in place of the presenter for the length of one test. The order of the members
// matters: they are built from top to bottom and destroyed in reverse, so the scope is given a
// recorder that exists and ends before that recorder goes away.
class MAlertsTest : public ::testing::Test
{
protected:
    RecordingAlertPresenter recorder;
    MAlerts::ScopedPresenter scope {recorder};
    // Never shown; the tests only need its address, to see which window an alert was attached to.
    QWidget window;
};

} // namespace

TEST_F(MAlertsTest, EveryHandledAlertShowsItsTextsAndButtons)
{
    for (const auto& alert : HandledAlerts()) {
        SCOPED_TRACE(alert.name);
        // Without this the entries of earlier rows would pile up and the count of one below would
        // fail from the second row on.
        recorder.alerts.clear();
        alert.call(&window);
        // Stops the test here when nothing was recorded, because the lines below read entry 0.
        ASSERT_EQ(recorder.alerts.size(), 1u);
        // The two texts are compared on their own first, so a failure shows which one differs; the
        // compare of the whole alert then adds the buttons.
        EXPECT_EQ(recorder.alerts[0].alert.message, alert.expected.message);
        EXPECT_EQ(recorder.alerts[0].alert.explanation, alert.expected.explanation);
        EXPECT_EQ(recorder.alerts[0].alert, alert.expected);
        // An alert that is not windowed must reach the presenter with a null window, although the
        // test offers one to each call.
        EXPECT_EQ(recorder.alerts[0].window, alert.windowed ? &window : nullptr);
    }
    // The messages are not cleared in the loop, so this one check covers all rows: no handled
    // number may fall through to the plain message box.
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(MAlertsTest, TooManyExtraPaymentsNamesTheKindAndTheCount)
{
    // The count picks the wording. With 0 the text says that no step up payments can be specified;
    // with 3 it says there should be no more than 3. The kind is inserted into the text as it was
    // passed.
    AskLease(1, "step up", 0, &window);
    AskLease(1, "step down", 3, &window);
    ASSERT_EQ(recorder.alerts.size(), 2u);
    const std::string tail = "\r\rWhat would you like to do?\r\r";
    EXPECT_EQ(recorder.alerts[0].alert,
              (AlertText {"Too many extra payments",
                          "Kestrane will need to change the total number of payments to accomodate "
                          "for the extra step up payments.\r\rIf you do not want to change the "
                          "total number of payments, you can not specify any step up payments." +
                              tail,
                          "Change Total", "Review Steps", None()}));
    EXPECT_EQ(recorder.alerts[1].alert.explanation,
              "Kestrane will need to change the total number of payments to accomodate for the "
              "extra step down payments.\r\rIf you do not want to change the total number of "
              "payments, there should be no more than 3 step down payments." +
                  tail);
}

TEST_F(MAlertsTest, TooManyAdvancePaymentsIgnoresTheText)
{
    // Both calls pass a text that must not appear in the result: the alert speaks of advance
    // payments whatever it is given. The count still chooses between the two wordings, as it does
    // for alert 1.
    AskLease(4, "step up", 0, &window);
    AskLease(4, "ignored", 2, &window);
    ASSERT_EQ(recorder.alerts.size(), 2u);
    const std::string head = "Kestrane will need to change the total number of payments to "
                             "accomodate for the extra advance payments.\r\rIf you do not want to "
                             "change the total number of payments, ";
    const std::string tail = "\r\rWhat would you like to do?\r\r";
    EXPECT_EQ(recorder.alerts[0].alert,
              (AlertText {"Too many advance payments",
                          head + "you can not specify any advance payments." + tail, "Change Total",
                          "Review Advance Payments", None()}));
    EXPECT_EQ(recorder.alerts[1].alert.explanation,
              head + "there should be no more than 2 advance payments." + tail);
}

TEST_F(MAlertsTest, AskAnswersTheButtonPressed)
{
    // The recorder hands these out in order, one for each question, so the four calls below must
    // give 1 for the action button, 2 for cancel, 3 for the alternate button and 0 for none.
    recorder.answers = {AlertButton::Action, AlertButton::Cancel, AlertButton::Alternate,
                        AlertButton::None};
    EXPECT_EQ(MAlerts::AskPrintAlert(1, &window), 1);
    EXPECT_EQ(MAlerts::AskPrintAlert(1, &window), 2);
    EXPECT_EQ(MAlerts::AskPrintAlert(1, &window), 3);
    EXPECT_EQ(MAlerts::AskPrintAlert(1, &window), 0);

    // Used once the four listed answers are spent. Here it also shows that the lease questions,
    // which answer through a callback, number the cancel button as the print question does.
    recorder.defaultAnswer = AlertButton::Cancel;
    EXPECT_EQ(AskLease(2, "", 0, &window), 2);
    EXPECT_EQ(AskLease(3, "", 0, &window), 2);
}

TEST_F(MAlertsTest, UnhandledNumbersShowThePlainMessageBox)
{
    // Show functions answer nothing; Ask functions must answer -1.
    using Call = std::function<std::optional<std::int32_t>()>;
    struct Unhandled
    {
        Call call;
        std::string text;
    };
    QWidget* w = &window;
    // Wraps a function without a result as a Call that returns an empty optional. Show and Ask
    // functions can then share one table, and the loop can tell which rows have an answer to
    // check.
    const auto show = [](std::function<void()> f) -> Call {
        return [f] {
            f();
            return std::optional<std::int32_t>();
        };
    };
    // Several numbers here are handled by a sibling function. Print alert 1 exists only as a
    // question and print alert 2 only as a notice, so each is unhandled when it goes through the
    // other function; lease alerts 1, 5 and 9 follow the same rule.
    const std::vector<Unhandled> cases = {
        {show([] { MAlerts::ShowCalcAlert(2, 1); }), "Calc alert 2 was not handled"},
        {show([] { MAlerts::ShowCurrenciesAlert(0, 1); }), "Currencies alert 0 was not handled"},
        // Each overload handles only its own number.
        {show([] { MAlerts::ShowHelpAlert(2); }), "Help alert 2 was not handled"},
        {show([] { MAlerts::ShowHelpAlert(3, 5); }), "Help alert 3 was not handled"},
        {show([] { MAlerts::ShowPrefsAlert(1); }), "Prefs alert 1 was not handled"},
        {show([] { MAlerts::ShowPrefsAlert(2, "STR ", 1); }), "Prefs alert 2 was not handled"},
        {show([] { MAlerts::ShowFileAlert(3); }), "File alert 3 was not handled"},
        {show([w] { MAlerts::ShowPrintAlert(-1, w); }), "Print alert -1 was not handled"},
        {show([w] { MAlerts::ShowPrintAlert(1, w); }), "Print alert 1 was not handled"},
        {show([w] { MAlerts::ShowLeaseAlert(1, w); }), "Lease alert 1 was not handled"},
        {[w] { return MAlerts::AskPrintAlert(2, w); }, "Print alert 2 was not handled"},
        {[w] { return AskLease(5, "x", 1, w); }, "Lease alert 5 was not handled"},
        {[w] { return AskLease(9, "", 0, w); }, "Lease alert 9 was not handled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        recorder.messages.clear();
        const std::optional<std::int32_t> result = c.call();
        // Compares the whole list, so a second message fails as well as a wrong one.
        EXPECT_EQ(recorder.messages, std::vector<std::string> {c.text});
        // Rows made with show leave the optional empty and skip this. For the lease rows the -1
        // comes through the callback, so an unhandled number must still call it; otherwise
        // AskLease would return -100.
        if (result) {
            EXPECT_EQ(*result, -1);
        }
    }
    // An unhandled number must not open a real alert in addition to its message.
    EXPECT_TRUE(recorder.alerts.empty());
}

TEST(MAlertsPresenter, ScopedPresenterRestoresThePreviousOne)
{
    // Taken before any scope exists, so the end of the test can tell whether the presenter found
    // at the start is back. Addresses are compared, since the question is which object is in use.
    AlertPresenter& messageBoxes = MAlerts::Presenter();
    RecordingAlertPresenter outer;
    {
        MAlerts::ScopedPresenter outerScope(outer);
        RecordingAlertPresenter inner;
        {
            // The inner braces end this scope while the outer one is still active, so the check
            // after them sees one step of the restore and not both.
            MAlerts::ScopedPresenter innerScope(inner);
            EXPECT_EQ(&MAlerts::Presenter(), &inner);
        }
        EXPECT_EQ(&MAlerts::Presenter(), &outer);
    }
    EXPECT_EQ(&MAlerts::Presenter(), &messageBoxes);
}
