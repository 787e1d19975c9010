// The keyboard round every option sheet: Tab walked until it comes back to
// a control it reached (or a focus trap holds it), then Shift+Tab walked
// from there retraces the same controls in reverse, passing over the trap.
#include "SheetTestSupport.h"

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

// The controls the focus reached, in order, and the one it came back to.
struct Round
{
    std::vector<QWidget*> reached;
    QWidget* backTo = nullptr;
};

// Presses the key in the focused control until the focus comes to a control
// it was in before.
Round Walk(QWidget* start, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    start->setFocus();
    Round round {{QApplication::focusWidget()}};
    for (int press = 0; press < 100; ++press) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QWidget* now = QApplication::focusWidget();
        if (std::find(round.reached.begin(), round.reached.end(), now) != round.reached.end()) {
            round.backTo = now;
            return round;
        }
        round.reached.push_back(now);
    }
    ADD_FAILURE() << "the focus never came back";
    return round;
}

// A valid percentage of cost of 5, as the advance and the residual hold it.
template <class Option> void FivePercent(Option& option)
{
    option.pct = 5;
    option.pctvalid = true;
    option.pctprecision = 2;
}

std::vector<QString> Names(const std::vector<QWidget*>& controls)
{
    std::vector<QString> names;
    for (const QWidget* control : controls)
        names.push_back(control->objectName());
    return names;
}

// Walks Tab from `start` and Shift+Tab back from where it ended.
void ExpectShiftTabRetracesTab(QDialog& sheet, QWidget* start, std::size_t atLeast)
{
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    const std::vector<QWidget*> forward = Walk(start, Qt::Key_Tab, Qt::NoModifier).reached;
    EXPECT_GE(forward.size(), atLeast) << "Tab reached too few controls";
    const Round back = Walk(forward.back(), Qt::Key_Backtab, Qt::ShiftModifier);
    // Round and round: from the last control Shift+Tab goes on to the first
    // again, never stays where it is.
    EXPECT_EQ(back.backTo, forward.back());
    std::vector<QWidget*> backward = back.reached;
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(Names(backward), Names(forward));
    EXPECT_EQ(backward, forward);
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

    NumberSeparatorsGuard separators {".", ","};
    FakeWindow window;
};

} // namespace

TEST_F(TabWalk, ComputeOptions)
{
    const auto previous = WLeaseOptions::SetOptionKeyReader([] { return true; });
    Run<WLeaseOptions>([this](WLeaseOptions& s) { s.ShowMe(window); },
                       [](WLeaseOptions& s) {
                           ExpectShiftTabRetracesTab(s, s.PopupComputeMethod(), 6);
                       });
    WLeaseOptions::SetOptionKeyReader(previous);
}

TEST_F(TabWalk, AdvanceWithThePercentageField)
{
    CFAdvance& advance = window.lease().options.advance;
    advance.paymenttype = CFAdvance::kPercentOfCost;
    FivePercent(advance);
    Run<WAdvance>([this](WAdvance& s) { s.ShowMe(window, window.lease().options.advance); },
                  [](WAdvance& s) {
                      // Tab keeps the focus in the percentage once there.
                      ExpectShiftTabRetracesTab(s, s.PopupPaymentsAdvance(), 4);
                      EXPECT_EQ(QApplication::focusWidget(), s.EditCostPct());
                  });
}

TEST_F(TabWalk, StepsFromRowOne)
{
    CFStep& steps = window.lease().options.stepup;
    steps.steps = 2;
    SetStep(steps, 1, CFStep::kPercentage, 2, 5);
    SetStep(steps, 2, CFStep::kFixedAmount, 3, 100);
    Run<WSteps>([this](WSteps& s) { s.ShowMe(window, window.lease().options.stepup, 0); },
                [](WSteps& s) {
                    // Both value fields, OK, Cancel, two types, two payments
                    // and the step count.
                    ExpectShiftTabRetracesTab(s, s.EditStepup(1), 9);
                });
}

TEST_F(TabWalk, SeasonalFromOK)
{
    CFSeasonal& months = window.lease().options.seasonal;
    months.month[3] = true;
    months.monthpct[3] = 50;
    months.monthpctvalid[3] = true;
    months.monthpctprecision[3] = 1;
    Run<WSeasonal>([this](WSeasonal& s) { s.ShowMe(window, window.lease().options.seasonal); },
                   [](WSeasonal& s) {
                       // OK, Cancel, twelve months, one type, one value.
                       ExpectShiftTabRetracesTab(s, s.ButtonSave(), 16);
                   });
}

TEST_F(TabWalk, ResidualFromTheChoice)
{
    CFResidual& residual = window.lease().options.residual;
    residual.payments = 1;
    residual.type = CFResidual::kPercentOfCost;
    FivePercent(residual);
    Run<WResidual>([this](WResidual& s) { s.ShowMe(window, window.lease().options.residual); },
                   [](WResidual& s) {
                       // The choice, OK, Cancel, the value and its timing.
                       ExpectShiftTabRetracesTab(s, s.PopupResidual(), 5);
                   });
}
