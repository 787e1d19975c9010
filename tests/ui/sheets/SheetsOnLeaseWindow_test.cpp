// The sheets on a real lease window: attached and modal to it, the option
// taken in through the window's own UpdatePaymentOption, the document
// marked modified, and one recalculation of the window's lease. The test
// window replaces its activation after a sheet, whose delayed recalculation
// the lease window's own sheet tests cover, with what the sheets rely on:
// when needsUpdating is set, the lease is calculated once, at once, and the
// flag cleared.
#include "SheetTestSupport.h"

#include "support/LeaseTestSupport.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/QWButtonClass.h"
#include "ui/leasewindow/LeaseWindowDocument.h"
#include "ui/leasewindow/WLease.h"
#include "ui/sheets/WAdvance.h"
#include "ui/sheets/WLeaseOptions.h"
#include "ui/sheets/WResidual.h"
#include "ui/sheets/WSeasonal.h"
#include "ui/sheets/WSteps.h"
#include "ui/shell/Menu.h"
#include "ui/shell/MenuCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

using SheetTestSupport::ChooseByKeys;
using SheetTestSupport::ShowWithScript;

namespace {

class ActivatingLease : public WLease
{
public:
    using WLease::WLease;
    // Replaces the base method without calling it, so the recalculation happens inside this call
    // and a test can read the new payment as soon as the sheet is gone.
    void SheetClosed() override
    {
        // Counted before the flag is looked at, so a cancelled sheet counts as well: one
        // activation, no recalculation.
        ++activations;
        if (needsUpdating()) {
            windowDocument().CalculateLease();
            ++recalculations;
            // Left set, the flag would make the next closing recalculate too, even after a Cancel
            // or an untouched OK.
            setNeedsUpdating(false);
        }
    }
    int activations = 0;
    int recalculations = 0;
};

// Each test starts with a regular lease that is already calculated and a document that counts as
// unmodified. What differs afterwards is then the work of the sheet or of the test's own
// preparation.
class SheetsOnLeaseWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillRegularLease(window.lease());
        window.windowDocument().CalculateLease();
        payment = window.cf().variable();
        // Comes last in the set-up, so that filling and calculating the lease cannot count as a
        // modification when a test asks IsModified.
        window.windowDocument().SetDirty(false);
    }

    NumberSeparatorsGuard separators {".", ","};
    ActivatingLease window;
    // The payment before a sheet is opened, for comparison afterwards. A test that alters the
    // lease itself first has to take it again.
    double payment = 0;
};

} // namespace

TEST_F(SheetsOnLeaseWindow, AnAdvanceOKTakesTheOptionInAndRecalculatesOnce)
{
    // Read before the sheet opens, because taking in the option moves this limit and the last
    // check needs the earlier one.
    const double paymentsMinimum = window.EditLeasePmts()->Minimum;
    EXPECT_TRUE(ShowWithScript<WAdvance>(
        new WAdvance,
        [this](WAdvance& s) {
            // The checks on modality and parent stand inside the script, since they hold only
            // while the sheet is up; after ShowWithScript returns, the sheet has been deleted.
            EXPECT_TRUE(window.sheetshown());
            EXPECT_EQ(s.parentWidget(), &window);
            EXPECT_EQ(s.windowModality(), Qt::WindowModal);
            EXPECT_EQ(QApplication::activeModalWidget(), &s);
            s.PopupPaymentsAdvance()->SetValue(2);
            QTest::keyClick(s.PopupPaymentsAdvance(), Qt::Key_Return);
        },
        [this](WAdvance& s) { s.ShowMe(window, window.lease().options.advance); }));

    EXPECT_FALSE(window.sheetshown());
    EXPECT_EQ(window.lease().options.advance.paymenttype, 2);
    EXPECT_EQ(window.activations, 1);
    EXPECT_EQ(window.recalculations, 1);
    EXPECT_FALSE(window.needsUpdating());
    // Only a difference is asked for, not an amount: this shows that the option reached the
    // calculation, not that the figure is right.
    EXPECT_NE(window.cf().variable(), payment);
    EXPECT_TRUE(window.windowDocument().IsModified());
    EXPECT_TRUE(window.QWButtonAdvance()->IsActive);
    EXPECT_EQ(window.windowDocument().state.optioninfo[0], "2");
    // Two payments in advance raise the least number of payments.
    EXPECT_GT(window.EditLeasePmts()->Minimum, paymentsMinimum);
}

