// The frequency rules of the TValue modes: the compatibility matrix, the
// compounding adopted for a refused pair or kept after a change of compute
// method, the frequency words and the three alerts, word for word.
#include "lease/results/MTValue.h"

#include "texts/MStandardStrings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// The alert texts below put this between their parts, so the expected strings follow whatever line
// break MStandardStrings supplies instead of fixing one here.
const std::string CR = MStandardStrings::sCR();

// The order matters: position p here is also character p of each row of marks in the compatibility
// matrix, so a code added or moved here needs the same change in every row.
constexpr std::array<std::int32_t, 8> kPayments = {1, 2, 4, 6, 12, 24, 26, 52};

} // namespace

// Within the group of 1 to 24 a pair is allowed when the compounding code is at least the payments
// code, and 26 and 52 follow the same rule between themselves. The codes 360 to 366 and 999 go
// with every payment code, while 0 and the unlisted 3 go with none.
TEST(MTValue, CompatibilityMatrix)
{
    // "x": the compounding (row) goes with the payments (column).
    const struct
    {
        std::int32_t compounding;
        // Must hold eight marks, since the loop reads indexes 0 to 7 without checking the length.
        const char* allowed; // one mark per payment code 1, 2, 4, 6, 12, 24, 26, 52
    } matrix[] = {
        {0, "--------"},   {1, "x-------"},   {2, "xx------"},   {4, "xxx-----"},
        {6, "xxxx----"},   {12, "xxxxx---"},  {24, "xxxxxx--"},  {26, "------x-"},
        {52, "------xx"},  {360, "xxxxxxxx"}, {364, "xxxxxxxx"}, {365, "xxxxxxxx"},
        {366, "xxxxxxxx"}, {999, "xxxxxxxx"}, {3, "--------"},
    };
    for (const auto& row : matrix) {
        for (std::size_t p = 0; p < kPayments.size(); ++p) {
            // For example, compounding 12 with payments 24 reads index 5 of "xxxxx---", a dash, so
            // the pair must be refused; payments 12 at index 4 is allowed.
            EXPECT_EQ(MTValue::IsCPYCompatibleWithPPY(row.compounding, kPayments[p]),
                      row.allowed[p] == 'x')
                << "compounding " << row.compounding << " payments " << kPayments[p];
        }
    }
    // The matrix cannot cover this pair because kPayments holds no 0. Both codes have frequency
    // base 0, so comparing the bases alone would wrongly accept them.
    EXPECT_FALSE(MTValue::IsCPYCompatibleWithPPY(0, 0)); // no group is not a group
}

