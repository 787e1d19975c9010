// Digits typed in the sheets' pop-ups of numbers pick the number typed: the
// step count, a step's payments, the advance payments and the year length,
// each in the closed pop-up and in its open menu. The focus stays in the
// pop-up and no value field changes; a number no row begins with beeps and
// leaves the row as it was.
#include "SheetTestSupport.h"

#include "lease/model/LeaseSlots.h"
#include "support/LeaseTestSupport.h"
#include "support/NumberTyping.h"
#include "ui/controls/EditNumberField.h"
#include "ui/sheets/WAdvance.h"
#include "ui/sheets/WLeaseOptions.h"
#include "ui/sheets/WSteps.h"

#include <QApplication>

using SheetTestSupport::FakeWindow;
using SheetTestSupport::SetStep;
using SheetTestSupport::ShowWithScript;
using NumberTyping::Case;
using NumberTyping::KeySearchInterval;

namespace {

// The cases in the sheet's pop-up, its value fields untouched.
void TypeCases(const QWidget& sheet, QComboBox* popup, const std::vector<Case>& cases,
               bool menuChoiceKeepsFocus = true)
{
    NumberTyping::RunCases(popup, cases, [&sheet] { return SheetTestSupport::ValueFieldTexts(sheet); },
                           menuChoiceKeepsFocus);
}

class NumberPopups : public SheetTestSupport::ActiveSheetTest
{
};

} // namespace

TEST_F(NumberPopups, TheStepCountAndAStepsPaymentsTakeTheNumberTyped)
{
    CFStep& steps = window.lease().options.stepup;
    steps.steps = 2;
    SetStep(steps, 1, CFStep::kPercentage, 1, 5);
    SetStep(steps, 2, CFStep::kFixedAmount, 6, 300);
    Run<WSteps>([this](WSteps& s) { s.ShowMe(window, window.lease().options.stepup, 0); },
                [](WSteps& s) {
                    // "1" keeps 1 and "12" gives 12, never 10 or 11; no row
                    // begins with "0" or "13".
                    const std::vector<Case> payments = {
                        {"1", "1", "1", 0},   {"1", "12", "12", 0}, {"12", "1", "1", 0},
                        {"5", "7", "7", 0},   {"5", "0", "5", 1},   {"1", "13", "1", 1},
                        {"6", "10", "10", 0}, {"9", "11", "11", 0},
                    };
                    TypeCases(s, s.PopupNumberSteps(1), payments);
                    TypeCases(s, s.PopupNumberSteps(2), payments);
                    // The count's first row is "no", which its letter still
                    // picks; the count stays within the twelve rows. A count
                    // chosen in its open menu with Return sends the focus on
                    // to the first value, as a click there does.
                    TypeCases(s, s.PopupStepup(),
                              {{"2", "1", "1", 0},
                               {"1", "1", "1", 0},
                               {"2", "12", "12", 0},
                               {"2", "0", "2", 1},
                               {"12", "n", "no", 0}},
                              false);
                });
}

TEST_F(NumberPopups, TheAdvancePaymentsTakeTheNumberTyped)
{
    Run<WAdvance>([this](WAdvance& s) { s.ShowMe(window, window.lease().options.advance); },
                  [](WAdvance& s) {
                      TypeCases(s, s.PopupPaymentsAdvance(),
                               {{"none", "2", "2", 0},
                                {"1", "1", "1", 0},
                                {"3", "1", "1", 0},
                                {"1", "4", "1", 1},
                                {"2", "21", "2", 1}});
                  });
}

TEST_F(NumberPopups, TheYearLengthTakesTheNumberTyped)
{
    window.lease().value[LeaseSlot::kComputeMethod] = ComputeMethod::kActuarial;
    window.lease().value[LeaseSlot::kYearLength] = 365;
    Run<WLeaseOptions>([this](WLeaseOptions& s) { s.ShowMe(window); },
                       [](WLeaseOptions& s) {
                           ASSERT_TRUE(s.PopupYearLength()->isVisible());
                           // A number begun picks the first row it begins.
                           TypeCases(s, s.PopupYearLength(),
                                    {{"360", "3", "365", 0},
                                     {"365", "360", "360", 0},
                                     {"360", "364", "364", 0},
                                     {"365", "36", "365", 0},
                                     {"364", "5", "364", 1}});
                       });
}

// Past the key-search interval a digit begins a new number: "1" then "2"
// typed apart pick 1 and then 2, not 12.
TEST_F(NumberPopups, ADigitAfterTheIntervalBeginsANewNumber)
{
    CFStep& steps = window.lease().options.stepup;
    steps.steps = 1;
    SetStep(steps, 1, CFStep::kPercentage, 5, 5);
    Run<WSteps>([this](WSteps& s) { s.ShowMe(window, window.lease().options.stepup, 0); },
                [](WSteps& s) {
                    const KeySearchInterval apart(0);
                    CFPopupPeriods* payments = s.PopupNumberSteps(1);
                    payments->setFocus();
                    QTest::keyClick(payments, Qt::Key_1);
                    EXPECT_EQ(payments->currentText(), QStringLiteral("1"));
                    QTest::keyClick(payments, Qt::Key_2);
                    EXPECT_EQ(payments->currentText(), QStringLiteral("2"));
                    // The same digit again stays: no run through the rows
                    // that begin with it.
                    QTest::keyClick(payments, Qt::Key_1);
                    QTest::keyClick(payments, Qt::Key_1);
                    EXPECT_EQ(payments->currentText(), QStringLiteral("1"));
                    EXPECT_EQ(payments->ValueSet(), 1);
                });
}
