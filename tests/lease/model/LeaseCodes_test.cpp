// The codes of a lease's coded settings the calculation knows: a lease that
// holds another one is not calculated, keeps the code as read, and names the
// setting; a setting its compute method does not read is not judged.
#include "support/LeaseTestSupport.h"

#include "core/dates/ActuarialDaycount.h"
#include "lease/model/LeaseCodes.h"
#include "texts/CodedLists.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <set>

namespace {

using LeaseCodes::Setting;

constexpr double kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr double kInt32Max = std::numeric_limits<std::int32_t>::max();

class LeaseCodesTest : public testing::Test
{
protected:
    LeaseCodesTest() { FillRegularLease(model.lease); }

    void Set(std::size_t slot, double value) { model.lease.value[slot] = value; }
    void UseFixedResidual(std::int32_t occurs)
    {
        CFResidual& residual = model.lease.options.residual;
        residual.payments = 1;
        residual.type = CFResidual::kFixedAmount;
        residual.amt = 1000;
        residual.amtvalid = true;
        residual.occurs = occurs;
    }

    SettingsGuard globals;
    LeaseModel model;
};

struct Case
{
    const char* name;
    std::size_t slot;
    double method; // the compute method the code is judged under
    double code;
    std::optional<Setting> unknown;
};

} // namespace

