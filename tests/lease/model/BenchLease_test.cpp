// The lease the benchmarks time must calculate: a benchmark of a lease that
// gives no figure, or of a pass over no rows, measures nothing and reports
// it as a speed. Every case the benchmarks run is calculated here.
#include "BenchLease.h"
#include "lease/model/LeaseCodes.h"
#include "lease/model/LeaseModel.h"
#include "lease/model/LeaseOptionFaults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <tuple>

namespace {

class BenchLeaseTest
    : public testing::TestWithParam<std::tuple<std::int32_t, std::int32_t, std::int32_t>>
{
};

TEST_P(BenchLeaseTest, CalculatesAndItsPassCoversEveryRow)
{
    const auto [payments, method, rounding] = GetParam();
    LeaseModel model;
    FillLease(model.lease, payments, method);
    model.lease.value[LeaseSlot::kRoundingMethod] = rounding;
    EXPECT_EQ(LeaseCodes::UnknownSetting(model.lease), std::nullopt);
    EXPECT_EQ(LeaseCodes::JudgeOptions(model.lease).has_value(), false);

    model.CalculateLease();
    ASSERT_TRUE(model.PaymentValid());
    ASSERT_TRUE(model.AprValid());
    EXPECT_GT(model.cf.variable(), 0);
    EXPECT_TRUE(std::isfinite(model.apr));

    // The pass the benchmarks time walks a row for each payment, the lease's
    // outflow and its points at least; a table without rows answers -1.
    EXPECT_GE(model.datacount, payments + 2);
    EXPECT_EQ(model.cf.data.Ubound() + 1, model.datacount);
    EXPECT_TRUE(std::isfinite(
        model.cf.data.CalculateCashflow(model.cf.rate(), CashFlowData::kModeRate)));
}

// Payments as the benchmarks run them, every compute method, and the two
// rounding methods the pass is timed with.
INSTANTIATE_TEST_SUITE_P(EveryBenchmarkedCase, BenchLeaseTest,
                         testing::Combine(testing::Values(36, 360, 720),
                                          testing::Values(0, 1, 2, 3, 4, 5),
                                          testing::Values(MNumberFormatting::kRoundNone,
                                                          MNumberFormatting::kRoundToNearest)));

} // namespace
