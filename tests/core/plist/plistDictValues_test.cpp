// The typed values of a node: the texts setters store, the getters with
// their stored defaults, and the appends of arrays.
#include "core/dates/MDates.h"
#include "core/plist/PlistDateText.h"
#include "core/plist/plist.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds a test moment from calendar parts. The day number for the date times 86400 gives the
// seconds at midnight, and the three setters then put the time of day on top. The arguments run
// from year down to second, while DaynumberFromDayMonthYear takes the day first, so the order is
// turned round in the call.
DateValue At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    DateValue date(MDates::DaynumberFromDayMonthYear(day, month, year) * 86400.0);
    date.SetHour(hour);
    date.SetMinute(minute);
    date.SetSecond(second);
    return date;
}

// Fixes the current moment for the tests that read it.
class FixedClock
{
public:
    // The seconds are captured by value, so the installed clock keeps answering the same moment
    // and does not depend on the lifetime of `now`.
    explicit FixedClock(const DateValue& now)
    {
        const double seconds = now.TotalSeconds();
        DateValue::SetClock([seconds] { return seconds; });
    }
    // DateValue::SetClock is static and so outlives a test. Handing it an empty function when the
    // scope ends keeps the fixed moment from leaking into later tests, even when an ASSERT leaves
    // the test early.
    ~FixedClock() { DateValue::SetClock({}); }
};

class PlistValuesTest : public ::testing::Test
{
protected:
    // Finds an entry by scanning in order and answers -1 when there is none. The comparison is
    // exact, unlike the node's own lookups, which ignore case, so a key has to be given in its
    // stored spelling.
    std::int32_t Position(const std::string& key)
    {
        for (std::int32_t i = 0; i < root.count(); ++i) {
            if (root.EntryAt(i).key == key)
                return i;
        }
        return -1;
    }
    // Reads the raw text through EntryAt instead of a getter, because a getter may convert the
    // value and stores a default when the key is absent.
    std::string Stored(const std::string& key)
    {
        return std::string(root.EntryAt(Position(key)).value);
    }

    plist doc;
    // A reference into `doc`, which therefore has to be declared first: members are initialised in
    // the order of their declaration.
    plistDict& root = doc.root();
};

} // namespace

