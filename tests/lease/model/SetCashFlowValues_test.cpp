// The lease's settings copied into its cash flow, with the TValue modes
// mapped onto the engine's compute methods.
#include "support/LeaseTestSupport.h"

#include <gtest/gtest.h>

// Each test here builds a fresh LeaseModel, writes settings into its lease record, calls
// SetCashFlowValues (or SetTheme in the last one) and reads the result back from model.cf. No
// lease is calculated, so the checks cover the hand-over of settings alone. Compute method, US
// rule and compounding are tested as one table because the engine's value for one can depend on
// the others.
TEST(SetCashFlowValues, MapsComputeMethodUSRuleAndCompounding)
{
    struct Case
    {
        int method;
        int cpy;
        bool checkBox;
        int engineMethod;
        bool usRule;
        int engineCpy;
    };
    // The check box reaches the engine for the simple and Canadian methods, while compound and
    // actuarial give false even when it is ticked. The TValue modes ignore it: normal gives false
    // with the box ticked, US rule gives true with it clear. Under TValue, exact days becomes
    // simple interest with 365 periods, whereas the plain actuarial method keeps kExactDays as it
    // is.
    const Case cases[] = {
        {ComputeMethod::kCompound, 12, true, ComputeMethod::kCompound, false, 12},
        {ComputeMethod::kActuarial, 12, true, ComputeMethod::kActuarial, false, 12},
        {ComputeMethod::kActuarial, Compounding::kExactDays, false, ComputeMethod::kActuarial,
         false, Compounding::kExactDays},
        {ComputeMethod::kSimple, 12, true, ComputeMethod::kSimple, true, 12},
        {ComputeMethod::kSimple, 12, false, ComputeMethod::kSimple, false, 12},
        {ComputeMethod::kCanadian, 2, true, ComputeMethod::kCanadian, true, 2},
        {ComputeMethod::kTValueNormal, 12, true, ComputeMethod::kActuarial, false, 12},
        {ComputeMethod::kTValueNormal, Compounding::kExactDays, false, ComputeMethod::kSimple,
         false, 365},
        {ComputeMethod::kTValueUSRule, Compounding::kExactDays, false, ComputeMethod::kSimple, true,
         365},
        {ComputeMethod::kTValueUSRule, 52, false, ComputeMethod::kSimple, true, 52},
    };
    for (const Case& c : cases) {
        LeaseModel model;
        FillRegularLease(model.lease);
        model.lease.value[LeaseSlot::kComputeMethod] = c.method;
        model.lease.value[LeaseSlot::kCompounding] = c.cpy;
        // The check box state is held in the slot's valid flag, not in its value.
        model.lease.valid[LeaseSlot::kUSRule] = c.checkBox;
        model.SetCashFlowValues();
        EXPECT_EQ(model.cf.computeMethod(), c.engineMethod) << c.method << "/" << c.cpy;
        EXPECT_EQ(model.cf.USRule(), c.usRule) << c.method << "/" << c.cpy;
        EXPECT_EQ(model.cf.cpy(), c.engineCpy) << c.method << "/" << c.cpy;
        // The lease keeps its own choices.
        EXPECT_EQ(model.lease.value[LeaseSlot::kCompounding], c.cpy);
        EXPECT_EQ(model.lease.value[LeaseSlot::kComputeMethod], c.method);
    }
}

TEST(SetCashFlowValues, CopiesTheOtherSettings)
{
    LeaseModel model;
    FillRegularLease(model.lease);
    // More digits than the precision of 4 set next, to show that the rate is passed on unrounded.
    model.lease.value[LeaseSlot::kRate] = 7.123456789;
    model.lease.precision[LeaseSlot::kRate] = 4;
    model.lease.value[LeaseSlot::kDaycount] = MDaycount::kDaycountActAct;
    model.lease.value[LeaseSlot::kYearLength] = 360;
    model.lease.value[LeaseSlot::kRoundingMethod] = MNumberFormatting::kRoundDown;
    // The two decimal settings differ, so a mix-up between amounts and percentages would fail
    // below.
    model.lease.value[LeaseSlot::kAmountDecimals] = 3;
    model.lease.value[LeaseSlot::kPercentageDecimals] = 4;
    model.lease.value[LeaseSlot::kAdjustDates] = 1;
    model.SetCashFlowValues();
    EXPECT_EQ(model.cf.rate(), 7.123456789);
    EXPECT_EQ(model.cf.ratePrecision(), 4);
    EXPECT_EQ(model.cf.daycount(), MDaycount::kDaycountActAct);
    EXPECT_EQ(model.cf.yearLength(), 360);
    EXPECT_EQ(model.cf.roundingType(), MNumberFormatting::kRoundDown);
    EXPECT_EQ(model.cf.roundingAmt(), 3);
    EXPECT_EQ(model.cf.roundingPct(), 4);
    EXPECT_EQ(model.cf.adjustDates(), 1);
}

TEST(SetCashFlowValues, HoldsTheDecimalsWithinZeroToNine)
{
    struct Case
    {
        double decimals;
        int held;
    };
    // Fractions are cut off, not rounded: 4.7 gives 4. 1e12 does not fit a 32-bit integer, so the
    // limit has to apply before the conversion to one.
    const Case cases[] = {{-2, 0}, {0, 0}, {9, 9}, {10, 9}, {1e12, 9}, {4.7, 4}};
    for (const Case& c : cases) {
        LeaseModel model;
        FillRegularLease(model.lease);
        model.lease.value[LeaseSlot::kAmountDecimals] = c.decimals;
        model.lease.value[LeaseSlot::kPercentageDecimals] = c.decimals;
        model.SetCashFlowValues();
        EXPECT_EQ(model.cf.roundingAmt(), c.held) << c.decimals;
        EXPECT_EQ(model.cf.roundingPct(), c.held) << c.decimals;
    }
}

TEST(SetCashFlowValues, SetThemeChangesOnlyTheTheme)
{
    LeaseModel model;
    // Called without SetCashFlowValues: the theme goes to the cash flow directly, and the
    // description still reads "Lease" afterwards.
    model.SetTheme(1);
    EXPECT_EQ(model.cf.theme(), 1);
    EXPECT_EQ(model.cf.themeDescriprion(), "Lease");
}
