/*
 * Converts between OLE automation dates and calendar fields through a day count from 1970, and
 * formats and parses the program's date texts. split turns a value into a whole day and a rounded
 * second of that day, and join does the reverse. The day count goes through days_from_civil or
 * civil_from_days, shifted by ole_epoch. The month-boundary helpers do no calendar arithmetic of
 * their own; they build on parse_date, add_days and format_date_time. now() reads whatever clock
 * set_clock last installed, which is the system's local time by default.
 */
#include "common/date_time.h"

#include <cmath>
#include <cstdint>
#include <ctime>
#include <utility>

namespace common {

namespace {

constexpr std::int64_t seconds_per_day = 86400;
// Beyond this many days from 1899 no year can lie inside 100..9999; the bound
// also keeps the conversion to an integer defined.
constexpr double day_limit = 10'000'000;

// Proleptic Gregorian day count from 1 January 1970 (H. Hinnant's algorithm).
constexpr std::int64_t days_from_civil(std::int64_t y, int m, int d)
{
    // Years count from March, so the leap day ends the year and January and February belong to the
    // year before. For 30 December 1899 this gives y 1899, era 4, yoe 299, doy 304 and doe 109511,
    // so 584388 + 109511 - 719468 = -25569, the asserted ole_epoch.
    y -= m <= 2;
    // Floor division for negative years, so every era starts on a year divisible by 400.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct civil {
    std::int64_t year;
    int month, day;
};

// Inverse of days_from_civil: it shifts the count to start on 1 March of year 0, then finds the
// era, the year within it and the March-based day of the year, and turns that back into month and
// day.
civil civil_from_days(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // The corrections remove the leap days, so that day 1460, 36524 and 146096 each still fall in
    // the year before; yoe stays within 0..399.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Months 1 and 2 were counted in the March-based year before, hence the + (m <= 2).
    return {yoe + era * 400 + (m <= 2), m, d};
}

// Constant, so that date-times made during static initialisation are right.
constexpr std::int64_t ole_epoch = days_from_civil(1899, 12, 30);
static_assert(ole_epoch == -25569);

// An OLE value as a day number (days after 30 December 1899) and the second
// of that day, rounded to the nearest second.
struct day_and_second {
    std::int64_t day;
    std::int64_t second;
};

// Fails for NaN, infinity and magnitudes of day_limit or more. The day is truncated toward zero,
// so -1.25 gives day -1, and the absolute fraction 0.25 gives second 21600.
std::optional<day_and_second> split(date_time value)
{
    if (!std::isfinite(value.ole) || std::fabs(value.ole) >= day_limit) return std::nullopt;
    const double whole = std::trunc(value.ole);
    std::int64_t day = static_cast<std::int64_t>(whole);
    std::int64_t second = std::llround(std::fabs(value.ole - whole) * seconds_per_day);
    if (second >= seconds_per_day) {  // 23:59:59.6 rounds into the next day
        second -= seconds_per_day;
        ++day;
    }
    return day_and_second{day, second};
}

// Negative days subtract the fraction so the whole part still names the day: day -1 with second
// 21600 gives -1.25.
date_time join(std::int64_t day, std::int64_t second)
{
    const double fraction = static_cast<double>(second) / seconds_per_day;
    return {day >= 0 ? static_cast<double>(day) + fraction : static_cast<double>(day) - fraction};
}

bool leap_year(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in_month(std::int64_t y, int m)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap_year(y) ? 29 : days[m - 1];
}

void two_digits(std::string& out, int n)
{
    // Writes only the last two decimal digits of n; every caller passes 0..99.
    out += static_cast<char>('0' + n / 10 % 10);
    out += static_cast<char>('0' + n % 10);
}

bool starts_with_at(const std::string& text, std::size_t at, const char* element)
{
    return text.compare(at, std::char_traits<char>::length(element), element) == 0;
}

// A part holds at most 49 characters; a longer result counts as a failed
// format and leaves the part empty rather than cut in the middle of a field.
constexpr std::size_t part_limit = 49;

// Scans the picture left to right. yyyy prints the year as two pairs so it always has four digits,
// for example 987 as 0987.
std::string format_date_part(const calendar_fields& f, const std::string& picture)
{
    std::string out;
    for (std::size_t i = 0; i < picture.size();) {
        if (starts_with_at(picture, i, "yyyy")) {
            two_digits(out, f.year / 100);
            two_digits(out, f.year % 100);
            i += 4;
        } else if (starts_with_at(picture, i, "MM")) {
            two_digits(out, f.month);
            i += 2;
        } else if (starts_with_at(picture, i, "dd")) {
            two_digits(out, f.day);
            i += 2;
        } else {
            out += picture[i++];
        }
    }
    return out.size() > part_limit ? std::string() : out;
}

std::string format_time_part(const calendar_fields& f, const std::string& picture, bool force_24_hour)
{
    std::string out;
    for (std::size_t i = 0; i < picture.size();) {
        if (starts_with_at(picture, i, "HH")) {
            two_digits(out, f.hour);
            i += 2;
        } else if (starts_with_at(picture, i, "hh")) {
            // hh maps hours 0 and 12 to 12 and 13..23 to 1..11, so 15 prints as 03; no AM/PM
            // marker is written.
            two_digits(out, force_24_hour ? f.hour : (f.hour % 12 == 0 ? 12 : f.hour % 12));
            i += 2;
        } else if (starts_with_at(picture, i, "mm")) {
            two_digits(out, f.minute);
            i += 2;
        } else if (starts_with_at(picture, i, "ss")) {
            two_digits(out, f.second);
            i += 2;
        } else {
            out += picture[i++];
        }
    }
    return out.size() > part_limit ? std::string() : out;
}

// Reads 1 to max_digits decimal digits at text[at]; moves at past them.
std::optional<int> read_number(const std::string& text, std::size_t& at, std::size_t max_digits)
{
    int value = 0;
    std::size_t digits = 0;
    // Stops at max_digits even when more digits follow. "12345" read with 4 leaves at on the 5,
    // which then fails the caller's separator check.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < max_digits) {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++digits;
    }
    if (digits == 0) return std::nullopt;
    return value;
}

// localtime_r fills a local struct rather than shared static storage.
date_time system_now()
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return make_date_time(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec);
}

