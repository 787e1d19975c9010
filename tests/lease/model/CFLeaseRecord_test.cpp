/*
 * Checks the state a new lease record and a new model start from: zeros, no valid flags, no option
 * in use and no results. The last test then asks for a calculation of such a lease and expects no
 * rows and the rate code that stands for that.
 */
#include "support/LeaseTestSupport.h"

#include "lease/model/CFLeaseRecord.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(CFLeaseRecord, StartsEmptyWithNoOptionInUse)
{
    const CFLeaseRecord lease;
    EXPECT_TRUE(
        std::all_of(lease.value.begin(), lease.value.end(), [](double v) { return v == 0; }));
    EXPECT_TRUE(std::none_of(lease.valid.begin(), lease.valid.end(), [](bool v) { return v; }));
    EXPECT_TRUE(std::all_of(lease.precision.begin(), lease.precision.end(),
                            [](std::int32_t p) { return p == 0; }));
    EXPECT_EQ(lease.printit.size(), 11u);
    EXPECT_TRUE(std::none_of(lease.printit.begin(), lease.printit.end(), [](bool v) { return v; }));
    EXPECT_TRUE(std::all_of(lease.printingstring.begin(), lease.printingstring.end(),
                            [](const std::string& s) { return s.empty(); }));
    const CFOptions& o = lease.options;
    EXPECT_FALSE(o.advance.used());
    EXPECT_FALSE(o.stepup.used());
    EXPECT_FALSE(o.seasonal.used());
    EXPECT_FALSE(o.stepdown.used());
    EXPECT_FALSE(o.residual.used());
}

TEST(LeaseModel, OpensWithTheTypedFieldsNotYetEntered)
{
    const LeaseModel model;
    // Slots 0 to 3 start at -1 in the model's last values, which differs from the 0 a new record
    // holds in the same slots.
    for (std::size_t slot = 0; slot < LeaseSlot::kCount; ++slot)
        EXPECT_EQ(model.last.value[slot], slot <= 3 ? -1.0 : 0.0) << "slot " << slot;
    EXPECT_EQ(model.datacount, 0);
    EXPECT_FALSE(model.PaymentValid());
    EXPECT_FALSE(model.AprValid());
}

TEST(LeaseModel, CalculatesNothingWithoutEvents)
{
    LeaseModel model;
    // Frequencies the calculation knows: a new record's 0 is none.
    model.lease.value[LeaseSlot::kPaymentsPerYear] = 12;
    model.lease.value[LeaseSlot::kCompounding] = 12;
    model.EventsChanged();
    EXPECT_EQ(model.datacount, 0);
    EXPECT_EQ(model.cf.variable(), 0);
    // The rate field holds a code here and not a rate, which is why AprValid has to be asked
    // before apr is used.
    EXPECT_EQ(model.apr, CashFlowData::kRateNoRows);
    EXPECT_FALSE(model.AprValid());
}
