#include "core/dates/MDaycount.h"

#include "TestDays.h"
#include "core/dates/DaycountNotifier.h"
#include "core/dates/MDatesStepping.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace MDaycount;

namespace {

constexpr std::int32_t kAllCodes[] = {
    kDaycountAct365F,      kDaycountAct360,      kDaycountActAct,     kDaycount30_360,
    kDaycount30E_360,      kDaycount30EPlus_360, kDaycount30_360ISDA, kDaycount30_360IT,
    kDaycount30E_360ISDA,  kDaycount30_360US,    kDaycount30_360SIA,  kDaycount30_360BMA,
    kDaycount30_360USBond, kDaycountAct365NL,    kDaycountActActEUR,  kDaycountAct365L};
constexpr std::int32_t kUnknownCodes[] = {13, 20, 24, kDaycountSilent360, -1, 999};

struct FractionCase
{
    std::int32_t code;
    std::int32_t day1;
    std::int32_t day2;
    double expected;
};

void ExpectFractions(const FractionCase* begin, const FractionCase* end)
{
    for (const FractionCase* c = begin; c != end; ++c)
        EXPECT_DOUBLE_EQ(Daycount(c->code, c->day1, c->day2), c->expected)
            << "code " << c->code << " from " << ShowDay {c->day1} << " to " << ShowDay {c->day2};
}

class RecordingNotifier : public DaycountNotifier
{
public:
    std::vector<std::string> shown;

protected:
    void Show(const std::string& message) override { shown.push_back(message); }
};

// Binds a notifier for one test and restores the one bound before.
class BoundNotifier
{
public:
    explicit BoundNotifier(DaycountNotifier* notifier) : previous_(MDaycount::SetNotifier(notifier))
    {}
    ~BoundNotifier() { MDaycount::SetNotifier(previous_); }
    BoundNotifier(const BoundNotifier&) = delete;
    BoundNotifier& operator=(const BoundNotifier&) = delete;

private:
    DaycountNotifier* previous_;
};

} // namespace

TEST(MDaycount, NamesAndDaysPerYear)
{
    struct Case
    {
        std::int32_t code;
        const char* name;
        std::int32_t daysPerYear;
    };
    const Case cases[] = {
        {kDaycountAct365F, "act/365 F", 365},
        {kDaycountAct360, "act/360", 360},
        {kDaycountActAct, "act/act", 365},
        {kDaycount30_360, "30/360", 360},
        {kDaycount30E_360, "30E/360", 360},
        {kDaycount30EPlus_360, "30E+/360", 360},
        {kDaycount30_360ISDA, "30/360 ISDA", 360},
        {kDaycount30_360IT, "30/360 IT", 360},
        {kDaycount30E_360ISDA, "30E/360 ISDA", 360},
        {kDaycount30_360US, "30/360 US", 360},
        {kDaycount30_360SIA, "30/360 SIA", 360},
        {kDaycount30_360BMA, "30/360 BMA", 360},
        {kDaycount30_360USBond, "30/360 US Bond", 360},
        {kDaycountAct365NL, "act/365 NL", 365},
        {kDaycountActActEUR, "act/act EUR", 365},
        {kDaycountAct365L, "act/365 L", 365},
    };
    RecordingNotifier notifier;
    BoundNotifier bound(&notifier);
    for (const Case& c : cases) {
        EXPECT_EQ(MDaycount::DaycountDescription(c.code), c.name);
        EXPECT_EQ(MDaycount::DaycountDaysPerYear(c.code), c.daysPerYear) << c.code;
        EXPECT_TRUE(MDaycount::IsKnownDaycountMethod(c.code)) << c.code;
    }
    EXPECT_TRUE(notifier.shown.empty());
}

