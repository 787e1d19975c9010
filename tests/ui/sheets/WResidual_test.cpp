// The residual sheet on a stand-in lease window: its two layouts, its
// limits, the values it keeps side by side, and what OK and Cancel write.
#include "SheetTestSupport.h"

#include "support/LeaseTestSupport.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/PagePanel.h"
#include "ui/sheets/WResidual.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using SheetTestSupport::FakeWindow;
using SheetTestSupport::ShowWithScript;

namespace {

// The tests write residual, steps and other options straight into the window's lease, open the
// sheet with Run, and read the same lease again after it has closed. Nothing is reset between two
// Runs of a test.
class ResidualSheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillRegularLease(window.lease());
        // The limits and the typed percentages depend on this setting: with 2 decimals 12.346
        // becomes 12.35 and the hint reads 0.00 to 75.00.
        window.lease().value[LeaseSlot::kPercentageDecimals] = 2;
    }

    bool Run(std::function<void(WResidual&)> script)
    {
        // The sheet gets the residual of the very lease the window holds, so what OK stores can be
        // read back through residual().
        return ShowWithScript<WResidual>(new WResidual, std::move(script), [this](WResidual& s) {
            s.ShowMe(window, window.lease().options.residual);
        });
    }

    // Looked up anew on each call and returned by reference, so a test can change single fields or
    // assign a whole new CFResidual to the lease.
    CFResidual& residual() { return window.lease().options.residual; }

    // Sets one step-up of a single fixed amount, so the whole total is taken from what a residual
    // may use. A second call replaces the first, as it writes the same entries.
    void FixedSteps(double total)
    {
        CFStep& steps = window.lease().options.stepup;
        steps.steps = 1;
        // The entries in use start at index 1, matching a step count of 1.
        steps.type[1] = CFStep::kFixedAmount;
        steps.substeps[1] = 1;
        steps.amt[1] = total;
        steps.amtvalid[1] = true;
    }

    // The expected texts, such as "1,000.00", need a decimal point and a comma for thousands
    // whatever the machine's locale. Declared before the window, it is in force before the window
    // is made and until after it is gone.
    NumberSeparatorsGuard separators {".", ","};
    FakeWindow window;
};

} // namespace

TEST_F(ResidualSheet, AMadeSheetShowsNothingYet)
{
    auto* sheet = new WResidual;
    // The size before ShowMe is neither of the two the choice gives later, which are 130 and 186
    // high.
    EXPECT_EQ(sheet->AreaSize(), QSize(320, 205));
    EXPECT_EQ(sheet->PageResidual()->Value(), 0);
    EXPECT_FALSE(sheet->ButtonSave()->isEnabled());
    // No row is chosen until ShowMe has loaded a lease; index -1 is Qt's value for that. OK stays
    // off for as long.
    EXPECT_EQ(sheet->PopupResidual()->currentIndex(), -1);
    EXPECT_EQ(sheet->PopupResidualOccurs()->currentIndex(), -1);
    EXPECT_NE(sheet->LabelResidual(2), nullptr);
    EXPECT_EQ(sheet->SubTitle()->text(), QStringLiteral("Residual payment"));
    // This sheet was not handed to ShowWithScript, so the test itself has to delete it.
    delete sheet;
}

TEST_F(ResidualSheet, NoResidualOpensShort)
{
    Run([](WResidual& s) {
        EXPECT_EQ(s.PopupResidual()->currentText(), QStringLiteral("none"));
        // Without the value row and the timing row the sheet is 56 lower than its full 186. The
        // buttons move up by the same 56, from 146 to 90, and keep their distance from the bottom
        // edge.
        EXPECT_EQ(s.AreaSize().height(), 130);
        EXPECT_EQ(s.PlaceInArea(s.ButtonSave()).y(), 90);
        EXPECT_EQ(s.PlaceInArea(s.ButtonCancel()).y(), 90);
        EXPECT_FALSE(s.EditResidual()->isVisibleTo(&s));
        EXPECT_FALSE(s.PopupResidualOccurs()->isVisibleTo(&s));
        EXPECT_TRUE(s.FocusTrap()->isHidden());
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        EXPECT_EQ(s.PageResidual()->Value(), 1);
    });
}

