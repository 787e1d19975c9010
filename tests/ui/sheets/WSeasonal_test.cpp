// The seasonal sheet on a stand-in lease window: the month rows, the
// six-month rule, values and their rounding, the cap, and what OK and Cancel
// write.
#include "SheetTestSupport.h"

#include "lease/model/LeaseCodes.h"
#include "support/LeaseTestSupport.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/EditNumberField.h"
#include "ui/sheets/WSeasonal.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

using SheetTestSupport::FakeWindow;
using SheetTestSupport::ShowWithScript;

namespace {

class SeasonalSheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillRegularLease(window.lease());
        window.lease().value[LeaseSlot::kPercentageDecimals] = 2;
    }

    bool Run(std::function<void(WSeasonal&)> script)
    {
        return ShowWithScript<WSeasonal>(new WSeasonal, std::move(script), [this](WSeasonal& s) {
            s.ShowMe(window, window.lease().options.seasonal);
        });
    }

    CFSeasonal& seasonal() { return window.lease().options.seasonal; }

    // Month m (1 to 12) ticked with a value of its type.
    void Tick(std::size_t m, std::int32_t type, double value = 0)
    {
        seasonal().month[m] = true;
        seasonal().monthtype[m] = type;
        if (type == CFStep::kFixedAmount) {
            seasonal().monthamt[m] = value;
            seasonal().monthamtvalid[m] = true;
            seasonal().monthamtprecision[m] = 2;
        } else if (type == CFStep::kPercentage) {
            seasonal().monthpct[m] = value;
            seasonal().monthpctvalid[m] = true;
            seasonal().monthpctprecision[m] = 1;
        }
    }

    static int EnabledBoxes(const WSeasonal& s)
    {
        int enabled = 0;
        for (std::int32_t row = 0; row < 12; ++row)
            enabled += s.CheckMonth(row)->isEnabled() ? 1 : 0;
        return enabled;
    }

    NumberSeparatorsGuard separators {".", ","};
    FakeWindow window;
};

} // namespace

TEST_F(SeasonalSheet, TheSheetIsMadeOfTwelveMonthRows)
{
    auto* sheet = new WSeasonal;
    EXPECT_EQ(sheet->Registry().Count(), 55u);
    EXPECT_EQ(sheet->LabelMonths(1), nullptr);
    EXPECT_EQ(sheet->CheckMonth(0)->text(), QStringLiteral("January"));
    EXPECT_EQ(sheet->CheckMonth(11)->text(), QStringLiteral("December"));
    EXPECT_EQ(sheet->PlaceInArea(sheet->EditSeasonal(11)).y(), 386);
    EXPECT_EQ(sheet->LabelMonths(0)->text(),
              QStringLiteral("Select the months in which payments differ (maximum is 6)."));
    EXPECT_EQ(sheet->SubTitle()->text(), QStringLiteral("Seasonal payments"));
    EXPECT_TRUE(sheet->FocusTrap()->isHidden());
    EXPECT_TRUE(sheet->EditSeasonal(0)->isHidden());
    EXPECT_EQ(sheet->LabeISO(4)->text(), QStringLiteral("%"));
    delete sheet;
}

TEST_F(SeasonalSheet, TabFollowsTheRows)
{
    // Made, not shown: each month's tick box, type and value, then Cancel
    // and OK; never the trap.
    auto* sheet = new WSeasonal;
    std::vector<QWidget*> expected;
    for (std::int32_t row = 0; row < 12; ++row) {
        expected.push_back(sheet->CheckMonth(row));
        expected.push_back(sheet->PopupSeasonalType(row));
        expected.push_back(sheet->EditSeasonal(row));
    }
    expected.push_back(sheet->ButtonCancel());
    expected.push_back(sheet->ButtonSave());
    EXPECT_EQ(SheetTestSupport::TabChain(sheet->CheckMonth(0)), expected);
    delete sheet;
}

