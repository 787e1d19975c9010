// The step-payments sheet on a stand-in lease window, driven by keystrokes:
// its sizes and rows for the step count, titles, caps, the summary line, the
// row commands and what OK and Cancel write.
#include "SheetTestSupport.h"

#include "lease/model/LeaseCodes.h"
#include "support/LeaseTestSupport.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/PagePanel.h"
#include "ui/sheets/WSteps.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <optional>

using SheetTestSupport::ChooseByKeys;
using SheetTestSupport::FakeWindow;
using SheetTestSupport::SetStep;
using SheetTestSupport::ShowWithScript;

namespace {

// Presses a Ctrl shortcut with the keyboard focus where it is.
void Shortcut(WSteps& sheet, Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &sheet, key,
                    Qt::ControlModifier);
}

class StepsSheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillRegularLease(window.lease());
        window.lease().value[LeaseSlot::kPercentageDecimals] = 2;
    }

    bool Run(std::function<void(WSteps&)> script, std::int32_t direction = 0)
    {
        CFStep& record = direction == 0 ? up() : down();
        return ShowWithScript<WSteps>(
            new WSteps, std::move(script),
            [this, &record, direction](WSteps& s) { s.ShowMe(window, record, direction); });
    }

    // Makes the sheet the active window, as the row commands' shortcuts want.
    static void Activate(WSteps& s)
    {
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    }

    CFStep& up() { return window.lease().options.stepup; }
    CFStep& down() { return window.lease().options.stepdown; }
    // A step-up schedule of two single payments, 10 % and 20 %.
    void TwoPercentageSteps()
    {
        up().steps = 2;
        SetStep(up(), 1, CFStep::kPercentage, 1, 10);
        SetStep(up(), 2, CFStep::kPercentage, 1, 20);
    }

    // A step-up schedule of two single payments of 3,000 each.
    void TwoFixedSteps()
    {
        up().steps = 2;
        SetStep(up(), 1, CFStep::kFixedAmount, 1, 3000);
        SetStep(up(), 2, CFStep::kFixedAmount, 1, 3000);
    }

    // Types `text` over the whole of a row's field, as the user does.
    static void TypeOver(WSteps& s, std::int32_t row, const QString& text)
    {
        s.EditStepup(row)->setFocus();
        s.EditStepup(row)->selectAll();
        QTest::keyClicks(s.EditStepup(row), text);
    }

    static bool RowShown(const WSteps& s, std::int32_t row)
    {
        return s.PopupNumberSteps(row)->isVisibleTo(&s);
    }

    NumberSeparatorsGuard separators {".", ","};
    FakeWindow window;
};

} // namespace

TEST_F(StepsSheet, TheSheetIsMadeOf69ControlsAnd114Bindings)
{
    auto* sheet = new WSteps;
    EXPECT_EQ(sheet->Registry().Count(), 69u);
    EXPECT_EQ(sheet->Bindings().Count(), 114u);
    EXPECT_EQ(sheet->MenuBindings().size(), 4u);
    EXPECT_EQ(sheet->LabelStepup(1), nullptr);
    EXPECT_NE(sheet->LabelStepup(13), nullptr);
    // Nothing on the page panel shows before the sheet is laid out.
    EXPECT_EQ(sheet->PageStepUp()->Value(), 0);
    EXPECT_EQ(sheet->PlaceInArea(sheet->EditStepup(5)).y(), 190);
    EXPECT_EQ(sheet->PlaceInArea(sheet->LabelStepup(6)).y(), 190);
    EXPECT_FALSE(sheet->ButtonSave()->isEnabled());
    delete sheet;
}

TEST_F(StepsSheet, HeightRowsAndButtonsFollowTheStepCount)
{
    for (std::int32_t steps : {0, 3, 12}) {
        SCOPED_TRACE(steps);
        up().steps = steps;
        for (std::int32_t i = 1; i <= 12; ++i)
            SetStep(up(), i, CFStep::kPercentage, 1, 10);
        Run([steps](WSteps& s) {
            EXPECT_EQ(s.AreaSize().height(), 130 + 28 * steps);
            EXPECT_EQ(s.PlaceInArea(s.ButtonSave()).y(), 90 + 28 * steps);
            EXPECT_EQ(s.PlaceInArea(s.ButtonCancel()).y(), 90 + 28 * steps);
            for (std::int32_t row = 1; row <= 12; ++row)
                EXPECT_EQ(RowShown(s, row), row <= steps) << row;
            EXPECT_EQ(s.PopupStepup()->currentIndex(), steps);
            EXPECT_TRUE(s.ButtonSave()->isEnabled());
            EXPECT_EQ(s.FocusTrap()->isHidden(), steps == 0);
            EXPECT_EQ(s.focusWidget() == s.EditStepup(1), steps > 0);
            const QRect save = s.PlaceInArea(s.ButtonSave());
            EXPECT_EQ(save.x(), 420 - save.width() - 20);
        });
    }
}

TEST_F(StepsSheet, TitleAndCapFollowTheDirection)
{
    // The other schedule's and the residual's fixed amounts leave the cap.
    SetStep(down(), 1, CFStep::kFixedAmount, 3, 200);
    down().steps = 1;
    window.lease().options.residual.payments = 1;
    window.lease().options.residual.type = CFResidual::kFixedAmount;
    window.lease().options.residual.amt = 500;
    Run([](WSteps& s) {
        EXPECT_EQ(s.SubTitle()->text(), QStringLiteral("Step up payments"));
        EXPECT_DOUBLE_EQ(s.maxamounts, 10000 - 600 - 500);
    });
    Run(
        [](WSteps& s) {
            EXPECT_EQ(s.SubTitle()->text(), QStringLiteral("Step down payments"));
            EXPECT_DOUBLE_EQ(s.maxamounts, 10000 - 0 - 500);
        },
        1);
}

