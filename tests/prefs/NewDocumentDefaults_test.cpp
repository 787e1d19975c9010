// The settings read from the preference file are what new documents start
// with.
#include "PrefsTestSupport.h"

#include "core/plist/plistDict.h"
#include "lease/documents/LeaseDocument.h"
#include "lease/model/CFLeaseRecord.h"
#include "lease/model/LeaseModel.h"

#include <gtest/gtest.h>

namespace {

using namespace PrefsTest;

class NewDocumentDefaults : public PreferencesTest
{
};

TEST_F(NewDocumentDefaults, ANewLeaseTakesItsPaymentsPerYearFromThePreferenceFile)
{
    WritePrefsFile([](plistDict& root) {
        root.child("ComputeOptions").SetInteger("PPY", 4);
        root.child("ComputeOptions").child("Rounding").SetInteger("Amounts", 0);
    });
    StartUp();

    const SettingsSnapshot defaults = MGlobalsAndConstants::CurrentSettings();
    EXPECT_EQ(defaults.paymentsPerYear, 4);
    EXPECT_EQ(defaults.amountDecimals, 0);
    EXPECT_EQ(defaults.dayCount, 3);
    EXPECT_EQ(defaults.roundingType, 1);

    // A lease document without rounding settings, read with the defaults
    // the window hands on, takes the file's decimals; one that names no
    // frequency holds 0, as it is read (the window's pop-up shows its
    // default row for it).
    LeaseModel model(defaults);
    plistDict document;
    ASSERT_TRUE(LeaseDocument(model.lease, document).GetLeaseValues(defaults));
    EXPECT_EQ(model.lease.value[LeaseSlot::kAmountDecimals], 0);
    EXPECT_EQ(model.lease.value[LeaseSlot::kPaymentsPerYear], 0);
}

} // namespace
