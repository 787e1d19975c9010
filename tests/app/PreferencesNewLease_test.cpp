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
#include "prefs/PreferenceForms.h"
#include "prefs/PrefsTestSupport.h"
#include "support/LeaseTestSupport.h"
#include "ui/controls/CFPopupPeriods.h"

#include <QCheckBox>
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

// Every coded pop-up of the preferences window and of the new lease shows a
// row of its own, and the new lease holds the rows and print selections the
// window shows: none stands in for a setting the window cannot show.
void ExpectTheSameRows(WPrefs& prefs, WLease& lease)
{
    const CFLeaseRecord& record = lease.lease();
    for (const CFPopupPeriods* popup :
         {prefs.PopupComputeMethod(), prefs.PopupDayCount(), prefs.PopupYearLength(),
          prefs.PopupCPY(), prefs.PopupRoundingMethod(), prefs.PopupAdjustDates(),
          lease.PopupCPY(), lease.PopupPPY()})
        EXPECT_FALSE(popup->ShowsStandIn()) << popup->objectName().toStdString();
    using namespace LeaseSlot;
    EXPECT_EQ(Slot(record, kComputeMethod), prefs.PopupComputeMethod()->ValueSet());
    EXPECT_EQ(Slot(record, kDaycount), prefs.PopupDayCount()->ValueSet());
    EXPECT_EQ(Slot(record, kYearLength), prefs.PopupYearLength()->ValueSet());
    EXPECT_EQ(Slot(record, kCompounding), prefs.PopupCPY()->ValueSet());
    EXPECT_EQ(Slot(record, kCompounding), lease.PopupCPY()->ValueSet());
    EXPECT_EQ(Slot(record, kPaymentsPerYear), lease.PopupPPY()->ValueSet());
    // Where the note stands in for the rounding and date rows, the lease
    // keeps month ends and rounds to nearest, as the note says.
    if (prefs.PopupRoundingMethod()->isHidden()) {
        EXPECT_FALSE(prefs.LabelNoTValueAdjustments()->isHidden());
        EXPECT_EQ(Slot(record, kRoundingMethod), MNumberFormatting::kRoundToNearest);
        EXPECT_EQ(Slot(record, kAdjustDates), MDates::kAdjustEndOfMonth);
    } else {
        EXPECT_EQ(Slot(record, kRoundingMethod), prefs.PopupRoundingMethod()->ValueSet());
        EXPECT_EQ(Slot(record, kAdjustDates), prefs.PopupAdjustDates()->ValueSet());
    }
    EXPECT_EQ(Slot(record, kAmountDecimals), prefs.PopupRoundAmounts()->currentIndex());
    EXPECT_EQ(Slot(record, kPercentageDecimals), prefs.PopupRoundPercentages()->currentIndex());
    namespace Item = LeasePrintItem;
    const std::pair<std::size_t, const QCheckBox*> boxes[] = {
        {Item::kTitle, prefs.CheckPrintTitle()},
        {Item::kDate, prefs.CheckPrintDate()},
        {Item::kRate, prefs.CheckPrintRate()},
        {Item::kAmortization, prefs.CheckPrintAmortization()},
        {Item::kDetails, prefs.CheckPrintDetails()},
        {Item::kPreparedBy, prefs.CheckPrintPreparedBy()},
        {Item::kPreparedFor, prefs.CheckPrintPreparedFor()},
        {Item::kNote, prefs.CheckPrintNote()},
    };
    for (const auto& [item, box] : boxes)
        EXPECT_EQ(record.printit[item], box->isChecked()) << item;
}