TEST_F(StepsSheet, AFixedAmountIsHeldToWhatTheOtherRowsLeave)
{
    up().steps = 2;
    SetStep(up(), 1, CFStep::kFixedAmount, 4, 1000);
    SetStep(up(), 2, CFStep::kFixedAmount, 3, 0);
    up().amtvalid[2] = false;
    Run([](WSteps& s) {
        // 10,000 less 4,000 over 3 payments.
        s.EditStepup(2)->setFocus();
        EXPECT_DOUBLE_EQ(s.EditStepup(2)->Maximum, 2000);
        QTest::keyClicks(s.EditStepup(2), QStringLiteral("2000"));
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        QTest::keyClicks(s.EditStepup(2), QStringLiteral(".01"));
        EXPECT_FALSE(s.EditStepup(2)->IsValid);
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
        // The help tag gives the cap.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(s.EditStepup(2), &enter);
        EXPECT_EQ(s.EditStepup(2)->toolTip(),
                  QStringLiteral("Enter a value from 0.00 to 2,000.00"));
    });
}

// The cap is rounded down, unlike the rule of rounding it to nearest: 1,000
// left over 7 payments rounded to nearest is 142.86, and 7 x 142.86 is
// 1,000.02, a total the lease then refuses; rounded down, every amount the
// field takes fits.
TEST_F(StepsSheet, TheCapIsRoundedDownSoThatAnAmountItTakesFitsTheLease)
{
    window.lease().value[LeaseSlot::kAmount] = 5000;
    up().steps = 2;
    SetStep(up(), 1, CFStep::kFixedAmount, 4, 1000);
    SetStep(up(), 2, CFStep::kFixedAmount, 7, 0, false);
    Run([](WSteps& s) {
        s.EditStepup(2)->setFocus();
        EXPECT_DOUBLE_EQ(s.EditStepup(2)->Maximum, 142.85);
        QTest::keyClicks(s.EditStepup(2), QStringLiteral("142.86"));
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
        QTest::keyClick(s.EditStepup(2), Qt::Key_Backspace);
        QTest::keyClicks(s.EditStepup(2), QStringLiteral("5"));
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
    });
}

// What the lease leaves is taken at the amount decimals, not as the
// unrounded difference the limits were laid down as: 23.92 % of 100,000,000
// leaves 76,079,999.99999999 in doubles, and the rows' total, 3 x 1,263,290.65
// + 3 x 24,096,709.35, adds up to 76,080,000.00000001. The cap the field
// offers is then what the lease accepts once OK has stored it.
TEST_F(StepsSheet, AnAmountUpToTheCapIsOneTheLeaseAccepts)
{
    window.lease().value[LeaseSlot::kAmount] = 100'000'000;
    window.lease().options.advance.paymenttype = CFAdvance::kPercentOfCost;
    window.lease().options.advance.pct = 23.92;
    window.lease().options.advance.pctvalid = true;
    up().steps = 2;
    SetStep(up(), 1, CFStep::kFixedAmount, 3, 1263290.65);
    SetStep(up(), 2, CFStep::kFixedAmount, 3, 0, false);
    Run([](WSteps& s) {
        EXPECT_EQ(s.maxamounts, 76'080'000);
        s.EditStepup(2)->setFocus();
        EXPECT_EQ(s.EditStepup(2)->Maximum, 24096709.35);
        QTest::keyClicks(s.EditStepup(2), QStringLiteral("24096709.36"));
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
        QTest::keyClick(s.EditStepup(2), Qt::Key_Backspace);
        QTest::keyClicks(s.EditStepup(2), QStringLiteral("5"));
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        s.ButtonSave()->click();
    });
    EXPECT_DOUBLE_EQ(up().amt[2], 24096709.35);
    EXPECT_EQ(LeaseCodes::UnknownSetting(window.lease()), std::nullopt);
}

TEST_F(StepsSheet, KeystrokesBuildTheScheduleAndTheSummaryFollows)
{
    Run([](WSteps& s) {
        EXPECT_EQ(s.LabelTotals()->text(), QStringLiteral("steps"));
        ChooseByKeys(s.PopupStepup(), 1);
        EXPECT_EQ(s.LabelTotals()->text(), QStringLiteral("step, 1 payment"));
        EXPECT_EQ(s.LabelStepup(2)->text(), QStringLiteral("payment:"));
        ChooseByKeys(s.PopupStepup(), 2);
        ChooseByKeys(s.PopupNumberSteps(1), 11);
        ChooseByKeys(s.PopupStepType(2), 1);
        ChooseByKeys(s.PopupNumberSteps(2), 1);
        EXPECT_EQ(s.LabelTotals()->text(), QStringLiteral("steps, 14 payments"));
        QTest::keyClicks(s.EditStepup(2), QStringLiteral("250"));
        EXPECT_EQ(s.LabelTotals()->text(),
                  QStringLiteral("steps, 14 payments, fixed amount total is 500.00"));
        EXPECT_DOUBLE_EQ(s.totalfixed, 500);
        // Row 1 is still empty.
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
        QTest::keyClicks(s.EditStepup(1), QStringLiteral("50"));
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        EXPECT_EQ(s.LabelCur(1)->text(), QStringLiteral("%"));
        EXPECT_FALSE(s.LabelCur(2)->isVisibleTo(&s));
        QTest::keyClick(s.EditStepup(1), Qt::Key_Return);
    });
    EXPECT_EQ(up().steps, 2);
    EXPECT_EQ(up().substeps[1], 12);
    EXPECT_EQ(up().type[1], CFStep::kPercentage);
    EXPECT_DOUBLE_EQ(up().pct[1], 50);
    EXPECT_EQ(up().type[2], CFStep::kFixedAmount);
    EXPECT_EQ(up().substeps[2], 2);
    EXPECT_DOUBLE_EQ(up().amt[2], 250);
    EXPECT_EQ(up().amtprecision[2], 2);
    EXPECT_EQ(window.updatedOptions, std::vector<std::int32_t>({1}));
    EXPECT_EQ(window.amountChecks, 1);
    EXPECT_EQ(window.paymentsChecks, 1);
    EXPECT_EQ(window.recalculations, 1);
}