// A function-local static, so the clock exists on first use, even during static initialisation;
// now and set_clock share it.
std::function<date_time()>& clock_in_use()
{
    static std::function<date_time()> current = system_now;
    return current;
}

}  // namespace

date_time now() { return clock_in_use()(); }

// Calling an empty std::function throws, so an empty argument is replaced by the system clock.
void set_clock(std::function<date_time()> clock) { clock_in_use() = clock ? std::move(clock) : system_now; }

// Fields are not range-checked here; parse_date checks them before it calls.
date_time make_date_time(int year, int month, int day, int hour, int minute, int second)
{
    return join(days_from_civil(year, month, day) - ole_epoch,
                static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second);
}

bool to_calendar_fields(date_time value, calendar_fields& out)
{
    const auto parts = split(value);
    if (!parts) return false;
    // Back from OLE days to days since 1970: OLE day 0 becomes -25569.
    const std::int64_t days = parts->day + ole_epoch;
    const civil date = civil_from_days(days);
    if (date.year < 100 || date.year > 9999) return false;
    out.year = static_cast<int>(date.year);
    out.month = date.month;
    out.day = date.day;
    // The double modulo keeps the result in 0..6 before 1970. OLE day 0 gives -25565 % 7 = -1,
    // then 6, which is Saturday.
    out.day_of_week = static_cast<int>(((days + 4) % 7 + 7) % 7);  // 1 January 1970 was a Thursday
    out.hour = static_cast<int>(parts->second / 3600);
    out.minute = static_cast<int>(parts->second / 60 % 60);
    out.second = static_cast<int>(parts->second % 60);
    out.milliseconds = 0;
    return true;
}

// A value that split rejects comes back unchanged. The method moves the day number, not the
// double: 2 days after -1.25 gives 1.25, 31 December 1899 at 06:00, where plain addition would
// give 0.75, 18:00.
date_time add_days(date_time value, int days)
{
    const auto parts = split(value);
    if (!parts) return value;
    return join(parts->day + days, parts->second);
}

// Returns 0 when split fails. Unlike to_calendar_fields, it returns years outside 100..9999 as
// computed.
int year_of(date_time value)
{
    const auto parts = split(value);
    return parts ? static_cast<int>(civil_from_days(parts->day + ole_epoch).year) : 0;
}

int month_of(date_time value)
{
    const auto parts = split(value);
    return parts ? civil_from_days(parts->day + ole_epoch).month : 0;
}

// Each number takes 1 to its digit cap and must be followed by exactly "/". Nothing may follow the
// day, so a trailing space fails. The four-digit cap keeps years above 9999 out.
std::optional<date_time> parse_date(const std::string& text)
{
    std::size_t at = 0;
    const auto year = read_number(text, at, 4);
    if (!year || at >= text.size() || text[at++] != '/') return std::nullopt;
    const auto month = read_number(text, at, 2);
    if (!month || at >= text.size() || text[at++] != '/') return std::nullopt;
    const auto day = read_number(text, at, 2);
    if (!day || at != text.size()) return std::nullopt;
    // Years below 100 would need a two-digit-year rule; the program never writes them.
    if (*year < 100 || *month < 1 || *month > 12 || *day < 1 || *day > days_in_month(*year, *month))
        return std::nullopt;
    return make_date_time(*year, *month, *day);
}

std::string format_date_time(date_time value, const std::string& date_picture, const std::string& time_picture,
                             bool force_24_hour, int /*locale*/)
{
    calendar_fields fields;
    if (!to_calendar_fields(value, fields)) return {};
    return format_date_part(fields, date_picture) + format_time_part(fields, time_picture, force_24_hour);
}

std::string this_month_first_day(date_time value) { return format_date_time(value, "yyyy/MM/01"); }

// The last day is the day before the first of the next month, and December rolls into January of
// the next year. For a value that split rejects, year_of and month_of give 0, so parse_date sees
// "0/1/1" and fails.
std::string this_month_last_day(date_time value)
{
    int y = year_of(value);
    int m = month_of(value) + 1;
    if (m == 13) {
        ++y;
        m = 1;
    }
    const auto next_first = parse_date(std::to_string(y) + "/" + std::to_string(m) + "/1");
    if (!next_first) return {};  // December 9999 has no following month
    return format_date_time(add_days(*next_first, -1), "yyyy/MM/dd");
}

namespace {

// Formats the value as the first of its month, parses that back and steps one day back.
std::optional<date_time> last_day_of_previous_month(date_time value)
{
    const auto first = parse_date(format_date_time(value, "yyyy/MM/01"));
    if (!first) return std::nullopt;
    return add_days(*first, -1);
}

}  // namespace

std::string last_month_first_day(date_time value)
{
    const auto last = last_day_of_previous_month(value);
    // When the previous month falls in year 99, format_date_time fails and the result is also "".
    return last ? format_date_time(*last, "yyyy/MM/01") : std::string();
}

std::string last_month_last_day(date_time value)
{
    const auto last = last_day_of_previous_month(value);
    return last ? format_date_time(*last, "yyyy/MM/dd") : std::string();
}

}  // namespace common