TEST_F(ResidualSheet, APercentageOpensWithItsValueRowAndTiming)
{
    residual().payments = 1;
    residual().type = CFResidual::kPercentOfCost;
    residual().pct = 5;
    residual().pctvalid = true;
    // The stored precision decides the text: 5 with 2 decimals is shown as "5.00".
    residual().pctprecision = 2;
    residual().occurs = CFResidual::kOnLastPaymentDate;
    Run([](WResidual& s) {
        EXPECT_EQ(s.PopupResidual()->currentText(), QStringLiteral("percentage of cost"));
        EXPECT_EQ(s.AreaSize().height(), 186);
        EXPECT_EQ(s.PlaceInArea(s.ButtonSave()).y(), 146);
        EXPECT_EQ(s.LabelISO()->text(), QStringLiteral("%"));
        EXPECT_EQ(s.EditResidual()->text(), QStringLiteral("5.00"));
        EXPECT_EQ(s.PopupResidualOccurs()->currentText(), QStringLiteral("on last payment date"));
        // Asked of the sheet and not of the application, so the check holds even if the platform
        // has not made the window active.
        EXPECT_EQ(s.focusWidget(), s.EditResidual());
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        const QRect save = s.PlaceInArea(s.ButtonSave());
        EXPECT_EQ(save.x(), 320 - save.width() - 20);
    });
}

// A count no check box stores stays, as read, through an untouched OK; the
// user's choice of a row stores the one payment the sheet shows.
TEST_F(ResidualSheet, ACountNoRowShowsStaysUntilTheUserChoosesARow)
{
    // The sheet can show no payment or one. A count of 3 is shown as one, and must not be lost
    // just because the sheet was opened.
    residual().payments = 3;
    residual().type = CFResidual::kFixedAmount;
    residual().amt = 1000;
    residual().amtvalid = true;
    residual().amtprecision = 2;
    Run([](WResidual& s) {
        EXPECT_EQ(s.PopupResidual()->currentText(), QStringLiteral("fixed amount"));
        EXPECT_TRUE(s.LabelISO()->text().isEmpty());
        EXPECT_EQ(s.EditResidual()->text(), QStringLiteral("1,000.00"));
        s.ButtonSave()->click();
    });
    EXPECT_EQ(residual().payments, 3);
    EXPECT_EQ(window.updatedOptions, std::vector<std::int32_t>({4}));
    EXPECT_EQ(window.amountChecks + window.paymentsChecks, 0);
    // Unlike the compute-options sheet, this one recalculates on an OK that changed nothing.
    EXPECT_EQ(window.recalculations, 1);
    EXPECT_FALSE(window.sheetshown());
    Run([](WResidual& s) {
        // The choice ends on the row it started from, yet it counts as the user's own, so the
        // count goes from 3 to 1.
        s.PopupResidual()->SetIndex(CFResidual::kPercentOfCost);
        s.PopupResidual()->SetIndex(CFResidual::kFixedAmount);
        s.ButtonSave()->click();
    });
    EXPECT_EQ(residual().payments, 1);
}

// A value typed for the row shown is the user's word for that row, as a row
// chosen is: OK stores the one payment the sheet shows with it. A value
// written by the sheet itself is no such word.
TEST_F(ResidualSheet, AValueTypedForTheRowShownStoresTheCountItShows)
{
    residual().payments = 3;
    residual().type = CFResidual::kPercentOfCost;
    residual().pct = 5;
    residual().pctvalid = true;
    residual().pctprecision = 2;
    Run([](WResidual& s) {
        EXPECT_EQ(s.PopupResidual()->currentText(), QStringLiteral("percentage of cost"));
        // The field opens with "5.00"; selected, it is replaced by the typed text instead of being
        // added to.
        s.EditResidual()->selectAll();
        QTest::keyClicks(s.EditResidual(), QStringLiteral("7.5"));
        ASSERT_TRUE(s.ButtonSave()->isEnabled());
        s.ButtonSave()->click();
    });
    EXPECT_EQ(residual().payments, 1);
    EXPECT_EQ(residual().type, CFResidual::kPercentOfCost);
    EXPECT_DOUBLE_EQ(residual().pct, 7.5);

    // Only the count is put back. The 7.5 stored by the first sheet is what this one opens with.
    residual().payments = 3;
    Run([](WResidual& s) {
        // A new decimal separator makes the sheet write the value again.
        s.Event_Deactivate();
        // The separators change between the two events, as when the user alters them in the system
        // settings while another window is active. The guard lasts to the end of the script, so OK
        // is pressed with the comma in force.
        NumberSeparatorsGuard comma(",", ".");
        s.Event_Activate();
        EXPECT_EQ(s.EditResidual()->text(), QStringLiteral("7,5"));
        s.ButtonSave()->click();
    });
    EXPECT_EQ(residual().payments, 3);
}

