// The lease window taking a payment option in after a sheet's OK: the
// option's summary, its button's in-use mark, the amount field's limits
// (asked for, except for the seasonal months) and the modified state.
#include "LeaseWindowTestSupport.h"

#include "ui/controls/EditNumberField.h"
#include "ui/controls/QWButtonClass.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <QWidget>

namespace {

// The button of payment option n.
QWButtonClass* OptionButton(const WLease& window, std::int32_t option)
{
    switch (option) {
    case 0:
        return window.QWButtonAdvance();
    case 1:
        return window.QWButtonStepUp();
    case 2:
        return window.QWButtonSeasonal();
    case 3:
        return window.QWButtonStepDown();
    default:
        return window.QWButtonResidual();
    }
}

} // namespace

TEST(LeaseWindowSheets, TakingAnOptionInRenewsItsSummaryButtonAndModifiedState)
{
    WLease window;
    CFOptions& options = window.lease().options;
    options.advance.paymenttype = 2;
    options.stepup.steps = 1;
    options.seasonal.month[3] = true;
    options.stepdown.steps = 2;
    options.residual.payments = 1;
    options.residual.amt = 500;
    options.residual.amtvalid = true;
    options.residual.type = CFResidual::kFixedAmount;
    const std::array<std::string, 5> summaries = {
        options.advance.description(), options.stepup.description("", 0),
        options.seasonal.description(""), options.stepdown.description("", 1),
        options.residual.description("")};

    for (std::int32_t option = 0; option < 5; ++option) {
        SCOPED_TRACE(option);
        window.windowDocument().SetDirty(false);
        // A limit no pass would set shows whether the amount's limits were set again.
        constexpr double kUntouched = -1234.5;
        window.EditLeaseAmount()->Minimum = kUntouched;
        window.UpdatePaymentOption(option);
        const LeaseWindowState& state = window.windowDocument().state;
        EXPECT_EQ(state.optioninfo[static_cast<std::size_t>(option)],
                  summaries[static_cast<std::size_t>(option)]);
        EXPECT_TRUE(state.optionused[static_cast<std::size_t>(option)]);
        EXPECT_TRUE(OptionButton(window, option)->IsActive);
        EXPECT_TRUE(window.windowDocument().IsModified());
        // The seasonal months impose no minimum lease amount.
        EXPECT_EQ(window.EditLeaseAmount()->Minimum == kUntouched, option == 2);
    }
}

TEST(LeaseWindowSheets, AnOptionNoLongerInUseLosesItsMark)
{
    WLease window;
    window.lease().options.stepdown.steps = 3;
    window.UpdatePaymentOption(3);
    ASSERT_TRUE(window.QWButtonStepDown()->IsActive);
    window.lease().options.stepdown.steps = 0;
    for (int k = 0; k < 13; ++k) // the same state however often
        window.UpdatePaymentOption(3);
    EXPECT_FALSE(window.QWButtonStepDown()->IsActive);
    EXPECT_EQ(window.windowDocument().state.optioninfo[3], "none");
    EXPECT_FALSE(window.windowDocument().state.optionused[3]);
}

TEST(LeaseWindowSheets, NumbersOutsideTheOptionsDoNothing)
{
    WLease window;
    for (std::int32_t option : {-1, 5, 99}) {
        window.UpdatePaymentOption(option);
        EXPECT_FALSE(window.windowDocument().IsModified()) << option;
    }
}

TEST(LeaseWindowSheets, TheWindowIsTheSheetsParentAndActivatesWhenOneCloses)
{
    WLease window;
    SheetOwner& owner = window;
    EXPECT_EQ(owner.SheetParent(), static_cast<QWidget*>(&window));
    // The activation acts on the sheet's request and consumes it.
    owner.setNeedsUpdating(true);
    owner.SheetClosed();
    EXPECT_FALSE(owner.needsUpdating());
    EXPECT_TRUE(window.windowDocument().IsModified());
}
