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

namespace {

// Decimals the window cannot show (a text, a date, a boolean, a number no
// row carries) give new documents, and documents that lack their own, the
// decimals the window shows in their place.
TEST_F(NewDocumentDefaults, DecimalsTheWindowCannotShowGiveDocumentsTheRowShown)
{
    const auto put = [](const char* type, const char* text) {
        return [type, text](plistDict& root) {
            root.child("ComputeOptions").child("Rounding").SetTyped("Amounts", type, text);
            root.child("ComputeOptions").child("Rounding").SetTyped("Percentages", type, text);
        };
    };
    const std::pair<const char*, const char*> values[] = {
        {"string", "abc"}, {"date", "2024-01-02T03:04:05Z"}, {"boolean", "true"},
        {"real", "1e10"},  {"integer", "2147483648"},        {"real", "-inf"},
    };
    for (const auto& [type, text] : values) {
        SCOPED_TRACE(std::string(type) + " " + text);
        WritePrefsFile(put(type, text));
        StartUp();
        const SettingsSnapshot defaults = MGlobalsAndConstants::CurrentSettings();
        EXPECT_EQ(defaults.amountDecimals, 2);
        EXPECT_EQ(defaults.percentageDecimals, 5);
        LeaseModel model(defaults);
        plistDict document;
        ASSERT_TRUE(LeaseDocument(model.lease, document).GetLeaseValues(defaults));
        EXPECT_EQ(model.lease.value[LeaseSlot::kAmountDecimals], 2);
        EXPECT_EQ(model.lease.value[LeaseSlot::kPercentageDecimals], 5);
    }
}

} // namespace