TEST_F(SheetsOnLeaseWindow, CancellingAnAdvanceChangesNothing)
{
    ShowWithScript<WAdvance>(
        new WAdvance,
        [](WAdvance& s) {
            // A value other than the lease's 0 is chosen first, so that a sheet which wrote its
            // entries on Cancel would leave 3 behind and fail the check below.
            s.PopupPaymentsAdvance()->SetValue(3);
            QTest::keyClick(s.PopupPaymentsAdvance(), Qt::Key_Escape);
        },
        [this](WAdvance& s) { s.ShowMe(window, window.lease().options.advance); });
    EXPECT_EQ(window.lease().options.advance.paymenttype, 0);
    EXPECT_EQ(window.recalculations, 0);
    EXPECT_FALSE(window.windowDocument().IsModified());
    EXPECT_FALSE(window.QWButtonAdvance()->IsActive);
    EXPECT_EQ(window.cf().variable(), payment);
}

// With the keyboard on OK, Escape, then Return typed before the program
// handled the first: Cancel is the sheet's one answer, and the Return that
// followed presses nothing.
TEST_F(SheetsOnLeaseWindow, AReturnTypedAfterCancelWritesNothing)
{
    EXPECT_TRUE(ShowWithScript<WAdvance>(
        new WAdvance,
        [](WAdvance& s) {
            s.PopupPaymentsAdvance()->SetValue(3);
            // With the focus on OK, a Return that was still heeded would press it and write the 3
            // chosen above.
            s.ButtonSave()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(s.ButtonSave(), Qt::Key_Escape);
            // Sent in the same script with no return to the event loop in between, so the sheet
            // has been answered but still exists when this key arrives.
            QTest::keyClick(s.ButtonSave(), Qt::Key_Return);
        },
        [this](WAdvance& s) { s.ShowMe(window, window.lease().options.advance); }));
    EXPECT_EQ(window.lease().options.advance.paymenttype, 0);
    // One activation for two keys: the Return did not close the sheet a second time.
    EXPECT_EQ(window.activations, 1);
    EXPECT_EQ(window.recalculations, 0);
    EXPECT_FALSE(window.windowDocument().IsModified());
}

TEST_F(SheetsOnLeaseWindow, ComputeOptionsRecalculateOnlyAfterAChange)
{
    window.lease().value[LeaseSlot::kAdjustDates] = 1;
    // Shared by both openings, but each needs a sheet of its own, because a sheet deletes itself
    // once it has closed.
    const auto show = [this](WLeaseOptions& s) { s.ShowMe(window); };
    ShowWithScript<WLeaseOptions>(
        new WLeaseOptions, [](WLeaseOptions& s) { s.buttonSave()->click(); }, show);
    EXPECT_EQ(window.recalculations, 0);
    EXPECT_FALSE(window.needsUpdating());

    ShowWithScript<WLeaseOptions>(
        new WLeaseOptions,
        [](WLeaseOptions& s) {
            s.PopupDayCount()->SetValue(1); // actual/360
            s.buttonSave()->click();
        },
        show);
    EXPECT_EQ(window.lease().value[LeaseSlot::kDaycount], 1);
    EXPECT_EQ(window.recalculations, 1);
    // Two closings but one recalculation: the untouched OK activated the window without setting
    // needsUpdating, and the changed day count set it.
    EXPECT_EQ(window.activations, 2);
    EXPECT_NE(window.cf().variable(), payment);
}

namespace {

// Two steps typed in: 12 payments at 50 %, then 2 fixed payments of 250.
void TypeTwoSteps(WSteps& s)
{
    // Here the row equals the number of steps, so row 2 gives two. The pop-ups for the number of
    // payments start at one payment in row 0, so row 11 below means 12 payments and row 1 means 2.
    // Steps themselves are numbered from 1.
    ChooseByKeys(s.PopupStepup(), 2);
    ChooseByKeys(s.PopupNumberSteps(1), 11);
    QTest::keyClicks(s.EditStepup(1), QStringLiteral("50"));
    // The type is chosen before the value, so that 250 is typed as an amount. Step 1 keeps the
    // type the sheet offers, which takes its 50 as a percentage.
    ChooseByKeys(s.PopupStepType(2), 1);
    ChooseByKeys(s.PopupNumberSteps(2), 1);
    QTest::keyClicks(s.EditStepup(2), QStringLiteral("250"));
}

} // namespace

