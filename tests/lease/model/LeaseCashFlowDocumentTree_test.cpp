// A lease's cash flows hold no companion template: the window's cash flow and
// the copy its APR is solved on start from an empty document tree, since
// nothing writes them as a companion XML document (the companion save writes
// the binary form, which takes nothing from the tree).
#include "support/LeaseTestSupport.h"

#include "core/plist/plist.h"

#include <gtest/gtest.h>

TEST(LeaseCashFlowDocumentTree, TheLeasesCashFlowsStartFromAnEmptyTreeAndReadNoFile)
{
    LeaseModel model;
    FillRegularLease(model.lease);

    const auto expectEmpty = [](const CashFlow& cf, const char* which) {
        SCOPED_TRACE(which);
        ASSERT_NE(cf.docplist, nullptr);
        EXPECT_EQ(cf.docplist->root().count(), 0);
        EXPECT_FALSE(cf.docplist->error) << cf.docplist->errorMessage;
        EXPECT_TRUE(cf.docplist->savePath.empty());
    };
    expectEmpty(model.cf, "the window's cash flow, new");

    model.CalculateLease();
    ASSERT_EQ(model.paymentResult(), LeaseModel::PaymentResult::Solved);
    expectEmpty(model.cf, "the window's cash flow, calculated");

    CashFlow aprCopy;
    ASSERT_TRUE(model.AprCashFlow(aprCopy));
    expectEmpty(aprCopy, "the APR's copy");
}