TEST_F(StepsSheet, CopyDownAndCopyUpCarryTheFocusedValue)
{
    up().steps = 3;
    for (std::int32_t i = 1; i <= 3; ++i) {
        SetStep(up(), i, CFStep::kPercentage, 1, 0);
        up().pctvalid[At(i)] = false;
    }
    Run([](WSteps& s) {
        Activate(s);
        QAction* down = s.MenuItem(QStringLiteral("EditCopyDown"));
        QAction* up = s.MenuItem(QStringLiteral("EditCopyUp"));
        s.EditStepup(1)->setFocus();
        EXPECT_FALSE(down->isEnabled()); // nothing valid to copy
        QTest::keyClicks(s.EditStepup(1), QStringLiteral("12.5"));
        EXPECT_TRUE(down->isEnabled());
        EXPECT_FALSE(up->isEnabled()); // no row above row 1
        Shortcut(s, Qt::Key_D);
        EXPECT_EQ(s.EditStepup(2)->text(), QStringLiteral("12.5"));
        EXPECT_EQ(QApplication::focusWidget(), s.EditStepup(2));
        Shortcut(s, Qt::Key_D);
        EXPECT_EQ(s.EditStepup(3)->text(), QStringLiteral("12.5"));
        EXPECT_FALSE(down->isEnabled()); // the last row in use
        s.EditStepup(3)->selectAll();
        QTest::keyClicks(s.EditStepup(3), QStringLiteral("7"));
        Shortcut(s, Qt::Key_U);
        EXPECT_EQ(s.EditStepup(2)->text(), QStringLiteral("7"));
        s.ButtonSave()->click();
    });
    EXPECT_DOUBLE_EQ(up().pct[1], 12.5);
    EXPECT_DOUBLE_EQ(up().pct[2], 7);
    EXPECT_DOUBLE_EQ(up().pct[3], 7);
}

TEST_F(StepsSheet, CopyDownAndCopyUpNeedOnlyAFocusedValidRowWithinRange)
{
    // Rows 1, 3 and 4 show their fields, row 2 is interest only, row 5 is
    // beyond the step count.
    up().steps = 4;
    SetStep(up(), 1, CFStep::kPercentage, 1, 10);
    SetStep(up(), 2, CFStep::kInterestOnly, 1, 0);
    SetStep(up(), 3, CFStep::kPercentage, 1, 30);
    SetStep(up(), 4, CFStep::kPercentage, 1, 40);
    SetStep(up(), 5, CFStep::kPercentage, 1, 50);
    struct Case
    {
        const char* what;
        std::int32_t from;
        bool down;
        bool enabled;
        std::int32_t target; // 0: nothing is written
    };
    const Case cases[] = {
        {"down onto a shown field", 3, true, true, 4},
        {"up onto a shown field", 4, false, true, 3},
        {"down onto an interest-only row", 1, true, true, 2},
        {"up onto an interest-only row", 3, false, true, 2},
        {"up from the first row", 1, false, false, 0},
        {"down from the last row in use", 4, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Run([&c](WSteps& s) {
            Activate(s);
            const CFStep before = s.schedule;
            std::vector<QString> texts;
            for (std::int32_t row = 1; row <= 12; ++row)
                texts.push_back(s.EditStepup(row)->text());
            s.EditStepup(c.from)->setFocus();
            QAction* item = s.MenuItem(QString::fromLatin1(c.down ? "EditCopyDown" : "EditCopyUp"));
            EXPECT_EQ(item->isEnabled(), c.enabled);
            // Disabled, the item cannot be chosen; the handler itself is
            // asked all the same and must write nothing.
            if (item->isEnabled())
                item->trigger();
            else if (c.down)
                s._EditCopyDown_Action();
            else
                s._EditCopyUp_Action();

            const QString copied = texts[At(c.from) - 1];
            for (std::int32_t row = 1; row <= 12; ++row) {
                SCOPED_TRACE(row);
                EXPECT_EQ(s.EditStepup(row)->text(), row == c.target ? copied : texts[At(row) - 1]);
            }
            EXPECT_TRUE(s.ButtonSave()->isEnabled());
            if (c.target == 0) {
                EXPECT_EQ(QApplication::focusWidget(), s.EditStepup(c.from));
                return;
            }
            if (s.schedule.type[At(c.target)] == CFStep::kInterestOnly) {
                // The hidden field takes the text; the row stores nothing.
                EXPECT_TRUE(s.EditStepup(c.target)->isHidden());
                // The field is asked to take the focus; hidden, it does not,
                // and the keyboard stays in the row copied from.
                EXPECT_EQ(QApplication::focusWidget(), s.EditStepup(c.from));
                EXPECT_EQ(s.schedule.pct, before.pct);
                EXPECT_EQ(s.schedule.pctvalid, before.pctvalid);
                EXPECT_EQ(s.schedule.amt, before.amt);
                EXPECT_EQ(s.schedule.type, before.type);
                EXPECT_EQ(s.LabelTotals()->text(), QStringLiteral("steps, 4 payments"));
            } else {
                EXPECT_DOUBLE_EQ(s.schedule.pct[At(c.target)], s.EditStepup(c.from)->Value);
                EXPECT_EQ(QApplication::focusWidget(), s.EditStepup(c.target));
            }
        });
    }
}

TEST_F(StepsSheet, TabNeverReachesAHiddenField)
{
    up().steps = 3;
    SetStep(up(), 1, CFStep::kPercentage, 1, 10);
    SetStep(up(), 2, CFStep::kInterestOnly, 1, 0);
    SetStep(up(), 3, CFStep::kPercentage, 1, 20);
    Run([](WSteps& s) {
        Activate(s);
        s.EditStepup(3)->setFocus();
        // Tab from the last field goes on past the hidden rows to Cancel and
        // OK, round to the step count and down the rows, past the hidden
        // field of the interest-only row.
        const std::vector<QWidget*> expected {
            s.ButtonCancel(),      s.ButtonSave(),     s.PopupStepup(),
            s.PopupNumberSteps(1), s.PopupStepType(1), s.EditStepup(1),
            s.PopupNumberSteps(2), s.PopupStepType(2), s.PopupNumberSteps(3)};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), next);
        }
    });
}

TEST_F(StepsSheet, TheFocusStartsPastAnInterestOnlyFirstRow)
{
    up().steps = 2;
    SetStep(up(), 1, CFStep::kInterestOnly, 1, 0);
    SetStep(up(), 2, CFStep::kPercentage, 1, 20);
    Run([](WSteps& s) {
        Activate(s);
        EXPECT_EQ(s.focusWidget(), s.EditStepup(2));
        s.PopupStepType(1)->setFocus();
        QTest::keyClick(s.PopupStepType(1), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.PopupNumberSteps(2));
        EXPECT_EQ(s.LabelStepup(2)->text(), QStringLiteral("payment"));
    });
}