TEST_F(SeasonalSheet, TabGoesFromOKRoundToTheFirstTickBox)
{
    Tick(3, CFStep::kPercentage);
    Run([](WSeasonal& s) {
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        s.ButtonSave()->setFocus();
        QTest::keyClick(s.ButtonSave(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.CheckMonth(0));
        s.CheckMonth(2)->setFocus();
        QTest::keyClick(s.CheckMonth(2), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.PopupSeasonalType(2)); // the one shown
        QTest::keyClick(s.PopupSeasonalType(2), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.EditSeasonal(2));
        QTest::keyClick(s.EditSeasonal(2), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.CheckMonth(3));
        s.CheckMonth(11)->setFocus();
        QTest::keyClick(s.CheckMonth(11), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.ButtonCancel());
    });
}

TEST_F(SeasonalSheet, TheUserMayResizeTheSheetAndEveryControlKeepsItsPlace)
{
    Tick(12, CFStep::kPercentage, 5);
    Run([](WSeasonal& s) {
        EXPECT_EQ(s.AreaSize(), QSize(400, 466));
        SheetTestSupport::ExpectPlacesHeldOnResize(
            s,
            {s.SubTitle(), s.LabelMonths(0), s.CheckMonth(0), s.CheckMonth(11),
             s.PopupSeasonalType(11), s.EditSeasonal(11), s.LabeISO(11), s.ButtonSave(),
             s.ButtonCancel(), s.Separator1(), s.CanvasOption()},
            s.FocusTrap(), {QSize(700, 600), QSize(250, 300), QSize(400, 466)});
        EXPECT_EQ(s.PlaceInArea(s.FocusTrap()).topLeft(), QPoint(460, 14));
        // Widened, Tab still passes the trap by, from the last value to Cancel.
        s.resize(900, s.height());
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        s.EditSeasonal(11)->setFocus();
        QTest::keyClick(s.EditSeasonal(11), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.ButtonCancel());
    });
}

TEST_F(SeasonalSheet, NoMonthTickedOpensBareAndOKWritesAllTwelveBack)
{
    seasonal().monthpct[5] = 80; // a value of an unticked month is kept
    seasonal().monthpctvalid[5] = true;
    EXPECT_TRUE(Run([](WSeasonal& s) {
        EXPECT_EQ(s.AreaSize().height(), 466);
        EXPECT_EQ(EnabledBoxes(s), 12);
        for (std::int32_t row = 0; row < 12; ++row) {
            EXPECT_FALSE(s.PopupSeasonalType(row)->isVisibleTo(&s));
            EXPECT_FALSE(s.EditSeasonal(row)->isVisibleTo(&s));
        }
        EXPECT_TRUE(s.FocusTrap()->isHidden());
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        QTest::keyClick(s.CheckMonth(0), Qt::Key_Return);
    }));
    EXPECT_DOUBLE_EQ(seasonal().monthpct[5], 80);
    EXPECT_TRUE(seasonal().monthpctvalid[5]);
    EXPECT_FALSE(seasonal().used());
    EXPECT_EQ(window.updatedOptions, std::vector<std::int32_t>({2}));
    EXPECT_EQ(window.amountChecks + window.paymentsChecks, 0);
    EXPECT_EQ(window.recalculations, 1);
    EXPECT_FALSE(window.sheetshown());
}

TEST_F(SeasonalSheet, ASixthTickedMonthDisablesTheOtherBoxes)
{
    for (std::size_t m = 1; m <= 5; ++m)
        Tick(m, CFStep::kInterestOnly);
    Run([](WSeasonal& s) {
        EXPECT_EQ(EnabledBoxes(s), 12);
        // Interest only never holds OK back.
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        EXPECT_FALSE(s.EditSeasonal(1)->isVisibleTo(&s));
        s.CheckMonth(8)->click();
        EXPECT_EQ(EnabledBoxes(s), 6);
        EXPECT_FALSE(s.CheckMonth(11)->isEnabled());
        EXPECT_TRUE(s.CheckMonth(8)->isEnabled());
        // September is a percentage still to be typed.
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
        s.CheckMonth(0)->click();
        EXPECT_EQ(EnabledBoxes(s), 12);
    });
}

TEST_F(SeasonalSheet, MoreThanSixStoredMonthsOpenTickedWithTheRestDisabled)
{
    for (std::size_t m = 1; m <= 7; ++m)
        Tick(m, CFStep::kPercentage, 90);
    Run([](WSeasonal& s) {
        EXPECT_EQ(EnabledBoxes(s), 7);
        EXPECT_TRUE(s.CheckMonth(6)->isChecked());
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
    });
}

TEST_F(SeasonalSheet, TypedValuesAreRoundedAndShownWithTheirDecimals)
{
    Tick(3, CFStep::kPercentage);
    seasonal().monthpctvalid[3] = false;
    Tick(4, CFStep::kFixedAmount);
    seasonal().monthamtvalid[4] = false;
    Run([this](WSeasonal& s) {
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        EXPECT_EQ(s.focusWidget(), s.EditSeasonal(2));
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
        QTest::keyClicks(s.EditSeasonal(2), QStringLiteral("12.346"));
        EXPECT_DOUBLE_EQ(s.months.monthpct[3], 12.35);
        EXPECT_EQ(s.months.monthpctprecision[3], 2);
        QTest::keyClick(s.EditSeasonal(2), Qt::Key_Tab);
        EXPECT_EQ(s.EditSeasonal(2)->text(), QStringLiteral("12.35"));
        EXPECT_EQ(QApplication::focusWidget(), s.CheckMonth(3));
        QTest::keyClick(s.CheckMonth(3), Qt::Key_Tab);
        QTest::keyClick(s.PopupSeasonalType(3), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.EditSeasonal(3));
        QTest::keyClicks(s.EditSeasonal(3), QStringLiteral("1234.5"));
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        QTest::keyClick(s.EditSeasonal(3), Qt::Key_Tab);
        EXPECT_EQ(s.EditSeasonal(3)->text(), QStringLiteral("1,234.50"));
        EXPECT_EQ(QApplication::focusWidget(), s.CheckMonth(4));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(s.EditSeasonal(2), &enter);
        EXPECT_EQ(s.EditSeasonal(2)->toolTip(),
                  QStringLiteral("Enter a value from 0.00 to 200.00"));
        s.ButtonSave()->click();
        EXPECT_DOUBLE_EQ(seasonal().monthamt[4], 1234.5);
        EXPECT_EQ(seasonal().monthamtprecision[4], 2);
    });
}

TEST_F(SeasonalSheet, AMonthKeepsItsValuesWhenUntickedOrRetyped)
{
    Tick(6, CFStep::kPercentage, 75);
    Run([](WSeasonal& s) {
        EXPECT_EQ(s.EditSeasonal(5)->text(), QStringLiteral("75.0"));
        s.PopupSeasonalType(5)->SetValue(CFStep::kFixedAmount);
        EXPECT_TRUE(s.EditSeasonal(5)->text().isEmpty());
        EXPECT_TRUE(s.LabeISO(5)->text().isEmpty());
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
        s.PopupSeasonalType(5)->SetValue(CFStep::kPercentage);
        EXPECT_EQ(s.EditSeasonal(5)->text(), QStringLiteral("75.0"));
        s.CheckMonth(5)->click();
        EXPECT_FALSE(s.EditSeasonal(5)->isVisibleTo(&s));
        s.CheckMonth(5)->click();
        EXPECT_EQ(s.EditSeasonal(5)->text(), QStringLiteral("75.0"));
        s.CheckMonth(5)->click();
        s.ButtonSave()->click();
    });
    EXPECT_FALSE(seasonal().month[6]);
    EXPECT_DOUBLE_EQ(seasonal().monthpct[6], 75);
    EXPECT_EQ(seasonal().monthtype[6], CFStep::kPercentage);
}

TEST_F(SeasonalSheet, AStoredAmountAboveTheCapOpensInvalid)
{
    // A fixed residual of 9,500 leaves 500 of the 10,000.
    window.lease().options.residual.payments = 1;
    window.lease().options.residual.type = CFResidual::kFixedAmount;
    window.lease().options.residual.amt = 9500;
    Tick(1, CFStep::kFixedAmount, 800);
    Run([](WSeasonal& s) {
        EXPECT_DOUBLE_EQ(s.maxamounts, 500);
        EXPECT_EQ(s.EditSeasonal(0)->text(), QStringLiteral("800.00"));
        EXPECT_FALSE(s.EditSeasonal(0)->IsValid);
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
        s.PopupSeasonalType(0)->SetValue(CFStep::kInterestOnly);
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
    });
}

TEST_F(SeasonalSheet, OtherOptionsAboveTheLeaseLeaveNoAmount)
{
    window.lease().options.residual.payments = 1;
    window.lease().options.residual.type = CFResidual::kFixedAmount;
    window.lease().options.residual.amt = 12000;
    Tick(2, CFStep::kFixedAmount);
    seasonal().monthamtvalid[2] = false;
    Run([](WSeasonal& s) {
        EXPECT_LT(s.maxamounts, 0);
        QTest::keyClick(s.EditSeasonal(1), Qt::Key_0);
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
    });
}

// The most a month may take is what the lease leaves at the amount
// decimals, not the unrounded difference the limit was laid down as: 23.92 %
// of 100,000,000 leaves 76,079,999.99999999 in doubles, which refused the
// 76,080,000 that is exactly left. A unit more is refused still, by the
// sheet as by the lease. The lease pays May once: 11 regular payments from
// February.
TEST_F(SeasonalSheet, AMonthMayTakeExactlyWhatTheLeaseLeaves)
{
    window.lease().value[LeaseSlot::kAmount] = 100'000'000;
    window.lease().value[LeaseSlot::kPayments] = 12;
    window.lease().options.advance.paymenttype = CFAdvance::kPercentOfCost;
    window.lease().options.advance.pct = 23.92;
    window.lease().options.advance.pctvalid = true;
    Tick(5, CFStep::kFixedAmount);
    seasonal().monthamtvalid[5] = false;
    Run([](WSeasonal& s) {
        EXPECT_EQ(s.maxamounts, 76'080'000);
        QTest::keyClicks(s.EditSeasonal(4), QStringLiteral("76080000.01"));
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
        QTest::keyClick(s.EditSeasonal(4), Qt::Key_Backspace);
        QTest::keyClick(s.EditSeasonal(4), Qt::Key_0);
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        s.ButtonSave()->click();
    });
    EXPECT_DOUBLE_EQ(seasonal().monthamt[5], 76'080'000);
    EXPECT_EQ(LeaseCodes::UnknownSetting(window.lease()), std::nullopt);
}

// Each month's amount is paid every year of the term: six months that each
// took all a lease of 10,000 leaves beside a step-up of 8,765.44 passed the
// lease within a year. The months share the 1,234.56 left over the regular
// payments, which follow the step from 15 March 2024: on 13 payments each
// month once, on 48 January to June 23 times (February three times, the
// others four), and there a year's share solved at a negative payment.
TEST_F(SeasonalSheet, TheMonthsShareWhatTheLeaseLeaves)
{
    struct Case
    {
        double payments;
        const char* each; // all that is left, shared
        double eachValue;
        const char* over; // a cent more each
    };
    window.lease().value[LeaseSlot::kRate] = 8;
    const auto typeAll = [](WSeasonal& s, const QString& amount) {
        for (std::int32_t row = 0; row < 6; ++row) {
            s.EditSeasonal(row)->clear();
            QTest::keyClicks(s.EditSeasonal(row), amount);
            EXPECT_TRUE(s.EditSeasonal(row)->IsValid) << row;
        }
    };
    for (const Case& c :
         {Case {13, "205.76", 205.76, "205.77"}, Case {48, "53.67", 53.67, "53.68"}}) {
        SCOPED_TRACE(c.payments);
        window.lease().value[LeaseSlot::kPayments] = c.payments;
        window.lease().options = {};
        CFStep& steps = window.lease().options.stepup;
        steps.steps = 1;
        steps.type[1] = CFStep::kFixedAmount;
        steps.amt[1] = 8765.44;
        steps.amtvalid[1] = true;
        for (std::size_t m = 1; m <= 6; ++m) {
            Tick(m, CFStep::kFixedAmount);
            seasonal().monthamtvalid[m] = false;
        }
        Run([&typeAll, &c](WSeasonal& s) {
            EXPECT_DOUBLE_EQ(s.maxamounts, 1234.56);
            typeAll(s, QStringLiteral("1234.56"));
            EXPECT_FALSE(s.ButtonSave()->isEnabled());
            // A year's share.
            typeAll(s, QStringLiteral("205.77"));
            EXPECT_FALSE(s.ButtonSave()->isEnabled());
            typeAll(s, QString::fromLatin1(c.over));
            EXPECT_FALSE(s.ButtonSave()->isEnabled());
            typeAll(s, QString::fromLatin1(c.each));
            EXPECT_TRUE(s.ButtonSave()->isEnabled());
            s.ButtonSave()->click();
        });
        EXPECT_DOUBLE_EQ(seasonal().monthamt[6], c.eachValue);
        EXPECT_EQ(LeaseCodes::UnknownSetting(window.lease()), std::nullopt);
        window.model.CalculateLease();
        ASSERT_TRUE(window.model.PaymentValid());
        EXPECT_GE(window.model.cf.variable(), 0);
    }
}

// Six months of 1,000 on a lease of 10,000, taken on a year of payments,
// no longer fit once the term is 48 payments (each month paid four times).
// The sheet once reopened with every month looking valid and its tag
// offering 10,000.00. Each amount is within its own limits, but together
// they are over: every month that takes a part is marked, the tag gives the
// room the other months leave it, and the marks go once the months fit.
TEST_F(SeasonalSheet, MonthsOverWhatTheLeaseLeavesAreMarkedAndTheTagGivesTheRoomLeft)
{
    window.lease().value[LeaseSlot::kPayments] = 48;
    for (std::size_t m = 1; m <= 6; ++m)
        Tick(m, CFStep::kFixedAmount, 1000);
    // The lease holds its months at fault, not a negative payment.
    EXPECT_EQ(LeaseCodes::UnknownSetting(window.lease()), LeaseCodes::Setting::SeasonalValue);
    const QColor marked = QColor::fromRgb(EntryField::kErrorBackground);
    const QColor valid = QColor::fromRgb(EntryField::kValidBackground);
    const auto tag = [](WSeasonal& s, std::int32_t row) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(s.EditSeasonal(row), &enter);
        return s.EditSeasonal(row)->toolTip();
    };
    Run([&](WSeasonal& s) {
        EXPECT_DOUBLE_EQ(s.maxamounts, 10000);
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
        for (std::int32_t row = 0; row < 6; ++row) {
            EXPECT_TRUE(s.EditSeasonal(row)->IsValid) << row;
            EXPECT_EQ(s.EditSeasonal(row)->backgroundColor(), marked) << row;
        }
        EXPECT_EQ(tag(s, 0), QStringLiteral("Enter a value from 0.00 to 0.00"));
        // Four months cleared leave the other two 10,000 over eight payments.
        for (std::int32_t row = 2; row < 6; ++row)
            s.CheckMonth(row)->click();
        EXPECT_EQ(tag(s, 0), QStringLiteral("Enter a value from 0.00 to 1,500.00"));
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        EXPECT_EQ(s.EditSeasonal(0)->backgroundColor(), valid);
        EXPECT_EQ(s.EditSeasonal(1)->backgroundColor(), valid);
        // A cent over the room marks both months; the room is exact.
        s.EditSeasonal(0)->selectAll();
        QTest::keyClicks(s.EditSeasonal(0), QStringLiteral("1500.01"));
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
        EXPECT_EQ(s.EditSeasonal(0)->backgroundColor(), marked);
        EXPECT_EQ(s.EditSeasonal(1)->backgroundColor(), marked);
        EXPECT_EQ(tag(s, 1), QStringLiteral("Enter a value from 0.00 to 999.99"));
        QTest::keyClick(s.EditSeasonal(0), Qt::Key_Backspace);
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        EXPECT_EQ(s.EditSeasonal(0)->backgroundColor(), valid);
        EXPECT_EQ(s.EditSeasonal(1)->backgroundColor(), valid);
        s.ButtonSave()->click();
    });
    EXPECT_DOUBLE_EQ(seasonal().monthamt[1], 1500);
    EXPECT_EQ(LeaseCodes::UnknownSetting(window.lease()), std::nullopt);
}

