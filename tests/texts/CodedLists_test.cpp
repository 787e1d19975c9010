/*
 * Holds the coded lists against a table written out by hand. Describe flattens a list to one
 * string, so a changed label, code, order or separator shows up as a text difference against the
 * table's entry. The same test then gathers the type numbers of both sides, which catches a list
 * that only one of them has. The other tests call the lookups around the lists: by type, by
 * compute method, and from a code to its name, each also with numbers that must find nothing.
 */
#include "texts/CodedLists.h"

#include "core/dates/ActuarialDaycount.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <set>
#include <sstream>
#include <string>

namespace {

// A list written out as "label=code | ... ", with "---=code" for a separator
// row. The lists are an interface of the documents and windows, so the table
// below is written out in full on purpose, misspellings included.
std::string Describe(const CodedLists::List& list)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < list.rows.size(); ++i) {
        const auto& row = list.rows[i];
        if (i > 0)
            out << " | ";
        out << (row.separator ? std::string("---") : row.label) << '=' << row.code;
        // The text shows "---" for a separator whatever its label holds, so a label on one would
        // go unseen in the comparison and is checked here.
        if (row.separator) {
            EXPECT_TRUE(row.label.empty()) << "separator rows carry no label";
        }
    }
    return out.str();
}

// The eight frequencies that many lists share, each coded by its number of periods in a year. It
// is a char pointer, so an entry that appends to it makes a std::string first: two pointers cannot
// be joined with +.
constexpr const char* kFreq =
    "annually=1 | semianually=2 | quarterly=4 | bimonthly=6 | monthly=12 | "
    "semimonthly=24 | biweekly=26 | weekly=52";

struct Expected
{
    int type;
    // Counted from 0 over all rows, separators included: in list 8, "none" is row 0 and the
    // separator row 1, so default row 6 is "monthly". In list 9, which has neither, "monthly" is
    // row 4.
    int defaultRow; // -1: the list has no default row
    std::string rows;
};

// The types run from 8 to 37 without 26, which makes 29 lists. A separator's code is part of the
// text too: it is -1 in most lists that have one, but 99 in list 23.
const Expected kLists[] = {
    {8, 6,
     std::string("none=0 | ---=-1 | ") + kFreq +
         " | daily (360)=360 | daily (365)=365 | ---=-1 | continuously=999"},
    {9, 4, kFreq},
    {10, 8,
     "12=12 | 18=18 | 24=24 | 30=30 | 36=36 | 42=42 | 48=48 | 54=54 | 60=60 | 66=66 | "
     "72=72 | 78=78 | 84=84 | 90=90 | 96=96 | 102=102 | 108=108 | 114=114 | 120=120"},
    {11, 0, "none=0 | 1=1 | 2=2 | 3=3"},
    {12, 0, "none=0 | 1=1 | 2=2 | 3=3 | 4=4 | 5=5 | 6=6"},
    {13, 0, "none=0 | 1=1 | 2=2 | 3=3 | 4=4 | 5=5 | 6=6 | 7=7 | 8=8 | 9=9"},
    {14, 1, "lease date=0 | 1 month=1 | 2 months=2 | 3 months=3"},
    {15, 0, "none=0 | 1=1 | 2=2 | 3=3 | percentage of cost=99"},
    {16, 0, "none=99 | percentage of cost=0 | fixed amount=1"},
    {17, 0, "no=0 | 1=1 | 2=2 | 3=3 | 4=4 | 5=5 | 6=6 | 7=7 | 8=8 | 9=9 | 10=10 | 11=11 | 12=12"},
    {18, 0, "current date=0 | blank=1"},
    {19, 0, "percentage=0 | fixed amount=1 | interest only=2"},
    {20, 0,
     "0=0 | 10=10 | 20=20 | 30=30 | 40=40 | 50=50 | 60=60 | 70=70 | 80=80 | 90=90 | "
     "100=100 | 110=110 | 120=120 | 130=130 | 140=140 | 150=150 | 160=160 | 170=170 | "
     "180=180 | 190=190 | 200=200"},
    {21, 0,
     "Advance payments:=0 | Step up payments:=1 | Seasonal payments:=2 | "
     "Step down payments:=3 | Residual payment:=4"},
    {22, 0, "no=0 | end of month=1"},
    {23, 0,
     "no=0 | end of month=1 | ---=99 | preceding weekday=2 | preceding modified=4 | "
     "following weekday=3 | following modified=5"},
    {24, 0, "round to nearest=1 | round up=2 | round down=3 | no rounding=0"},
    {25, 0, "30/360=3 | 30E/360=4 | 30E+/360=5 | actual/360=1 | actual/365=0 | actual/actual=2"},
    {27, 0, "on normal end date=0 | one period after last=1 | on last payment date=2"},
    {28, 0, "percentage=0 | fixed amount=1 | interest only=2"},
    {29, 0, "1=1 | 2=2 | 3=3 | 4=4 | 5=5 | 6=6 | 7=7 | 8=8 | 9=9 | 10=10 | 11=11 | 12=12"},
    {30, -1,
     "compound interest=0 | actuarial interest=1 | simple interest=2 | ---=-1 | "
     "normal=4 | US rule=5"},
    {31, 0, "365=365 | 364=364 | 360=360"},
    {32, 4, std::string(kFreq) + " | daily=365 | ---=-1 | continuously=999"},
    {33, 4, std::string(kFreq) + " | daily=365"},
    {34, -1, std::string(kFreq) + " | daily=365 | ---=-1 | continuously=999"},
    {35, 4, std::string(kFreq) + " | daily=365 | ---=-1 | exact days=366 | continuously=999"},
    {36, 4, std::string(kFreq) + " | ---=-1 | exact days=366"},
    {37, 4, kFreq},
};

} // namespace