TEST_F(StepsSheet, SelectAllSelectsTheFocusedValue)
{
    up().steps = 1;
    SetStep(up(), 1, CFStep::kPercentage, 1, 33);
    Run([](WSteps& s) {
        Activate(s);
        s.EditStepup(1)->setFocus();
        s.EditStepup(1)->deselect();
        Shortcut(s, Qt::Key_A);
        EXPECT_EQ(s.EditStepup(1)->selectedText(), QStringLiteral("33.00"));
        s.EditStepup(1)->deselect();
        EXPECT_TRUE(s.MenuItem(QStringLiteral("EditSelectAll"))->isEnabled());
        s.MenuItem(QStringLiteral("EditSelectAll"))->trigger();
        EXPECT_EQ(s.EditStepup(1)->selectedText(), QStringLiteral("33.00"));
    });
}

TEST_F(StepsSheet, ADamagedRecordOpensOnTheDefaultRowsAndOKKeepsItsCodes)
{
    up().steps = 20;
    for (std::int32_t i = 1; i <= 12; ++i)
        SetStep(up(), i, CFStep::kPercentage, 0, 5);
    EXPECT_TRUE(Run([](WSteps& s) {
        // "no" steps, all rows hidden; each row's payments show "1".
        EXPECT_EQ(s.PopupStepup()->currentText(), QStringLiteral("no"));
        EXPECT_EQ(s.AreaSize().height(), 130);
        EXPECT_TRUE(s.EditStepup(1)->isHidden());
        EXPECT_EQ(s.PopupNumberSteps(1)->currentText(), QStringLiteral("1"));
        s.ButtonSave()->click();
    }));
    EXPECT_EQ(up().steps, 20);
    EXPECT_EQ(up().substeps[7], 0);
}

