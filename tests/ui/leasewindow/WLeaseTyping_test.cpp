// Typing a lease into a window with keys: what each field stores and shows,
// and the one calculation that follows 300 milliseconds after the last
// keystroke of a complete lease. The timer is fired by the test.
#include "LeaseInputTestSupport.h"

#include "core/cashflow/SettingsGlobals.h"
#include "lease/model/LeaseModel.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/QWProgress.h"
#include "ui/controls/TBBevelButtonResult.h"

#include <QSignalSpy>

namespace {

using LeaseInputTest::FireTimer;
using LeaseInputTest::LeaveField;
using LeaseInputTest::TypeInto;

// Each test gets a new document's window, types into it with key events and takes the place of the
// clock: Armed tells whether a keystroke has left a calculation pending, and FireTimer delivers
// the timer's event, so that no test waits for the period to pass. What was stored is then read
// through Lease or the document's model, and what is shown through the fields.
class LeaseWindowTyping : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The two roundings are globals that outlast a test, so they are set before every window
        // is made. Expected texts such as 5.12 and 1,234.50 rest on them.
        MNumberFormatting::gPercentageRounding = 2;
        MNumberFormatting::gAmountsRounding = 2;
        window = LeaseInputTest::NewDocumentWindow();
    }

    const CFLeaseRecord& Lease() const { return window->windowDocument().model().lease; }
    ControlTimer* Timer() const { return window->TimerCalculateInput(); }
    bool Armed() const
    {
        // Both parts are needed: a timer that has the single mode but is not running has nothing
        // pending.
        return Timer()->Mode() == ControlTimer::kModeSingle && Timer()->IsRunning();
    }

    // Declared before the window, so it exists before SetUp makes the window and is destroyed
    // after it.
    ScreenFormats formats;
    std::unique_ptr<WLease> window;
};

} // namespace

TEST_F(LeaseWindowTyping, AFullLeaseIsCalculatedOnceAfterItsLastKeystroke)
{
    QSignalSpy calculations(&window->windowDocument(), &LeaseWindowDocument::calculationStarting);
    // The dates and the points came with the new document.
    TypeInto(window->EditLeaseRate(), QStringLiteral("6.5"));
    TypeInto(window->EditLeaseAmount(), QStringLiteral("25000"));
    // The number of payments is still missing, so the lease is incomplete and nothing may be
    // pending yet.
    EXPECT_FALSE(Armed());
    EXPECT_FALSE(window->ProgressCalculating()->isVisible());

    EditNumberField* payments = window->EditLeasePmts();
    payments->setFocus();
    // The keys go in one at a time because the lease is already complete after the 3. Were it
    // calculated then, the result would be for 3 payments and not for 36, so the count must still
    // be 0 after each key.
    for (const char* key : {"3", "6"}) {
        QTest::keyClicks(payments, QString::fromLatin1(key));
        // Every keystroke of the complete lease starts the period anew.
        EXPECT_TRUE(Armed()) << key;
        EXPECT_EQ(calculations.count(), 0);
    }
    EXPECT_EQ(Timer()->Period(), 300);
    EXPECT_TRUE(window->ProgressCalculating()->isVisible());
    EXPECT_TRUE(window->windowDocument().IsModified());

    FireTimer(*window);
    EXPECT_EQ(calculations.count(), 1);
    EXPECT_FALSE(Armed());
    EXPECT_EQ(Timer()->Mode(), ControlTimer::kModeOff);
    const LeaseModel& model = window->windowDocument().model();
    EXPECT_EQ(model.paymentResult(), LeaseModel::PaymentResult::Solved);
    EXPECT_GT(model.cf.variable(), 0);
    EXPECT_EQ(Lease().value[LeaseSlot::kPayments], 36);
    EXPECT_DOUBLE_EQ(Lease().value[LeaseSlot::kAmount], 25000);
    // The rate is kept as a percentage, 6.5 and not 0.065.
    EXPECT_DOUBLE_EQ(Lease().value[LeaseSlot::kRate], 6.5);
}

