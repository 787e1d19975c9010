// When a schedule warning's alert is owed: once, for a warning that newly
// appears, whatever the calculations in between.
#include "lease/results/WarningAlertDue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kNegativeLast = 5;
constexpr std::int32_t kNegative = 8;
constexpr std::int32_t kBalanceLeft = 9;

// One calculation: the warning it shows, and the alert owed after it (the
// alert is taken at once unless the case keeps it waiting); or the results
// cleared with no calculation to follow.
struct Step
{
    std::optional<std::int32_t> warning;
    std::optional<std::int32_t> due;
    bool taken = true;
    bool cleared = false;
};

constexpr Step kClearedResults {{}, {}, true, true};

} // namespace

TEST(WarningAlertDue, AnAlertComesWhenItsWarningNewlyAppears)
{
    const struct
    {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"every recalculation of a lease that keeps its warning",
         {{kNegativeLast, kNegativeLast}, {kNegativeLast, {}}, {kNegativeLast, {}}}},
        {"the warning gone and back", {{kNegativeLast, kNegativeLast}, {{}, {}},
                                       {kNegativeLast, kNegativeLast}}},
        {"one warning giving way to another",
         {{kNegative, kNegative}, {kBalanceLeft, kBalanceLeft}, {kNegativeLast, kNegativeLast},
          {kNegativeLast, {}}}},
        {"no warning", {{{}, {}}, {{}, {}}}},
        // An alert not yet shown (the user was typing) stays owed while the
        // warning stays, is owed for the new warning once it changes, and
        // goes with its warning.
        {"owed while the warning stays",
         {{kNegativeLast, kNegativeLast, false}, {kNegativeLast, kNegativeLast, false},
          {kNegativeLast, kNegativeLast}, {kNegativeLast, {}}}},
        {"owed for the warning that replaced it",
         {{kNegativeLast, kNegativeLast, false}, {kNegative, kNegative}}},
        {"gone with its warning",
         {{kNegativeLast, kNegativeLast, false}, {{}, {}}, {{}, {}}}},
        // Results cleared because the lease can no longer be calculated
        // forget the warning: the same warning back is a new one.
        {"the same warning back after cleared results",
         {{kNegativeLast, kNegativeLast}, kClearedResults, {kNegativeLast, kNegativeLast},
          {kNegativeLast, {}}}},
        {"an owed alert gone with cleared results, owed again when it comes back",
         {{kNegativeLast, kNegativeLast, false}, kClearedResults,
          {kNegativeLast, kNegativeLast}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WarningAlertDue alerts;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            if (step.cleared)
                alerts.Cleared();
            else
                alerts.Calculated(step.warning);
            EXPECT_EQ(alerts.Due(), step.due) << "calculation " << i;
            if (step.taken)
                alerts.Shown();
        }
    }
}
