// A window that reads a document remembers the minimums of the document's
// own payment options, as if it had been deactivated with them: a count or
// an amount below its minimum is shown invalid when read, but neither the
// first activation nor a sheet's OK that changes nothing reports it as a new
// edit, so the document opens, and stays, unmodified with its values kept.
#include "LeaseInputTestSupport.h"
#include "OptionSheetScripts.h"

#include "support/RecordingAlertPresenter.h"
#include "support/TestFiles.h"
#include "ui/controls/MAlerts.h"

namespace {

using LeaseInputTest::TypeInto;

struct BelowItsMinimum
{
    const char* what;
    std::size_t slot;
    const char* amount;
    const char* payments;
    // Takes the options that raise the minimum, as their sheet's OK does.
    void (*take)(WLease&);
    // What a later step of the window does with the limits.
    void (*check)(WLease&);
};

const BelowItsMinimum kCases[] = {
    {"a count below three advance payments, first activation", LeaseSlot::kPayments, "50000", "3",
     [](WLease& w) {
         w.windowDocument().model().lease.options.advance.paymenttype = 3;
         w.UpdatePaymentOption(0);
         w.CheckEditLeasePmtsProperties();
     },
     [](WLease& w) { WLeaseOptionsProbe::Activate(w); }},
    {"a count below three advance payments, the advance sheet's OK", LeaseSlot::kPayments, "50000",
     "3",
     [](WLease& w) {
         w.windowDocument().model().lease.options.advance.paymenttype = 3;
         w.UpdatePaymentOption(0);
         w.CheckEditLeasePmtsProperties();
     },
     [](WLease& w) { w.CheckEditLeasePmtsProperties(); }},
    {"an amount below a residual of 8,000, the step sheet's OK", LeaseSlot::kAmount, "5000", "24",
     [](WLease& w) { LeaseInputTest::TakeFixedResidual(w, 8000); },
     [](WLease& w) {
         w.CheckEditLeaseAmountProperties();
         w.CheckEditLeasePmtsProperties();
     }},
};

} // namespace

TEST(RememberedMinimums, AReadValueBelowItsMinimumIsNotReportedAgain)
{
    ScreenFormats formats;
    RecordingAlertPresenter alerts;
    const MAlerts::ScopedPresenter seam {alerts};
    for (const BelowItsMinimum& c : kCases) {
        SCOPED_TRACE(c.what);
        TestFiles::TempFolder folder;
        const std::filesystem::path file = folder / "lease.qwkv";
        const double typed =
            QString::fromLatin1(c.slot == LeaseSlot::kAmount ? c.amount : c.payments).toDouble();
        {
            auto window = LeaseInputTest::NewDocumentWindow();
            TypeInto(window->EditLeaseRate(), QStringLiteral("6"));
            TypeInto(window->EditLeaseAmount(), QString::fromLatin1(c.amount));
            TypeInto(window->EditLeasePmts(), QString::fromLatin1(c.payments));
            LeaseInputTest::LeaveField();
            c.take(*window);
            window->windowDocument().SetLeaseValues();
            window->Save(file);
            ASSERT_TRUE(std::filesystem::exists(file));
        }

        auto reopened = std::make_unique<WLease>();
        ASSERT_TRUE(reopened->ShowMe(file));
        LeaseWindowDocument& document = reopened->windowDocument();
        EditNumberField* field =
            c.slot == LeaseSlot::kAmount ? reopened->EditLeaseAmount() : reopened->EditLeasePmts();
        const LeaseWindowState& state = document.state;
        EXPECT_EQ(state.lastMinimumNumberOfPayments, document.model().MinimumNumberOfPayments());
        EXPECT_DOUBLE_EQ(state.lastMinimumLeaseAmount, document.model().MinimumLeaseAmount());
        ASSERT_FALSE(field->IsValid);
        ASSERT_FALSE(document.IsModified());

        c.check(*reopened);
        QCoreApplication::processEvents();
        EXPECT_FALSE(document.IsModified());
        EXPECT_FALSE(field->IsValid);
        EXPECT_TRUE(document.model().lease.valid[c.slot]);
        EXPECT_DOUBLE_EQ(document.model().lease.value[c.slot], typed);
        EXPECT_TRUE(alerts.alerts.empty());
    }
}
