// The keyboard round every option sheet: Tab from a control visits every
// shown and enabled control once, in the order of the rows, then Cancel and
// OK, and comes back to where it started; Shift+Tab visits the same controls
// in exactly the reverse order. No press ever leaves the focus where it was
// (the trap beyond the sheet's edge never holds it). The focus still starts
// in the first value field when a sheet opens and when a month is ticked
// with the mouse; ticked with a key, it stays on the tick box.
#include "SheetTestSupport.h"

#include "support/FocusRound.h"
#include "support/LeaseTestSupport.h"
#include "ui/controls/EditNumberField.h"
#include "ui/sheets/WAdvance.h"
#include "ui/sheets/WLeaseOptions.h"
#include "ui/sheets/WResidual.h"
#include "ui/sheets/WSeasonal.h"
#include "ui/sheets/WSteps.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using SheetTestSupport::FakeWindow;
using SheetTestSupport::SetStep;
using SheetTestSupport::ShowWithScript;

namespace {

std::vector<QString> Names(const std::vector<QWidget*>& controls)
{
    std::vector<QString> names;
    for (const QWidget* control : controls) {
        const auto* sheet = qobject_cast<const OptionSheet*>(control->window());
        const ControlRegistry::Entry* entry = sheet ? sheet->Registry().EntryOf(control) : nullptr;
        names.push_back(!entry ? control->objectName()
                            : entry->index == ControlRegistry::kNoIndex
                            ? entry->name
                            : entry->name + QStringLiteral("(%1)").arg(entry->index));
    }
    return names;
}

// Tab from the first of `expected` visits exactly `expected` and comes back;
// Shift+Tab from there visits them in reverse.
void ExpectTabRound(QDialog& sheet, const std::vector<QWidget*>& expected)
{
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Names(FocusRound::Walk(expected.front(), Qt::Key_Tab, Qt::NoModifier)),
              Names(expected));
    EXPECT_EQ(Names(FocusRound::Walk(expected.front(), Qt::Key_Backtab, Qt::ShiftModifier)),
              Names(FocusRound::Reversed(expected)));
}

// The controls of each row, rows top to bottom, then Cancel and OK.
using Rows = std::vector<std::vector<QWidget*>>;
std::vector<QWidget*> ThenTheButtons(const Rows& rows, QWidget* cancel, QWidget* ok)
{
    std::vector<QWidget*> round;
    for (const std::vector<QWidget*>& row : rows)
        round.insert(round.end(), row.begin(), row.end());
    round.push_back(cancel);
    round.push_back(ok);
    return round;
}

// A valid percentage of cost of 5, as the advance and the residual hold it.
template <class Option> void FivePercent(Option& option)
{
    option.pct = 5;
    option.pctvalid = true;
    option.pctprecision = 2;
}

class TabWalk : public ::testing::Test
{
protected:
    void SetUp() override { FillRegularLease(window.lease()); }

    template <class Sheet>
    void Run(std::function<void(Sheet&)> showMe, std::function<void(Sheet&)> script)
    {
        EXPECT_TRUE(ShowWithScript<Sheet>(new Sheet, std::move(script), std::move(showMe)));
    }

    // The first `count` months ticked as percentages of 50.
    void TickMonths(std::size_t count)
    {
        CFSeasonal& months = window.lease().options.seasonal;
        for (std::size_t m = 1; m <= count; ++m) {
            months.month[m] = true;
            months.monthtype[m] = CFStep::kPercentage;
            months.monthpct[m] = 50;
            months.monthpctvalid[m] = true;
            months.monthpctprecision[m] = 1;
        }
    }

    NumberSeparatorsGuard separators {".", ","};
    FakeWindow window;
};

} // namespace

