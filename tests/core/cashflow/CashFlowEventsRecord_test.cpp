/*
 * Pins down the wording an event record derives from its own fields: typeinfo names the subtype,
 * and info joins frequency, number of periods and growth. The tests compare whole strings, so
 * spacing and punctuation count. A growth amount is written with the user's number separators, so
 * the tests that format one install fixed separators first.
 */
#include "support/CashFlowTestSupport.h"

#include "core/cashflow/CashFlowEventsRecord.h"
#include "core/cashflow/MCashFlow.h"

#include <gtest/gtest.h>

using namespace MCashFlow;

namespace {

// Periods is fixed at 3, which is where "3 times" in the expected texts comes from.
CashFlowEventsRecord Series(std::int32_t type, std::int32_t ppy, std::int32_t changetype,
                            double changevalue, std::int32_t changestep)
{
    CashFlowEventsRecord e;
    e.type = type;
    e.ppy = ppy;
    e.periods = 3;
    e.changetype = changetype;
    e.changevalue = changevalue;
    e.changestep = changestep;
    return e;
}

} // namespace

TEST(CashFlowEventsRecord, NewRecordIsAnOutflowOfNoKnownMainType)
{
    const CashFlowEventsRecord e;
    EXPECT_EQ(e.maintype(), 0);
    EXPECT_EQ(e.subtype(), kSubtypeOutflow);
    EXPECT_EQ(e.icon(), 128);
    EXPECT_EQ(e.typeinfo(), "outflow");
    EXPECT_EQ(e.info(), "");
}

TEST(CashFlowEventsRecord, SingleEventsAreOnce)
{
    // Frequency and growth are filled in although they must not show: a single event says "once"
    // whatever they hold.
    CashFlowEventsRecord e = Series(kSingleUnknown, 12, 2, 5, 1);
    EXPECT_EQ(e.maintype(), kMainTypeSingle);
    EXPECT_EQ(e.subtype(), kSubtypeUnknown);
    EXPECT_EQ(e.icon(), 132);
    EXPECT_EQ(e.typeinfo(), "unknown");
    EXPECT_EQ(e.info(), "once");
}

TEST(CashFlowEventsRecord, SubtypeWords)
{
    // The position in the array is the subtype number, so inflow is 3 and unknown is 6. Numbers
    // without a word give an empty text, not an error.
    const char* words[] = {"outflow",
                           "",
                           "",
                           "inflow",
                           "interest only",
                           "fixed principal",
                           "unknown",
                           "rate change",
                           "",
                           "balance date",
                           ""};
    for (std::int32_t subtype = 0; subtype <= 10; ++subtype) {
        CashFlowEventsRecord e;
        e.type = EventType(subtype, kMainTypeSingle);
        EXPECT_EQ(e.typeinfo(), words[subtype]) << subtype;
    }
}

TEST(CashFlowEventsRecord, FrequencyWords)
{
    const std::pair<std::int32_t, const char*> cases[] = {
        {1, "annually"},  {2, "semianually"},
        {4, "quarterly"}, {6, "bimonthly"},
        {12, "monthly"},  {24, "semimonthly"},
        {26, "biweekly"}, {52, "weekly"},
        {365, ""},        {3, ""},
        {0, ""},
    };
    // An unlisted frequency leaves its word empty but keeps the comma: 365 gives ", 3 times, no
    // change".
    for (const auto& [ppy, word] : cases)
        EXPECT_EQ(Series(kPeriodicInflow, ppy, 0, 0, 0).info(),
                  std::string(word) + ", 3 times, no change")
            << ppy;
}

TEST(CashFlowEventsRecord, GrowthPartOfTheDescription)
{
    NumberSeparatorsGuard separators(".", ",");
    struct Case
    {
        std::int32_t type, changetype;
        double changevalue;
        std::int32_t changestep;
        const char* info;
    };
    // Change type 0 ignores value and step, 1 writes a percentage without padding, 2 writes an
    // amount with two decimals, and 3 drops the growth part. Positive values get a plus sign, zero
    // gets none. A balance date has no growth part, not even "no change".
    const Case cases[] = {
        {kPeriodicInflow, 0, 5, 2, "monthly, 3 times, no change"},
        {kPeriodicInflow, 1, 0, 12, "monthly, 3 times, 0% , Step size:12"},
        {kPeriodicInflow, 1, 2.5, 12, "monthly, 3 times, +2.5% , Step size:12"},
        {kPeriodicInflow, 1, -2.5, 1, "monthly, 3 times, -2.5% , Step size:1"},
        {kPeriodicInflow, 1, 10, 0, "monthly, 3 times, +10% , Step size:0"},
        {kPeriodicInflow, 2, 100, 5, "monthly, 3 times, +100.00, Step size:5"},
        {kPeriodicOutflow, 2, 1234.5, 0, "monthly, 3 times, +1,234.50, Step size:0"},
        {kPeriodicInflow, 2, -20, 2, "monthly, 3 times, -20.00, Step size:2"},
        {kPeriodicInflow, 3, 10, 1, "monthly, 3 times"},
        {kPeriodicBalanceDate, 1, 10, 1, "monthly, 3 times"},
        {kPeriodicBalanceDate, 0, 0, 0, "monthly, 3 times"},
    };
    for (const auto& c : cases) {
        const CashFlowEventsRecord e =
            Series(c.type, 12, c.changetype, c.changevalue, c.changestep);
        EXPECT_EQ(e.info(), c.info) << c.type << " " << c.changetype << " " << c.changevalue;
    }
}

TEST(CashFlowEventsRecord, GrowthAmountInTheSystemSeparators)
{
    // The first argument is the decimal separator and the second groups thousands, so 1234.5
    // becomes 1.234,50.
    NumberSeparatorsGuard separators(",", ".");
    EXPECT_EQ(Series(kPeriodicInflow, 52, 2, 1234.5, 4).info(),
              "weekly, 3 times, +1.234,50, Step size:4");
    // The percentage is written the same way whatever the user's separators.
    EXPECT_EQ(Series(kPeriodicInflow, 52, 1, 2.5, 4).info(),
              "weekly, 3 times, +2.5% , Step size:4");
}