TEST_F(SheetsOnLeaseWindow, TwoStepsUpRecalculateThePaymentOnce)
{
    window.lease().value[LeaseSlot::kPayments] = 48;
    window.windowDocument().CalculateLease();
    // Taken again because the number of payments was just changed. Against the figure from SetUp,
    // that change alone could make the payment differ and hide steps that had no effect.
    payment = window.cf().variable();
    EXPECT_TRUE(ShowWithScript<WSteps>(
        new WSteps,
        [](WSteps& s) {
            TypeTwoSteps(s);
            // A failed ASSERT leaves only this script, not the test. The sheet is then still open,
            // and WhenShown cancels it.
            ASSERT_TRUE(s.ButtonSave()->isEnabled());
            QTest::keyClick(s.EditStepup(2), Qt::Key_Return);
        },
        [this](WSteps& s) { s.ShowMe(window, window.lease().options.stepup, 0); }));

    const CFStep& steps = window.lease().options.stepup;
    EXPECT_EQ(steps.steps, 2);
    // 12 payments of the first step and 2 of the second.
    EXPECT_EQ(steps.stepstotal(), 14);
    // Only the fixed step counts towards this sum: 2 payments of 250 make 500, and the 50 % step
    // adds nothing.
    EXPECT_DOUBLE_EQ(steps.MinimumAmt(), 500);
    EXPECT_EQ(window.recalculations, 1);
    EXPECT_NE(window.cf().variable(), payment);
    EXPECT_TRUE(window.windowDocument().IsModified());
    EXPECT_TRUE(window.QWButtonStepUp()->IsActive);
    EXPECT_FALSE(window.QWButtonStepDown()->IsActive);
    EXPECT_FALSE(window.sheetshown());
}

TEST_F(SheetsOnLeaseWindow, CancelledStepsChangeNothing)
{
    ShowWithScript<WSteps>(
        new WSteps,
        [](WSteps& s) {
            // Both steps are typed in full, so it is the Cancel that keeps them out of the lease
            // and not an incomplete entry.
            TypeTwoSteps(s);
            s.ButtonCancel()->click();
        },
        [this](WSteps& s) { s.ShowMe(window, window.lease().options.stepdown, 1); });
    EXPECT_EQ(window.lease().options.stepdown.steps, 0);
    EXPECT_EQ(window.recalculations, 0);
    EXPECT_EQ(window.cf().variable(), payment);
    EXPECT_FALSE(window.windowDocument().IsModified());
    EXPECT_FALSE(window.QWButtonStepDown()->IsActive);
}

TEST_F(SheetsOnLeaseWindow, SeasonalMonthsRecalculateThePaymentOnce)
{
    EXPECT_TRUE(ShowWithScript<WSeasonal>(
        new WSeasonal,
        [](WSeasonal& s) {
            // The sheet counts months from 0 and the lease record from 1: July is CheckMonth(6)
            // here and month[7] in the checks below, August is 7 here and 8 there.
            s.CheckMonth(6)->click(); // July
            QTest::keyClicks(s.EditSeasonal(6), QStringLiteral("50"));
            s.CheckMonth(7)->click(); // August
            // This type needs no figure, so nothing is typed for August and the Return goes to
            // July's field.
            s.PopupSeasonalType(7)->SetValue(CFStep::kInterestOnly);
            QTest::keyClick(s.EditSeasonal(6), Qt::Key_Return);
        },
        [this](WSeasonal& s) { s.ShowMe(window, window.lease().options.seasonal); }));

    const CFSeasonal& seasonal = window.lease().options.seasonal;
    EXPECT_TRUE(seasonal.month[7]);
    EXPECT_DOUBLE_EQ(seasonal.monthpct[7], 50);
    EXPECT_EQ(seasonal.monthtype[8], CFStep::kInterestOnly);
    EXPECT_EQ(window.recalculations, 1);
    EXPECT_NE(window.cf().variable(), payment);
    EXPECT_TRUE(window.windowDocument().IsModified());
    EXPECT_TRUE(window.QWButtonSeasonal()->IsActive);
    EXPECT_FALSE(window.sheetshown());
}

TEST_F(SheetsOnLeaseWindow, AResidualRecalculatesThePaymentOnce)
{
    EXPECT_TRUE(ShowWithScript<WResidual>(
        new WResidual,
        [](WResidual& s) {
            // SetIndex is given the kind itself. Choosing by keys goes by rows, where "none" is
            // row 0 and a kind stands at kind + 1.
            s.PopupResidual()->SetIndex(CFResidual::kPercentOfCost);
            QTest::keyClicks(s.EditResidual(), QStringLiteral("10"));
            QTest::keyClick(s.EditResidual(), Qt::Key_Return);
        },
        [this](WResidual& s) { s.ShowMe(window, window.lease().options.residual); }));

    const CFResidual& residual = window.lease().options.residual;
    // The number of payments tells whether there is a residual at all: 1 with one, 0 when "none"
    // was chosen.
    EXPECT_EQ(residual.payments, 1);
    EXPECT_EQ(residual.type, CFResidual::kPercentOfCost);
    EXPECT_DOUBLE_EQ(residual.pct, 10);
    EXPECT_EQ(window.recalculations, 1);
    EXPECT_LT(window.cf().variable(), payment); // a residual lowers the payments
    EXPECT_TRUE(window.windowDocument().IsModified());
    EXPECT_TRUE(window.QWButtonResidual()->IsActive);
    EXPECT_FALSE(window.sheetshown());
}

