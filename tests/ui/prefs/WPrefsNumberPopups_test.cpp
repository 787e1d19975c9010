// Digits typed in the preferences' pop-ups of numbers pick the number typed:
// the two decimals pop-ups (with the user's "," as decimal separator) and
// the year length, in the closed pop-up and in its open menu; the focus
// stays and the other pop-ups keep their rows.
#include "PrefsWindowTestSupport.h"

#include "core/cashflow/MCalcsFinancial.h"
#include "core/cashflow/SettingsGlobals.h"
#include "support/NumberTyping.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/PagePanel.h"
#include "ui/prefs/PrefsWindowDesign.h"

#include <QComboBox>

using NumberTyping::Case;
using PrefsWindowSupport::PrefsWindowTest;

namespace {

// The rows the window's pop-ups show, to see that the keys changed none but
// the one typed in.
std::vector<QString> OtherRows(const WPrefs& window, const QComboBox* typedIn)
{
    std::vector<QString> rows;
    for (const QComboBox* popup : window.findChildren<QComboBox*>()) {
        if (popup != typedIn)
            rows.push_back(popup->currentText());
    }
    return rows;
}

void TypeCases(WPrefs* window, QComboBox* popup, const std::vector<Case>& cases)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_TRUE(popup->isVisible());
    NumberTyping::RunCases(popup, cases, [window, popup] { return OtherRows(*window, popup); });
}

} // namespace

TEST_F(PrefsWindowTest, TheDecimalsPopupsTakeTheNumberTyped)
{
    MGlobalsAndConstants::gComputeMethod = ComputeMethod::kActuarial;
    WPrefs* window = Open();
    // The rounding rows' own page, which the toolbar has no item for.
    window->PagePanelPrefs()->SetValue(PrefsWindowDesign::kRoundingPage);
    // "0" picks the first row that begins with it; "0,0" goes on to 0,01;
    // the same "0" again stays where it is.
    const std::vector<Case> cases = {
        {"1", "0", "0,1", 0},         {"0,1", "0", "0,1", 0},      {"1", "0,01", "0,01", 0},
        {"0,01", "1", "1", 0},        {"1", "0,0001", "0,0001", 0}, {"0,1", "00", "0,1", 1},
        {"0,001", "2", "0,001", 1},
    };
    TypeCases(window, window->PopupRoundAmounts(), cases);
    TypeCases(window, window->PopupRoundPercentages(), cases);
}

TEST_F(PrefsWindowTest, TheYearLengthTakesTheNumberTyped)
{
    MGlobalsAndConstants::gComputeMethod = ComputeMethod::kActuarial;
    MPreferences::gLastPrefsPane = PrefsWindowDesign::kGeneralPage;
    WPrefs* window = Open();
    TypeCases(window, window->PopupYearLength(),
              {{"360", "3", "365", 0}, {"365", "360", "360", 0}, {"360", "364", "364", 0},
               {"365", "9", "365", 1}});
}
