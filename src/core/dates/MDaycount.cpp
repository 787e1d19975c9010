#include "core/dates/MDaycount.h"

#include "core/dates/DateValue.h"
#include "core/dates/DaycountNotifier.h"
#include "core/dates/MDates.h"

namespace MDaycount {
namespace {

DaycountNotifier* gNotifier = nullptr;

// A year fraction as the terms it is added from: whole years, then two
// counts of days (or months) over their year lengths. Its double adds them
// in that order, as each convention always has; its ratio is exact.
struct Terms
{
    std::int64_t whole = 0;
    std::int64_t count1 = 0;
    std::int32_t per1 = 1;
    std::int64_t count2 = 0;
    std::int32_t per2 = 1;

    double Value() const
    {
        return static_cast<double>(whole) + static_cast<double>(count1) / per1 +
            static_cast<double>(count2) / per2;
    }
    YearRatio Ratio() const
    {
        const std::int64_t den = static_cast<std::int64_t>(per1) * per2;
        return {whole * den + count1 * per2 + count2 * per1, den};
    }
};

struct Convention
{
    std::int32_t code;
    const char* name;
    std::int32_t daysPerYear;
};

constexpr Convention kConventions[] = {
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

const Convention* Find(std::int32_t code)
{
    for (const Convention& c : kConventions)
        if (c.code == code)
            return &c;
    return nullptr;
}

// Calendar components of one day number, split once per call.
struct Fields
{
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
    bool lastOfFebruary;
};

Fields Split(std::int32_t dayNumber)
{
    const DateValue value = MDates::DateFromDaynumber(dayNumber);
    return Fields {value.Year(), value.Month(), value.Day(), MDates::IsLastDayOfFebruary(value)};
}

// 29 Februaries d with lo <= d < hi. A leap day on the start counts and one on
// the end does not, in one year and across years alike, so that the counts of
// consecutive intervals add up to the count of the whole. The general count
// also takes a leap day on the end when the interval crosses a year end.
std::int32_t LeapDaysInInterval(std::int32_t lo, std::int32_t hi)
{
    const Fields end = Split(hi);
    const bool endOnLeapDayOfLaterYear =
        end.month == 2 && end.day == 29 && end.year > MDates::YearFromDaynumber(lo);
    return MDates::LeapDaysBetweenDaynumbers(lo, hi) - (endOnLeapDayOfLaterYear ? 1 : 0);
}

// act/365 NL: the 29 Februaries between the two dates are taken off the
// difference as it comes. A reversed pair, which no schedule passes, thus
// lies one day further from zero per leap day, as the other codes too apply
// their rules to the arguments as they come.
Terms Act365NoLeap(std::int32_t d1, std::int32_t d2)
{
    const std::int64_t days = static_cast<std::int64_t>(d2) - d1;
    const std::int32_t leapDays =
        d1 <= d2 ? LeapDaysInInterval(d1, d2) : LeapDaysInInterval(d2, d1);
    return {0, days - leapDays, 365};
}

// act/act: the difference of the two positions "year + elapsed / year length".
Terms ActAct(std::int32_t d1, std::int32_t d2)
{
    const std::int32_t y1 = MDates::YearFromDaynumber(d1);
    const std::int32_t y2 = MDates::YearFromDaynumber(d2);
    const std::int32_t startOfNext = MDates::DaynumberFromDayMonthYear(1, 1, y1 + 1);
    const std::int32_t startOfLast = MDates::DaynumberFromDayMonthYear(1, 1, y2);
    return {y2 - y1 - 1, startOfNext - d1, MDates::DaysInYear(y1), d2 - startOfLast,
            MDates::DaysInYear(y2)};
}

// Finds the day number of 29 February of `year`; false when the year has none.
bool LeapDayOf(std::int32_t year, std::int32_t& leapDay)
{
    if (MDates::DaysInYear(year) != 366)
        return false;
    leapDay = MDates::DaynumberFromDayMonthYear(29, 2, year);
    return true;
}

// act/act EUR: whole years counted back from the end date, then the stub at
// the start over 365, or 366 when a 29 February falls in it.
Terms ActActEuro(std::int32_t d1, std::int32_t d2)
{
    std::int32_t count = 0;
    std::int32_t anniversary = d2;
    std::int32_t cursor = d2;
    while (d1 < cursor) {
        cursor = MDates::SubtractYearAFB(cursor);
        if (cursor >= d1) {
            ++count;
            anniversary = cursor;
        }
    }
    std::int32_t leapDay = 0;
    const bool hasLeapDay = LeapDayOf(MDates::YearFromDaynumber(anniversary), leapDay) ||
        LeapDayOf(MDates::YearFromDaynumber(d1), leapDay);
    const std::int32_t divisor = (hasLeapDay && d1 <= leapDay && leapDay < anniversary) ? 366 : 365;
    return {count, static_cast<std::int64_t>(anniversary) - d1, divisor};
}

// act/365 L: the divisor comes from the year of the second date alone.
Terms Act365Leap(std::int32_t d1, std::int32_t d2)
{
    return {0, static_cast<std::int64_t>(d2) - d1,
            MDates::DaysInYear(MDates::YearFromDaynumber(d2))};
}

// The counted days D1', D2' and the counted month M2' of a 30/360 code.
struct Counted
{
    std::int32_t day1;
    std::int32_t day2;
    std::int32_t month2;
};

Counted CountedDays(std::int32_t method, const Fields& a, const Fields& b)
{
    Counted c {a.day, b.day, b.month};
    const bool bothLastOfFebruary = a.lastOfFebruary && b.lastOfFebruary;
    switch (method) {
    case kDaycount30_360:
        if (a.day == 31)
            c.day1 = 30;
        if (b.day == 31 && a.day >= 30)
            c.day2 = 30;
        break;
    case kDaycount30E_360:
        if (a.day == 31)
            c.day1 = 30;
        if (b.day == 31)
            c.day2 = 30;
        break;
    case kDaycount30EPlus_360: // an end on the 31st counts as the 1st of the next month
        if (a.day == 31)
            c.day1 = 30;
        if (b.day == 31) {
            c.day2 = 1;
            c.month2 = b.month + 1;
        }
        break;
    case kDaycount30_360ISDA:
        if (a.day == 31)
            c.day1 = 30;
        if (b.day == 31 && c.day1 == 30)
            c.day2 = 30;
        break;
    case kDaycount30_360IT: // the 28th and the 29th of February count as the 30th
        if ((a.month == 2 && a.day > 27) || a.day == 31)
            c.day1 = 30;
        if ((b.month == 2 && b.day > 27) || b.day == 31)
            c.day2 = 30;
        break;
    case kDaycount30E_360ISDA:
        if (a.day == 31 || a.lastOfFebruary)
            c.day1 = 30;
        if (b.day == 31 || b.lastOfFebruary)
            c.day2 = 30;
        break;
    case kDaycount30_360US: // an end on the 31st is the 30th whatever the start
        if (a.day == 31 || a.lastOfFebruary)
            c.day1 = 30;
        if (b.day == 31 || bothLastOfFebruary)
            c.day2 = 30;
        break;
    case kDaycount30_360SIA:
        if (a.day == 31 || a.lastOfFebruary)
            c.day1 = 30;
        if (bothLastOfFebruary || (c.day1 == 30 && b.day == 31))
            c.day2 = 30;
        break;
    case kDaycount30_360BMA:
        if (a.day == 31 || a.lastOfFebruary)
            c.day1 = 30;
        if (c.day1 == 30 && b.day == 31)
            c.day2 = 30;
        break;
    case kDaycount30_360USBond: // an end on the 31st stays the 31st after a start on the 30th
        if (a.day == 31)
            c.day1 = 30;
        if (b.day == 31 && c.day1 < 30) {
            c.day2 = 1;
            c.month2 = b.month + 1;
        }
        break;
    default:
        break;
    }
    return c;
}

Terms Thirty360(std::int32_t method, std::int32_t d1, std::int32_t d2)
{
    const Fields a = Split(d1);
    const Fields b = Split(d2);
    const Counted c = CountedDays(method, a, b);
    if (method == kDaycount30_360) {
        // "30/360" forms the whole number of days first and divides once.
        const std::int64_t days = 360 * (static_cast<std::int64_t>(b.year) - a.year) +
            30 * (b.month - a.month) + (c.day2 - c.day1);
        return {0, days, 360};
    }
    return {b.year - a.year, c.month2 - a.month, 12, c.day2 - c.day1, 360};
}

// The terms of the year fraction under `method`; none for a code that names
// no convention, and for equal day numbers.
Terms TermsOf(std::int32_t method, std::int32_t day1, std::int32_t day2)
{
    // A zero-length interval earns nothing; the 30E+/360 and 30/360 US Bond
    // rules would otherwise count one day between a 31st and itself.
    if (day1 == day2)
        return {};
    switch (method) {
    case kDaycountAct365F:
        return {0, static_cast<std::int64_t>(day2) - day1, 365};
    case kDaycountAct360:
        return {0, static_cast<std::int64_t>(day2) - day1, 360};
    case kDaycountActAct:
        return ActAct(day1, day2);
    case kDaycountAct365NL:
        return Act365NoLeap(day1, day2);
    case kDaycountActActEUR:
        return ActActEuro(day1, day2);
    case kDaycountAct365L:
        return Act365Leap(day1, day2);
    default:
        if (method >= kDaycount30_360 && method <= kDaycount30_360USBond)
            return Thirty360(method, day1, day2);
        return {};
    }
}

} // namespace

double Daycount(std::int32_t method, std::int32_t day1, std::int32_t day2)
{
    return TermsOf(method, day1, day2).Value();
}

YearRatio DaycountRatio(std::int32_t method, std::int32_t day1, std::int32_t day2)
{
    return TermsOf(method, day1, day2).Ratio();
}

std::string DaycountDescription(std::int32_t method)
{
    const Convention* c = Find(method);
    return c ? c->name : std::string();
}

std::int32_t DaycountDaysPerYear(std::int32_t method)
{
    if (const Convention* c = Find(method))
        return c->daysPerYear;
    if (method != kDaycountSilent360 && gNotifier)
        gNotifier->Notify(kUnknownDaycountMessage);
    return 360;
}

bool IsKnownDaycountMethod(std::int32_t method)
{
    return Find(method) != nullptr;
}

DaycountNotifier* SetNotifier(DaycountNotifier* notifier)
{
    DaycountNotifier* previous = gNotifier;
    gNotifier = notifier;
    return previous;
}

} // namespace MDaycount
