// A preference file holding, for a setting of new leases, a value the
// preferences window cannot show: the window shows the row standing in for
// it, a new lease takes exactly that row (and so calculates as that row
// does), no new document is written with the value read, and the file keeps
// it as read.
#include "AppTestSupport.h"

#include "core/cashflow/SettingsGlobals.h"
#include "lease/model/LeaseCodes.h"
#include "lease/model/LeaseSlots.h"
#include "prefs/MPreferences.h"
#include "prefs/PrefsTestSupport.h"
#include "support/LeaseTestSupport.h"
#include "ui/controls/CFPopupPeriods.h"

#include <QComboBox>

namespace {

using PrefsTest::NodeAt;

struct Spoiled
{
    const char* path; // the key's dictionary
    const char* key;
    const char* type; // "dict" and "array" for a container
    const char* text;
};

// Each row of the table for the preference file, and more of the
// kind: values no row of the window shows.
const Spoiled kSpoiled[] = {
    {"ComputeOptions/Rounding", "Amounts", "string", "abc"},
    {"ComputeOptions/Rounding", "Amounts", "date", "2024-01-02T03:04:05Z"},
    {"ComputeOptions/Rounding", "Amounts", "boolean", "true"},
    {"ComputeOptions/Rounding", "Amounts", "real", "1e10"},
    {"ComputeOptions/Rounding", "Amounts", "integer", "2147483647"},
    {"ComputeOptions/Rounding", "Amounts", "real", "nan"},
    {"ComputeOptions/Rounding", "Percentages", "real", "-inf"},
    {"ComputeOptions/Rounding", "Percentages", "dict", ""},
    {"ComputeOptions", "DayCountConvention", "boolean", "true"},
    {"ComputeOptions", "DayCountConvention", "data", "AAEC"},
    {"ComputeOptions", "DayCountConvention", "real", "-inf"},
    {"ComputeOptions", "ComputeMethod", "real", "nan"},
    {"ComputeOptions", "ComputeMethod", "dict", ""},
    {"ComputeOptions", "ComputeMethod", "integer", "7"},
    {"ComputeOptions", "CPY", "dict", ""},
    {"ComputeOptions", "CPY", "real", "1e-400"},
    {"ComputeOptions", "CPY", "integer", "7"},
    {"ComputeOptions", "PPY", "integer", "5"},
    {"ComputeOptions", "PPY", "array", ""},
    {"ComputeOptions/Rounding", "Type", "real", "2.5"},
    {"ComputeOptions/Rounding", "Type", "integer", "4"},
    {"ComputeOptions", "AdjustDates", "string", "yes"},
    {"ComputeOptions", "AdjustDates", "integer", "2"},
    {"ComputeOptions", "YearLength", "integer", "0"},
    {"ComputeOptions", "YearLength", "real", "365.5"},
};

void Put(plistDict& node, const Spoiled& value)
{
    node.Remove(value.key);
    if (std::string_view(value.type) == "dict")
        node.AddChild(value.key);
    else if (std::string_view(value.type) == "array")
        node.AddArray(value.key);
    else
        node.SetTyped(value.key, value.type, value.text);
}

std::int32_t Slot(const CFLeaseRecord& lease, std::size_t slot)
{
    return static_cast<std::int32_t>(lease.value[slot]);
}

} // namespace