TEST_F(LeaseWindowTyping, NoCalculationFollowsOnceAFieldTurnsInvalid)
{
    QSignalSpy calculations(&window->windowDocument(), &LeaseWindowDocument::calculationStarting);
    TypeInto(window->EditLeaseRate(), QStringLiteral("6.5"));
    TypeInto(window->EditLeaseAmount(), QStringLiteral("25000"));
    TypeInto(window->EditLeasePmts(), QStringLiteral("36"));
    ASSERT_TRUE(Armed());
    // Above the maximum of 720 payments: the pending calculation is cancelled.
    QTest::keyClicks(window->EditLeasePmts(), QStringLiteral("00"));
    // The zeros follow the 36 already there: 360 is still within the limit and 3600 is beyond it,
    // so it is the second zero that makes the field invalid.
    EXPECT_FALSE(window->EditLeasePmts()->IsValid);
    EXPECT_FALSE(Armed());
    EXPECT_FALSE(window->ProgressCalculating()->isVisible());
    EXPECT_FALSE(Lease().valid[LeaseSlot::kPayments]);
    // Even a late timer event calculates nothing.
    FireTimer(*window);
    // The event was delivered and the count is still 0, so the timer's handler must not rely on
    // the timer having been stopped.
    EXPECT_EQ(calculations.count(), 0);

    // Emptying another field while the lease is complete does the same.
    TypeInto(window->EditLeasePmts(), QStringLiteral("36"));
    ASSERT_TRUE(Armed());
    TypeInto(window->EditLeaseRate(), QString());
    EXPECT_FALSE(Armed());
    FireTimer(*window);
    EXPECT_EQ(calculations.count(), 0);
}

TEST_F(LeaseWindowTyping, AChangeWhileArmedClearsTheResultsAndTheCalculationTakesTheNewest)
{
    TypeInto(window->EditLeaseRate(), QStringLiteral("6.5"));
    TypeInto(window->EditLeaseAmount(), QStringLiteral("25000"));
    TypeInto(window->EditLeasePmts(), QStringLiteral("36"));
    FireTimer(*window);
    const double firstPayment = window->windowDocument().model().cf.variable();
    // A text put in by hand, so that the next edit has something to clear whatever the calculation
    // itself showed.
    window->BevelButtonResult(0)->SetResult(QStringLiteral("770.00"));

    TypeInto(window->EditLeaseAmount(), QStringLiteral("50000"));
    EXPECT_TRUE(window->BevelButtonResult(0)->Result().isEmpty());
    EXPECT_EQ(window->windowDocument().model().paymentResult(),
              LeaseModel::PaymentResult::NotCalculated);
    EXPECT_TRUE(Armed());
    FireTimer(*window);
    // At the same rate and term the payment grows in proportion to the amount, so 50,000 costs
    // twice what 25,000 does. With payments rounded to the cent, the first can be off by 0.005,
    // which doubles to 0.01, and the second by another 0.005: 0.015 in all, within the 0.02
    // allowed.
    EXPECT_NEAR(window->windowDocument().model().cf.variable(), 2 * firstPayment, 0.02);
}

