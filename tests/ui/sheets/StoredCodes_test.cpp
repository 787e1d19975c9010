// Every coded setting of every option sheet, opened on a lease that holds a
// code no row of its pop-up carries: OK with nothing touched leaves the code
// in the record (and the compute options ask for no recalculation), and a
// row the user picks replaces it.
#include "SheetTestSupport.h"

#include "support/LeaseTestSupport.h"
#include "texts/CodedLists.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/sheets/WAdvance.h"
#include "ui/sheets/WLeaseOptions.h"
#include "ui/sheets/WResidual.h"
#include "ui/sheets/WSeasonal.h"
#include "ui/sheets/WSteps.h"

#include <QPushButton>

#include <algorithm>
#include <climits>
#include <string>

using SheetTestSupport::ChooseByKeys;
using SheetTestSupport::FakeWindow;
using SheetTestSupport::SetStep;
using SheetTestSupport::ShowWithScript;

namespace {

// Runs on the setting's pop-up while the sheet is up, before OK.
using Act = std::function<void(CFPopupPeriods*)>;
// Shows a new sheet on the window, runs the act on the setting's pop-up and
// presses OK.
using Show = std::function<void(FakeWindow&, const Act&)>;

// The three callables are all a sheet type needs to join the tests: showMe opens it, popup finds
// the control under test and ok its save button. Callers name Sheet explicitly, because it cannot
// be deduced from lambdas passed as std::function.
template <class Sheet>
Show ShowSheet(std::function<void(Sheet&, FakeWindow&)> showMe,
               std::function<CFPopupPeriods*(Sheet&)> popup,
               std::function<QPushButton*(Sheet&)> ok)
{
    // The parameters are captured by value because they end with this call, while the closure
    // lives on in the settings table. Each run creates a sheet of its own, so one Show can be run
    // again and again.
    return [=](FakeWindow& window, const Act& act) {
        const bool gone = ShowWithScript<Sheet>(
            new Sheet,
            [&](Sheet& s) {
                // The act comes before the check of OK, so a row it picks must also leave the
                // sheet in a state that can be saved.
                act(popup(s));
                // A failure here leaves only this script, without the click. The caller goes on
                // and compares the record as it then stands.
                ASSERT_TRUE(ok(s)->isEnabled());
                ok(s)->click();
            },
            [&](Sheet& s) { showMe(s, window); });
        EXPECT_TRUE(gone);
    };
}

// One helper serves the five compute settings, since they differ only in the getter of their
// pop-up. This sheet is given the window alone, where the option sheets also get their part of the
// lease.
Show ComputeOptions(CFPopupPeriods* (WLeaseOptions::*popup)() const)
{
    return ShowSheet<WLeaseOptions>([](WLeaseOptions& s, FakeWindow& w) { s.ShowMe(w); },
                                    [popup](WLeaseOptions& s) { return (s.*popup)(); },
                                    [](WLeaseOptions& s) { return s.buttonSave(); });
}

Show Advance()
{
    return ShowSheet<WAdvance>(
        [](WAdvance& s, FakeWindow& w) { s.ShowMe(w, w.lease().options.advance); },
        [](WAdvance& s) { return s.PopupPaymentsAdvance(); },
        [](WAdvance& s) { return s.ButtonSave(); });
}

// A std::function rather than a member pointer, because the pop-ups of a step row need the row's
// number while the one for the step count takes none.
Show Steps(std::function<CFPopupPeriods*(WSteps&)> popup)
{
    return ShowSheet<WSteps>(
        [](WSteps& s, FakeWindow& w) { s.ShowMe(w, w.lease().options.stepup, 0); },
        std::move(popup), [](WSteps& s) { return s.ButtonSave(); });
}

// The pop-ups count from 0 and the record's months from 1, so pop-up 0 belongs to monthtype[1],
// which the setting stores and reads.
Show Seasonal()
{
    return ShowSheet<WSeasonal>(
        [](WSeasonal& s, FakeWindow& w) { s.ShowMe(w, w.lease().options.seasonal); },
        [](WSeasonal& s) { return s.PopupSeasonalType(0); },
        [](WSeasonal& s) { return s.ButtonSave(); });
}

Show Residual(CFPopupPeriods* (WResidual::*popup)() const)
{
    return ShowSheet<WResidual>(
        [](WResidual& s, FakeWindow& w) { s.ShowMe(w, w.lease().options.residual); },
        [popup](WResidual& s) { return (s.*popup)(); },
        [](WResidual& s) { return s.ButtonSave(); });
}

struct CodedSetting
{
    // Also becomes the name of the test through SettingName, so it must be unique and hold only
    // letters, digits and spaces.
    const char* name;
    // Codes no row of the pop-up carries.
    std::vector<std::int32_t> codes;
    // Puts the code into a regular lease, with whatever else the sheet needs.
    std::function<void(CFLeaseRecord&, std::int32_t)> store;
    // One signature for the lease's value slots and the integer codes of the options. A double
    // holds every 32-bit integer exactly, so INT_MIN and INT_MAX compare without loss.
    std::function<double(const CFLeaseRecord&)> read;
    Show show;
    // A row the user picks, and the code the record then takes.
    int row;
    // Not the same number as the row: row 2 of the step payments stores 3, and row 1 of the year
    // length stores 364.
    std::int32_t rowCode;
};

// A residual of a valid fixed amount of 1,000.
CFResidual& FixedResidual(CFLeaseRecord& lease)
{
    // Everything but the code under test is made complete here. The callers overwrite type or
    // occurs through the returned reference, so their code must be written after this call.
    CFResidual& residual = lease.options.residual;
    residual.payments = 1;
    residual.type = CFResidual::kFixedAmount;
    residual.amt = 1000;
    residual.amtvalid = true;
    residual.amtprecision = 2;
    return residual;
}

double Slot(const CFLeaseRecord& lease, std::size_t slot)
{
    return lease.value[slot];
}

// Fixes the compute method along with the slot, so the sheet opens under a known method whatever
// the regular lease holds. Only the year length asks for one other than 0.
std::function<void(CFLeaseRecord&, std::int32_t)> StoreSlot(std::size_t slot,
                                                            double method = 0)
{
    return [slot, method](CFLeaseRecord& lease, std::int32_t code) {
        lease.value[LeaseSlot::kComputeMethod] = method;
        lease.value[slot] = code;
    };
}

// The 32-bit ends, -1, one past the list, 99 where no row has it, and a code
// the calculation knows that the list leaves out.
std::vector<CodedSetting> Settings()
{
    using namespace LeaseSlot;
    const auto slot = [](std::size_t s) {
        return [s](const CFLeaseRecord& lease) { return Slot(lease, s); };
    };
    // Building the table creates no widget, as each Show makes its sheet only when it runs. That
    // matters because googletest needs the table's size while it registers the tests, before any
    // of them runs.
    return {
        {"compute method", {-1, 6, 99, INT_MIN, INT_MAX, ComputeMethod::kCanadian},
         [](CFLeaseRecord& lease, std::int32_t code) { lease.value[kComputeMethod] = code; },
         slot(kComputeMethod), ComputeOptions(&WLeaseOptions::PopupComputeMethod), 1,
         ComputeMethod::kActuarial},
        {"day count", {-1, 6, 99, INT_MIN, INT_MAX, 23}, StoreSlot(kDaycount), slot(kDaycount),
         ComputeOptions(&WLeaseOptions::PopupDayCount), 1, 4},
        {"year length", {-1, 366, 99, INT_MIN, INT_MAX, 0},
         StoreSlot(kYearLength, ComputeMethod::kActuarial), slot(kYearLength),
         ComputeOptions(&WLeaseOptions::PopupYearLength), 1, 364},
        {"date adjustment", {-1, 2, 99, INT_MIN, INT_MAX, 5}, StoreSlot(kAdjustDates),
         slot(kAdjustDates), ComputeOptions(&WLeaseOptions::PopupAdjustDates), 1, 1},
        {"rounding", {-1, 4, 99, INT_MIN, INT_MAX}, StoreSlot(kRoundingMethod),
         slot(kRoundingMethod), ComputeOptions(&WLeaseOptions::PopupRoundingMethod), 1, 2},
        {"advance payments", {-1, 4, 100, INT_MIN, INT_MAX},
         [](CFLeaseRecord& lease, std::int32_t code) { lease.options.advance.paymenttype = code; },
         [](const CFLeaseRecord& lease) { return lease.options.advance.paymenttype; }, Advance(),
         2, 2},
        {"step count", {-1, 13, 99, INT_MIN, INT_MAX},
         [](CFLeaseRecord& lease, std::int32_t code) {
             // Every row gets a valid percentage, not just the first, so the two steps that
             // picking row 2 brings into use already hold numbers.
             for (std::int32_t i = 1; i <= CFStep::kMaxSteps; ++i)
                 SetStep(lease.options.stepup, i, CFStep::kPercentage, 1, 5);
             lease.options.stepup.steps = code;
         },
         [](const CFLeaseRecord& lease) { return lease.options.stepup.steps; },
         Steps([](WSteps& s) { return s.PopupStepup(); }), 2, 2},
        {"step payments", {-1, 13, 99, INT_MIN, INT_MAX, 0},
         [](CFLeaseRecord& lease, std::int32_t code) {
             // One step is in use, so row 1 counts. Zero is among the codes here but not for the
             // step count, where 0 is the row "no".
             lease.options.stepup.steps = 1;
             SetStep(lease.options.stepup, 1, CFStep::kPercentage, code, 5);
         },
         [](const CFLeaseRecord& lease) { return lease.options.stepup.substeps[1]; },
         Steps([](WSteps& s) { return s.PopupNumberSteps(1); }), 2, 3},
        {"step type", {-1, 3, 99, INT_MIN, INT_MAX},
         [](CFLeaseRecord& lease, std::int32_t code) {
             CFStep& steps = lease.options.stepup;
             steps.steps = 1;
             // The row is set once for each kind, so it has a number both for the percentage that
             // stands in and for the fixed amount picked later.
             SetStep(steps, 1, CFStep::kPercentage, 2, 5);
             SetStep(steps, 1, CFStep::kFixedAmount, 2, 100);
             // Written last, because SetStep is given a type of its own.
             steps.type[1] = code;
         },
         [](const CFLeaseRecord& lease) { return lease.options.stepup.type[1]; },
         Steps([](WSteps& s) { return s.PopupStepType(1); }), 1, CFStep::kFixedAmount},
        {"seasonal type", {-1, 3, 99, INT_MIN, INT_MAX},
         [](CFLeaseRecord& lease, std::int32_t code) {
             // The month is ticked and holds a valid number of each kind, so neither the type
             // standing in nor the one picked meets an empty entry.
             CFSeasonal& months = lease.options.seasonal;
             months.month[1] = true;
             months.monthpct[1] = 10;
             months.monthpctvalid[1] = true;
             months.monthamt[1] = 100;
             months.monthamtvalid[1] = true;
             months.monthamtprecision[1] = 2;
             months.monthtype[1] = code;
         },
         [](const CFLeaseRecord& lease) { return lease.options.seasonal.monthtype[1]; },
         Seasonal(), 1, CFStep::kFixedAmount},
        {"residual kind", {-1, 2, 99, INT_MIN, INT_MAX},
         [](CFLeaseRecord& lease, std::int32_t code) { FixedResidual(lease).type = code; },
         [](const CFLeaseRecord& lease) { return lease.options.residual.type; },
         Residual(&WResidual::PopupResidual), 2, CFResidual::kFixedAmount},
        {"residual timing", {-1, 3, 7, 99, INT_MIN, INT_MAX},
         [](CFLeaseRecord& lease, std::int32_t code) { FixedResidual(lease).occurs = code; },
         [](const CFLeaseRecord& lease) { return lease.options.residual.occurs; },
         Residual(&WResidual::PopupResidualOccurs), 2, 2},
    };
}

// Each setting is a test of its own, so that none takes long.
class SheetStoredCodesOfOneSetting : public ::testing::TestWithParam<std::size_t>
{
};

// googletest allows only letters, digits and underscores in these names, so "day count" becomes
// "day_count".
std::string SettingName(const ::testing::TestParamInfo<std::size_t>& info)
{
    std::string name = Settings()[info.param].name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

} // namespace

// Each code goes through two showings on one window. The second opens on the record the first one
// saved, so the picked row replaces a code that has already survived an OK.
TEST_P(SheetStoredCodesOfOneSetting, OKLeavesACodeNoRowCarriesAndAPickedRowReplacesIt)
{
    NumberSeparatorsGuard separators {".", ","};
    // A copy, since the vector Settings returns is gone after this statement. The second act below
    // refers to it.
    const CodedSetting setting = Settings()[GetParam()];
    for (const std::int32_t code : setting.codes) {
        SCOPED_TRACE(testing::Message() << setting.name << " " << code);
        // A new window for each code keeps the count of recalculations and the row picked for the
        // previous code out of this round.
        FakeWindow window;
        // The lease is filled before the code is stored, as filling it afterwards could overwrite
        // the code.
        FillRegularLease(window.lease());
        setting.store(window.lease(), code);
        const CFLeaseRecord before = window.lease();

        setting.show(window, [code](CFPopupPeriods* popup) {
            // The default row shows, never a separator, standing in; a
            // code the calculation knows shows by its own name.
            EXPECT_FALSE(popup->currentText().isEmpty());
            const auto name = CodedLists::OwnNameOfUnlistedCode(popup->Type(), code);
            EXPECT_EQ(popup->ShowsStandIn(), !name);
            if (name) {
                EXPECT_EQ(popup->currentText().toStdString(), *name);
            }
        });
        EXPECT_EQ(setting.read(window.lease()), code);
        // Compares all value slots, so a sheet that keeps its own code but alters another slot
        // fails too.
        EXPECT_EQ(window.lease().value, before.value);
        // The compute options ask for a recalculation only after a change.
        EXPECT_EQ(window.recalculations, window.updatedOptions.empty() ? 0 : 1);

        setting.show(window, [&setting](CFPopupPeriods* popup) {
            ChooseByKeys(popup, setting.row);
        });
        // Reads the code, not the row: for the rounding, picking row 1 must leave 2 in the record.
        EXPECT_EQ(setting.read(window.lease()), setting.rowCode);
    }
}

// The range follows the table, so a setting added there becomes a test without a change here.
INSTANTIATE_TEST_SUITE_P(EverySetting, SheetStoredCodesOfOneSetting,
                         ::testing::Range<std::size_t>(0, Settings().size()), SettingName);

TEST(SheetStoredCodes, AResidualWhoseTypeIsTheCodeOfNoneStaysPresent)
{
    NumberSeparatorsGuard separators {".", ","};
    FakeWindow window;
    FillRegularLease(window.lease());
    CFResidual& residual = window.lease().options.residual;
    residual.payments = 3;
    residual.type = 99;
    Residual(&WResidual::PopupResidual)(window, [](CFPopupPeriods* popup) {
        EXPECT_EQ(popup->currentText(), QStringLiteral("none"));
    });
    EXPECT_EQ(window.lease().options.residual.payments, 3);
    EXPECT_EQ(window.lease().options.residual.type, 99);
}