TEST_F(TabWalk, ComputeOptions)
{
    const auto previous = WLeaseOptions::SetOptionKeyReader([] { return true; });
    Run<WLeaseOptions>([this](WLeaseOptions& s) { s.ShowMe(window); },
                       [](WLeaseOptions& s) {
                           std::vector<QWidget*> expected;
                           for (QWidget* control : std::initializer_list<QWidget*> {
                                    s.PopupComputeMethod(), s.PopupDayCount(), s.PopupYearLength(),
                                    s.PopupAdjustDates(), s.PopupRoundingMethod(), s.buttonCancel(),
                                    s.buttonSave()}) {
                               if (control->isVisible())
                                   expected.push_back(control);
                           }
                           EXPECT_EQ(expected.size(), 6u); // one of the day rows shows
                           ExpectTabRound(s, expected);
                       });
    WLeaseOptions::SetOptionKeyReader(previous);
}

TEST_F(TabWalk, AdvanceWithAndWithoutThePercentageRow)
{
    CFAdvance& advance = window.lease().options.advance;
    advance.paymenttype = CFAdvance::kPercentOfCost;
    FivePercent(advance);
    Run<WAdvance>(
        [this](WAdvance& s) { s.ShowMe(window, window.lease().options.advance); },
        [](WAdvance& s) {
            EXPECT_EQ(QApplication::focusWidget(), s.EditCostPct());
            ExpectTabRound(
                s, {s.PopupPaymentsAdvance(), s.EditCostPct(), s.ButtonCancel(), s.ButtonSave()});
            s.PopupPaymentsAdvance()->SetValue(2);
            ExpectTabRound(s, {s.PopupPaymentsAdvance(), s.ButtonCancel(), s.ButtonSave()});
        });
}

TEST_F(TabWalk, StepsWithOneTwoAndTwelveSteps)
{
    for (const std::int32_t count : {1, 2, 12}) {
        SCOPED_TRACE(count);
        CFStep& steps = window.lease().options.stepup;
        steps.steps = count;
        for (std::int32_t i = 1; i <= count; ++i)
            SetStep(steps, i, i % 2 ? CFStep::kPercentage : CFStep::kFixedAmount, 1, 5);
        Run<WSteps>([this](WSteps& s) { s.ShowMe(window, window.lease().options.stepup, 0); },
                    [count](WSteps& s) {
                        // The focus starts in row 1's value.
                        EXPECT_EQ(QApplication::focusWidget(), s.EditStepup(1));
                        ASSERT_TRUE(s.ButtonSave()->isEnabled());
                        Rows rows {{s.PopupStepup()}};
                        for (std::int32_t row = 1; row <= count; ++row)
                            rows.push_back(
                                {s.PopupNumberSteps(row), s.PopupStepType(row), s.EditStepup(row)});
                        ExpectTabRound(s, ThenTheButtons(rows, s.ButtonCancel(), s.ButtonSave()));
                    });
    }
}

TEST_F(TabWalk, SeasonalWithOneTwoAndSixMonthsTicked)
{
    for (const std::size_t ticked : {1u, 2u, 6u}) {
        SCOPED_TRACE(ticked);
        TickMonths(ticked);
        Run<WSeasonal>([this](WSeasonal& s) { s.ShowMe(window, window.lease().options.seasonal); },
                       [ticked](WSeasonal& s) {
                           EXPECT_EQ(QApplication::focusWidget(), s.EditSeasonal(0));
                           // Every tick box while fewer than six are ticked; with six the
                           // others are disabled and passed over.
                           Rows rows;
                           for (std::int32_t row = 0; row < 12; ++row) {
                               if (static_cast<std::size_t>(row) < ticked)
                                   rows.push_back({s.CheckMonth(row), s.PopupSeasonalType(row),
                                                   s.EditSeasonal(row)});
                               else if (ticked < 6)
                                   rows.push_back({s.CheckMonth(row)});
                           }
                           ExpectTabRound(s,
                                          ThenTheButtons(rows, s.ButtonCancel(), s.ButtonSave()));
                       });
    }
}