TEST(MDaycount, UnknownCodesGiveNeutralAnswers)
{
    RecordingNotifier notifier;
    BoundNotifier bound(&notifier);
    for (std::int32_t code : kUnknownCodes) {
        EXPECT_EQ(Daycount(code, Day(2011, 1, 1), Day(2011, 7, 1)), 0.0) << code;
        EXPECT_EQ(MDaycount::DaycountDescription(code), "") << code;
        EXPECT_FALSE(MDaycount::IsKnownDaycountMethod(code)) << code;
        EXPECT_EQ(MDaycount::DaycountDaysPerYear(code), 360) << code;
    }
}

TEST(MDaycount, UnknownCodeMessageAtEveryCall)
{
    RecordingNotifier notifier;
    BoundNotifier bound(&notifier);

    // Code 50 and the known codes are silent; the year fractions never speak.
    EXPECT_EQ(MDaycount::DaycountDaysPerYear(kDaycountSilent360), 360);
    EXPECT_EQ(MDaycount::DaycountDaysPerYear(kDaycount30_360), 360);
    EXPECT_EQ(Daycount(13, Day(2011, 1, 1), Day(2011, 7, 1)), 0.0);
    EXPECT_TRUE(notifier.shown.empty());

    // Nothing is remembered between calls: each one shows the message.
    for (std::int32_t code : {13, 13, 24})
        EXPECT_EQ(MDaycount::DaycountDaysPerYear(code), 360);
    EXPECT_EQ(notifier.shown,
              std::vector<std::string>(3, "Unknown daycount method, assuming 360 based"));
}

TEST(MDaycount, UnknownCodeWithoutNotifierStillAnswers)
{
    BoundNotifier bound(nullptr);
    EXPECT_EQ(MDaycount::DaycountDaysPerYear(13), 360);
}

TEST(MDaycount, EqualDaysGiveZeroUnderEveryCode)
{
    // The 31st is where the 30E+/360 and US Bond rules would count a day.
    for (std::int32_t day :
         {Day(2011, 1, 31), Day(2012, 2, 29), Day(2011, 2, 28), Day(2010, 6, 15), 0})
        for (std::int32_t code : kAllCodes)
            EXPECT_EQ(Daycount(code, day, day), 0.0) << code << " " << ShowDay {day};
}