TEST_F(PlistValuesTest, SettersStoreTheDocumentTexts)
{
    struct Case
    {
        std::string key, type, text;
    };
    root.SetString("s", "a<b & c");
    root.SetInteger("i", 12);
    root.SetInteger("neg", -1);
    root.SetBoolean("yes", true);
    root.SetBoolean("no", false);
    root.SetDouble("d", 1234.5678);
    root.SetDouble("whole", 100000);
    root.SetDouble("big", 1e15);
    // The double nearest to this sum is not the one nearest to 0.3. The expected text keeps all 17
    // digits, where rounding to 15 would give "0.3" and lose the difference.
    root.SetDouble("sum", 0.1 + 0.2);
    // The last argument sets the number of decimals, so 2.5 is stored as "2.50", unlike the other
    // real setters, which write no trailing zeros.
    root.SetDoubleWPOld("wp", 2.5, 2);
    root.SetDoubleStr("str", 3);
    root.SetReal("r", 2.25);
    root.SetDoubleFormat("f", -0.125);
    root.SetDate("date", At(2009, 1, 5, 8, 3, 9));
    // A year below 1000 is written without padding, as "987", while month and day are still filled
    // up to two digits.
    root.SetDate("old", At(987, 6, 7));
    root.SetData("data", "AAEC");
    const Case cases[] = {
        {"s", "string", "a<b & c"},
        {"i", "integer", "12"},
        {"neg", "integer", "-1"},
        {"yes", "boolean", "true"},
        {"no", "boolean", "false"},
        {"d", "real", "1234.5678"},
        {"whole", "real", "100000"},
        {"big", "real", "1000000000000000"}, // never "Too big!"
        {"sum", "real", "0.30000000000000004"},
        {"wp", "real", "2.50"},
        {"str", "real", "3"},
        {"r", "real", "2.25"},
        {"f", "real", "-0.125"},
        {"date", "date", "2009-01-05T08:03:09Z"},
        {"old", "date", "987-06-07T00:00:00Z"},
        {"data", "data", "AAEC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(root.GetType(c.key), c.type) << c.key;
        EXPECT_EQ(Stored(c.key), c.text) << c.key;
    }
    EXPECT_FALSE(doc.error);
}

TEST_F(PlistValuesTest, RealsReadBackExactly)
{
    // The values cover a fraction without end, many significant digits, and very small and very
    // large exponents. They are compared with EXPECT_EQ and not with a tolerance, so the stored
    // text must lead back to the identical double.
    const double values[] = {1.0 / 3.0, 1234567890123.4567, 1e-9, -987654.321, 1e300, 0.1};
    for (const double v : values) {
        root.SetReal("r", v);
        EXPECT_EQ(root.GetReal("r"), v);
        root.SetDouble("d", v);
        EXPECT_EQ(root.GetDouble("d"), v);
    }
    root.SetReal("twice", 1.5);
    root.SetReal("twice", 2.5);
    EXPECT_EQ(root.GetReal("twice"), 2.5);
}

TEST_F(PlistValuesTest, ASetterReplacesAValueOfAnotherType)
{
    root.SetString("k", "text");
    // Replacing one plain type by another is no error: the entry takes the new type along with the
    // new value. Only nested nodes are protected from this, as the next test shows.
    root.SetInteger("k", 5);
    EXPECT_FALSE(doc.error);
    EXPECT_EQ(root.GetType("k"), "integer");
    EXPECT_EQ(root.GetInteger("k"), 5);

    EXPECT_EQ(root.GetData("blob"), ""); // stored as a string...
    EXPECT_EQ(root.GetType("blob"), "string");
    root.SetData("blob", "AAEC"); // ...which SetData makes data
    EXPECT_EQ(root.GetType("blob"), "data");
    EXPECT_EQ(root.GetData("blob"), "AAEC");
    root.SetInteger("blob", 3);
    EXPECT_EQ(root.GetType("blob"), "integer");
}

TEST_F(PlistValuesTest, ASetterRefusesAKeyThatNamesANestedNode)
{
    root.child("Section").SetString("inner", "kept");
    root.AddArray("List");
    // Runs one setter against a nested node, then checks that the mismatch is reported under the
    // node's own type and that the entry still has that type. The setter comes in as a callable so
    // that each typed setter can share the checks.
    const auto refused = [&](const char* key, const char* type, auto set) {
        set();
        EXPECT_TRUE(doc.error) << key;
        EXPECT_EQ(doc.errorMessage, std::string("Type Mismatch: ") + key + " is a " + type);
        EXPECT_EQ(root.GetType(key), type);
    };
    refused("Section", "dict", [&] { root.SetString("Section", "x"); });
    refused("Section", "dict", [&] { root.SetReal("Section", 1); });
    refused("List", "array", [&] { root.SetBoolean("List", true); });
    refused("List", "array", [&] { root.SetData("List", "AAEC"); });
    refused("Section", "dict", [&] { root.SetDate("Section", At(2000, 1, 1)); });
    EXPECT_EQ(root.child("Section").GetString("inner"), "kept");
}

TEST_F(PlistValuesTest, GettersStoreTheirDefaultsForAbsentKeys)
{
    // The clock must be fixed before GetDate("when") runs below, because a date getter without a
    // default stores the current moment. Otherwise the expected text would change from run to run.
    const FixedClock clock(At(2012, 2, 29, 13, 14, 15));
    EXPECT_EQ(root.GetInteger("n", 7), 7);
    EXPECT_EQ(root.GetInteger("zero"), 0);
    // Without an explicit default a boolean answers true, whereas an integer answers 0 and a
    // string answers the empty text.
    EXPECT_EQ(root.GetBoolean("flag"), true);
    EXPECT_EQ(root.GetBoolean("off", false), false);
    EXPECT_EQ(root.GetString("s", "def"), "def");
    EXPECT_EQ(root.GetString("empty"), "");
    EXPECT_EQ(root.GetDouble("d", 2.5), 2.5);
    EXPECT_EQ(root.GetReal("r", 0.1), 0.1);
    EXPECT_EQ(root.GetData("blob", "AAEC"), "AAEC");
    EXPECT_EQ(root.GetValue("v"), "");
    const auto now = root.GetDate("when");
    ASSERT_TRUE(now.has_value());
    EXPECT_EQ(now->TotalSeconds(), At(2012, 2, 29, 13, 14, 15).TotalSeconds());

    struct Case
    {
        std::string key, type, text;
    };
    // These are the entries that the getters above left behind. The default of GetData is stored
    // with type "string", not "data", and GetValue stores a string too.
    const Case stored[] = {
        {"n", "integer", "7"},
        {"zero", "integer", "0"},
        {"flag", "boolean", "true"},
        {"off", "boolean", "false"},
        {"s", "string", "def"},
        {"empty", "string", ""},
        {"d", "real", "2.5"},
        {"r", "real", "0.1"},
        {"blob", "string", "AAEC"},
        {"v", "string", ""},
        {"when", "date", "2012-02-29T13:14:15Z"},
    };
    for (const auto& c : stored) {
        EXPECT_EQ(root.GetType(c.key), c.type) << c.key;
        EXPECT_EQ(Stored(c.key), c.text) << c.key;
    }
    // A stored default is written with the document.
    EXPECT_NE(doc.XmlText().find("\t<key>n</key>\n\t<integer>7</integer>\n"), std::string::npos);
}

TEST_F(PlistValuesTest, NumbersReadTheLeadingNumberOfAnyValue)
{
    root.SetString("s12", "12 months");
    root.SetString("letters", "twelve");
    // Reading stops at the first character that cannot continue the number. The comma is not a
    // decimal point here, so "2,5" gives 2.0 and not 2.5.
    root.SetString("comma", "2,5");
    root.SetString("frac", "-7.9");
    EXPECT_EQ(root.GetInteger("s12"), 12);
    // Text with no leading number reads as 0.
    EXPECT_EQ(root.GetInteger("letters"), 0);
    EXPECT_EQ(root.GetReal("comma"), 2.0);
    // The fraction is cut off towards zero, so -7.9 becomes -7 and not -8.
    EXPECT_EQ(root.GetInteger("frac"), -7);
    EXPECT_EQ(root.GetDouble("frac"), -7.9);
    EXPECT_EQ(root.GetString("s12", "ignored"), "12 months");
}

TEST_F(PlistValuesTest, ReadsOfTheWrongKindReportAndAnswerTheirNeutralValue)
{
    root.SetDate("date", At(2009, 1, 5));
    root.child("dict");
    root.SetInteger("count", 3);

    // A date read as a number answers -1, while a nested node, read further down, answers 0. The
    // two cases also report different messages.
    EXPECT_EQ(root.GetInteger("date"), -1);
    EXPECT_EQ(doc.errorMessage, "Type Mismatch: date is a date");
    EXPECT_EQ(root.GetDouble("date"), -1.0);
    EXPECT_EQ(root.GetReal("date"), -1.0);

    EXPECT_EQ(root.GetInteger("dict"), 0);
    EXPECT_EQ(doc.errorMessage, "Illegal Type: dict is a dict");
    EXPECT_EQ(root.GetReal("dict"), 0.0);
    EXPECT_FALSE(root.GetDate("dict").has_value());

    // An integer is not converted to a boolean: a stored 3 answers false and reports a mismatch.
    EXPECT_FALSE(root.GetBoolean("count"));
    EXPECT_EQ(doc.errorMessage, "Type Mismatch: count is a integer");
    // The given default is for absent keys only. On a nested node the answer is false although the
    // default is true.
    EXPECT_FALSE(root.GetBoolean("dict", true));
    EXPECT_EQ(doc.errorMessage, "Type Mismatch: dict is a dict");

    // For the text getters a nested node counts as no value, so the message says the key does not
    // exist even though an entry has that name.
    EXPECT_EQ(root.GetString("dict", "x"), "");
    EXPECT_EQ(doc.errorMessage, "Key dict does not exist");
    EXPECT_EQ(root.GetData("dict"), "");
    EXPECT_TRUE(doc.error);

    EXPECT_EQ(root.GetString("count"), "3"); // any value type reads as text
    EXPECT_FALSE(doc.error);
}

TEST_F(PlistValuesTest, DatesReadBackTheSameWallClockTime)
{
    const DateValue when = At(2009, 1, 5, 8, 3, 9);
    root.SetDate("d", when);
    const auto back = root.GetDate("d");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->TotalSeconds(), when.TotalSeconds());

    struct Case
    {
        std::string text;
        bool ok;
        DateValue date;
    };
    // Hour 25 is accepted and carried over: 25 hours are one day and one hour, so 5 January
    // becomes 6 January at 01:00. A day the calendar lacks, such as 29 February 2011, is refused.
    // Rows with `ok` false leave the date empty, as it is not compared.
    const Case cases[] = {
        {"2009-01-05", true, At(2009, 1, 5)}, // no time: midnight
        {"2012-02-29T23:59:59Z", true, At(2012, 2, 29, 23, 59, 59)},
        {"2009-01-05T08:03", true, At(2009, 1, 5, 8, 3, 0)},
        {"2009-01-05T25:00:00Z", true, At(2009, 1, 6, 1, 0, 0)}, // carried
        {"2011-02-29T00:00:00Z", false, {}},
        {"2009/01/05", false, {}},
        {"garbage", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        // Each round overwrites the same key with a plain string, so GetDate is shown to parse
        // text whose type is not "date".
        root.SetString("t", c.text); // the text as another writer left it
        const auto date = root.GetDate("t");
        EXPECT_EQ(date.has_value(), c.ok) << c.text;
        if (c.ok && date) {
            EXPECT_EQ(date->TotalSeconds(), c.date.TotalSeconds()) << c.text;
        } else {
            EXPECT_EQ(doc.errorMessage, "Could not create date object from t(" + c.text + ")");
        }
    }
}

TEST(PlistDateText, TwoDigitFields)
{
    EXPECT_EQ(PlistDateText::MakeTwoDigits(0), "00");
    // 9 and 10 lie on either side of the point where the leading zero is dropped.
    EXPECT_EQ(PlistDateText::MakeTwoDigits(9), "09");
    EXPECT_EQ(PlistDateText::MakeTwoDigits(10), "10");
}

TEST_F(PlistValuesTest, AppendsAddTheNextElementOfAnArray)
{
    root.AddArray("L");
    plistDict& list = root.child("L");
    list.AppendString("a");
    list.AppendInteger(-4);
    list.AppendBoolean(true);
    // After an append, indexOf() answers the position of the newest element: three appends give 2.
    EXPECT_EQ(list.indexOf(), 2);
    list.AppendString("d");
    EXPECT_EQ(list.EntryAt(3).key, "3");
    list.AppendDouble(0.5);
    list.AppendData("AAEC");
    list.AppendDate(At(2001, 2, 3, 4, 5, 6));
    list.AppendDict();
    list.AppendArray();
    EXPECT_FALSE(doc.error);

    const std::pair<const char*, const char*> expected[] = {
        {"string", "a"},
        {"integer", "-4"},
        {"boolean", "true"},
        {"string", "d"},
        {"real", "0.5"},
        {"data", "AAEC"},
        {"date", "2001-02-03T04:05:06Z"},
        {"dict", ""},
        {"array", ""},
    };
    // An ASSERT, because the loop below indexes `expected` with the same counter and a longer list
    // would read past its nine rows.
    ASSERT_EQ(list.count(), 9);
    for (std::int32_t i = 0; i < list.count(); ++i) {
        EXPECT_EQ(list.EntryAt(i).key, std::to_string(i));
        EXPECT_EQ(list.EntryAt(i).type, expected[i].first);
        EXPECT_EQ(list.EntryAt(i).value, expected[i].second);
    }
    // With nine elements, count() - 2 is 7, the appended dictionary, and count() - 1 is 8, the
    // appended array. A nested element takes its number as its name.
    plistDict& dict = list.index(list.count() - 2);
    EXPECT_EQ(dict.name(), "7");
    EXPECT_FALSE(dict.isArray());
    EXPECT_EQ(dict.parent(), &list);
    EXPECT_TRUE(list.index(list.count() - 1).isArray());
    EXPECT_EQ(list.indexOf(), 8);
}

TEST_F(PlistValuesTest, AppendsOnADictionaryChangeNothing)
{
    root.SetString("k", "v");
    root.AppendString("x");
    EXPECT_EQ(doc.errorMessage, "root is not an array");
    root.AppendDict();
    EXPECT_TRUE(doc.error);
    // Only the entry "k" is left: neither the value nor the node was added.
    EXPECT_EQ(root.count(), 1);
}

TEST_F(PlistValuesTest, SettersOnAnArrayUseTheKeyTheyAreGiven)
{
    root.AddArray("L");
    plistDict& list = root.child("L");
    list.AppendString("a");
    list.SetString("label", "b");
    // The new key comes from the number of entries, not from the highest number in use. "a" and
    // "label" make two, so "c" is stored under "2" and no element has the key "1".
    list.AppendString("c");
    EXPECT_EQ(list.EntryAt(1).key, "label");
    EXPECT_EQ(list.EntryAt(2).key, "2");
}