TEST_F(TabWalk, ResidualWithAndWithoutItsValueRow)
{
    CFResidual& residual = window.lease().options.residual;
    residual.payments = 1;
    residual.type = CFResidual::kPercentOfCost;
    FivePercent(residual);
    Run<WResidual>([this](WResidual& s) { s.ShowMe(window, window.lease().options.residual); },
                   [](WResidual& s) {
                       EXPECT_EQ(QApplication::focusWidget(), s.EditResidual());
                       ExpectTabRound(s,
                                      {s.PopupResidual(), s.EditResidual(), s.PopupResidualOccurs(),
                                       s.ButtonCancel(), s.ButtonSave()});
                       s.PopupResidual()->SetIndex(99); // "none"
                       ExpectTabRound(s, {s.PopupResidual(), s.ButtonCancel(), s.ButtonSave()});
                   });
}

// The user's case: July ticked, its value clicked, then Tab.
TEST_F(TabWalk, ClickingAMonthPutsTheFocusInItsValueAndTabGoesOnFromThere)
{
    Run<WSeasonal>([this](WSeasonal& s) { s.ShowMe(window, window.lease().options.seasonal); },
                   [](WSeasonal& s) {
                       s.activateWindow();
                       ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
                       QTest::mouseClick(s.CheckMonth(6), Qt::LeftButton, {},
                                         QPoint(6, 9)); // its box
                       ASSERT_TRUE(s.CheckMonth(6)->isChecked());
                       EXPECT_EQ(QApplication::focusWidget(), s.EditSeasonal(6));
                       QTest::mouseClick(s.EditSeasonal(6), Qt::LeftButton);
                       QTest::keyClick(s.EditSeasonal(6), Qt::Key_Tab);
                       EXPECT_EQ(QApplication::focusWidget(), s.CheckMonth(7));
                   });
}

// Ticked with Space, a month keeps the keyboard on its box, and Tab goes on
// to what the tick showed, in the order it stands: the month's type, its
// value, then the next month. Cleared with Space, the box keeps it too.
TEST_F(TabWalk, TickingAMonthWithAKeyTabsThroughWhatTheTickShowed)
{
    Run<WSeasonal>([this](WSeasonal& s) { s.ShowMe(window, window.lease().options.seasonal); },
                   [](WSeasonal& s) {
                       s.activateWindow();
                       ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
                       ASSERT_EQ(QApplication::focusWidget(), s.CheckMonth(0));
                       QTest::keyClick(s.CheckMonth(0), Qt::Key_Space);
                       ASSERT_TRUE(s.CheckMonth(0)->isChecked());
                       EXPECT_EQ(QApplication::focusWidget(), s.CheckMonth(0));
                       for (QWidget* next : std::initializer_list<QWidget*> {
                                s.PopupSeasonalType(0), s.EditSeasonal(0), s.CheckMonth(1)}) {
                           QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                           EXPECT_EQ(Names({QApplication::focusWidget()}), Names({next}));
                       }
                       QTest::keyClick(s.CheckMonth(1), Qt::Key_Backtab, Qt::ShiftModifier);
                       ASSERT_EQ(QApplication::focusWidget(), s.EditSeasonal(0));
                       QTest::keyClicks(s.EditSeasonal(0), QStringLiteral("50"));
                       EXPECT_TRUE(s.ButtonSave()->isEnabled());
                       s.CheckMonth(0)->setFocus(Qt::BacktabFocusReason);
                       QTest::keyClick(s.CheckMonth(0), Qt::Key_Space);
                       ASSERT_FALSE(s.CheckMonth(0)->isChecked());
                       EXPECT_EQ(QApplication::focusWidget(), s.CheckMonth(0));
                       QTest::keyClick(s.CheckMonth(0), Qt::Key_Tab);
                       EXPECT_EQ(QApplication::focusWidget(), s.CheckMonth(1));
                   });
}