TEST(MDaycount, ThirtyThreeSixtyFamily)
{
    const std::int32_t jan31 = Day(2011, 1, 31);
    const std::int32_t jan15 = Day(2011, 1, 15);
    const std::int32_t mar31 = Day(2011, 3, 31);
    const FractionCase cases[] = {
        // 31 January to 31 March 2011.
        {kDaycount30_360, jan31, mar31, 60.0 / 360},
        {kDaycount30E_360, jan31, mar31, 60.0 / 360},
        {kDaycount30_360US, jan31, mar31, 60.0 / 360},
        {kDaycount30EPlus_360, jan31, mar31, 61.0 / 360},
        {kDaycount30_360USBond, jan31, mar31, 61.0 / 360},
        {kDaycount30_360ISDA, jan31, mar31, 60.0 / 360},
        {kDaycount30_360SIA, jan31, mar31, 60.0 / 360},
        {kDaycount30_360BMA, jan31, mar31, 60.0 / 360},
        // 15 January to 31 March 2011: only "30/360 US" drops the 31st.
        {kDaycount30_360US, jan15, mar31, 75.0 / 360},
        {kDaycount30_360ISDA, jan15, mar31, 76.0 / 360},
        {kDaycount30_360SIA, jan15, mar31, 76.0 / 360},
        {kDaycount30_360BMA, jan15, mar31, 76.0 / 360},
        {kDaycount30EPlus_360, jan15, mar31, 76.0 / 360},
        {kDaycount30_360USBond, jan15, mar31, 76.0 / 360},
        {kDaycount30_360, jan15, mar31, 76.0 / 360},
        {kDaycount30E_360, jan15, mar31, 75.0 / 360},
        {kDaycount30E_360ISDA, jan15, mar31, 75.0 / 360},
        // 30 January to 31 March: "30/360 US Bond" keeps the 31st.
        {kDaycount30_360, Day(2011, 1, 30), mar31, 60.0 / 360},
        {kDaycount30_360USBond, Day(2011, 1, 30), mar31, 61.0 / 360},
        {kDaycount30EPlus_360, Day(2011, 1, 30), mar31, 61.0 / 360},
        // "30/360 IT": the 28th and 29th of February count as the 30th.
        {kDaycount30_360IT, jan15, Day(2011, 2, 28), 45.0 / 360},
        {kDaycount30_360IT, Day(2012, 1, 15), Day(2012, 2, 28), 45.0 / 360},
        {kDaycount30_360IT, Day(2012, 2, 28), Day(2012, 3, 31), 30.0 / 360},
        {kDaycount30_360IT, jan31, mar31, 60.0 / 360},
        // The last day of February.
        {kDaycount30E_360ISDA, Day(2011, 2, 28), Day(2011, 8, 31), 0.5},
        // 28 February is not the last day in 2012.
        {kDaycount30E_360ISDA, Day(2012, 2, 28), Day(2012, 3, 31), 32.0 / 360},
        {kDaycount30_360US, Day(2011, 2, 28), Day(2012, 2, 29), 1.0},
        {kDaycount30_360SIA, Day(2011, 2, 28), Day(2012, 2, 29), 1.0},
        {kDaycount30_360BMA, Day(2011, 2, 28), Day(2012, 2, 29), 359.0 / 360},
        {kDaycount30E_360ISDA, Day(2011, 2, 28), Day(2012, 2, 29), 1.0},
        {kDaycount30E_360, Day(2011, 2, 28), Day(2012, 2, 29), 361.0 / 360},
        {kDaycount30_360US, Day(2011, 2, 28), Day(2011, 3, 31), 30.0 / 360},
        {kDaycount30_360SIA, Day(2011, 2, 28), Day(2011, 3, 31), 30.0 / 360},
        {kDaycount30_360SIA, Day(2011, 2, 15), Day(2011, 2, 28), 13.0 / 360},
        // Reversed pairs: the day rules apply by position.
        {kDaycount30E_360, mar31, jan31, -60.0 / 360},
        {kDaycount30_360USBond, mar31, Day(2011, 1, 15), -75.0 / 360},
        {kDaycount30EPlus_360, mar31, jan31, -59.0 / 360}, // the end on the 31st is 1 February
    };
    ExpectFractions(std::begin(cases), std::end(cases));
}

TEST(MDaycount, ThirtyThreeSixtyFormsTheSumAsItsRuleSays)
{
    // "30/360" forms 781 whole days and divides once; "30/360 ISDA" applies the
    // same day rule but adds years, months and days as fractions.
    const std::int32_t from = Day(2011, 1, 1);
    const std::int32_t to = Day(2013, 3, 2);
    EXPECT_EQ(Daycount(kDaycount30_360, from, to), 781.0 / 360);
    EXPECT_EQ(Daycount(kDaycount30_360ISDA, from, to), 2.0 + 2.0 / 12 + 1.0 / 360);
    EXPECT_EQ(Daycount(kDaycount30EPlus_360, Day(2011, 1, 31), Day(2011, 3, 31)),
              0.0 + 3.0 / 12 + -29.0 / 360);
}