TEST_F(ResidualSheet, NoneKeepsEveryOtherFieldAndBothValuesStaySideBySide)
{
    residual().payments = 1;
    residual().type = CFResidual::kFixedAmount;
    residual().amt = 1000;
    residual().amtvalid = true;
    residual().amtprecision = 2;
    residual().pct = 7.5;
    residual().pctvalid = true;
    residual().pctprecision = 1;
    residual().occurs = CFResidual::kOnePeriodAfterLast;
    Run([](WResidual& s) {
        // The sheet opens on the amount of 1000. Going to the percentage shows the stored 7.5 with
        // its one decimal, and the amount must survive out of view.
        s.PopupResidual()->SetIndex(CFResidual::kPercentOfCost);
        EXPECT_EQ(s.EditResidual()->text(), QStringLiteral("7.5"));
        // 99 picks the "none" row. It sets the count to 0 but is not stored as a type, which stays
        // on the kind chosen last, the percentage.
        s.PopupResidual()->SetIndex(99);
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        s.ButtonSave()->click();
    });
    EXPECT_EQ(residual().payments, 0);
    EXPECT_EQ(residual().type, CFResidual::kPercentOfCost);
    EXPECT_DOUBLE_EQ(residual().amt, 1000);
    EXPECT_DOUBLE_EQ(residual().pct, 7.5);
    EXPECT_EQ(residual().occurs, CFResidual::kOnePeriodAfterLast);
}

TEST_F(ResidualSheet, OpeningOnNoneKeepsBothValuesThroughAnActivation)
{
    // Whichever kind was chosen last, the activation after the opening must
    // not judge the kept value by the limits of a field that was never shown.
    for (std::int32_t kind : {CFResidual::kPercentOfCost, CFResidual::kFixedAmount}) {
        SCOPED_TRACE(kind);
        // Starts each pass from an empty residual, so that no field of the former kind is carried
        // over.
        residual() = CFResidual {};
        residual().payments = 0;
        residual().type = kind;
        residual().pct = 10;
        residual().pctvalid = true;
        residual().pctprecision = 1;
        residual().amt = 2500;
        residual().amtvalid = true;
        residual().amtprecision = 2;
        // A copy, not a reference: residual() itself is what OK writes to.
        const CFResidual stored = residual();
        Run([](WResidual& s) {
            s.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
            s.Event_Activate(); // the first activation, whether or not the platform raised it
            // With "none" chosen there is no value to judge, so OK must be on even though the
            // hidden field has had no text to check.
            EXPECT_TRUE(s.ButtonSave()->isEnabled());
            s.ButtonSave()->click();
        });
        EXPECT_EQ(residual().payments, 0);
        EXPECT_EQ(residual().type, stored.type);
        EXPECT_DOUBLE_EQ(residual().pct, 10);
        EXPECT_TRUE(residual().pctvalid);
        EXPECT_EQ(residual().pctprecision, 1);
        EXPECT_DOUBLE_EQ(residual().amt, 2500);
        EXPECT_TRUE(residual().amtvalid);
        EXPECT_EQ(residual().amtprecision, 2);

        // Chosen again, the kept value is there and OK may be pressed.
        Run([kind](WResidual& s) {
            // A new sheet on the lease just stored. Each kind brings back its own number and
            // precision: 10 with one decimal, 2500 with two.
            s.PopupResidual()->SetIndex(kind);
            EXPECT_EQ(s.EditResidual()->text(),
                      kind == CFResidual::kPercentOfCost ? QStringLiteral("10.0")
                                                         : QStringLiteral("2,500.00"));
            EXPECT_TRUE(s.ButtonSave()->isEnabled());
        });
    }
}