TEST(CodedLists, EveryListHasItsRowsCodesAndDefault)
{
    std::set<int> expectedTypes;
    for (const auto& expected : kLists) {
        SCOPED_TRACE("list " + std::to_string(expected.type));
        expectedTypes.insert(expected.type);
        const CodedLists::List* list = CodedLists::Find(expected.type);
        // Stops the test here, since the lines below dereference the pointer.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->type, expected.type);
        EXPECT_EQ(Describe(*list), expected.rows);
        if (expected.defaultRow < 0) {
            EXPECT_FALSE(list->defaultRow.has_value());
        } else {
            ASSERT_TRUE(list->defaultRow.has_value());
            EXPECT_EQ(*list->defaultRow, expected.defaultRow);
            // Both checks stop the test before the row is used as an index, which would otherwise
            // read past the end of the rows. A default must also be a row that can be chosen,
            // never a separator.
            ASSERT_LT(*list->defaultRow, static_cast<int>(list->rows.size()));
            EXPECT_FALSE(list->rows[*list->defaultRow].separator);
        }
    }
    // A type entered twice in the table would fold into one in the set, so the count fails for a
    // repeated entry as well as for a lost one.
    EXPECT_EQ(expectedTypes.size(), 29u);

    std::set<int> actualTypes;
    // The loop above asks only for types the table names. Going through All() finds a list that
    // the table lacks.
    for (const auto& list : CodedLists::All())
        actualTypes.insert(list.type);
    EXPECT_EQ(actualTypes, expectedTypes);
}

TEST(CodedLists, NumbersOutsideTheTableAreNoListType)
{
    // 7 and 38 lie just outside the range of types, and 26 is the gap within it.
    for (int type : {-1, 0, 7, 26, 38, 1000})
        EXPECT_EQ(CodedLists::Find(type), nullptr) << type;
}

TEST(CodedLists, EachComputeMethodHasItsCompoundingList)
{
    EXPECT_EQ(CodedLists::CompoundingListForComputeMethod(ComputeMethod::kCompound), 8);
    EXPECT_EQ(CodedLists::CompoundingListForComputeMethod(ComputeMethod::kActuarial), 32);
    EXPECT_EQ(CodedLists::CompoundingListForComputeMethod(ComputeMethod::kSimple), 33);
    EXPECT_EQ(CodedLists::CompoundingListForComputeMethod(ComputeMethod::kTValueNormal), 35);
    EXPECT_EQ(CodedLists::CompoundingListForComputeMethod(ComputeMethod::kTValueUSRule), 36);
    // Offered by no compute-method row, yet calculated.
    EXPECT_EQ(CodedLists::CompoundingListForComputeMethod(ComputeMethod::kCanadian), 34);
    // -1 is the code of the separator row in list 30, and 6 is one past that list's highest code;
    // neither may lead to a compounding list.
    for (int method : std::initializer_list<int> {-1, 6})
        EXPECT_FALSE(CodedLists::CompoundingListForComputeMethod(method).has_value()) << method;
}

// A text names a code by the row the pop-up selects for it, else "unknown":
// a stand-in row's label would pass for a fact. Separators carry no name.
TEST(CodedLists, ACodeIsNamedByItsRowOrUnknown)
{
    // Several pairs differ only in why they fail or succeed. -1 has no row in list 9 but is the
    // separator in list 8, and 99 is the separator in list 23. Code 0 is a true row in list 24
    // ("no rounding") and no row in list 34. Type 26 is no list at all, yet the answer is still
    // "unknown".
    const struct
    {
        std::int32_t type, code;
        const char* name;
    } cases[] = {
        {9, 12, "monthly"},  {9, 99, "unknown"},     {9, -1, "unknown"},
        {8, 365, "daily (365)"}, {8, -1, "unknown"}, {23, 99, "unknown"},
        {34, 0, "unknown"},  {34, 365, "daily"},     {24, 0, "no rounding"},
        {26, 0, "unknown"},  {30, 3, "unknown"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodedLists::NameOf(c.type, c.code), c.name) << c.type << " " << c.code;
}

// A code the calculation knows although its list has no row for it has a
// name of its own for the pop-up to show; nothing else does.
TEST(CodedLists, OnlyKnownCodesTheListLacksHaveANameOfTheirOwn)
{
    // In list 25, code 3 gives nothing because it has a row there ("30/360"), while 13, 50 and 99
    // give nothing although they have none. The list matters as well as the code: 366 is "exact
    // days" in lists 35 and 36, but has no name in list 31.
    const struct
    {
        std::int32_t type, code;
        const char* name; // nullptr: none
    } cases[] = {
        {25, 6, "30/360 ISDA"}, {25, 21, "act/365 NL"}, {25, 23, "act/365 L"},
        {25, 22, "act/act EUR"}, {25, 3, nullptr},      {25, 13, nullptr},
        {25, 50, nullptr},      {25, 99, nullptr},      {30, 3, "Canadian semiannual"},
        {30, 1, nullptr},       {30, 6, nullptr},       {30, -1, nullptr},
        {31, 366, nullptr},     {9, 3, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> name = CodedLists::OwnNameOfUnlistedCode(c.type, c.code);
        // A std::string may not be built from a null pointer, hence the two branches. Comparing
        // the optional itself, without dereferencing it, lets an absent name fail the check
        // instead of being read.
        if (c.name)
            EXPECT_EQ(name, std::string(c.name)) << c.type << " " << c.code;
        else
            EXPECT_FALSE(name) << c.type << " " << c.code;
    }
}