namespace {

// Opens the residual sheet from the window's Options menu and runs `script`
// on it while it is up; a script that leaves it open has it cancelled.
void OnResidualFromMenu(WLease& window, std::function<void(WResidual&)> script)
{
    QPointer<WLease> owner(&window);
    // Queued before the command is triggered, because the sheet does not exist yet. When the timer
    // fires, the sheet is looked up among the window's children.
    QTimer::singleShot(0, qApp, [owner, script = std::move(script)] {
        auto* sheet = owner ? owner->findChild<WResidual*>() : nullptr;
        // Ends only this script; the waiting below goes on and reports on its own whether the
        // window is free of its sheet.
        ASSERT_NE(sheet, nullptr);
        QPointer<WResidual> guard(sheet);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
        sheet->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
        script(*sheet);
        if (guard && guard->isVisible())
            static_cast<QDialog*>(guard.data())->reject();
    });
    // Chosen from the Options menu, as the user does: enabled when it opens.
    QAction* item = window.ToolsResidualPayment();
    ASSERT_NE(item, nullptr);
    // The menu is never really opened here, so the pass that sets its items' enabled state is run
    // by hand before the item is checked and triggered.
    MenuCommands::EnablingPass(Menu::LookupMenu(window.menuBar(), "MenuTools"));
    ASSERT_TRUE(item->isEnabled());
    // The sheet opens and the command returns at once; the script runs
    // from the event loop.
    item->trigger();
    // Relies on the command having set sheetshown before it returns; were it still false, the wait
    // would end at once, before the script had run.
    EXPECT_TRUE(QTest::qWaitFor([owner] { return owner && !owner->sheetshown(); }));
    // Deletes the closed sheet now. findChild takes the first residual sheet it meets, so at the
    // next opening it could otherwise pick the old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST_F(SheetsOnLeaseWindow, AKeptResidualValueSurvivesAnOpeningOnNone)
{
    // A window of its own, made with a menu bar, because the sheet is opened through the Options
    // menu; the fixture's window takes no part.
    ActivatingLease withMenus(Menu::Shared().NewMenuBar());
    FillRegularLease(withMenus.lease());
    withMenus.show();
    // The value chosen, then "none" chosen, then the sheet opened on "none"
    // and confirmed: choosing the kind again finds the value where it was.
    struct Case
    {
        std::int32_t kind;
        QString typed;
        QString shown;
    };
    // The percentage comes back as it was typed, while the amount comes back formatted: 1500 is
    // shown as 1,500.00.
    for (const Case& c : {Case {CFResidual::kPercentOfCost, "10", "10"},
                          Case {CFResidual::kFixedAmount, "1500", "1,500.00"}}) {
        SCOPED_TRACE(c.kind);
        // Starts each case from an empty residual, so that the value kept from the first kind
        // cannot help the second.
        withMenus.lease().options.residual = CFResidual {};
        OnResidualFromMenu(withMenus, [&c](WResidual& s) {
            ChooseByKeys(s.PopupResidual(), c.kind + 1);
            QTest::keyClicks(s.EditResidual(), c.typed);
            ASSERT_TRUE(s.ButtonSave()->isEnabled());
            s.ButtonSave()->click();
        });
        OnResidualFromMenu(withMenus, [](WResidual& s) {
            ChooseByKeys(s.PopupResidual(), 0);
            s.ButtonSave()->click();
        });
        // The opening the test is about: the sheet comes up on "none" and its OK writes the
        // residual once more, which must not wipe the value kept from before.
        OnResidualFromMenu(withMenus, [](WResidual& s) {
            EXPECT_EQ(s.PopupResidual()->currentText(), QStringLiteral("none"));
            s.ButtonSave()->click();
        });
        const CFResidual& kept = withMenus.lease().options.residual;
        EXPECT_EQ(kept.payments, 0);
        // No residual is in use, yet the value of the kind chosen earlier still counts as valid;
        // each kind has its own flag.
        EXPECT_TRUE(c.kind == CFResidual::kPercentOfCost ? kept.pctvalid : kept.amtvalid);

        OnResidualFromMenu(withMenus, [&c](WResidual& s) {
            ChooseByKeys(s.PopupResidual(), c.kind + 1);
            // Nothing is typed in this opening, so the text can come only from the value kept in
            // the lease.
            EXPECT_EQ(s.EditResidual()->text(), c.shown);
            EXPECT_TRUE(s.ButtonSave()->isEnabled());
            s.ButtonSave()->click();
        });
        EXPECT_EQ(withMenus.lease().options.residual.payments, 1);
        EXPECT_FALSE(withMenus.sheetshown());
    }
}
