/*
 * Judges pairs of compounding and payment frequency codes and words the alerts for refused pairs.
 * The AlertFor functions test the compute method, then the pair with IsCPYCompatibleWithPPY, and
 * on a refusal call the builder that belongs to the user's choice. The builders take their words
 * from one table and their proposal from CompatibleCPY, so the text follows the same rule as the
 * code to adopt. NewCPYCompatibleWithCM stands apart: it looks at no payment frequency and only
 * carries a compounding code from one compute method to another. Nothing here keeps state between
 * calls.
 */
#include "lease/results/MTValue.h"

#include "core/dates/ActuarialDaycount.h"
#include "texts/MStandardStrings.h"

#include <array>
#include <string_view>
#include <utility>

namespace MTValue {
namespace {

// One row per frequency that has a name. The views point at string literals, so they stay valid
// for the whole run.
struct FrequencyWords
{
    std::int32_t code;
    std::string_view adverb;    // "payments that occur monthly"
    std::string_view article;   // "a monthly compounding period"
    std::string_view paymentOf; // the periodic payment's caption
};

// "semiannualy" is the system's own spelling in these messages.
constexpr std::array<FrequencyWords, 8> kWords = {{
    {1, "annually", "an annual", "Annual payment:"},
    {2, "semiannualy", "a semiannual", "Semiannual payment:"},
    {4, "quarterly", "a quarterly", "Quarterly payment:"},
    {6, "bimonthly", "a bimonthly", "Bimonthly payment:"},
    {12, "monthly", "a monthly", "Monthly payment:"},
    {24, "semimonthly", "a semimonthly", "Semimonthly payment:"},
    {26, "biweekly", "a biweekly", "Biweekly payment:"},
    {52, "weekly", "a weekly", "Weekly payment:"},
}};

// A null result means the code has no words, as for 0 or the day-based codes; the three public
// word functions turn that into an empty string.
const FrequencyWords* WordsOf(std::int32_t code)
{
    for (const FrequencyWords& words : kWords)
        if (words.code == code)
            return &words;
    return nullptr;
}

// Two codes that belong to no group both answer 0 and so count as the same group here.
// IsCPYCompatibleWithPPY therefore has to exclude kNoGroup itself.
bool SameGroup(std::int32_t a, std::int32_t b)
{
    return FrequencyBase(a) == FrequencyBase(b);
}

// The first sentence the payment and compounding alerts share.
std::string NotAllowed(std::int32_t compounding, std::int32_t payments, const std::string& word)
{
    // For compounding 2, payments 12 and the word "compounding" this reads "... the combination of
    // a semiannual compounding period with payments that occur monthly."
    return "The current mode does not allow the combination of " + AlertCPYString(compounding) +
        " " + word + " period with payments that occur " + AlertPPYString(payments) + ".";
}

// The break comes in front of the text, so a paragraph that is left out leaves no stray break
// behind.
std::string Paragraph(const std::string& text)
{
    const std::string cr = MStandardStrings::sCR();
    return cr + cr + text;
}

// Empty when the groups agree, so callers can append the result without testing it.
std::string GroupsDiffer(std::int32_t compounding, std::int32_t payments)
{
    if (SameGroup(compounding, payments))
        return {};
    return Paragraph("A weekly-based period cannot be combined with a monthly-based period.");
}

std::string Headline(const std::string& word)
{
    return "Incompatible " + word + " period";
}

MAlertTexts::AlertText Informing(std::string message, std::string explanation)
{
    return {std::move(message), std::move(explanation), MStandardStrings::sOK(), std::nullopt,
            std::nullopt};
}

// The compounding a changed compute method gives one of the codes that
// change: nothing for a code the change leaves alone.
std::optional<std::int32_t> AdjustedCompounding(std::int32_t compounding, std::int32_t oldMethod,
                                                std::int32_t newMethod)
{
    // The first switch decides whether the code has to move at all when leaving oldMethod; the
    // second decides where it goes. A code absent from the first, such as 12 or 364, is kept under
    // every change.
    bool applies = false;
    switch (compounding) {
    case kNoCompounding:
    case 360:
        applies = oldMethod == ComputeMethod::kCompound;
        break;
    case kDaily:
        applies = oldMethod != ComputeMethod::kTValueUSRule;
        break;
    case kExactDays:
        applies =
            oldMethod == ComputeMethod::kTValueNormal || oldMethod == ComputeMethod::kTValueUSRule;
        break;
    case kContinuous:
        applies = oldMethod == ComputeMethod::kCompound || oldMethod == ComputeMethod::kActuarial ||
            oldMethod == ComputeMethod::kTValueNormal;
        break;
    default:
        break;
    }
    // oldMethod is already kActuarial here when the caller came from kCanadian, so going from
    // kCanadian to kActuarial counts as no change and keeps the code.
    if (!applies || newMethod == oldMethod)
        return std::nullopt;
    // This must precede the second switch, which has no branch for kCanadian: a moving code,
    // whichever it is, becomes kNoCompounding there.
    if (newMethod == ComputeMethod::kCanadian)
        return kNoCompounding;

    const bool toActuarialOrSimple =
        newMethod == ComputeMethod::kActuarial || newMethod == ComputeMethod::kSimple;
    // A target without a branch leaves the code as it is. For example, 360 under kCompound becomes
    // 365 for kActuarial and 366 for kTValueUSRule, while 365 going from kSimple to kCompound
    // stays 365.
    switch (compounding) {
    case kNoCompounding:
        if (toActuarialOrSimple)
            return kDaily;
        if (newMethod == ComputeMethod::kTValueNormal || newMethod == ComputeMethod::kTValueUSRule)
            return kExactDays;
        break;
    case 360:
        if (toActuarialOrSimple || newMethod == ComputeMethod::kTValueNormal)
            return kDaily;
        if (newMethod == ComputeMethod::kTValueUSRule)
            return kExactDays;
        break;
    case kDaily:
        if (newMethod == ComputeMethod::kTValueUSRule)
            return kExactDays;
        break;
    case kExactDays:
        if (newMethod == ComputeMethod::kCompound)
            return kNoCompounding;
        if (toActuarialOrSimple)
            return kDaily;
        break;
    case kContinuous:
        if (newMethod == ComputeMethod::kSimple)
            return kDaily;
        if (newMethod == ComputeMethod::kTValueUSRule)
            return kExactDays;
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace

bool IsTValueComputeMethod(std::int32_t computeMethod)
{
    return computeMethod == ComputeMethod::kCanadian ||
        computeMethod == ComputeMethod::kTValueNormal ||
        computeMethod == ComputeMethod::kTValueUSRule;
}

std::int32_t FrequencyBase(std::int32_t code)
{
    switch (code) {
    case 360:
    case 364:
    case kDaily:
    case kExactDays:
    case kContinuous:
        // The answer names a group and is not a frequency: 26 and 52 both give 52, and 1 and 24
        // both give 12. Compare answers only for equality, and use the codes themselves to tell
        // which is more frequent.
        return kDayBased;
    case 26:
    case 52:
        return kWeeklyBased;
    case 1:
    case 2:
    case 4:
    case 6:
    case 12:
    case 24:
        return kMonthlyBased;
    default:
        return kNoGroup;
    }
}

bool IsCPYCompatibleWithPPY(std::int32_t compounding, std::int32_t payments)
{
    const std::int32_t group = FrequencyBase(compounding);
    // Payments are not looked at on this path, so a day-based compounding passes even with a
    // payment code that has no group.
    if (group == kDayBased)
        return true;
    // Compounding 12 with payments 4 passes, and 4 with 12 fails because 4 < 12. 52 with 12 fails
    // in spite of the larger number, since the groups differ.
    return group != kNoGroup && group == FrequencyBase(payments) && compounding >= payments;
}

std::int32_t CompatibleCPY(std::int32_t compounding, std::int32_t payments,
                           std::int32_t computeMethod)
{
    // A pair refused within one group has too small a compounding code, so raising it to the
    // payment code is the least change that passes: 12 with payments 24 becomes 24. Across groups
    // a day-based code is needed, because that goes with any payments.
    if (SameGroup(compounding, payments))
        return payments;
    return computeMethod == ComputeMethod::kTValueNormal ||
            computeMethod == ComputeMethod::kTValueUSRule
        ? kExactDays
        : kDaily;
}

KeptCompounding NewCPYCompatibleWithCM(std::int32_t compounding, std::int32_t oldMethod,
                                       std::int32_t newMethod)
{
    // Only the old method is checked. An unknown new method matches no rule in
    // AdjustedCompounding, and the code is then kept without a message.
    switch (oldMethod) {
    case ComputeMethod::kCompound:
    case ComputeMethod::kActuarial:
    case ComputeMethod::kSimple:
    case ComputeMethod::kTValueNormal:
    case ComputeMethod::kTValueUSRule:
        break;
    case ComputeMethod::kCanadian:
        // Its compounding list holds the actuarial rows, and its codes mean
        // what they mean there.
        oldMethod = ComputeMethod::kActuarial;
        break;
    default:
        return {kNoCompounding, std::string(kUnrecognisedComputeMethod)};
    }
    // An empty answer from AdjustedCompounding means "leave it alone", which is different from an
    // answer of kNoCompounding, whose value is 0.
    return {AdjustedCompounding(compounding, oldMethod, newMethod).value_or(compounding),
            std::nullopt};
}

std::string CompoundingOrDayCount(std::int32_t computeMethod)
{
    return computeMethod == ComputeMethod::kSimple || computeMethod == ComputeMethod::kTValueUSRule
        ? "day count"
        : "compounding";
}

std::string AlertPPYString(std::int32_t code)
{
    const FrequencyWords* words = WordsOf(code);
    return words ? std::string(words->adverb) : std::string();
}

std::string AlertCPYString(std::int32_t code)
{
    const FrequencyWords* words = WordsOf(code);
    return words ? std::string(words->article) : std::string();
}

std::string LabelPeriodicPayment(std::int32_t payments)
{
    const FrequencyWords* words = WordsOf(payments);
    return words ? std::string(words->paymentOf) : std::string();
}

std::string CompatibleCPYString(std::int32_t compounding, std::int32_t payments,
                                std::int32_t computeMethod)
{
    const std::int32_t adopted = CompatibleCPY(compounding, payments, computeMethod);
    // Both day codes share one wording and have no row in the word table, so they must be caught
    // before the lookup.
    if (adopted == kDaily || adopted == kExactDays)
        return "exact days";
    return AlertPPYString(adopted);
}

MAlertTexts::AlertText CompatibilityAlertPPY(std::int32_t compounding, std::int32_t newPayments,
                                             std::int32_t computeMethod)
{
    // The word follows the compute method, so the headline, the first sentence and the question
    // all speak of the same thing.
    const std::string word = CompoundingOrDayCount(computeMethod);
    // Four parts with one blank between each two, empty parts included.
    const std::string exceeds = compounding < newPayments
        ? Paragraph("The compounding period cannot exceed the payment period.")
        : std::string();
    // With compounding 12, new payments 26 and kTValueNormal, both middle paragraphs appear and
    // the question ends in "exact days?"; with payments 24 the group paragraph is empty and it
    // ends in "semimonthly?".
    const std::string question =
        Paragraph("Would you like to change the " + word + " period to " +
                  CompatibleCPYString(compounding, newPayments, computeMethod) + "?");
    std::string explanation = NotAllowed(compounding, newPayments, word) + " " + exceeds + " " +
        GroupsDiffer(compounding, newPayments) + " " + question;
    return {Headline(word), std::move(explanation), "Change", MStandardStrings::sCancel(),
            std::nullopt};
}

MAlertTexts::AlertText CompatibilityAlertCPY(std::int32_t newCompounding, std::int32_t payments,
                                             std::int32_t computeMethod)
{
    const std::string word = CompoundingOrDayCount(computeMethod);
    std::string explanation = NotAllowed(newCompounding, payments, word);
    // The codes count periods per year, so a smaller compounding code means a longer period than
    // the payment's.
    if (newCompounding < payments)
        explanation += Paragraph("The " + word + " period cannot exceed the payment period.");
    // Unlike the payment alert, this one proposes no replacement, and its parts are joined without
    // extra blanks.
    explanation += GroupsDiffer(newCompounding, payments);
    return Informing(Headline(word), std::move(explanation));
}

MAlertTexts::AlertText CompatibilityAlertCM(std::int32_t compounding, std::int32_t payments,
                                            std::int32_t newComputeMethod)
{
    // The word is that of the method being entered, not of the one being left.
    const std::string word = CompoundingOrDayCount(newComputeMethod);
    // This sentence names the word without "period".
    std::string explanation = "The current mode does not allow the combination of " +
        AlertCPYString(compounding) + " " + word + " with payments that occur " +
        AlertPPYString(payments) + "." +
        Paragraph("The " + word + " period will be adjusted to " +
                  CompatibleCPYString(compounding, payments, newComputeMethod) + ".");
    return Informing(Headline(word), std::move(explanation));
}

std::optional<MAlertTexts::AlertText>
AlertForNewPPY(std::int32_t compounding, std::int32_t newPayments, std::int32_t computeMethod)
{
    // The method test comes first because the pair rules bind only the TValue modes; elsewhere
    // even a pair that fails them raises nothing.
    if (!IsTValueComputeMethod(computeMethod) || IsCPYCompatibleWithPPY(compounding, newPayments))
        return std::nullopt;
    return CompatibilityAlertPPY(compounding, newPayments, computeMethod);
}

std::optional<MAlertTexts::AlertText>
AlertForNewCPY(std::int32_t newCompounding, std::int32_t payments, std::int32_t computeMethod)
{
    if (!IsTValueComputeMethod(computeMethod) || IsCPYCompatibleWithPPY(newCompounding, payments))
        return std::nullopt;
    return CompatibilityAlertCPY(newCompounding, payments, computeMethod);
}

std::optional<MAlertTexts::AlertText>
AlertForComputeMethod(std::int32_t compounding, std::int32_t payments, std::int32_t computeMethod)
{
    // Judges the pair under the method now in force, so call it with the compounding code that is
    // to be kept, after any move by NewCPYCompatibleWithCM.
    if (!IsTValueComputeMethod(computeMethod) || IsCPYCompatibleWithPPY(compounding, payments))
        return std::nullopt;
    return CompatibilityAlertCM(compounding, payments, computeMethod);
}

} // namespace MTValue
