// The preferences window opened on a preference file that holds codes no
// pop-up row carries, decimals and a clipboard form beyond the rows, and a
// print title: the settings hold the rows the window shows, and closing it
// untouched writes every value back as it was read.
#include "PrefsWindowTestSupport.h"

#include "core/cashflow/SettingsGlobals.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/PagePanel.h"
#include "ui/controls/TToolbar.h"

#include <QComboBox>
#include <QTest>

#include <climits>

namespace {

using namespace PrefsWindowSupport;

[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new PrefsWindowSupport::Environment);

// A key of the preference file that holds a whole number, by its path.
struct IntegerKey
{
    const char* path;
    const char* key;
};

constexpr IntegerKey kKeys[] = {
    {"ComputeOptions", "ComputeMethod"},       {"ComputeOptions", "CPY"},
    {"ComputeOptions", "DayCountConvention"},  {"ComputeOptions", "YearLength"},
    {"ComputeOptions", "AdjustDates"},         {"ComputeOptions/Rounding", "Type"},
    {"ComputeOptions/Rounding", "Percentages"}, {"ComputeOptions/Rounding", "Amounts"},
    {"General", "CopyFormat"},
};

plistDict& Node(plistDict& root, std::string_view path)
{
    plistDict* node = &root;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        node = &node->child(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return *node;
}

// The values of kKeys, in order.
using Values = std::vector<std::int32_t>;

class PrefsStoredCodes : public PrefsWindowTest, public testing::WithParamInterface<Values>
{
};

constexpr char kTitle[] = "Fleet leases <2025> & more";

} // namespace

TEST_P(PrefsStoredCodes, ClosingTheWindowUntouchedWritesEveryValueAsRead)
{
    const Values& values = GetParam();
    plistDict& root = MPreferences::prefsPlist->root();
    for (std::size_t k = 0; k < values.size(); ++k)
        Node(root, kKeys[k].path).SetInteger(kKeys[k].key, values[k]);
    Node(root, "Printing/Title").SetString("Value", kTitle);
    MPreferences::SavePlistToPrefs();

    WPrefs* window = Open();
    // Every coded pop-up shows a row, never a separator.
    for (const CFPopupPeriods* popup :
         {window->PopupComputeMethod(), window->PopupCPY(), window->PopupDayCount(),
          window->PopupYearLength(), window->PopupAdjustDates(), window->PopupRoundingMethod()})
        EXPECT_FALSE(popup->currentText().isEmpty()) << popup->objectName().toStdString();
    // So does every plain one: its default row for a value outside its rows.
    for (const QComboBox* popup :
         {window->PopupRoundPercentages(), window->PopupRoundAmounts(), window->PopupCopyResults()})
        EXPECT_FALSE(popup->currentText().isEmpty()) << popup->objectName().toStdString();
    // The settings hold what the window shows, a code no row carries its
    // stand-in row's, which new leases take.
    const std::int32_t method = window->PopupComputeMethod()->ValueSet();
    const std::int32_t compounding = window->PopupCPY()->ValueSet();
    const std::int32_t dayCount = window->PopupDayCount()->ValueSet();
    Close(window);

    EXPECT_EQ(MGlobalsAndConstants::gComputeMethod, method);
    EXPECT_EQ(MGlobalsAndConstants::gCPY, compounding);
    EXPECT_EQ(MGlobalsAndConstants::gDayCountConvention, dayCount);
    plist written(Folders().dataFolder / MPreferences::kPreferencesFileName);
    ASSERT_FALSE(written.error);
    for (std::size_t k = 0; k < values.size(); ++k)
        EXPECT_EQ(Node(written.root(), kKeys[k].path).GetInteger(kKeys[k].key, 0), values[k])
            << kKeys[k].path << "/" << kKeys[k].key;
    EXPECT_EQ(Node(written.root(), "Printing/Title").GetString("Value", ""), kTitle);
}

// Method, compounding, day count, year length, date adjustment, rounding,
// percentage and amount decimals, clipboard form.
INSTANTIATE_TEST_SUITE_P(
    Codes, PrefsStoredCodes,
    testing::Values(Values {99, 99, 23, 0, 5, 7, 9, -1, 99}, Values {-1, -1, -1, -1, -1, -1, -1, 5, -1},
                    Values {INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN,
                            INT_MIN, INT_MIN},
                    Values {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX,
                            INT_MAX, INT_MAX},
                    // Known methods whose lists lack the stored codes; normal
                    // loads its end-of-month and rounding rows first.
                    Values {1, 360, 6, 366, 2, 4, 6, 5, 6}, Values {4, -1, 23, 1, 7, 0, 5, 2, 3},
                    // Compute method 3: the calculation knows it, no row has it.
                    Values {3, 12, 3, 365, 0, 1, 5, 2, 0}));

TEST_F(PrefsWindowTest, AUserChoiceStillReplacesACodeNoRowCarries)
{
    MGlobalsAndConstants::gDayCountConvention = 99;
    MGlobalsAndConstants::gComputeMethod = 0;
    WPrefs* window = Open();
    CFPopupPeriods* dayCount = window->PopupDayCount();
    dayCount->setFocus();
    QTest::keyClick(dayCount, Qt::Key_Down);
    EXPECT_EQ(dayCount->currentText(), QStringLiteral("30E/360"));
    Close(window);
    EXPECT_EQ(MGlobalsAndConstants::gDayCountConvention, 4);
}

// The decimal and clipboard pop-ups show their default rows for a value
// outside their rows; closing untouched keeps the value, a row the user
// chooses (the shown one included) replaces it.
TEST_F(PrefsWindowTest, ADecimalsOrClipboardValueOutsideTheRowsShowsTheDefaultRow)
{
    MNumberFormatting::gPercentageRounding = 12;
    MNumberFormatting::gAmountsRounding = 12;
    MGlobalsAndConstants::gCopyFormat = 99;
    WPrefs* window = Open();
    EXPECT_EQ(window->PopupRoundPercentages()->currentIndex(), 5);
    EXPECT_EQ(window->PopupRoundAmounts()->currentIndex(), 2);
    EXPECT_EQ(window->PopupCopyResults()->currentIndex(), 0);
    Close(window);
    EXPECT_EQ(MNumberFormatting::gPercentageRounding, 12);
    EXPECT_EQ(MNumberFormatting::gAmountsRounding, 12);
    EXPECT_EQ(MGlobalsAndConstants::gCopyFormat, 99);

    window = Open();
    // The shown row chosen from its menu, and another row by the keys.
    emit window->PopupCopyResults()->activated(0);
    window->PopupRoundAmounts()->setFocus();
    QTest::keyClick(window->PopupRoundAmounts(), Qt::Key_Down);
    Close(window);
    EXPECT_EQ(MGlobalsAndConstants::gCopyFormat, 0);
    EXPECT_EQ(MNumberFormatting::gAmountsRounding, 3);
    EXPECT_EQ(MNumberFormatting::gPercentageRounding, 12);
}

// Values the window does not change are written back as the file held them:
// the remembered pane beyond the three, and the flag written as a text.
TEST_F(PrefsWindowTest, ClosingUntouchedKeepsThePaneAndTheFlagAsTheFileHeldThem)
{
    plistDict& root = MPreferences::prefsPlist->root();
    root.child("General").SetInteger("LastPrefsPane", 99);
    root.child("ComputeOptions").SetString("USRule", "yes");
    root.child("ComputeOptions").child("Rounding").SetDouble("Amounts", 2.5);
    MPreferences::SavePlistToPrefs();

    Close(Open());
    {
        plist written(Folders().dataFolder / MPreferences::kPreferencesFileName);
        ASSERT_FALSE(written.error);
        plistDict& compute = written.root().child("ComputeOptions");
        EXPECT_EQ(written.root().child("General").GetValue("LastPrefsPane"), "99");
        EXPECT_EQ(compute.GetType("USRule"), "string");
        EXPECT_EQ(compute.GetValue("USRule"), "yes");
        EXPECT_EQ(compute.child("Rounding").GetType("Amounts"), "real");
    }

    // The pane the user leaves the window on is remembered.
    WPrefs* window = Open();
    EXPECT_EQ(window->PagePanelPrefs()->Value(), 0);
    QTest::mouseClick(window->ToolbarPrefs()->widgetForAction(window->ToolButtonPrint),
                      Qt::LeftButton);
    Close(window);
    EXPECT_EQ(MPreferences::gLastPrefsPane, 1);
}

// Choosing another compute method stores the rows it shows or refills, also
// rows standing in for codes no row carries; method 3 is shown by its name,
// with its own compounding list.
TEST_F(PrefsWindowTest, ANewMethodStoresTheRowsItShows)
{
    using namespace MGlobalsAndConstants;
    gComputeMethod = 0;
    gYearLength = 0;
    gCPY = 7;
    gDayCountConvention = 99;
    WPrefs* window = Open();
    CFPopupPeriods* method = window->PopupComputeMethod();
    method->setCurrentIndex(1); // actuarial interest
    Close(window);
    EXPECT_EQ(gComputeMethod, 1);
    EXPECT_EQ(gYearLength, 365);
    EXPECT_EQ(gCPY, 12);
    EXPECT_EQ(gDayCountConvention, 99); // not shown under actuarial interest

    gComputeMethod = 3;
    gCPY = 365;
    window = Open();
    EXPECT_EQ(window->PopupComputeMethod()->currentText(), QStringLiteral("Canadian semiannual"));
    EXPECT_EQ(window->PopupCPY()->Type(), 34);
    EXPECT_EQ(window->PopupCPY()->currentText(), QStringLiteral("daily"));
    Close(window);
    EXPECT_EQ(gComputeMethod, 3);
    EXPECT_EQ(gCPY, 365);
}