TEST_F(LeaseWindowTyping, LeavingAFieldShowsTheValueAsTheLeaseKeepsIt)
{
    // The cases share one window and run in order, so 7.5 is typed over the 5.12 of the case
    // before. For 5.1234 both the text and the stored value lose the extra decimals, while 1234.5
    // changes only in its text.
    const struct
    {
        EditNumberField* field;
        const char* typed;
        const char* shown;
        std::size_t slot;
        double stored;
    } cases[] = {
        // Rates and points keep the decimals typed, at most the percentage decimals.
        {window->EditLeaseRate(), "5.1234", "5.12", LeaseSlot::kRate, 5.12},
        {window->EditLeaseRate(), "7.5", "7.5", LeaseSlot::kRate, 7.5},
        {window->EditLeasePoints(), "1.25", "1.25", LeaseSlot::kPoints, 1.25},
        // Amounts always show the amount decimals, with grouping.
        {window->EditLeaseAmount(), "1234.5", "1,234.50", LeaseSlot::kAmount, 1234.5},
        {window->EditLeasePmts(), "48", "48", LeaseSlot::kPayments, 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeInto(c.field, QString::fromLatin1(c.typed));
        EXPECT_TRUE(c.field->HasFocus);
        LeaveField();
        EXPECT_FALSE(c.field->HasFocus);
        EXPECT_EQ(c.field->text(), QString::fromLatin1(c.shown));
        // The text can grow when the field is left, from 1234.5 to 1,234.50, and the cursor has to
        // stand at the new end.
        EXPECT_EQ(c.field->cursorPosition(), c.field->text().size());
        EXPECT_DOUBLE_EQ(Lease().value[c.slot], c.stored);
        EXPECT_DOUBLE_EQ(window->windowDocument().model().last.value[c.slot], c.stored);
    }
}

TEST_F(LeaseWindowTyping, PointsLeftEmptyBecomeZeroWhileOtherInvalidTextsStay)
{
    TypeInto(window->EditLeasePoints(), QString());
    // While the field has the focus, an empty text is simply invalid. The zero is filled in on
    // leaving it.
    EXPECT_FALSE(Lease().valid[LeaseSlot::kPoints]);
    LeaveField();
    EXPECT_EQ(window->EditLeasePoints()->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(Lease().valid[LeaseSlot::kPoints]);
    EXPECT_EQ(Lease().value[LeaseSlot::kPoints], 0);

    // One below the minimum of 1,000.00, so the amount is invalid. The colour is taken before the
    // field is left, to show that leaving alters neither the text nor its marking.
    TypeInto(window->EditLeaseAmount(), QStringLiteral("999"));
    const QRgb colour = window->EditLeaseAmount()->backgroundColor().rgb();
    LeaveField();
    EXPECT_EQ(window->EditLeaseAmount()->text(), QStringLiteral("999"));
    EXPECT_EQ(window->EditLeaseAmount()->backgroundColor().rgb(), colour);
    EXPECT_FALSE(Lease().valid[LeaseSlot::kAmount]);
}

TEST_F(LeaseWindowTyping, HelpTagsShowTheLimitsInForce)
{
    const struct
    {
        EditNumberField* field;
        const char* tag;
    } cases[] = {
        {window->EditLeaseRate(), "Enter a value from 0.00 to 100.00"},
        {window->EditLeaseAmount(), "Enter a value from 1,000.00 to 100,000,000.00"},
        {window->EditLeasePoints(), "Enter a value from 0.00 to 25.00"},
        {window->EditLeasePmts(), "Enter a value from 1 to 720"},
    };
    for (const auto& c : cases) {
        // No pointer moves in a test, so the Enter event is made by hand. sendEvent returns after
        // it was handled, and the tag can be read at once.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(c.field, &enter);
        EXPECT_EQ(c.field->toolTip(), QString::fromLatin1(c.tag));
    }
}

TEST_F(LeaseWindowTyping, InputChangedDoesNothingWhileCodeFillsTheFields)
{
    // An unmodified document and a marked result give InputChanged two visible effects: setting
    // the flag and clearing the text.
    window->windowDocument().SetDirty(false);
    window->BevelButtonResult(1)->SetResult(QStringLiteral("x"));
    {
        // The scope lasts to the closing brace. The block must end before the second InputChanged,
        // which is expected to take effect.
        const LeaseWindowDocument::UpdateScope filling(window->windowDocument());
        WLeaseInputProbe::InputChanged(*window);
        // The amount field's own handler stores nothing meanwhile.
        window->EditLeaseAmount()->setText(QStringLiteral("5000"));
    }
    EXPECT_FALSE(window->windowDocument().IsModified());
    EXPECT_EQ(window->BevelButtonResult(1)->Result(), QStringLiteral("x"));
    // 5,000 lies within the amount's limits, so it would be valid here had the handler stored it.
    EXPECT_FALSE(Lease().valid[LeaseSlot::kAmount]);
    WLeaseInputProbe::InputChanged(*window);
    EXPECT_TRUE(window->windowDocument().IsModified());
    EXPECT_TRUE(window->BevelButtonResult(1)->Result().isEmpty());
    EXPECT_EQ(window->ListSchedule()->RowCount(), 0);
}