TEST_F(AppTest, ANewLeaseTakesExactlyTheRowsThePreferencesWindowShows)
{
    StartApp();
    for (WLease* window : app->LeaseWindows())
        window->close();
    QCoreApplication::processEvents();
    const std::filesystem::path file =
        folder.path() / "config" / "Kestrane" / std::string(MPreferences::kPreferencesFileName);
    for (const Spoiled& spoiled : kSpoiled) {
        SCOPED_TRACE(std::string(spoiled.key) + " holding " + spoiled.type + " " + spoiled.text);
        // A file with the value, read as at start-up.
        MPreferences::prefsPlist = std::make_unique<plist>(file);
        plistDict& root = MPreferences::prefsPlist->root();
        for (const char* section : {"ComputeOptions", "General"})
            root.Remove(section);
        Put(NodeAt(root, spoiled.path), spoiled);
        MPreferences::SavePlistToPrefs();

        app->Event_NewDocument();
        ASSERT_EQ(app->LeaseWindows().size(), 1u);
        WLease* lease = app->LeaseWindows().front();
        const CFLeaseRecord& record = lease->lease();
        WPrefs* prefs = WPrefs::Instance();
        prefs->ShowMe();

        // The window shows a row of every list, none standing in for a
        // setting: the settings hold what it shows.
        for (const CFPopupPeriods* popup :
             {prefs->PopupComputeMethod(), prefs->PopupDayCount(), prefs->PopupYearLength(),
              prefs->PopupCPY(), prefs->PopupRoundingMethod(), prefs->PopupAdjustDates(),
              lease->PopupCPY(), lease->PopupPPY()})
            EXPECT_FALSE(popup->ShowsStandIn()) << popup->objectName().toStdString();
        using namespace LeaseSlot;
        EXPECT_EQ(Slot(record, kComputeMethod), prefs->PopupComputeMethod()->ValueSet());
        EXPECT_EQ(Slot(record, kDaycount), prefs->PopupDayCount()->ValueSet());
        EXPECT_EQ(Slot(record, kYearLength), prefs->PopupYearLength()->ValueSet());
        EXPECT_EQ(Slot(record, kCompounding), prefs->PopupCPY()->ValueSet());
        EXPECT_EQ(Slot(record, kCompounding), lease->PopupCPY()->ValueSet());
        EXPECT_EQ(Slot(record, kPaymentsPerYear), lease->PopupPPY()->ValueSet());
        EXPECT_EQ(Slot(record, kRoundingMethod), prefs->PopupRoundingMethod()->ValueSet());
        EXPECT_EQ(Slot(record, kAdjustDates), prefs->PopupAdjustDates()->ValueSet());
        EXPECT_EQ(Slot(record, kAmountDecimals), prefs->PopupRoundAmounts()->currentIndex());
        EXPECT_EQ(Slot(record, kPercentageDecimals),
                  prefs->PopupRoundPercentages()->currentIndex());

        // What the window shows for the values of the issue: the default rows.
        if (std::string_view(spoiled.key) == "Amounts") {
            EXPECT_EQ(Slot(record, kAmountDecimals), 2);
        }
        if (std::string_view(spoiled.key) == "YearLength") {
            EXPECT_EQ(Slot(record, kYearLength), 365);
        }

        // With its numbers typed, the new lease calculates.
        LeaseModel model(MGlobalsAndConstants::CurrentSettings());
        model.lease = record;
        CFLeaseRecord numbers;
        FillRegularLease(numbers);
        for (const std::size_t slot : {kRate, kAmount, kPayments, kPoints, kLeaseDate,
                                       kFirstPaymentDate}) {
            model.lease.value[slot] = numbers.value[slot];
            model.lease.valid[slot] = true;
        }
        EXPECT_FALSE(LeaseCodes::UnknownSetting(model.lease).has_value());
        model.CalculateLease();
        EXPECT_EQ(model.paymentResult(), LeaseModel::PaymentResult::Solved);

        // Its document holds the decimals the window shows.
        plist document;
        CFLeaseRecord written = record;
        LeaseDocument(written, document.root()).SetLeaseValues();
        EXPECT_EQ(document.root().child("ComputeOptions").child("Rounding").GetValue("Amounts"),
                  std::to_string(prefs->PopupRoundAmounts()->currentIndex()));

        // Closing both untouched keeps the value as read.
        prefs->close();
        lease->close();
        QCoreApplication::processEvents();
        plist saved(file);
        ASSERT_FALSE(saved.error);
        plistDict& node = NodeAt(saved.root(), spoiled.path);
        EXPECT_EQ(node.GetType(spoiled.key), spoiled.type);
        if (!plistDict::IsNodeType(spoiled.type)) {
            EXPECT_EQ(node.GetValue(spoiled.key), spoiled.text);
        }
    }
}
