// Every option sheet tells its window of an OK, whether or not anything
// changed, and of nothing else: the window then says again why a lease
// stays uncalculated.
#include "SheetTestSupport.h"

#include "support/LeaseTestSupport.h"
#include "ui/sheets/WAdvance.h"
#include "ui/sheets/WLeaseOptions.h"
#include "ui/sheets/WResidual.h"
#include "ui/sheets/WSeasonal.h"
#include "ui/sheets/WSteps.h"

#include <QPushButton>

using SheetTestSupport::FakeWindow;
using SheetTestSupport::ShowWithScript;

namespace {

// How many OKs the window heard of after the sheet was answered with the
// button `choose` picks.
template <class Sheet>
int SavesAfter(const std::function<QPushButton*(Sheet&)>& choose,
               const std::function<void(Sheet&, FakeWindow&)>& show)
{
    FakeWindow window;
    // The lease is filled before the sheet opens, because `show` hands the sheet this window and,
    // for most sheets, a part of its lease options.
    FillRegularLease(window.lease());
    // `show` runs first although it is passed last; the click comes later from the event loop.
    // ShowWithScript then waits for the sheet to delete itself, so the count below is read after
    // the closing. Its answer is not used here.
    ShowWithScript<Sheet>(
        new Sheet, [&choose](Sheet& s) { choose(s)->click(); },
        [&show, &window](Sheet& s) { show(s, window); });
    return window.saves;
}

// Runs the sheet twice, each time with a new sheet and a new window, so the counts do not add up
// across the two answers. A sheet that reported every closing would pass the first check and fail
// the second with 1 instead of 0.
template <class Sheet>
void ExpectOneSaveOnOKOnly(const std::function<QPushButton*(Sheet&)>& ok,
                           const std::function<QPushButton*(Sheet&)>& cancel,
                           const std::function<void(Sheet&, FakeWindow&)>& show)
{
    EXPECT_EQ(SavesAfter<Sheet>(ok, show), 1) << "OK, untouched";
    EXPECT_EQ(SavesAfter<Sheet>(cancel, show), 0) << "Cancel";
}

} // namespace

TEST(SheetSaved, EverySheetTellsItsWindowOfAnOKOnce)
{
    NumberSeparatorsGuard separators {".", ","};
    {
        SCOPED_TRACE("compute options");
        const auto reader = WLeaseOptions::SetOptionKeyReader([] { return false; });
        ExpectOneSaveOnOKOnly<WLeaseOptions>(
            [](WLeaseOptions& s) { return s.buttonSave(); },
            [](WLeaseOptions& s) { return s.buttonCancel(); },
            [](WLeaseOptions& s, FakeWindow& w) { s.ShowMe(w); });
        WLeaseOptions::SetOptionKeyReader(reader);
    }
    {
        SCOPED_TRACE("advance");
        ExpectOneSaveOnOKOnly<WAdvance>(
            [](WAdvance& s) { return s.ButtonSave(); }, [](WAdvance& s) { return s.ButtonCancel(); },
            [](WAdvance& s, FakeWindow& w) { s.ShowMe(w, w.lease().options.advance); });
    }
    {
        SCOPED_TRACE("steps");
        // The last argument goes with the option passed: 1 with stepdown here, 0 where a test
        // passes stepup.
        ExpectOneSaveOnOKOnly<WSteps>(
            [](WSteps& s) { return s.ButtonSave(); }, [](WSteps& s) { return s.ButtonCancel(); },
            [](WSteps& s, FakeWindow& w) { s.ShowMe(w, w.lease().options.stepdown, 1); });
    }
    {
        SCOPED_TRACE("seasonal");
        ExpectOneSaveOnOKOnly<WSeasonal>(
            [](WSeasonal& s) { return s.ButtonSave(); },
            [](WSeasonal& s) { return s.ButtonCancel(); },
            [](WSeasonal& s, FakeWindow& w) { s.ShowMe(w, w.lease().options.seasonal); });
    }
    {
        SCOPED_TRACE("residual");
        ExpectOneSaveOnOKOnly<WResidual>(
            [](WResidual& s) { return s.ButtonSave(); },
            [](WResidual& s) { return s.ButtonCancel(); },
            [](WResidual& s, FakeWindow& w) { s.ShowMe(w, w.lease().options.residual); });
    }
}
