#pragma once
// Local date-times as the program passes them around: an OLE automation date,
// days since 30 December 1899 with the time of day as the fraction. For values
// below zero the whole part still names the day and the fraction, taken as an
// absolute value, the time of that day (-1.25 is 29 December 1899, 06:00).
#include <functional>
#include <optional>
#include <string>

namespace common {

struct date_time {
    double ole = 0;
    friend bool operator==(const date_time&, const date_time&) = default;
};

// day_of_week counts from Sunday = 0; milliseconds is always 0 because the
// conversion rounds to the nearest second.
struct calendar_fields {
    int year = 0, month = 0, day_of_week = 0, day = 0;
    int hour = 0, minute = 0, second = 0, milliseconds = 0;
};

// The current local date-time, to the whole second, from the clock in use.
date_time now();
// Replaces the clock of now(), so tests can fix the day; an empty function
// restores the system's local time.
void set_clock(std::function<date_time()> clock);
date_time make_date_time(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// False outside the years 100 to 9999 (and for values that are no number).
bool to_calendar_fields(date_time value, calendar_fields& out);
// Moves the day and keeps the time of day, on both sides of 30 December 1899.
date_time add_days(date_time value, int days);
int year_of(date_time value);
int month_of(date_time value);
// "yyyy/M/d" with or without leading zeros; midnight of that day. Nothing for
// anything else, for a day that the month does not have and for years outside
// 100 to 9999.
std::optional<date_time> parse_date(const std::string& text);

// The date part in date_picture followed at once by the time part in
// time_picture; "" when the value lies outside the years 100 to 9999.
// Date picture elements: yyyy, MM, dd. Time picture elements: HH, hh (12-hour
// clock, or 24-hour with force_24_hour), mm, ss. Every other character is
// copied. A part that would exceed 49 characters is left empty. The locale is
// accepted for the callers' sake; the pictures in use need none.
std::string format_date_time(date_time value, const std::string& date_picture, const std::string& time_picture = "",
                             bool force_24_hour = false, int locale = 0);

// First and last day of the value's month and of the month before, as
// "yyyy/MM/01" and "yyyy/MM/dd"; "" when the month lies outside the years 100
// to 9999.
std::string this_month_first_day(date_time value = now());
std::string this_month_last_day(date_time value = now());
std::string last_month_first_day(date_time value = now());
std::string last_month_last_day(date_time value = now());

}  // namespace common