// A step holding a number of payments no row offers shows the row "1" in
// its stead, and OK keeps the number as held: the summary says what OK
// stores, an unknown count, until the user picks a row or types a value
// into the step, which then takes the row it shows.
TEST_F(StepsSheet, TheSummaryDescribesWhatOKStoresOfACountNoRowOffers)
{
    up().steps = 2;
    SetStep(up(), 1, CFStep::kFixedAmount, 2'000'000'000, 100);
    SetStep(up(), 2, CFStep::kPercentage, 1, 10);
    EXPECT_TRUE(Run([](WSteps& s) {
        EXPECT_EQ(s.PopupNumberSteps(1)->currentText(), QStringLiteral("1"));
        EXPECT_EQ(s.LabelTotals()->text(), QStringLiteral("steps, unknown payments"));
        ChooseByKeys(s.PopupNumberSteps(1), 1); // "2"
        EXPECT_EQ(s.LabelTotals()->text(),
                  QStringLiteral("steps, 3 payments, fixed amount total is 200.00"));
        static_cast<QDialog&>(s).reject();
    }));
    EXPECT_TRUE(Run([](WSteps& s) {
        s.EditStepup(1)->setFocus(Qt::TabFocusReason);
        s.EditStepup(1)->selectAll();
        QTest::keyClicks(s.EditStepup(1), QStringLiteral("50"));
        EXPECT_EQ(s.LabelTotals()->text(),
                  QStringLiteral("steps, 2 payments, fixed amount total is 50.00"));
        s.ButtonSave()->click();
    }));
    EXPECT_EQ(up().substeps[1], 1);
}

// Unlike the rule of keeping a raised row's last validity until its field is
// entered, a row the step count brings back into view is judged against the
// cap at once: kept as it was, it let OK store fixed amounts the sheet's own
// cap forbids. The row still holds its amount as stored.
TEST_F(StepsSheet, ARowBackInViewIsJudgedAgainstTheCapAndKeepsItsAmountUntilTheUserTypesIntoIt)
{
    // Row 1, which takes the focus at every step count, is a percentage,
    // so that only the rows below share the cap of 1,000.
    window.lease().value[LeaseSlot::kAmount] = 1000;
    up().steps = 3;
    SetStep(up(), 1, CFStep::kPercentage, 1, 10);
    SetStep(up(), 2, CFStep::kFixedAmount, 1, 500);
    SetStep(up(), 3, CFStep::kFixedAmount, 1, 500);
    Run([](WSteps& s) {
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        // With row 3 out of use, row 2 may take the whole 1,000.
        ChooseByKeys(s.PopupStepup(), 2);
        s.EditStepup(2)->setFocus();
        s.EditStepup(2)->selectAll();
        QTest::keyClicks(s.EditStepup(2), QStringLiteral("1000"));
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        // Row 3 comes back judged against the cap that is now 0: its 500
        // shows, not valid, and OK waits for a value that fits; the row
        // still holds its amount as it was stored, and the summary adds it.
        ChooseByKeys(s.PopupStepup(), 3);
        EXPECT_EQ(s.EditStepup(3)->text(), QStringLiteral("500.00"));
        EXPECT_FALSE(s.EditStepup(3)->IsValid);
        EXPECT_TRUE(s.schedule.amtvalid[3]);
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
        EXPECT_EQ(s.LabelTotals()->text(),
                  QStringLiteral("steps, 3 payments, fixed amount total is 1,500.00"));
        // Entering its field judges it the same.
        s.EditStepup(3)->setFocus();
        EXPECT_DOUBLE_EQ(s.EditStepup(3)->Maximum, 0);
        EXPECT_EQ(s.EditStepup(3)->text(), QStringLiteral("500.00"));
        EXPECT_FALSE(s.EditStepup(3)->IsValid);
        EXPECT_TRUE(s.schedule.amtvalid[3]);
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
        EXPECT_EQ(s.LabelTotals()->text(),
                  QStringLiteral("steps, 3 payments, fixed amount total is 1,500.00"));
        // Typed, the same amount is the user's: the flag drops, the number
        // stays.
        s.EditStepup(3)->selectAll();
        QTest::keyClicks(s.EditStepup(3), QStringLiteral("500"));
        EXPECT_FALSE(s.schedule.amtvalid[3]);
        EXPECT_DOUBLE_EQ(s.schedule.amt[3], 500);
        EXPECT_EQ(s.LabelTotals()->text(),
                  QStringLiteral("steps, 3 payments, fixed amount total is 1,000.00"));
        // Out of use again: OK no longer looks at it.
        ChooseByKeys(s.PopupStepup(), 2);
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        s.ButtonSave()->click();
    });
    EXPECT_EQ(up().steps, 2);
    EXPECT_DOUBLE_EQ(up().amt[2], 1000);
    EXPECT_TRUE(up().amtvalid[2]);
    EXPECT_DOUBLE_EQ(up().amt[3], 500);
    EXPECT_FALSE(up().amtvalid[3]);
    // Opening judges every row against its cap, hidden ones too, so a row
    // that did not fit when the sheet opened comes into view not valid.
    up().amtvalid[3] = true;
    Run([](WSteps& s) {
        EXPECT_EQ(s.EditStepup(3)->text(), QStringLiteral("500.00"));
        ChooseByKeys(s.PopupStepup(), 3);
        EXPECT_EQ(s.EditStepup(3)->text(), QStringLiteral("500.00"));
        EXPECT_FALSE(s.EditStepup(3)->IsValid);
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
    });
}

// A lease of 10,000 whose schedule holds three steps of one payment of
// 3,000: down to one step, that step raised to 12 payments of 800, and back
// to three. Kept at the validity they last had, the two rows back in view
// let OK store 15,600 of fixed amounts; judged at once (unlike the rule of
// judging a raised row only when its field is entered), they are refused,
// the summary gives the total that does not fit, and OK waits. Both
// schedules share the sheet and the rule.
TEST_F(StepsSheet, RaisingTheCountJudgesTheRowsBackInViewSoOKStoresOnlyAmountsThatFit)
{
    for (std::int32_t direction : {0, 1}) {
        SCOPED_TRACE(direction);
        up() = CFStep();
        down() = CFStep();
        CFStep& record = direction == 0 ? up() : down();
        record.steps = 3;
        for (std::int32_t i = 1; i <= 3; ++i)
            SetStep(record, i, CFStep::kFixedAmount, 1, 3000);
        const CFStep before = record;
        Run(
            [](WSteps& s) {
                ChooseByKeys(s.PopupStepup(), 1);
                ChooseByKeys(s.PopupNumberSteps(1), 11); // 12 payments
                s.EditStepup(1)->setFocus();
                s.EditStepup(1)->selectAll();
                QTest::keyClicks(s.EditStepup(1), QStringLiteral("800"));
                ASSERT_TRUE(s.ButtonSave()->isEnabled());
                ChooseByKeys(s.PopupStepup(), 3);
                // Row 1 is judged by the cap the rows back in view leave it:
                // its 9,600 does not fit beside their 6,000 either.
                EXPECT_FALSE(s.EditStepup(1)->IsValid);
                EXPECT_TRUE(s.schedule.amtvalid[1]);
                for (std::int32_t row : {2, 3}) {
                    EXPECT_EQ(s.EditStepup(row)->text(), QStringLiteral("3,000.00")) << row;
                    EXPECT_FALSE(s.EditStepup(row)->IsValid) << row;
                }
                EXPECT_EQ(s.LabelTotals()->text(),
                          QStringLiteral("steps, 14 payments, fixed amount total is 15,600.00"));
                EXPECT_FALSE(s.ButtonSave()->isEnabled());
                QTest::keyClick(s.EditStepup(1), Qt::Key_Return);
                EXPECT_TRUE(s.isVisible());
            },
            direction);
        EXPECT_EQ(record.amt, before.amt);
        EXPECT_EQ(record.substeps, before.substeps);
        EXPECT_TRUE(window.updatedOptions.empty());
    }
}

// The same schedule: once row 1 is back to one payment of 3,000, rows 2 and
// 3 fit again. Unlike the rule of judging a row only when its own field,
// payments or type change, every fixed amount in use is judged again at
// each such change of any row: judged only when entered, rows 2 and 3 stayed
// refused, and OK disabled, though everything fit. A row's payments raised
// past what the lease leaves make the rows beside it refused as well.
TEST_F(StepsSheet, ChangingARowJudgesEveryOtherRowInUseAgainstTheCapItNowLeaves)
{
    up().steps = 3;
    for (std::int32_t i = 1; i <= 3; ++i)
        SetStep(up(), i, CFStep::kFixedAmount, 1, 3000);
    Run([](WSteps& s) {
        ChooseByKeys(s.PopupStepup(), 1);
        ChooseByKeys(s.PopupNumberSteps(1), 11); // 12 payments
        s.EditStepup(1)->setFocus();
        s.EditStepup(1)->selectAll();
        QTest::keyClicks(s.EditStepup(1), QStringLiteral("800"));
        ChooseByKeys(s.PopupStepup(), 3);
        ASSERT_FALSE(s.ButtonSave()->isEnabled());

        ChooseByKeys(s.PopupNumberSteps(1), 0); // 1 payment
        s.EditStepup(1)->setFocus();
        s.EditStepup(1)->selectAll();
        QTest::keyClicks(s.EditStepup(1), QStringLiteral("3000"));
        // The field typed in keeps its text and caret as typed.
        EXPECT_EQ(s.EditStepup(1)->text(), QStringLiteral("3000"));
        EXPECT_EQ(s.EditStepup(1)->cursorPosition(), 4);
        for (std::int32_t row = 1; row <= 3; ++row)
            EXPECT_TRUE(s.EditStepup(row)->IsValid) << row;
        EXPECT_EQ(s.LabelTotals()->text(),
                  QStringLiteral("steps, 3 payments, fixed amount total is 9,000.00"));
        EXPECT_TRUE(s.ButtonSave()->isEnabled());

        ChooseByKeys(s.PopupNumberSteps(1), 1); // 2 x 3,000: 12,000 in all
        for (std::int32_t row = 1; row <= 3; ++row)
            EXPECT_FALSE(s.EditStepup(row)->IsValid) << row;
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
        ChooseByKeys(s.PopupNumberSteps(1), 0);
        ASSERT_TRUE(s.ButtonSave()->isEnabled());
        s.ButtonSave()->click();
    });
    for (std::int32_t i = 1; i <= 3; ++i) {
        EXPECT_DOUBLE_EQ(up().amt[At(i)], 3000) << i;
        EXPECT_TRUE(up().amtvalid[At(i)]) << i;
        EXPECT_EQ(up().substeps[At(i)], 1) << i;
    }
    EXPECT_EQ(window.updatedOptions, std::vector<std::int32_t>({1}));
}

// An amount typed above the cap is the row's once another row makes room
// for it: OK, enabled as the row now fits, stores it as shown.
TEST_F(StepsSheet, ATypedAmountIsStoredOnceAnotherRowMakesRoomForIt)
{
    TwoFixedSteps();
    Run([](WSteps& s) {
        TypeOver(s, 2, QStringLiteral("8000"));
        ASSERT_FALSE(s.EditStepup(2)->IsValid);
        TypeOver(s, 1, QStringLiteral("2000"));
        EXPECT_TRUE(s.EditStepup(2)->IsValid);
        EXPECT_EQ(s.LabelTotals()->text(),
                  QStringLiteral("steps, 2 payments, fixed amount total is 10,000.00"));
        s.ButtonSave()->click();
    });
    EXPECT_DOUBLE_EQ(up().amt[1], 2000);
    EXPECT_DOUBLE_EQ(up().amt[2], 8000);
    EXPECT_TRUE(up().amtvalid[2]);
}

// A typed amount stored in a pass because it fits again narrows the cap of
// the rows judged before it in that pass: they are judged again, so that
// what is pasted next into such a row is refused by the cap it now has and
// the row beside it goes on fitting.
TEST_F(StepsSheet, ARowStoredWhileTheRowsAreJudgedNarrowsTheCapOfTheRowsJudgedBeforeIt)
{
    TwoFixedSteps();
    Run([](WSteps& s) {
        TypeOver(s, 2, QStringLiteral("8000"));
        ASSERT_FALSE(s.EditStepup(2)->IsValid);
        TypeOver(s, 1, QStringLiteral("1"));
        ASSERT_TRUE(s.EditStepup(2)->IsValid);
        EXPECT_DOUBLE_EQ(s.EditStepup(1)->Maximum, 2000);
        EXPECT_DOUBLE_EQ(s.EditStepup(2)->Maximum, 9999);

        QGuiApplication::clipboard()->setText(QStringLiteral("5000"));
        s.EditStepup(1)->selectAll();
        s.EditStepup(1)->paste();
        EXPECT_FALSE(s.EditStepup(1)->IsValid);
        EXPECT_TRUE(s.EditStepup(2)->IsValid);
        EXPECT_DOUBLE_EQ(s.EditStepup(2)->Maximum, 10000);
        EXPECT_EQ(s.LabelTotals()->text().toStdString(),
                  "steps, 2 payments, fixed amount total is 8,000.00");
        EXPECT_FALSE(s.ButtonSave()->isEnabled());

        TypeOver(s, 1, QStringLiteral("2000"));
        ASSERT_TRUE(s.ButtonSave()->isEnabled());
        s.ButtonSave()->click();
    });
    EXPECT_DOUBLE_EQ(up().amt[1], 2000);
    EXPECT_DOUBLE_EQ(up().amt[2], 8000);
    EXPECT_TRUE(up().amtvalid[1]);
    EXPECT_TRUE(up().amtvalid[2]);
}

// Unlike the rule of showing a row's stored amount again when its payments
// change, an amount typed into the row stays and is judged against the cap
// the new payments give, stored once it fits: shown again, a refused amount
// emptied the field though it fitted now. The same holds for the row's type
// coming back from interest only to the type the amount was typed for.
TEST_F(StepsSheet, AnAmountTypedIntoARowIsJudgedAgainWhenItsOwnPaymentsOrTypeChange)
{
    struct Case
    {
        const char* what;
        bool viaInterestOnly;
    };
    const Case cases[] = {
        {"payments", false},
        {"payments while interest only, then the type back", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        up() = CFStep();
        up().steps = 1;
        SetStep(up(), 1, CFStep::kFixedAmount, 12, 500);
        Run([&c](WSteps& s) {
            TypeOver(s, 1, QStringLiteral("1000")); // 12,000 in all
            ASSERT_FALSE(s.EditStepup(1)->IsValid);
            if (c.viaInterestOnly)
                ChooseByKeys(s.PopupStepType(1), CFStep::kInterestOnly);
            ChooseByKeys(s.PopupNumberSteps(1), 5); // 6 payments
            if (c.viaInterestOnly)
                ChooseByKeys(s.PopupStepType(1), CFStep::kFixedAmount);
            EXPECT_EQ(s.EditStepup(1)->text(), QStringLiteral("1000"));
            EXPECT_TRUE(s.EditStepup(1)->IsValid);
            EXPECT_DOUBLE_EQ(s.EditStepup(1)->Maximum, 1666.66);
            EXPECT_EQ(s.LabelTotals()->text().toStdString(),
                      "step, 6 payments, fixed amount total is 6,000.00");
            ASSERT_TRUE(s.ButtonSave()->isEnabled());
            s.ButtonSave()->click();
        });
        EXPECT_EQ(up().type[1], CFStep::kFixedAmount);
        EXPECT_EQ(up().substeps[1], 6);
        EXPECT_DOUBLE_EQ(up().amt[1], 1000);
        EXPECT_TRUE(up().amtvalid[1]);
    }
}

// A row that Copy Down or Copy Up writes into is judged against the cap the
// other rows leave now, not against limits its field was given earlier: a
// copy that fits is taken whole, one that does not shows refused and holds
// OK back (each row is one payment of a lease of 10,000).
TEST_F(StepsSheet, ACopiedValueIsJudgedAgainstTheCapTheOtherRowsLeaveNow)
{
    struct Case
    {
        const char* what;
        double first;  // row 1 as stored
        double second; // row 2 as stored
        std::int32_t from;
        const char* typed;
        const char* copied;
        bool fits;
        const char* summary;
    };
    const Case cases[] = {
        {"down, above the cap", 3000, 3000, 1, "6000", "6,000", false,
         "steps, 2 payments, fixed amount total is 6,000.00"},
        {"up, above the cap", 3000, 3000, 2, "6000", "6,000", false,
         "steps, 2 payments, fixed amount total is 6,000.00"},
        {"down, within a cap the field's earlier limit refused", 9000, 1000, 1, "2000", "2,000",
         true, "steps, 2 payments, fixed amount total is 4,000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        up().steps = 2;
        SetStep(up(), 1, CFStep::kFixedAmount, 1, c.first);
        SetStep(up(), 2, CFStep::kFixedAmount, 1, c.second);
        Run([&c](WSteps& s) {
            Activate(s);
            const std::int32_t target = c.from == 1 ? 2 : 1;
            s.EditStepup(c.from)->setFocus();
            s.EditStepup(c.from)->selectAll();
            QTest::keyClicks(s.EditStepup(c.from), QString::fromLatin1(c.typed));
            ASSERT_TRUE(s.EditStepup(c.from)->IsValid);
            Shortcut(s, c.from == 1 ? Qt::Key_D : Qt::Key_U);
            EXPECT_EQ(QApplication::focusWidget(), s.EditStepup(target));
            EXPECT_EQ(s.EditStepup(target)->text(), QString::fromLatin1(c.copied));
            EXPECT_EQ(s.EditStepup(target)->IsValid, c.fits);
            EXPECT_EQ(s.schedule.amtvalid[At(target)], c.fits);
            EXPECT_EQ(s.LabelTotals()->text().toStdString(), c.summary);
            EXPECT_EQ(s.ButtonSave()->isEnabled(), c.fits);
        });
    }
}

TEST_F(StepsSheet, ARowChangedWhileInViewKeepsWhatItHoldsWhenLeftOut)
{
    window.lease().value[LeaseSlot::kAmount] = 400;
    up().steps = 1;
    SetStep(up(), 1, CFStep::kPercentage, 1, 70);
    SetStep(up(), 2, CFStep::kFixedAmount, 1, 500);
    SetStep(up(), 3, CFStep::kPercentage, 1, 40, true, 0);
    Run([](WSteps& s) {
        ChooseByKeys(s.PopupStepup(), 3);
        EXPECT_FALSE(s.EditStepup(2)->IsValid); // 500 above the 400 the lease leaves
        // Row 2 typed anew, row 3 given another number of payments.
        s.EditStepup(2)->setFocus();
        s.EditStepup(2)->selectAll();
        QTest::keyClicks(s.EditStepup(2), QStringLiteral("300"));
        EXPECT_TRUE(s.EditStepup(2)->IsValid);
        ChooseByKeys(s.PopupNumberSteps(3), 1);
        ChooseByKeys(s.PopupStepup(), 1);
        s.ButtonSave()->click();
    });
    EXPECT_DOUBLE_EQ(up().amt[2], 300);
    EXPECT_TRUE(up().amtvalid[2]);
    EXPECT_EQ(up().substeps[3], 2);
    EXPECT_DOUBLE_EQ(up().pct[3], 40);
    EXPECT_TRUE(up().pctvalid[3]);
}

TEST_F(StepsSheet, TabFollowsTheRows)
{
    // Made, not shown: the step count, each step's payments, type and
    // value, then Cancel and OK; never the trap.
    auto* sheet = new WSteps;
    std::vector<QWidget*> expected {sheet->PopupStepup()};
    for (std::int32_t row = 1; row <= 12; ++row) {
        expected.push_back(sheet->PopupNumberSteps(row));
        expected.push_back(sheet->PopupStepType(row));
        expected.push_back(sheet->EditStepup(row));
    }
    expected.push_back(sheet->ButtonCancel());
    expected.push_back(sheet->ButtonSave());
    EXPECT_EQ(SheetTestSupport::TabChain(sheet->PopupStepup()), expected);
    delete sheet;
}

TEST_F(StepsSheet, TabGoesFromRowFiveOnToRowSixAndTheLastRowToCancelAndOK)
{
    up().steps = 6;
    for (std::int32_t i = 1; i <= 6; ++i)
        SetStep(up(), i, CFStep::kPercentage, 1, i, true, 0);
    Run([](WSteps& s) {
        Activate(s);
        ASSERT_TRUE(s.ButtonSave()->isEnabled());
        s.EditStepup(5)->setFocus();
        QTest::keyClick(s.EditStepup(5), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.PopupNumberSteps(6));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), s.EditStepup(5));
        s.EditStepup(6)->setFocus();
        QTest::keyClick(s.EditStepup(6), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.ButtonCancel());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.ButtonSave());
    });
}

