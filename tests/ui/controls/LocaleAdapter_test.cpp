/*
 * Checks how a QLocale turns into the separators and the short date order that number and date
 * code works with. StartUpWith carries the locale through: it applies it, sets up the number
 * formats and last stores the date order in MDates::gSystemFormat. The start-up tests then format
 * a day or an amount and, in the main table, read it back, so writing and parsing must agree. The
 * settings are global, so the fixture pins the clock before a test and resets them afterwards.
 */
#include "ui/controls/LocaleAdapter.h"

#include "core/dates/DateValue.h"
#include "core/dates/MDates.h"
#include "core/dates/MDatesSystemFormat.h"
#include "core/dates/MNumberFormatting.h"

#include <gtest/gtest.h>

namespace {

// Runs the start-up steps of the number and date formats for one locale, as
// a fresh start does: no thousands separator has been found before.
void StartUpWith(const QLocale& locale)
{
    MNumberFormatting::gThouSep.clear();
    LocaleAdapter::Apply(locale);
    MNumberFormatting::SetupNumberFormatting();
    MDates::gSystemFormat = MDates::SystemFormat();
}

class LocaleAdapterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A clock that stands still keeps the results from depending on the day the tests run.
        DateValue::SetClock([] { return 0.0; });
    }
    void TearDown() override
    {
        DateValue::SetClock({});
        NumberPattern::SetUserNumberFormat({});
        MDates::SetSystemShortDate({});
        MDates::gSystemFormat.clear();
        // Runs after the user format has been cleared, so the global separators are worked out
        // afresh and no locale of this test reaches the next one.
        MNumberFormatting::SetupNumberFormatting();
    }
};

} // namespace

TEST_F(LocaleAdapterTest, ReadsTheLocaleAsGiven)
{
    const LocaleAdapter::LocaleSettings us =
        LocaleAdapter::Read(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(us.number.decimalSeparator, ".");
    EXPECT_EQ(us.number.thousandsSeparator, ",");
    EXPECT_EQ(us.shortDate.probeText, "1/2/04");
    EXPECT_EQ(us.shortDate.pattern, "M/d/yy");

    QLocale ungrouped(QLocale::German, QLocale::Germany);
    // German normally groups with a dot; the option on the QLocale object must win over that and
    // give an empty separator.
    ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
    EXPECT_EQ(LocaleAdapter::Read(ungrouped).number.thousandsSeparator, "");
}

TEST_F(LocaleAdapterTest, UsableOrderAndSeparatorsForEveryLocale)
{
    struct Case
    {
        const char* locale;
        const char* decSep;
        const char* thouSep;
        const char* order;
        const char* fifthMarch2010;
    };
    const Case cases[] = {
        {"C", ".", "", "[dd mm yyyy]", "05 03 2010"}, // C shows no grouping
        {"en_US", ".", ",", "[mm/dd/yyyy]", "03/05/2010"},
        {"en_GB", ".", ",", "[dd/mm/yyyy]", "05/03/2010"},
        {"de_DE", ",", ".", "[dd.mm.yyyy]", "05.03.2010"},
        {"fr_FR", ",", "\u202F", "[dd/mm/yyyy]", "05/03/2010"},
        {"hu_HU", ",", "\u00A0", "[yyyy.mm.dd]", "2010.03.05"},
        {"ja_JP", ".", ",", "[yyyy/mm/dd]", "2010/03/05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        StartUpWith(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(MNumberFormatting::gDecSep, c.decSep);
        EXPECT_EQ(MNumberFormatting::gThouSep, c.thouSep);
        EXPECT_FALSE(MNumberFormatting::gSameDecThouSep);
        EXPECT_EQ(MDates::gSystemFormat, c.order);

        const std::int32_t day = MDates::DaynumberFromDayMonthYear(5, 3, 2010);
        const std::string text = MDates::DaynumberToDateString(day);
        EXPECT_EQ(text, c.fifthMarch2010);
        EXPECT_EQ(MDates::DayFromSystemDateString(text), 5);
        EXPECT_EQ(MDates::MonthFromSystemDateString(text), 3);
        EXPECT_EQ(MDates::YearFomSystemDateString(text), 2010);

        const std::string amount = MNumberFormatting::FormatDoubleWP(1234567.5, 2);
        // For de_DE this is 1.234.567,50; for C the separator is empty and the digits run together
        // as 1234567.50.
        EXPECT_EQ(amount,
                  std::string("1") + c.thouSep + "234" + c.thouSep + "567" + c.decSep + "50");
        EXPECT_EQ(MNumberFormatting::PrecisionInput(amount), 2);
        // The plist form must stay the same under each locale in the table, with a dot and no
        // grouping.
        EXPECT_EQ(MNumberFormatting::FormatPlistDoubleWP(1234567.5, 2), "1234567.50");
    }
}

TEST_F(LocaleAdapterTest, LocalesWithOtherDigitsStillGiveAnOrder)
{
    for (const char* name : {"ar_EG", "fa_IR"}) {
        SCOPED_TRACE(name);
        StartUpWith(QLocale(QString::fromLatin1(name)));
        EXPECT_FALSE(MDates::DaynumberToDateString(0).empty());
        // The search goes byte by byte, so a digit outside ASCII would be found here; npos means
        // there was none.
        EXPECT_EQ(MDates::DaynumberToDateString(0).find_first_not_of("0123456789/"),
                  std::string::npos);
    }
}
