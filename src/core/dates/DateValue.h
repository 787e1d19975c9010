#pragma once
// A calendar moment counted in seconds from 1 January 1904 00:00 local time,
// every day exactly 86,400 seconds: no time zone and no daylight-saving shift.
// Setting a field carries a value outside its range into the neighbouring
// units (29 February of a common year becomes 1 March).
#include <cstdint>
#include <functional>

class DateValue
{
public:
    // 1 January 1904 00:00:00.
    DateValue() = default;
    // Seconds that are not finite read as 0; the count is held within the
    // range of 32-bit day numbers.
    explicit DateValue(double totalSeconds) : seconds_(Bounded(totalSeconds)) {}

    // The current local date and time, as the local clock reports it.
    static DateValue Now();

    // Replaces the local clock, so that tests can fix the current moment.
    // An empty function restores the system clock.
    using Clock = std::function<double()>;
    static void SetClock(Clock clock);

    double TotalSeconds() const { return seconds_; }
    void SetTotalSeconds(double seconds) { seconds_ = Bounded(seconds); }

    int Year() const;
    int Month() const;     // 1..12
    int Day() const;       // 1..31
    int Hour() const;      // 0..23
    int Minute() const;    // 0..59
    int Second() const;    // 0..59
    int DayOfWeek() const; // 1 Sunday .. 7 Saturday
    int DayOfYear() const; // 1..366

    void SetYear(int year);
    void SetMonth(int month);
    void SetDay(int day);
    void SetHour(int hour);
    void SetMinute(int minute);
    void SetSecond(int second);

private:
    struct Fields
    {
        std::int64_t year, month, day, hour, minute, second;
    };
    static double Bounded(double seconds);
    std::int64_t WholeDays() const;
    std::int64_t SecondOfDay() const;
    Fields Split() const;
    void Assemble(const Fields& f);
    void SetField(std::int64_t Fields::*field, int value);

    double seconds_ = 0.0;
};