TEST_F(StepsSheet, TheUserMayResizeTheSheetAndTheStepCountSetsItsHeight)
{
    TwoPercentageSteps();
    Run([](WSteps& s) {
        EXPECT_EQ(s.AreaSize(), QSize(420, 186));
        EXPECT_NE(s.minimumSize(), s.maximumSize());
        const int bar = s.height() - s.AreaSize().height();
        EXPECT_EQ(s.minimumSize(), QSize(64, 64 + bar));
        s.resize(s.width() + 80, s.height() + 100);
        EXPECT_EQ(s.AreaSize(), QSize(500, 286));
        // Controls keep their places.
        EXPECT_EQ(s.PlaceInArea(s.EditStepup(2)).topLeft(), QPoint(270, 106));
        ChooseByKeys(s.PopupStepup(), 3);
        EXPECT_EQ(s.AreaSize(), QSize(500, 214));
        EXPECT_EQ(s.PlaceInArea(s.ButtonSave()).y(), 174);
    });
}

TEST_F(StepsSheet, TheTrapStaysOutOfSightAtEveryWidthAndTabPassesItBy)
{
    TwoPercentageSteps();
    Run([](WSteps& s) {
        Activate(s);
        QLineEdit* trap = s.FocusTrap();
        // Narrower than designed, as designed, just wide enough to reach the
        // trap's design place, and far wider.
        for (int width : {200, 420, 490, 1600}) {
            SCOPED_TRACE(width);
            s.resize(width, s.height());
            ASSERT_EQ(s.AreaSize().width(), width);
            const QRect place = s.PlaceInArea(trap);
            EXPECT_GE(place.left(), std::max(481, width));
            EXPECT_EQ(place.size(), QSize(80, 22));
            EXPECT_FALSE(trap->isHidden());
            EXPECT_TRUE(trap->visibleRegion().isEmpty());
            // Tab never stops in the trap: on from OK, round to the step count.
            s.ButtonSave()->setFocus();
            QTest::keyClick(s.ButtonSave(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), s.PopupStepup());
        }
        // Back at the design width the trap is at its design place again.
        s.resize(420, s.height());
        EXPECT_EQ(s.PlaceInArea(trap).topLeft(), QPoint(481, 12));
    });
}

