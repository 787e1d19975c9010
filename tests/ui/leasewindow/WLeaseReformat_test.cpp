// The number fields shown again after a settings change: new decimals for
// percentages or amounts, or a new decimal separator.
#include "LeaseInputTestSupport.h"

#include "ui/controls/ListBox.h"
#include "ui/controls/TabPanel.h"

namespace {

using LeaseInputTest::LeaveField;
using LeaseInputTest::TypeInto;

class LeaseWindowReformat : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MNumberFormatting::gPercentageRounding = 4;
        MNumberFormatting::gAmountsRounding = 2;
        window = LeaseInputTest::NewDocumentWindow();
        TypeInto(window->EditLeaseRate(), QStringLiteral("5.1234"));
        TypeInto(window->EditLeaseAmount(), QStringLiteral("1234.56"));
        TypeInto(window->EditLeasePoints(), QStringLiteral("1.5"));
        LeaveField();
        window->windowDocument().SetDirty(false);
    }

    CFLeaseRecord& Lease() { return window->windowDocument().model().lease; }

    ScreenFormats formats;
    std::unique_ptr<WLease> window;
};

} // namespace

TEST_F(LeaseWindowReformat, FewerPercentageDecimalsRoundTheRatesWithoutARecalculation)
{
    Lease().value[LeaseSlot::kPercentageDecimals] = 2;
    WLeaseInputProbe::UpdatePercentagesRounding(*window);
    EXPECT_EQ(window->EditLeaseRate()->text(), QStringLiteral("5.12"));
    EXPECT_DOUBLE_EQ(Lease().value[LeaseSlot::kRate], 5.12);
    EXPECT_EQ(window->EditLeasePoints()->text(), QStringLiteral("1.5"));
    EXPECT_FALSE(window->windowDocument().IsModified());
    EXPECT_FALSE(window->TimerCalculateInput()->IsRunning());

    // More decimals again never pad a percentage.
    Lease().value[LeaseSlot::kPercentageDecimals] = 4;
    WLeaseInputProbe::UpdatePercentagesRounding(*window);
    EXPECT_EQ(window->EditLeaseRate()->text(), QStringLiteral("5.12"));
}

TEST_F(LeaseWindowReformat, FewerAmountDecimalsChangeTheAmountShownOnly)
{
    Lease().value[LeaseSlot::kAmountDecimals] = 0;
    WLeaseInputProbe::UpdateAmountsRounding(*window);
    EXPECT_EQ(window->EditLeaseAmount()->text(), QStringLiteral("1,235"));
    EXPECT_DOUBLE_EQ(Lease().value[LeaseSlot::kAmount], 1234.56);
    EXPECT_EQ(window->EditLeaseAmount()->cursorPosition(), 5);
}

TEST_F(LeaseWindowReformat, ThePointsRowReadsTheFieldsAsTheyShow)
{
    // 6.6 points: 81.48 of the 1234.56 the lease holds, 81.51 of the 1,235
    // the amount field shows once the amount decimals are lowered to none.
    TypeInto(window->EditLeasePoints(), QStringLiteral("6.6"));
    LeaveField();
    Lease().value[LeaseSlot::kAmountDecimals] = 0;
    WLeaseInputProbe::UpdateAmountsRounding(*window);
    ASSERT_EQ(window->EditLeaseAmount()->text(), QStringLiteral("1,235"));
    ASSERT_DOUBLE_EQ(Lease().value[LeaseSlot::kAmount], 1234.56);
    window->TabPanelLease()->SetValue(1); // the "Details" page refreshes the list
    const QAbstractItemModel& info = *window->ListInfo()->model();
    EXPECT_EQ(info.data(info.index(6, 3)).toString(), QStringLiteral("82"));
}

TEST_F(LeaseWindowReformat, ARewriteLeavesTheFillingFlagClearWhateverItWasBefore)
{
    LeaseWindowDocument& document = window->windowDocument();
    Lease().value[LeaseSlot::kAmountDecimals] = 1;
    Lease().value[LeaseSlot::kPercentageDecimals] = 2;
    document.SetDoingUpdate(true);
    WLeaseInputProbe::UpdateAmountsRounding(*window);
    EXPECT_FALSE(document.doingupdate());
    document.SetDoingUpdate(true);
    WLeaseInputProbe::UpdatePercentagesRounding(*window);
    EXPECT_FALSE(document.doingupdate());

    // A field that is not valid is not rewritten, and the flag is left alone.
    window->EditLeaseAmount()->setText(QStringLiteral("999"));
    document.SetDoingUpdate(true);
    WLeaseInputProbe::UpdateAmountsRounding(*window);
    EXPECT_TRUE(document.doingupdate());
    document.SetDoingUpdate(false);
}

TEST_F(LeaseWindowReformat, InvalidFieldsAreLeftToTheRoundingButNotToANewSeparator)
{
    // Empty points and an amount below its minimum, their slots still valid
    // as the lease was before.
    window->EditLeasePoints()->setText(QString());
    {
        const LeaseWindowDocument::UpdateScope filling(window->windowDocument());
        window->EditLeaseAmount()->setText(QStringLiteral("999"));
    }
    Lease().valid[LeaseSlot::kPoints] = true;
    Lease().value[LeaseSlot::kAmountDecimals] = 0;
    Lease().value[LeaseSlot::kPercentageDecimals] = 2;
    WLeaseInputProbe::UpdateAmountsRounding(*window);
    WLeaseInputProbe::UpdatePercentagesRounding(*window);
    EXPECT_EQ(window->EditLeaseAmount()->text(), QStringLiteral("999"));
    EXPECT_TRUE(window->EditLeasePoints()->text().isEmpty());

    // A new decimal separator rewrites every field whose slot is valid.
    ScreenFormats::UseNumbers(",", ".");
    {
        const LeaseWindowDocument::UpdateScope filling(window->windowDocument());
        WLeaseInputProbe::ResetInputValues(*window);
    }
    EXPECT_EQ(window->EditLeaseRate()->text(), QStringLiteral("5,12"));
    EXPECT_EQ(window->EditLeasePoints()->text(), QStringLiteral("1,5"));
    EXPECT_EQ(window->EditLeaseAmount()->text(), QStringLiteral("1.235"));
    for (EditNumberField* field :
         {window->EditLeaseRate(), window->EditLeasePoints(), window->EditLeaseAmount()})
        EXPECT_EQ(field->cursorPosition(), field->text().size());
    EXPECT_TRUE(window->EditLeaseRate()->IsValid);
    EXPECT_TRUE(window->EditLeaseAmount()->IsValid);
}
