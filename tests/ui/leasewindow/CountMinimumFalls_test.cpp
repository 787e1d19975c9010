// A number of payments that a payment option's minimum made invalid is
// judged again as soon as that minimum falls: taking the option back gives
// the count that was typed its validity again, so the lease calculates
// without the user retyping an unchanged number.
#include "LeaseInputTestSupport.h"
#include "OptionSheetScripts.h"

#include "support/RecordingAlertPresenter.h"
#include "ui/controls/MAlerts.h"

namespace {

using LeaseInputTest::TypeInto;

struct FallingMinimum
{
    const char* how;
    void (*lower)(WLease&);
};

const FallingMinimum kFallingMinimums[] = {
    {"Clear All", [](WLease& w) { WLeaseOptionsProbe::OptionsClearAll(w); }},
    {"the advance sheet's OK with no advance payment",
     [](WLease& w) {
         w.windowDocument().model().lease.options.advance.paymenttype = 0;
         w.UpdatePaymentOption(0);
         w.CheckEditLeasePmtsProperties();
     }},
    {"the activation after the option went while the window was inactive",
     [](WLease& w) {
         WLeaseOptionsProbe::Deactivate(w);
         w.windowDocument().model().lease.options.advance.paymenttype = 0;
         w.UpdatePaymentOption(0);
         WLeaseOptionsProbe::Activate(w);
     }},
};

} // namespace

TEST(CountMinimumFalls, ACountTheOldMinimumRefusedIsValidAgain)
{
    ScreenFormats formats;
    RecordingAlertPresenter alerts; // every question answered with its default button
    const MAlerts::ScopedPresenter seam {alerts};
    for (const FallingMinimum& falling : kFallingMinimums) {
        SCOPED_TRACE(falling.how);
        auto window = LeaseInputTest::NewDocumentWindow();
        EditNumberField* payments = window->EditLeasePmts();
        TypeInto(window->EditLeaseRate(), QStringLiteral("6"));
        TypeInto(window->EditLeaseAmount(), QStringLiteral("50000"));
        TypeInto(payments, QStringLiteral("3"));
        LeaseInputTest::LeaveField();

        // Three advance payments on a lease of three payments.
        window->windowDocument().model().lease.options.advance.paymenttype = 3;
        window->UpdatePaymentOption(0);
        window->CheckEditLeasePmtsProperties();
        ASSERT_DOUBLE_EQ(payments->Minimum, 4);
        ASSERT_FALSE(payments->IsValid);
        ASSERT_FALSE(WLeaseInputProbe::InputFilled(*window));

        falling.lower(*window);
        EXPECT_DOUBLE_EQ(payments->Minimum, 1);
        EXPECT_EQ(payments->text(), QStringLiteral("3"));
        EXPECT_TRUE(payments->IsValid);
        EXPECT_TRUE(WLeaseInputProbe::InputFilled(*window));
        const CFLeaseRecord& lease = window->windowDocument().model().lease;
        EXPECT_TRUE(lease.valid[LeaseSlot::kPayments]);
        EXPECT_DOUBLE_EQ(lease.value[LeaseSlot::kPayments], 3);
    }
}