TEST_F(ResidualSheet, OKWaitsForAValueWithinTheLimit)
{
    FixedSteps(25000);
    window.lease().value[LeaseSlot::kAmount] = 100000;
    Run([](WResidual& s) {
        // The steps take 25,000 of the 100,000, which leaves 75,000 or 75 %.
        EXPECT_DOUBLE_EQ(s.maxpercentage, 75);
        s.PopupResidual()->SetIndex(CFResidual::kPercentOfCost);
        EXPECT_FALSE(s.ButtonSave()->isEnabled()); // empty
        // The smallest step above the limit at two decimals, so a check that was off by a rounding
        // would let it through.
        QTest::keyClicks(s.EditResidual(), QStringLiteral("75.01"));
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
        QTest::keyClick(s.EditResidual(), Qt::Key_Backspace);
        QTest::keyClick(s.EditResidual(), Qt::Key_Backspace);
        // The two Backspaces leave "75.", which reads as 75. The limit itself is allowed, and a
        // decimal point with nothing after it does not hold OK back.
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        QEvent enter(QEvent::Enter);
        // Sent by hand because the hint is asked for as the pointer comes over the field, and a
        // test has no pointer to move there.
        QApplication::sendEvent(s.EditResidual(), &enter);
        EXPECT_EQ(s.EditResidual()->toolTip(), QStringLiteral("Enter a value from 0.00 to 75.00"));
    });
}

TEST_F(ResidualSheet, TheLimitsComeFromTheOtherOptions)
{
    // The amount: what the advance and the steps leave of the lease amount.
    window.lease().options.advance.paymenttype = CFAdvance::kPercentOfCost;
    // Of the 10,000 the advance takes 1,000 and the steps 1,234.567. That leaves 7,765.433, held
    // to cents as 7,765.43.
    window.lease().options.advance.pct = 10;
    FixedSteps(1234.567);
    Run([](WResidual& s) { EXPECT_DOUBLE_EQ(s.maxamounts, 7765.43); });
    // The maximum lease amount while the lease has none.
    window.lease().valid[LeaseSlot::kAmount] = false;
    // The same sum from 100,000,000: 90,000,000 remain after the 10 % advance, and less 1,234.567
    // that is 89,998,765.43.
    Run([](WResidual& s) { EXPECT_DOUBLE_EQ(s.maxamounts, 89998765.43); });
    window.lease().valid[LeaseSlot::kAmount] = true;

    // A fixed residual still counts among the fixed amounts while the sheet is up.
    window.lease().options.advance.paymenttype = 0;
    window.lease().value[LeaseSlot::kAmount] = 100000;
    FixedSteps(25000);
    residual().payments = 1;
    residual().type = CFResidual::kFixedAmount;
    residual().amt = 10000;
    // 100,000 less 25,000 for the steps and 10,000 for the residual already stored leaves 65,000,
    // or 65 %.
    Run([](WResidual& s) { EXPECT_DOUBLE_EQ(s.maxpercentage, 65); });
}