TEST_F(LeaseCodesTest, EachCodedSettingIsJudgedWhereTheCalculationReadsIt)
{
    const Case cases[] = {
        {"method -1", LeaseSlot::kComputeMethod, -1, -1, Setting::ComputeMethod},
        {"method 6", LeaseSlot::kComputeMethod, 6, 6, Setting::ComputeMethod},
        {"method 99", LeaseSlot::kComputeMethod, 99, 99, Setting::ComputeMethod},
        {"method min", LeaseSlot::kComputeMethod, kInt32Min, kInt32Min, Setting::ComputeMethod},
        {"method max", LeaseSlot::kComputeMethod, kInt32Max, kInt32Max, Setting::ComputeMethod},
        {"method 3", LeaseSlot::kComputeMethod, 3, 3, std::nullopt},
        {"method 5", LeaseSlot::kComputeMethod, 5, 5, std::nullopt},
        {"day count -1", LeaseSlot::kDaycount, 0, -1, Setting::DayCount},
        {"day count 13", LeaseSlot::kDaycount, 0, 13, Setting::DayCount},
        {"day count 24", LeaseSlot::kDaycount, 0, 24, Setting::DayCount},
        {"day count 50", LeaseSlot::kDaycount, 0, 50, Setting::DayCount},
        {"day count max", LeaseSlot::kDaycount, 0, kInt32Max, Setting::DayCount},
        {"day count 23", LeaseSlot::kDaycount, 0, 23, std::nullopt},
        {"day count 12", LeaseSlot::kDaycount, 0, 12, std::nullopt},
        {"day count 99, actuarial", LeaseSlot::kDaycount, 1, 99, std::nullopt},
        {"year length 0", LeaseSlot::kYearLength, 2, 0, Setting::YearLength},
        {"year length 366", LeaseSlot::kYearLength, 1, 366, Setting::YearLength},
        {"year length min", LeaseSlot::kYearLength, 4, kInt32Min, Setting::YearLength},
        {"year length 364", LeaseSlot::kYearLength, 2, 364, std::nullopt},
        {"year length 0, compound", LeaseSlot::kYearLength, 0, 0, std::nullopt},
        {"compounding -1", LeaseSlot::kCompounding, 0, -1, Setting::Compounding},
        {"compounding 7", LeaseSlot::kCompounding, 4, 7, Setting::Compounding},
        {"compounding 0, actuarial", LeaseSlot::kCompounding, 1, 0, Setting::Compounding},
        {"compounding 999, simple", LeaseSlot::kCompounding, 2, 999, Setting::Compounding},
        {"compounding 366, compound", LeaseSlot::kCompounding, 0, 366, Setting::Compounding},
        {"compounding max", LeaseSlot::kCompounding, 5, kInt32Max, Setting::Compounding},
        {"compounding 0, compound", LeaseSlot::kCompounding, 0, 0, std::nullopt},
        {"compounding 366, US rule", LeaseSlot::kCompounding, 5, 366, std::nullopt},
        {"compounding 999, Canadian", LeaseSlot::kCompounding, 3, 999, std::nullopt},
        {"compounding 0, Canadian", LeaseSlot::kCompounding, 3, 0, Setting::Compounding},
        {"payments 0", LeaseSlot::kPaymentsPerYear, 0, 0, Setting::PaymentsPerYear},
        {"payments -1", LeaseSlot::kPaymentsPerYear, 1, -1, Setting::PaymentsPerYear},
        {"payments 365", LeaseSlot::kPaymentsPerYear, 0, 365, Setting::PaymentsPerYear},
        {"payments min", LeaseSlot::kPaymentsPerYear, 0, kInt32Min, Setting::PaymentsPerYear},
        {"payments 52", LeaseSlot::kPaymentsPerYear, 0, 52, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillRegularLease(model.lease);
        Set(LeaseSlot::kComputeMethod, c.method);
        Set(c.slot, c.code);
        EXPECT_EQ(LeaseCodes::UnknownSetting(model.lease), c.unknown);
    }
}

// Method 3 is offered by no compute-method row; its compounding pop-up shows
// a list of its own, whose rows are exactly the codes it is calculated with.
TEST_F(LeaseCodesTest, UnderMethod3TheCompoundingListsRowsAreTheCodesCalculated)
{
    const std::optional<std::int32_t> type =
        CodedLists::CompoundingListForComputeMethod(ComputeMethod::kCanadian);
    ASSERT_TRUE(type.has_value());
    const CodedLists::List* list = CodedLists::Find(*type);
    ASSERT_NE(list, nullptr);
    std::set<std::int32_t> rows;
    for (const CodedLists::Row& row : list->rows)
        if (!row.separator)
            rows.insert(row.code);
    for (const std::int32_t code : {1, 2, 4, 6, 12, 24, 26, 52, 365, 999, 0, 360, 364, 366, -1, 7,
                                    std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(code);
        const bool shown = rows.count(code) == 1;
        FillRegularLease(model.lease);
        Set(LeaseSlot::kComputeMethod, ComputeMethod::kCanadian);
        Set(LeaseSlot::kCompounding, code);
        EXPECT_EQ(LeaseCodes::IsKnownCompounding(ComputeMethod::kCanadian, code), shown);
        EXPECT_EQ(ActuarialDaycount::IsKnownCompounding(code), shown);
        model.CalculateLease();
        EXPECT_EQ(model.paymentResult() == LeaseModel::PaymentResult::Solved, shown);
    }
}

TEST_F(LeaseCodesTest, TheResidualTimingCountsOnlyForAResidualThatIsPaid)
{
    const std::pair<std::int32_t, std::optional<Setting>> cases[] = {
        {-1, Setting::ResidualTiming},
        {3, Setting::ResidualTiming},
        {7, Setting::ResidualTiming},
        {std::numeric_limits<std::int32_t>::max(), Setting::ResidualTiming},
        {0, std::nullopt},
        {2, std::nullopt}};
    for (const auto& [occurs, unknown] : cases) {
        SCOPED_TRACE(occurs);
        FillRegularLease(model.lease);
        model.lease.options.residual = {};
        model.lease.options.residual.occurs = occurs;
        EXPECT_EQ(LeaseCodes::UnknownSetting(model.lease), std::nullopt); // no residual
        UseFixedResidual(occurs);
        EXPECT_EQ(LeaseCodes::UnknownSetting(model.lease), unknown);
        // A residual of no amount adds no event: its timing is not read.
        model.lease.options.residual.type = 99;
        EXPECT_EQ(LeaseCodes::UnknownSetting(model.lease), std::nullopt);
    }
}

TEST_F(LeaseCodesTest, ALeaseWithAnUnknownCodeIsNotCalculatedAndKeepsTheCode)
{
    // Each of these once gave a payment as if valid: 275.81 with a total
    // interest of -0.01 for the day count, no interest at all for the
    // compute method.
    const std::pair<std::size_t, double> cases[] = {
        {LeaseSlot::kDaycount, 99},      {LeaseSlot::kComputeMethod, 99},
        {LeaseSlot::kCompounding, -1},   {LeaseSlot::kPaymentsPerYear, 0},
        {LeaseSlot::kComputeMethod, -1}, {LeaseSlot::kDaycount, kInt32Max}};
    for (const auto& [slot, code] : cases) {
        SCOPED_TRACE(slot);
        FillRegularLease(model.lease);
        model.CalculateLease();
        ASSERT_EQ(model.paymentResult(), LeaseModel::PaymentResult::Solved);
        Set(slot, code);
        model.CalculateLease();
        EXPECT_EQ(model.paymentResult(), LeaseModel::PaymentResult::NotCalculated);
        EXPECT_FALSE(model.PaymentValid());
        EXPECT_FALSE(model.AprValid());
        EXPECT_EQ(model.lease.value[slot], code);
        // Nor does solving the events that stand give a figure.
        model.EventsChanged();
        EXPECT_EQ(model.paymentResult(), LeaseModel::PaymentResult::NotCalculated);
    }
}

TEST_F(LeaseCodesTest, AResidualWithAnUnknownTimingIsNotCalculated)
{
    UseFixedResidual(7);
    model.CalculateLease();
    EXPECT_EQ(model.paymentResult(), LeaseModel::PaymentResult::NotCalculated);
    model.lease.options.residual.occurs = CFResidual::kOnNormalEndDate;
    model.CalculateLease();
    EXPECT_EQ(model.paymentResult(), LeaseModel::PaymentResult::Solved);
}

TEST_F(LeaseCodesTest, EachUnknownSettingIsNamed)
{
    const std::tuple<Setting, std::int32_t, std::string> cases[] = {
        {Setting::ComputeMethod, 99, "Unrecognised compute method!!"},
        {Setting::DayCount, 0,
         "Unknown daycount method, the lease is not calculated until one is chosen"},
        {Setting::YearLength, 2,
         "Unknown year length, the lease is not calculated until one is chosen"},
        {Setting::Compounding, 4,
         "Unknown compounding period, the lease is not calculated until one is chosen"},
        {Setting::Compounding, 2,
         "Unknown day count period, the lease is not calculated until one is chosen"},
        {Setting::Compounding, 5,
         "Unknown day count period, the lease is not calculated until one is chosen"},
        {Setting::PaymentsPerYear, 0,
         "Unknown payment frequency, the lease is not calculated until one is chosen"},
        {Setting::ResidualTiming, 0,
         "Unknown residual payment timing, the lease is not calculated until one is chosen"},
    };
    for (const auto& [setting, method, text] : cases) {
        Set(LeaseSlot::kComputeMethod, method);
        EXPECT_EQ(LeaseCodes::UnknownSettingMessage(setting, model.lease), text);
    }
}