TEST_F(SeasonalSheet, AnUnknownTypeOpensAsAPercentageAndOKKeepsIt)
{
    Tick(9, CFStep::kPercentage, 50);
    seasonal().monthtype[9] = 7;
    Run([](WSeasonal& s) {
        EXPECT_EQ(s.PopupSeasonalType(8)->currentText(), QStringLiteral("percentage"));
        EXPECT_EQ(s.EditSeasonal(8)->text(), QStringLiteral("50.0"));
        s.ButtonSave()->click();
    });
    EXPECT_EQ(seasonal().monthtype[9], 7);
    EXPECT_DOUBLE_EQ(seasonal().monthpct[9], 50);
}

TEST_F(SeasonalSheet, CancelWritesNothing)
{
    Tick(1, CFStep::kPercentage, 10);
    const CFSeasonal before = seasonal();
    for (bool escape : {false, true}) {
        EXPECT_TRUE(Run([escape](WSeasonal& s) {
            s.CheckMonth(3)->click();
            s.EditSeasonal(0)->selectAll();
            QTest::keyClicks(s.EditSeasonal(0), QStringLiteral("20"));
            if (escape)
                QTest::keyClick(s.EditSeasonal(0), Qt::Key_Escape);
            else
                s.ButtonCancel()->click();
        }));
        EXPECT_EQ(seasonal().month, before.month);
        EXPECT_EQ(seasonal().monthpct, before.monthpct);
    }
    EXPECT_TRUE(window.updatedOptions.empty());
    EXPECT_FALSE(window.needsUpdating());
    EXPECT_FALSE(window.sheetshown());
}