TEST_F(StepsSheet, EachRowKeepsItsPercentageAndItsAmount)
{
    up().steps = 1;
    SetStep(up(), 1, CFStep::kPercentage, 1, 12.5, true, 1);
    Run([](WSteps& s) {
        ChooseByKeys(s.PopupStepType(1), 1);
        EXPECT_TRUE(s.EditStepup(1)->text().isEmpty());
        EXPECT_TRUE(s.LabelCur(1)->isHidden());
        ChooseByKeys(s.PopupStepType(1), 0);
        EXPECT_EQ(s.EditStepup(1)->text(), QStringLiteral("12.5"));
        EXPECT_FALSE(s.LabelCur(1)->isHidden());
        ChooseByKeys(s.PopupStepType(1), 2);
        EXPECT_TRUE(s.EditStepup(1)->isHidden());
        EXPECT_EQ(s.LabelStepup(2)->text(), QStringLiteral("payment"));
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
    });
}

TEST_F(StepsSheet, LeavingAFieldShowsItsStoredDecimals)
{
    window.lease().value[LeaseSlot::kPercentageDecimals] = 5;
    up().steps = 2;
    SetStep(up(), 1, CFStep::kFixedAmount, 1, 0);
    SetStep(up(), 2, CFStep::kPercentage, 1, 0);
    up().amtvalid[1] = false;
    up().pctvalid[2] = false;
    Run([](WSteps& s) {
        Activate(s);
        s.EditStepup(1)->setFocus();
        QTest::keyClicks(s.EditStepup(1), QStringLiteral("1250"));
        QTest::keyClick(s.EditStepup(1), Qt::Key_Tab);
        EXPECT_EQ(s.EditStepup(1)->text(), QStringLiteral("1,250.00"));
        s.EditStepup(2)->setFocus();
        QTest::keyClicks(s.EditStepup(2), QStringLiteral("12.3456789"));
        EXPECT_DOUBLE_EQ(s.schedule.pct[2], 12.34568);
        s.EditStepup(1)->setFocus();
        EXPECT_EQ(s.EditStepup(2)->text(), QStringLiteral("12.34568"));
    });
}

