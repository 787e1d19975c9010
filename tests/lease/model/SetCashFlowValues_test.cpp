// The lease's settings copied into its cash flow, with the TValue modes
// mapped onto the engine's compute methods.
#include "support/LeaseTestSupport.h"

#include <gtest/gtest.h>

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
    const Case cases[] = {
        {0, 12, true, 0, false, 12}, {1, 12, true, 1, false, 12},    {1, 366, false, 1, false, 366},
        {2, 12, true, 2, true, 12},  {2, 12, false, 2, false, 12},   {3, 2, true, 3, true, 2},
        {4, 12, true, 1, false, 12}, {4, 366, false, 2, false, 365}, {5, 366, false, 2, true, 365},
        {5, 52, false, 2, true, 52},
    };
    for (const Case& c : cases) {
        LeaseModel model;
        FillRegularLease(model.lease);
        model.lease.value[LeaseSlot::kComputeMethod] = c.method;
        model.lease.value[LeaseSlot::kCompounding] = c.cpy;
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
    model.lease.value[LeaseSlot::kRate] = 7.123456789;
    model.lease.precision[LeaseSlot::kRate] = 4;
    model.lease.value[LeaseSlot::kDaycount] = 2;
    model.lease.value[LeaseSlot::kYearLength] = 360;
    model.lease.value[LeaseSlot::kRoundingMethod] = 3;
    model.lease.value[LeaseSlot::kAmountDecimals] = 3;
    model.lease.value[LeaseSlot::kPercentageDecimals] = 4;
    model.lease.value[LeaseSlot::kAdjustDates] = 1;
    model.SetCashFlowValues();
    EXPECT_EQ(model.cf.rate(), 7.123456789);
    EXPECT_EQ(model.cf.ratePrecision(), 4);
    EXPECT_EQ(model.cf.daycount(), 2);
    EXPECT_EQ(model.cf.yearLength(), 360);
    EXPECT_EQ(model.cf.roundingType(), 3);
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
    model.SetTheme(1);
    EXPECT_EQ(model.cf.theme(), 1);
    EXPECT_EQ(model.cf.themeDescriprion(), "Lease");
}
