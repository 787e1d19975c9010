// The lease window's document keys one at a time: what the window writes
// into its document tree comes back into its lease, an option rewritten
// keeps nothing of its earlier form, and a document that cannot describe a
// lease is not read.
#include "LeaseWindowTestSupport.h"
#include "WLeaseProbe.h"
#include "support/CashFlowTestSupport.h"
#include "support/LeaseTestSupport.h"

#include "core/plist/plist.h"
#include "core/plist/plistDict.h"
#include "lease/model/CFLeaseRecord.h"
#include "lease/model/RecordIndex.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

namespace {

// Hands out the window's own root dictionary by reference, so a change made through it changes the
// tree the next read uses. The reference must not outlive the window.
plistDict& Root(WLease& window)
{
    plist* tree = window.windowDocument().leaseplist();
    EXPECT_NE(tree, nullptr);
    return tree->root();
}

} // namespace

// Each case goes out to the tree and back through one slot. The slot is spoiled in between, so a
// matching value can only have come from the tree: 7.25 is written under "Rate", the slot is set
// to 0, and the read has to bring 7.25 back.
TEST(LeaseWindowDocumentKeys, EachLeaseDataKeyComesBackIntoItsSlot)
{
    const struct
    {
        const char* key;
        std::size_t slot;
        double value;
        bool always; // written whatever the slot's valid flag says
    } cases[] = {
        {"Rate", LeaseSlot::kRate, 7.25, false},
        {"CPY", LeaseSlot::kCompounding, 4, true},
        {"LeaseAmount", LeaseSlot::kAmount, 12345.67, false},
        {"Points", LeaseSlot::kPoints, 1.5, false},
        {"LeaseDate", LeaseSlot::kLeaseDate, double(Day(2025, 3, 1)), false},
        {"PPY", LeaseSlot::kPaymentsPerYear, 4, true},
        {"FirstPaymentDate", LeaseSlot::kFirstPaymentDate, double(Day(2025, 6, 1)), false},
        {"NumPmts", LeaseSlot::kPayments, 48, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A new window for each key, so that nothing an earlier case wrote into its tree can
        // satisfy a later one.
        WLease window;
        CFLeaseRecord& lease = window.lease();
        FillRegularLease(lease);
        const QString key = QString::fromLatin1(c.key);
        const auto slot = static_cast<std::int32_t>(c.slot);

        lease.value[c.slot] = c.value;
        WLeaseProbe::SetLeaseData(window, key, slot);
        lease.value[c.slot] = 0;
        lease.valid[c.slot] = false;
        WLeaseProbe::GetLeaseData(window, key, slot);
        EXPECT_EQ(lease.value[c.slot], c.value);
        // For CPY and PPY the flag says nothing about whether the key was written, so only their
        // value is checked.
        if (!c.always) {
            EXPECT_TRUE(lease.valid[c.slot]);
        }

        // An input that is not valid leaves no key behind, and reads back as
        // not valid.
        if (!c.always) {
            // The flag is false for the write and true again before the read, so the final false
            // must come from the read finding no key. The first half of the case has already
            // written the key, so this write has to remove it and not merely skip it.
            lease.valid[c.slot] = false;
            WLeaseProbe::SetLeaseData(window, key, slot);
            lease.valid[c.slot] = true;
            WLeaseProbe::GetLeaseData(window, key, slot);
            EXPECT_FALSE(lease.valid[c.slot]);
        }
    }
}

TEST(LeaseWindowDocumentKeys, AnUnknownKeyOrSlotTouchesNeitherTreeNorLease)
{
    WLease window;
    FillRegularLease(window.lease());
    // A copy, not a reference: it has to keep the old figures while the calls below work on the
    // window's own lease.
    const CFLeaseRecord before = window.lease();
    WLeaseProbe::SetLeaseData(window, QStringLiteral("Rate"), -1);
    WLeaseProbe::SetLeaseData(window, QStringLiteral("Rate"), 999);
    WLeaseProbe::SetLeaseData(window, QStringLiteral("Colour"), 0);
    // "Rate" is a known key, but -1 and 999 are no slots; "Colour" is paired with slot 0 but is no
    // known key. Either mismatch has to stop the write before the tree is touched.
    EXPECT_FALSE(Root(window).child("LeaseData").Exists("Rate"));
    EXPECT_FALSE(Root(window).child("LeaseData").Exists("Colour"));
    WLeaseProbe::GetLeaseData(window, QStringLiteral("Rate"), -1);
    WLeaseProbe::GetLeaseData(window, QStringLiteral("Colour"), 0);
    EXPECT_EQ(window.lease().value, before.value);
    EXPECT_EQ(window.lease().valid, before.valid);
}

TEST(LeaseWindowDocumentKeys, AStepScheduleWrittenAgainKeepsNoRowOfTheEarlierOne)
{
    WLease window;
    CFLeaseRecord& lease = window.lease();
    FillRegularLease(lease);
    // A reference into the window's lease, so assigning an empty CFStep to it clears the very
    // schedule that the probe writes and reads.
    CFStep& up = lease.options.stepup;
    up.steps = 3;
    for (std::int32_t i = 1; i <= 3; ++i) {
        up.type[At(i)] = CFStep::kFixedAmount;
        up.amt[At(i)] = 100.0 * i;
        up.amtvalid[At(i)] = true;
        up.substeps[At(i)] = 2;
    }
    WLeaseProbe::SetLeasePayments(window, QStringLiteral("StepUpPmts"));

    // From here the amounts 100, 200 and 300 exist only in the tree. The second write has one
    // percentage row, so a row 2 or 3 found later would be left from the first write.
    up = CFStep {};
    up.steps = 1;
    up.type[At(1)] = CFStep::kPercentage;
    up.pct[At(1)] = 5;
    up.pctvalid[At(1)] = true;
    up.substeps[At(1)] = 4;
    WLeaseProbe::SetLeasePayments(window, QStringLiteral("StepUpPmts"));

    up = CFStep {};
    WLeaseProbe::GetLeasePayments(window, QStringLiteral("StepUpPmts"));
    EXPECT_EQ(up.StepCount(), 1);
    EXPECT_EQ(up.type[At(1)], CFStep::kPercentage);
    EXPECT_EQ(up.pct[At(1)], 5);
    EXPECT_TRUE(up.pctvalid[At(1)]);
    EXPECT_EQ(up.StepPayments(1), 4);
}

TEST(LeaseWindowDocumentKeys, ThePrintItemsComeBackWithTheirDate)
{
    for (const bool dated : {true, false}) {
        SCOPED_TRACE(dated ? "dated" : "undated");
        WLease window;
        CFLeaseRecord& lease = window.lease();
        FillRegularLease(lease);
        lease.printit = {};
        lease.printit[LeasePrintItem::kTitle] = true;
        lease.printit[LeasePrintItem::kNote] = true;
        lease.printingstring[LeasePrintItem::kTitle] = "Fleet lease";
        lease.printingstring[LeasePrintItem::kNote] = "Three vans";
        // This text belongs to an item that is not switched on for printing; it must survive all
        // the same.
        lease.printingstring[LeasePrintItem::kPreparedFor] = "Harbour & Co";
        lease.value[LeaseSlot::kPrintDate] = Day(2025, 5, 20);
        lease.valid[LeaseSlot::kPrintDate] = dated;
        const CFLeaseRecord written = lease;
        WLeaseProbe::SetLeasePrinting(window);

        lease.printit.fill(false);
        lease.printingstring.fill(std::string());
        lease.value[LeaseSlot::kPrintDate] = 0;
        // Set to the opposite of what is expected, so the read has to change the flag in both
        // cases: to true when dated, to false when undated.
        lease.valid[LeaseSlot::kPrintDate] = !dated;
        WLeaseProbe::GetLeasePrinting(window);
        EXPECT_EQ(lease.printit, written.printit);
        EXPECT_EQ(lease.printingstring[LeasePrintItem::kTitle], "Fleet lease");
        EXPECT_EQ(lease.printingstring[LeasePrintItem::kNote], "Three vans");
        EXPECT_EQ(lease.printingstring[LeasePrintItem::kPreparedFor], "Harbour & Co");
        EXPECT_EQ(lease.valid[LeaseSlot::kPrintDate], dated);
        if (dated) {
            EXPECT_EQ(lease.value[LeaseSlot::kPrintDate], Day(2025, 5, 20));
        }
    }
}

TEST(LeaseWindowDocumentKeys, ADocumentThatCannotDescribeALeaseIsNotRead)
{
    WLease window;
    CFLeaseRecord& lease = window.lease();
    FillRegularLease(lease);
    lease.value[LeaseSlot::kRate] = 9;
    WLeaseProbe::SetLeaseData(window, QStringLiteral("Rate"), LeaseSlot::kRate);
    // Thirteen steps: more than any schedule holds.
    Root(window).child("LeasePayments").child("StepUpPmts").SetInteger("Steps", 13);

    // The tree holds a well-formed rate of 9 and the lease now holds 10. The 10 must stay, because
    // the step count of 13 elsewhere in the tree bars the rate from being read too.
    lease.value[LeaseSlot::kRate] = 10;
    WLeaseProbe::GetLeaseData(window, QStringLiteral("Rate"), LeaseSlot::kRate);
    WLeaseProbe::GetLeasePayments(window, QStringLiteral("StepUpPmts"));
    EXPECT_EQ(lease.value[LeaseSlot::kRate], 10);
    EXPECT_EQ(lease.options.stepup.steps, 0);
}