// Decimals a document stored for a step are shown within 0..9 in its fields,
// as the lease's own are.
TEST_F(StepsSheet, StoredDecimalsAreShownWithinZeroToNine)
{
    struct Case
    {
        std::int32_t decimals;
        const char* fifty;
    };
    const Case cases[] = {
        {-3, "50"},
        {std::numeric_limits<std::int32_t>::min(), "50"},
        {9, "50.000000000"},
        {20000, "50.000000000"},
        {std::numeric_limits<std::int32_t>::max(), "50.000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimals);
        up().steps = 2;
        SetStep(up(), 1, CFStep::kFixedAmount, 2, 50, true, c.decimals);
        SetStep(up(), 2, CFStep::kPercentage, 1, 50, true, c.decimals);
        window.lease().value[LeaseSlot::kPercentageDecimals] = 9;
        Run([&c](WSteps& s) {
            EXPECT_EQ(s.EditStepup(1)->text().toStdString(), c.fifty);
            EXPECT_EQ(s.EditStepup(2)->text().toStdString(), c.fifty);
        });
    }
}

TEST_F(StepsSheet, OKWritesEveryElementOfItsOwnScheduleOnly)
{
    up().steps = 5;
    for (std::int32_t i = 1; i <= 5; ++i)
        SetStep(up(), i, CFStep::kPercentage, 2, 10 * i);
    up().pct[0] = 99; // belongs to no row, and goes back as it was
    SetStep(down(), 1, CFStep::kFixedAmount, 1, 300);
    down().steps = 1;
    const CFStep stepdown = down();
    Run([](WSteps& s) {
        s.EditStepup(4)->selectAll();
        QTest::keyClicks(s.EditStepup(4), QStringLiteral("44"));
        ChooseByKeys(s.PopupStepup(), 2);
        s.ButtonSave()->click();
    });
    EXPECT_EQ(up().steps, 2);
    EXPECT_DOUBLE_EQ(up().pct[4], 44); // kept beyond the count
    EXPECT_DOUBLE_EQ(up().pct[5], 50);
    EXPECT_EQ(up().pct[0], 99);
    EXPECT_EQ(down().amt, stepdown.amt);
    EXPECT_EQ(down().steps, 1);
}

TEST_F(StepsSheet, CancelAndEscapeWriteNothing)
{
    up().steps = 1;
    SetStep(up(), 1, CFStep::kPercentage, 1, 10);
    const CFStep before = up();
    for (bool escape : {false, true}) {
        Run([escape](WSteps& s) {
            ChooseByKeys(s.PopupStepup(), 4);
            s.EditStepup(1)->selectAll();
            QTest::keyClicks(s.EditStepup(1), QStringLiteral("80"));
            if (escape)
                QTest::keyClick(s.EditStepup(1), Qt::Key_Escape);
            else
                s.ButtonCancel()->click();
        });
        EXPECT_EQ(up().steps, before.steps);
        EXPECT_EQ(up().pct, before.pct);
    }
    EXPECT_TRUE(window.updatedOptions.empty());
    EXPECT_EQ(window.recalculations, 0);
    EXPECT_FALSE(window.sheetshown());
}

TEST_F(StepsSheet, ANewDecimalSeparatorShowsOnlyAfterADeactivation)
{
    up().steps = 1;
    SetStep(up(), 1, CFStep::kPercentage, 1, 12.5, true, 1);
    Run([](WSteps& s) {
        NumberSeparatorsGuard comma(",", ".");
        s.Event_Activate(); // never deactivated: nothing is rewritten
        EXPECT_EQ(s.EditStepup(1)->text(), QStringLiteral("12.5"));
        s.Event_Deactivate();
        s.Event_Activate(); // the same separator as at the deactivation
        EXPECT_EQ(s.EditStepup(1)->text(), QStringLiteral("12.5"));
        NumberSeparatorsGuard back(".", ",");
        s.Event_Deactivate();
        NumberSeparatorsGuard again(",", ".");
        s.Event_Activate();
        EXPECT_EQ(s.EditStepup(1)->text(), QStringLiteral("12,5"));
        EXPECT_DOUBLE_EQ(s.schedule.pct[1], 12.5);
    });
}