// The new lease with its numbers typed calculates, as the rows shown do;
// answers its payment.
double ExpectItCalculates(const CFLeaseRecord& record)
{
    using namespace LeaseSlot;
    LeaseModel model(MGlobalsAndConstants::CurrentSettings());
    model.lease = record;
    CFLeaseRecord numbers;
    FillRegularLease(numbers);
    for (const std::size_t slot :
         {kRate, kAmount, kPayments, kPoints, kLeaseDate, kFirstPaymentDate}) {
        model.lease.value[slot] = numbers.value[slot];
        model.lease.valid[slot] = true;
    }
    EXPECT_FALSE(LeaseCodes::UnknownSetting(model.lease).has_value());
    model.CalculateLease();
    EXPECT_EQ(model.paymentResult(), LeaseModel::PaymentResult::Solved);
    return model.cf.variable();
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

        ExpectTheSameRows(*prefs, *lease);
        using namespace LeaseSlot;
        // What the window shows for the values of the issue: the default rows.
        if (std::string_view(spoiled.key) == "Amounts") {
            EXPECT_EQ(Slot(record, kAmountDecimals), 2);
        }
        if (std::string_view(spoiled.key) == "YearLength") {
            EXPECT_EQ(Slot(record, kYearLength), 365);
        }

        ExpectItCalculates(record);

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

namespace {

class PreferenceFormsOfNewLeases : public AppTest, public testing::WithParamInterface<std::size_t>
{
};

// The slots new leases take their settings from.
std::vector<std::size_t> NewLeaseSlots()
{
    using namespace MGlobalsAndConstants;
    std::vector<const PreferenceSlots::Slot*> fed = {
        &PreferenceSlots::Of(&gComputeMethod),
        &PreferenceSlots::Of(&gDayCountConvention),
        &PreferenceSlots::Of(&gYearLength),
        &PreferenceSlots::Of(&gAdjustDates),
        &PreferenceSlots::Of(&gCPY),
        &PreferenceSlots::Of(&gPPY),
        &PreferenceSlots::Of(&gRoundingType),
        &PreferenceSlots::Of(&MNumberFormatting::gPercentageRounding),
        &PreferenceSlots::Of(&MNumberFormatting::gAmountsRounding),
        &PreferenceSlots::Of(&MPrinting::gPrint[LeasePrintItem::kTitle]),
        &PreferenceSlots::Of(&MPrinting::gPrint[LeasePrintItem::kNote]),
    };
    std::vector<std::size_t> indexes;
    for (const PreferenceSlots::Slot* slot : fed)
        indexes.push_back(static_cast<std::size_t>(slot - PreferenceSlots::kSlots.data()));
    return indexes;
}

} // namespace

// Every form of element in each slot a new lease takes: the preferences
// window and the new lease show the same rows, and the lease calculates.
TEST_P(PreferenceFormsOfNewLeases, ShowTheSameRowsInThePreferencesWindowAndANewLease)
{
    const PreferenceSlots::Slot& slot = PreferenceSlots::kSlots[GetParam()];
    StartApp();
    for (WLease* window : app->LeaseWindows())
        window->close();
    QCoreApplication::processEvents();
    std::vector<PrefsForms::Form> forms = PrefsForms::CommonForms();
    for (PrefsForms::Form& form : PrefsForms::WholeForms(slot))
        forms.push_back(std::move(form));
    // A new lease of a file holding the form, and the rows the window shows.
    const auto newLease = [this, &slot](const PrefsForms::Form& form) {
        PrefsForms::Put(PrefsForms::NodeOf(MPreferences::prefsPlist->root(), slot), slot.Key(),
                        form);
        MPreferences::SavePlistToPrefs();
        app->Event_NewDocument();
        EXPECT_EQ(app->LeaseWindows().size(), 1u);
        WLease* lease = app->LeaseWindows().front();
        WPrefs* prefs = WPrefs::Instance();
        prefs->ShowMe();
        ExpectTheSameRows(*prefs, *lease);
        return std::pair<WLease*, WPrefs*> {lease, prefs};
    };
    const auto close = [](std::pair<WLease*, WPrefs*> windows) {
        delete windows.second;
        windows.first->close();
        QCoreApplication::processEvents();
    };
    for (const PrefsForms::Form& form : forms) {
        SCOPED_TRACE(slot.PathText() + " holding " + form.name);
        const auto windows = newLease(form);
        const CFLeaseRecord record = windows.first->lease();
        const double payment = ExpectItCalculates(record);
        close(windows);

        // The same lease and figures as a file holding the value shown.
        const PrefsForms::Form shown =
            slot.kind == PreferenceSlots::Kind::Boolean
            ? PrefsForms::Form {"shown", "boolean",
                                *std::get<bool*>(slot.setting) ? "true" : "false", std::nullopt}
            : PrefsForms::Integer(std::to_string(*std::get<std::int32_t*>(slot.setting)));
        const auto again = newLease(shown);
        EXPECT_EQ(again.first->lease().value, record.value);
        EXPECT_EQ(again.first->lease().printit, record.printit);
        EXPECT_EQ(ExpectItCalculates(again.first->lease()), payment);
        close(again);
    }
}

INSTANTIATE_TEST_SUITE_P(Slots, PreferenceFormsOfNewLeases, testing::ValuesIn(NewLeaseSlots()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             std::string name = PreferenceSlots::kSlots[info.param].PathText();
                             std::erase(name, '/');
                             return name;
                         });
