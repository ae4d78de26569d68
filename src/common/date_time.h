#pragma once
// Local date-times as the program passes them around: an OLE automation date,
// days since 30 December 1899 with the time of day as the fraction.
#include <optional>
#include <string>

namespace common {

struct date_time {
    double ole = 0;
    friend bool operator==(const date_time&, const date_time&) = default;
};

struct calendar_fields {
    int year = 0, month = 0, day_of_week = 0, day = 0;
    int hour = 0, minute = 0, second = 0, milliseconds = 0;
};

date_time now();
date_time make_date_time(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// False outside the years 100 to 9999.
bool to_calendar_fields(date_time value, calendar_fields& out);
date_time add_days(date_time value, int days);
int year_of(date_time value);
int month_of(date_time value);
// "yyyy/M/d" with or without leading zeros; midnight of that day.
std::optional<date_time> parse_date(const std::string& text);

// The date part in date_picture followed at once by the time part in
// time_picture; "" when the value lies outside the years 100 to 9999.
std::string format_date_time(date_time value, const std::string& date_picture,
                             const std::string& time_picture = "", bool force_24_hour = false,
                             int locale = 0);

std::string this_month_first_day(date_time value = now());
std::string this_month_last_day(date_time value = now());
std::string last_month_first_day(date_time value = now());
std::string last_month_last_day(date_time value = now());

}  // namespace common