// A lease of 10,000 at 8 %, 48 payments, with a fixed step-up of 8,765.44:
// the percentage is held to the 12.34 % left rounded down, and an amount to
// what the lease amount holds beside the steps and the seasonal months.
TEST_F(ResidualSheet, TheLimitsLeaveALeaseTheAmountHolds)
{
    struct Case
    {
        std::int32_t type;
        const char* over;
        const char* most;
    };
    window.lease().value[LeaseSlot::kRate] = 8;
    window.lease().value[LeaseSlot::kPayments] = 48;
    // 10,000 - 8,765.44 leaves 1,234.56, which is 12.3456 %. Rounded up, 12.35 % would be 1,235
    // and more than is left, so the limit is 12.34. Each case tries the next value above its
    // limit, then the limit itself.
    for (const Case& c : {Case {CFResidual::kPercentOfCost, "12.35", "12.34"},
                          Case {CFResidual::kFixedAmount, "1234.57", "1234.56"}}) {
        SCOPED_TRACE(c.most);
        FixedSteps(8765.44);
        Run([&c](WResidual& s) {
            s.PopupResidual()->SetIndex(c.type);
            QTest::keyClicks(s.EditResidual(), QString::fromLatin1(c.over));
            EXPECT_FALSE(s.ButtonSave()->isEnabled());
            // Typed keys are added to the text that is there, so the refused value has to go
            // first.
            s.EditResidual()->clear();
            QTest::keyClicks(s.EditResidual(), QString::fromLatin1(c.most));
            EXPECT_TRUE(s.ButtonSave()->isEnabled());
            s.ButtonSave()->click();
        });
        // The highest value the sheet accepts is now stored, and the lease must still hold it: the
        // least amount it needs may not exceed 10,000, and the payment must come out valid.
        EXPECT_LE(window.model.MinimumLeaseAmount(), 10'000);
        window.model.CalculateLease();
        ASSERT_TRUE(window.model.PaymentValid());
        EXPECT_GT(window.model.cf.variable(), 0);
    }

    // Without other options a lease of 10,000 holds a residual of 10,000,
    // not 20,000, and seasonal months take their share of it: March, paid
    // four times in the 48 payments from February 2024. The percentage as
    // well: it offered 100 %, and the lease then named March.
    window.lease().options = {};
    Run([](WResidual& s) { EXPECT_DOUBLE_EQ(s.maxamounts, 10'000); });
    CFSeasonal& seasonal = window.lease().options.seasonal;
    seasonal.month[3] = true;
    seasonal.monthtype[3] = CFStep::kFixedAmount;
    seasonal.monthamt[3] = 1500;
    seasonal.monthamtvalid[3] = true;
    Run([](WResidual& s) {
        // March takes 4 x 1,500 = 6,000 of the 10,000. The 4,000 left is the limit for an amount,
        // and 40 % the one for a percentage.
        EXPECT_DOUBLE_EQ(s.maxamounts, 4'000);
        EXPECT_DOUBLE_EQ(s.maxpercentage, 40);
    });
}

TEST_F(ResidualSheet, StepsAboveTheMaximumLeaveNoAmount)
{
    FixedSteps(150000000);
    Run([](WResidual& s) {
        EXPECT_LT(s.maxamounts, 0);
        s.PopupResidual()->SetIndex(CFResidual::kFixedAmount);
        // 0 is the lowest value the field takes. With a limit below 0 even that is too much, so no
        // amount can turn OK on.
        QTest::keyClick(s.EditResidual(), Qt::Key_0);
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
    });
}

TEST_F(ResidualSheet, TypedValuesAreRoundedToTheLeaseDecimals)
{
    Run([](WResidual& s) {
        s.PopupResidual()->SetIndex(CFResidual::kPercentOfCost);
        QTest::keyClicks(s.EditResidual(), QStringLiteral("12.346"));
        // Read while the sheet is still up: the value is rounded as it is typed and does not wait
        // for OK.
        EXPECT_DOUBLE_EQ(s.pct, 12.35);
        EXPECT_EQ(s.pctprecision, 2);
        s.PopupResidual()->SetIndex(CFResidual::kFixedAmount);
        QTest::keyClicks(s.EditResidual(), QStringLiteral("99.5"));
        EXPECT_DOUBLE_EQ(s.amt, 99.5);
        // The precision comes from the lease's decimals, not from the one digit typed after the
        // point.
        EXPECT_EQ(s.amtprecision, 2);
        s.ButtonSave()->click();
    });
    EXPECT_EQ(residual().payments, 1);
    EXPECT_EQ(residual().type, CFResidual::kFixedAmount);
    // OK stores the percentage too, although the amount is the kind chosen, so a later change of
    // kind finds it again.
    EXPECT_DOUBLE_EQ(residual().pct, 12.35);
    EXPECT_DOUBLE_EQ(residual().amt, 99.5);
}

TEST_F(ResidualSheet, TabRunsDownTheRowsThenToCancelAndOK)
{
    // Made, not shown: the choice, the value row, Cancel and OK; never the
    // trap.
    auto* sheet = new WResidual;
    // The chain is read from the widgets alone and so needs no active window. Cancel comes before
    // OK, in the order they stand from left to right.
    EXPECT_EQ(SheetTestSupport::TabChain(sheet->PopupResidual()),
              (std::vector<QWidget*> {sheet->PopupResidual(), sheet->EditResidual(),
                                      sheet->PopupResidualOccurs(), sheet->ButtonCancel(),
                                      sheet->ButtonSave()}));
    delete sheet;

    // One payment brings the value row and the timing into view. Hidden controls are passed over
    // by Tab, as the last step of this test shows.
    residual().payments = 1;
    Run([](WResidual& s) {
        s.activateWindow();
        // Without an active window QApplication::focusWidget() gives null, and the checks below
        // would fail for a reason that has nothing to do with the tab order.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        s.PopupResidual()->setFocus();
        QTest::keyClick(s.PopupResidual(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.EditResidual());
        QTest::keyClick(s.EditResidual(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.PopupResidualOccurs());
        QTest::keyClick(s.PopupResidualOccurs(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.ButtonCancel());
        s.EditResidual()->setFocus();
        QTest::keyClick(s.EditResidual(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), s.PopupResidual());
        // With "none" chosen Tab goes from the choice to the buttons.
        s.PopupResidual()->SetIndex(99);
        s.PopupResidual()->setFocus();
        QTest::keyClick(s.PopupResidual(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.ButtonCancel());
    });
}

TEST_F(ResidualSheet, TheUserMayResizeTheSheetAndTheChoiceSetsItsHeight)
{
    residual().payments = 1;
    residual().pct = 5;
    residual().pctvalid = true;
    Run([](WResidual& s) {
        EXPECT_EQ(s.AreaSize(), QSize(320, 186));
        // Wider and higher, narrower and lower than designed, and back.
        SheetTestSupport::ExpectPlacesHeldOnResize(
            s,
            {s.PopupResidual(), s.LabelResidual(0), s.EditResidual(), s.LabelISO(),
             s.PopupResidualOccurs(), s.ButtonSave(), s.ButtonCancel(), s.Separator1(),
             s.CanvasOption()},
            s.FocusTrap(), {QSize(520, 300), QSize(200, 120), QSize(320, 186)});
        // The trap stands 10 to the right of the 320 wide sheet, out of the user's sight.
        EXPECT_EQ(s.PlaceInArea(s.FocusTrap()).topLeft(), QPoint(330, -1));

        // The choice sets the height and keeps the width the user gave.
        s.resize(480, s.height());
        s.PopupResidual()->SetIndex(99);
        // Just the height follows the choice, 130 for "none" and 186 with a value; a sheet that
        // went back to 320 would undo the user's resize.
        EXPECT_EQ(s.AreaSize(), QSize(480, 130));
        EXPECT_EQ(s.PlaceInArea(s.ButtonSave()).y(), 90);
        s.PopupResidual()->SetIndex(CFResidual::kFixedAmount);
        EXPECT_EQ(s.AreaSize(), QSize(480, 186));
        EXPECT_EQ(s.PlaceInArea(s.ButtonCancel()).y(), 146);
        // At the new width of 480 the trap has to move along, to 490 or beyond; at its old 330 it
        // would stand inside the sheet.
        EXPECT_GE(s.PlaceInArea(s.FocusTrap()).left(), 490);
    });
}

TEST_F(ResidualSheet, ANewDecimalSeparatorRewritesAValidValueOnly)
{
    residual().payments = 1;
    residual().pct = 2.5;
    residual().pctvalid = true;
    residual().pctprecision = 1;
    Run([](WResidual& s) {
        s.Event_Deactivate();
        NumberSeparatorsGuard comma(",", ".");
        s.Event_Activate();
        EXPECT_EQ(s.EditResidual()->text(), QStringLiteral("2,5"));
        // Position 3 is the end of "2,5", so the user can type on after the rewrite.
        EXPECT_EQ(s.EditResidual()->cursorPosition(), 3);
        // Two separators in a row make no number with either setting, so there is no value to
        // write again and the user's text must stay as it is.
        s.EditResidual()->setText(QStringLiteral("9,,"));
        s.Event_Deactivate();
        // This guard is made while the comma guard is still alive. They end in reverse order, so
        // the separators of the fixture are back after the script.
        NumberSeparatorsGuard dot(".", ",");
        s.Event_Activate();
        EXPECT_EQ(s.EditResidual()->text(), QStringLiteral("9,,"));
    });
}

TEST_F(ResidualSheet, AnUnknownKindOpensAsNone)
{
    residual().payments = 1;
    residual().type = 5;
    Run([](WResidual& s) {
        EXPECT_EQ(s.PopupResidual()->currentText(), QStringLiteral("none"));
        // The sheet's own count drops to 0 although the lease says 1, in step with the "none" it
        // shows for a kind it has no row for.
        EXPECT_EQ(s.payments, 0);
        EXPECT_EQ(s.AreaSize().height(), 130);
    });
}

TEST_F(ResidualSheet, CancelWritesNothing)
{
    for (bool escape : {false, true}) {
        EXPECT_TRUE(Run([escape](WResidual& s) {
            s.PopupResidual()->SetIndex(CFResidual::kFixedAmount);
            // 300 is within the limit, so OK would have stored it. That makes the empty residual
            // below the work of Cancel or Escape and not of a refused value.
            QTest::keyClicks(s.EditResidual(), QStringLiteral("300"));
            if (escape)
                QTest::keyClick(s.EditResidual(), Qt::Key_Escape);
            else
                s.ButtonCancel()->click();
        }));
        EXPECT_EQ(residual().payments, 0);
        EXPECT_FALSE(residual().amtvalid);
    }
    // Checked once after both passes: the window's records are not cleared in between, so a write
    // or a recalculation by either sheet would show here.
    EXPECT_TRUE(window.updatedOptions.empty());
    EXPECT_EQ(window.recalculations, 0);
}