// Codes are matched exactly, not by range: 3 lies between valid codes and still gets group 0, as
// does 100.
TEST(MTValue, FrequencyGroupsAndModes)
{
    const struct
    {
        std::int32_t code;
        std::int32_t group;
    } cases[] = {{0, 0},     {1, 12},    {24, 12},   {26, 52},   {52, 52}, {360, 365},
                 {364, 365}, {366, 365}, {999, 365}, {365, 365}, {3, 0},   {100, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MTValue::FrequencyBase(c.code), c.group) << c.code;
    // The loop runs past both ends of the accepted range 3 to 5, so a bound that is off by one
    // shows up.
    for (std::int32_t method = -1; method <= 6; ++method)
        EXPECT_EQ(MTValue::IsTValueComputeMethod(method), method >= 3 && method <= 5) << method;
}

// When both codes share a group, the payments' own frequency is adopted: 26 with 52 gives 52.
// Across groups, or with compounding 0, the result is exact days, which is code 365 in method 3
// and 366 in methods 4 and 5.
TEST(MTValue, CompoundingAdoptedForARefusedPair)
{
    const struct
    {
        std::int32_t compounding;
        std::int32_t payments;
        std::int32_t method;
        std::int32_t adopted;
        const char* text;
    } cases[] = {
        {26, 52, 4, 52, "weekly"},      {12, 24, 5, 24, "semimonthly"},
        {24, 26, 4, 366, "exact days"}, {24, 26, 5, 366, "exact days"},
        {24, 26, 3, 365, "exact days"}, {0, 12, 4, 366, "exact days"},
        {52, 12, 4, 366, "exact days"}, {1, 2, 3, 2, "semiannualy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MTValue::CompatibleCPY(c.compounding, c.payments, c.method), c.adopted)
            << c.compounding << " with " << c.payments << " in " << c.method;
        // The code is checked as well as the text because 365 and 366 both read "exact days", so
        // the text alone cannot tell them apart.
        EXPECT_EQ(MTValue::CompatibleCPYString(c.compounding, c.payments, c.method), c.text);
    }
}

TEST(MTValue, CompoundingKeptAfterAComputeMethodChange)
{
    // Per compounding code and old method, what each new method 0 to 5 keeps;
    // -1 where the new method is the old one (never asked).
    const struct
    {
        std::int32_t compounding;
        std::int32_t oldMethod;
        // Indexed by the new method. In the row for 999 from method 0, index 2 holds 365 and index
        // 3 holds 0, so the same code ends differently depending on the method chosen.
        std::array<std::int32_t, 6> kept;
    } cases[] = {
        {0, 0, {-1, 365, 365, 0, 366, 366}},     {0, 1, {0, -1, 0, 0, 0, 0}},
        {360, 0, {-1, 365, 365, 0, 365, 366}},   {360, 4, {360, 360, 360, 360, -1, 360}},
        {365, 0, {-1, 365, 365, 0, 365, 366}},   {365, 2, {365, 365, -1, 0, 365, 366}},
        {365, 5, {365, 365, 365, 365, 365, -1}}, {366, 4, {0, 365, 365, 0, -1, 366}},
        {366, 5, {0, 365, 365, 0, 366, -1}},     {366, 0, {-1, 366, 366, 366, 366, 366}},
        {999, 0, {-1, 999, 365, 0, 999, 366}},   {999, 1, {999, -1, 365, 0, 999, 366}},
        {999, 2, {999, 999, -1, 999, 999, 999}}, {12, 0, {-1, 12, 12, 12, 12, 12}},
        {52, 5, {52, 52, 52, 52, 52, -1}},
    };
    for (const auto& c : cases) {
        for (std::int32_t newMethod = 0; newMethod < 6; ++newMethod) {
            const std::int32_t kept = c.kept[static_cast<std::size_t>(newMethod)];
            if (kept < 0)
                continue;
            // Comparing the whole struct also proves that a recognised old method leaves the
            // message unset.
            EXPECT_EQ(MTValue::NewCPYCompatibleWithCM(c.compounding, c.oldMethod, newMethod),
                      (MTValue::KeptCompounding {kept, std::nullopt}))
                << c.compounding << " from " << c.oldMethod << " to " << newMethod;
        }
    }
    // Method 3 is left as actuarial interest is: its list holds those rows.
    for (std::int32_t compounding : {0, 12, 365, 999}) {
        // Method 1 is missing because the comparison would then ask for a change from 1 to 1, and
        // 3 because it would ask for 3 to 3. The step from 3 to 1 is checked separately below.
        for (std::int32_t newMethod : {0, 2, 4, 5}) {
            EXPECT_EQ(MTValue::NewCPYCompatibleWithCM(compounding, 3, newMethod),
                      MTValue::NewCPYCompatibleWithCM(compounding, 1, newMethod))
                << compounding << " from 3 to " << newMethod;
        }
        EXPECT_EQ(MTValue::NewCPYCompatibleWithCM(compounding, 3, 1),
                  (MTValue::KeptCompounding {compounding, std::nullopt}));
    }
    // An unknown old method is reported through the message and a compounding of 0. The 12 used
    // here would otherwise survive a change to method 4, as the table shows for old method 0, so
    // the 0 comes from the old method alone.
    for (std::int32_t oldMethod : {6, 99, -1}) {
        const MTValue::KeptCompounding kept = MTValue::NewCPYCompatibleWithCM(12, oldMethod, 4);
        EXPECT_EQ(kept.compounding, 0);
        EXPECT_EQ(kept.message, "Unrecognised compute method!!");
    }
}

// The adverb completes "payments that occur ...", and the form with its article completes "the
// combination of ..." in the alerts. Codes without a payment frequency, such as 365 and 0, give
// empty strings, also for the caption.
TEST(MTValue, FrequencyWords)
{
    const struct
    {
        std::int32_t code;
        const char* adverb;
        const char* article;
        const char* caption;
    } cases[] = {
        {1, "annually", "an annual", "Annual payment:"},
        {2, "semiannualy", "a semiannual", "Semiannual payment:"},
        {6, "bimonthly", "a bimonthly", "Bimonthly payment:"},
        {12, "monthly", "a monthly", "Monthly payment:"},
        {52, "weekly", "a weekly", "Weekly payment:"},
        {365, "", "", ""},
        {0, "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MTValue::AlertPPYString(c.code), c.adverb);
        EXPECT_EQ(MTValue::AlertCPYString(c.code), c.article);
        EXPECT_EQ(MTValue::LabelPeriodicPayment(c.code), c.caption);
    }
    // Methods 2 and 5 speak of a day count; any other method tried here, including the unknown 9,
    // falls back to "compounding".
    EXPECT_EQ(MTValue::CompoundingOrDayCount(2), "day count");
    EXPECT_EQ(MTValue::CompoundingOrDayCount(5), "day count");
    EXPECT_EQ(MTValue::CompoundingOrDayCount(4), "compounding");
    EXPECT_EQ(MTValue::CompoundingOrDayCount(9), "compounding");
}

TEST(MTValue, PaymentAlertOfTheWorkedExample)
{
    // Normal mode, weekly compounding, monthly payments asked for.
    const MAlertTexts::AlertText alert = MTValue::CompatibilityAlertPPY(52, 12, 4);
    EXPECT_EQ(alert.message, "Incompatible compounding period");
    // Only the group reason appears: 52 is not below 12, so the compounding period does not exceed
    // the payment period.
    EXPECT_EQ(alert.explanation,
              "The current mode does not allow the combination of a weekly compounding period "
              "with payments that occur monthly.  " +
                  CR + CR +
                  "A weekly-based period cannot be combined with a monthly-based period. " + CR +
                  CR + "Would you like to change the compounding period to exact days?");
    EXPECT_EQ(alert.actionCaption, "Change");
    EXPECT_EQ(alert.cancelCaption, "Cancel");
    EXPECT_EQ(alert.alternateCaption, std::nullopt);
    // The alert offers "exact days", and this is the code that stands behind the offer for the
    // same three arguments.
    EXPECT_EQ(MTValue::CompatibleCPY(52, 12, 4), 366);
}

TEST(MTValue, PaymentAlertWithBothReasonsNamesTheDayCountInUSRule)
{
    // Here 12 is below 26, so the period is too long, and the two codes also belong to different
    // groups. Both reasons are therefore listed, the length before the group.
    const MAlertTexts::AlertText alert = MTValue::CompatibilityAlertPPY(12, 26, 5);
    EXPECT_EQ(alert.message, "Incompatible day count period");
    EXPECT_EQ(alert.explanation,
              "The current mode does not allow the combination of a monthly day count period "
              "with payments that occur biweekly. " +
                  CR + CR + "The compounding period cannot exceed the payment period. " + CR + CR +
                  "A weekly-based period cannot be combined with a monthly-based period. " + CR +
                  CR + "Would you like to change the day count period to exact days?");
}

TEST(MTValue, PaymentAlertWithinOneGroupHasTwoBlanksAfterTheSecondPart)
{
    // Both codes are in the group of 12, so the offer is the payments' own frequency, monthly, and
    // not exact days.
    const MAlertTexts::AlertText alert = MTValue::CompatibilityAlertPPY(4, 12, 4);
    EXPECT_EQ(alert.explanation,
              "The current mode does not allow the combination of a quarterly compounding period "
              "with payments that occur monthly. " +
                  CR + CR + "The compounding period cannot exceed the payment period.  " + CR + CR +
                  "Would you like to change the compounding period to monthly?");
}

TEST(MTValue, CompoundingAlertJoinsItsPartsWithoutBlanks)
{
    // This alert only explains the refusal. It ends after the reason, offers no replacement and
    // has a single OK button, unlike the payment alert with Change and Cancel.
    const MAlertTexts::AlertText across = MTValue::CompatibilityAlertCPY(26, 12, 4);
    EXPECT_EQ(across.message, "Incompatible compounding period");
    EXPECT_EQ(across.explanation,
              "The current mode does not allow the combination of a biweekly compounding period "
              "with payments that occur monthly." +
                  CR + CR +
                  "A weekly-based period cannot be combined with a monthly-based period.");
    EXPECT_EQ(across.actionCaption, "OK");
    EXPECT_EQ(across.cancelCaption, std::nullopt);

    // Same group with 6 below 12, so the length is the only reason, and method 5 turns its wording
    // to "day count".
    const MAlertTexts::AlertText within = MTValue::CompatibilityAlertCPY(6, 12, 5);
    EXPECT_EQ(within.explanation,
              "The current mode does not allow the combination of a bimonthly day count period "
              "with payments that occur monthly." +
                  CR + CR + "The day count period cannot exceed the payment period.");
}

TEST(MTValue, ComputeMethodAlertHasNoPeriodAfterTheWord)
{
    // The adjustment is announced, not offered, hence no cancel caption. The text gives no reason
    // for the refusal, although 24 and 52 lie in different groups.
    const MAlertTexts::AlertText alert = MTValue::CompatibilityAlertCM(24, 52, 5);
    EXPECT_EQ(alert.message, "Incompatible day count period");
    EXPECT_EQ(alert.explanation,
              "The current mode does not allow the combination of a semimonthly day count with "
              "payments that occur weekly." +
                  CR + CR + "The day count period will be adjusted to exact days.");
    EXPECT_EQ(alert.actionCaption, "OK");
    EXPECT_EQ(alert.cancelCaption, std::nullopt);
}

TEST(MTValue, WhichAlertAChoiceRaises)
{
    // Outside the TValue modes nothing is refused; in them only refused pairs.
    EXPECT_FALSE(MTValue::AlertForNewPPY(0, 12, 0));
    // Compounding 0 with payments 12 is refused in method 3 at the end of this test, so the
    // silence here comes from the method and not from the pair.
    EXPECT_FALSE(MTValue::AlertForNewCPY(0, 12, 2));
    EXPECT_FALSE(MTValue::AlertForComputeMethod(52, 12, 1));
    EXPECT_FALSE(MTValue::AlertForNewPPY(12, 12, 4));
    EXPECT_FALSE(MTValue::AlertForNewCPY(999, 52, 4));
    EXPECT_FALSE(MTValue::AlertForComputeMethod(366, 26, 5));

    // Each kind of choice must raise its own alert. The texts differ between the three, so
    // comparing whole alerts catches a mix-up.
    EXPECT_EQ(MTValue::AlertForNewPPY(12, 52, 4), MTValue::CompatibilityAlertPPY(12, 52, 4));
    EXPECT_EQ(MTValue::AlertForNewCPY(52, 12, 4), MTValue::CompatibilityAlertCPY(52, 12, 4));
    EXPECT_EQ(MTValue::AlertForComputeMethod(0, 12, 3), MTValue::CompatibilityAlertCM(0, 12, 3));
}