TEST(MDaycount, ActualFamily)
{
    const FractionCase cases[] = {
        {kDaycountAct365F, Day(2012, 2, 1), Day(2012, 3, 1), 29.0 / 365},
        {kDaycountAct360, Day(2012, 2, 1), Day(2012, 3, 1), 29.0 / 360},
        {kDaycountAct365NL, Day(2012, 2, 1), Day(2012, 3, 1), 28.0 / 365},
        {kDaycountAct365F, Day(2012, 3, 1), Day(2012, 2, 1), -29.0 / 365},
        {kDaycountAct360, Day(2012, 3, 1), Day(2012, 2, 1), -29.0 / 360},
        // act/act: each date's position within its year.
        {kDaycountActAct, Day(2012, 1, 1), Day(2012, 12, 31), 365.0 / 366},
        {kDaycountActAct, Day(2011, 7, 1), Day(2012, 7, 1), 184.0 / 365 + 182.0 / 366},
        {kDaycountActAct, Day(2011, 1, 1), Day(2013, 1, 1), 2.0},
        // act/365 L: the divisor comes from the year of the second date.
        {kDaycountAct365L, Day(2011, 7, 1), Day(2012, 7, 1), 1.0},
        {kDaycountAct365L, Day(2011, 7, 1), Day(2011, 12, 31), 183.0 / 365},
        {kDaycountAct365L, Day(2012, 7, 1), Day(2013, 7, 1), 365.0 / 365},
        {kDaycountAct365L, Day(2012, 7, 1), Day(2011, 7, 1), -366.0 / 365},
        // act/act EUR: whole years back from the end, then the stub.
        {kDaycountActActEUR, Day(2011, 6, 30), Day(2013, 6, 30), 2.0},
        {kDaycountActActEUR, Day(2012, 1, 1), Day(2012, 12, 31), 365.0 / 366},
        {kDaycountActActEUR, Day(2011, 11, 1), Day(2013, 5, 1), 1 + 182.0 / 366},
        {kDaycountActActEUR, Day(2013, 5, 1), Day(2011, 11, 1), -547.0 / 365},
        // The leap day of the start's year.
        {kDaycountActActEUR, Day(2012, 2, 1), Day(2013, 1, 1), 335.0 / 366},
        {kDaycountActActEUR, Day(2012, 3, 1), Day(2013, 2, 1), 337.0 / 365},
        // 29 February goes back to 1 March, 28 February to 29 February.
        {kDaycountActActEUR, Day(2011, 3, 1), Day(2012, 2, 29), 1.0},
        {kDaycountActActEUR, Day(2008, 2, 29), Day(2009, 2, 28), 1.0},
    };
    ExpectFractions(std::begin(cases), std::end(cases));
}

TEST(MDaycount, ActActReversedIsTheNegative)
{
    const std::int32_t a = Day(2011, 7, 1);
    const std::int32_t b = Day(2013, 2, 14);
    EXPECT_NEAR(Daycount(kDaycountActAct, b, a), -Daycount(kDaycountActAct, a, b), 1e-14);
}

TEST(MDaycount, Act365NoLeapCountsEachLeapDayOnce)
{
    // A 29 February counts when it lies on the start, never on the end, in one
    // year and across years alike.
    const FractionCase cases[] = {
        {kDaycountAct365NL, Day(2012, 2, 1), Day(2012, 2, 29), 28.0 / 365},
        {kDaycountAct365NL, Day(2012, 2, 29), Day(2012, 3, 1), 0.0},
        {kDaycountAct365NL, Day(2007, 3, 1), Day(2008, 2, 29), 365.0 / 365},
        {kDaycountAct365NL, Day(2008, 2, 29), Day(2009, 3, 1), 365.0 / 365},
        {kDaycountAct365NL, Day(2008, 2, 29), Day(2012, 2, 29), 1460.0 / 365},
        {kDaycountAct365NL, Day(2001, 1, 1), Day(2009, 1, 1), 2920.0 / 365},
        {kDaycountAct365NL, Day(2011, 1, 1), Day(2011, 12, 31), 364.0 / 365},
        {kDaycountAct365NL, Day(1999, 6, 1), Day(2001, 6, 1), 730.0 / 365}, // 2000 is a leap year
        {kDaycountAct365NL, Day(2099, 6, 1), Day(2101, 6, 1), 730.0 / 365}, // 2100 is not
        // A reversed pair takes its leap days off the negative difference as
        // it comes, so it lies one day further from zero per leap day.
        {kDaycountAct365NL, Day(2012, 3, 1), Day(2012, 2, 1), -30.0 / 365},
        {kDaycountAct365NL, Day(2012, 2, 29), Day(2008, 2, 29), -1462.0 / 365},
        {kDaycountAct365NL, Day(2011, 12, 31), Day(2011, 1, 1), -364.0 / 365},
    };
    ExpectFractions(std::begin(cases), std::end(cases));
}

namespace {

std::vector<std::int32_t> Schedule(std::int32_t first, std::int32_t paymentsPerYear,
                                   std::int32_t code)
{
    std::vector<std::int32_t> dates;
    for (std::int32_t n = 0;; ++n) {
        const std::int32_t date = MDates::AdjustDate(first, paymentsPerYear, n, code);
        if (date > Day(2013, 12, 31))
            return dates;
        dates.push_back(date);
    }
}

// Monthly and weekly schedules over 2007-2013 whose rows start and end on
// 29 February (month ends, clipped 29ths, and a Friday series).
std::vector<std::vector<std::int32_t>> Schedules()
{
    return {
        Schedule(Day(2007, 1, 31), 12, 1),
        Schedule(Day(2007, 1, 29), 12, 0),
        Schedule(Day(2007, 1, 15), 12, 0),
        Schedule(Day(2007, 1, 5), 52, 0), // reaches Friday 29 February 2008
        Schedule(Day(2007, 1, 3), 52, 0),
    };
}

} // namespace

TEST(MDaycount, RowFractionsAddUpOverSchedules)
{
    // For the conventions that measure a position in time, the fractions of
    // consecutive rows add up to the fraction of the whole interval, at every
    // row of the schedule.
    for (const std::vector<std::int32_t>& dates : Schedules()) {
        ASSERT_GT(dates.size(), 80u);
        for (std::int32_t code :
             {kDaycountAct365F, kDaycountAct360, kDaycountActAct, kDaycountAct365NL}) {
            double sum = 0.0;
            for (std::size_t i = 1; i < dates.size(); ++i) {
                sum += Daycount(code, dates[i - 1], dates[i]);
                ASSERT_NEAR(sum, Daycount(code, dates[0], dates[i]), 1e-12)
                    << "code " << code << " row " << i << " to " << ShowDay {dates[i]};
            }
        }
    }
}

TEST(MDaycount, RowFractionsOfYearLengthConventions)
{
    // act/act EUR and act/365 L divide each row shorter than a year by the
    // length of one year (366 when the row holds a leap day, or when the end
    // lies in a leap year), so their rows need not add up to the whole.
    for (const std::vector<std::int32_t>& dates : Schedules()) {
        for (std::size_t i = 1; i < dates.size(); ++i) {
            const std::int32_t from = dates[i - 1];
            const std::int32_t to = dates[i];
            const double days = to - from;
            bool holdsLeapDay = false;
            for (std::int32_t d = from; d < to; ++d) {
                const CivilCalendar::Ymd ymd = CivilCalendar::CivilFromDays(d);
                holdsLeapDay = holdsLeapDay || (ymd.month == 2 && ymd.day == 29);
            }
            const bool endsInLeapYear =
                CivilCalendar::IsLeapYear(CivilCalendar::CivilFromDays(to).year);
            EXPECT_EQ(Daycount(kDaycountActActEUR, from, to), days / (holdsLeapDay ? 366 : 365))
                << ShowDay {from};
            EXPECT_EQ(Daycount(kDaycountAct365L, from, to), days / (endsInLeapYear ? 366 : 365))
                << ShowDay {from};
        }
    }
}

TEST(MDaycount, FractionsAcrossTheWholeDayRange)
{
    // Document dates far from 1904 read as the ends of the day-number range;
    // the difference of two such days does not fit 32 bits.
    const std::int32_t first = std::numeric_limits<std::int32_t>::min();
    const double days = -2147483648.0 - 108477.0;
    EXPECT_EQ(Daycount(kDaycountActActEUR, 108477, first), days / 365);
    EXPECT_EQ(Daycount(kDaycountAct365F, 108477, first), days / 365);
    EXPECT_LT(Daycount(kDaycountAct365NL, 108477, first), days / 365); // less its leap days
}
