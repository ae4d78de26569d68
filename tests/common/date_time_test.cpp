/*
 * Tests the date helpers of common on a date_time that holds a day count in its ole field, whose
 * fraction is the time of day. format_date_time renders one through a date picture and a time
 * picture. to_calendar_fields, add_days, year_of and month_of take a value apart or shift it, and
 * parse_date reads slash-separated dates back. The month-bound functions give first and last days
 * as "yyyy/MM/dd" text, and now() reads a clock that set_clock can replace. The last test restores
 * the real clock with an empty function, so later tests see real time.
 */
#include <gtest/gtest.h>

#include "common/date_time.h"

#include <cmath>
#include <ctime>

using common::date_time;
using common::format_date_time;
using common::make_date_time;

namespace {

// Hour 14 shows the 12 and 24 hour clocks apart, and the single-digit minute and second show the
// zero padding.
const date_time march_7 = make_date_time(2023, 3, 7, 14, 5, 9);

}  // namespace

TEST(FormatDateTime, PicturesInUse)
{
    // The date picture's text comes first, then the time picture's, with nothing put between them,
    // so the cases that want a blank carry it at the end of "yyyy-MM-dd ".
    const struct {
        date_time value;
        const char* date_picture;
        const char* time_picture;
        bool force_24_hour;
        const char* expected;
    } cases[] = {
        // recharge time: 12-hour element forced to the 24-hour clock
        {march_7, "yyyy-MM-dd ", "hh:mm:ss", true, "2023-03-07 14:05:09"},
        // time inside a deletion note: 12-hour clock, no AM/PM marker
        {march_7, "yyyy-MM-dd ", "hh:mm:ss", false, "2023-03-07 02:05:09"},
        // checkout time
        {march_7, "yyyy-MM-dd ", "HH:mm:ss", false, "2023-03-07 14:05:09"},
        {march_7, "yyyy-MM-dd ", "HH:mm:ss", true, "2023-03-07 14:05:09"},
        // date filter bound: ten characters, no trailing blank
        {march_7, "yyyy-MM-dd", "", false, "2023-03-07"},
        {make_date_time(2023, 3, 7, 0, 30, 0), "", "hh:mm:ss", false, "12:30:00"},
        {make_date_time(2023, 3, 7, 0, 30, 0), "", "hh:mm:ss", true, "00:30:00"},
        {make_date_time(2023, 3, 7, 0, 30, 0), "", "HH:mm:ss", false, "00:30:00"},
        {make_date_time(2023, 3, 7, 12, 0, 0), "", "hh:mm:ss", false, "12:00:00"},
        {make_date_time(2023, 3, 7, 13, 0, 0), "", "hh", false, "01"},
        {make_date_time(2023, 3, 7, 23, 59, 59), "", "hh:mm:ss", false, "11:59:59"},
        // month texts; other characters, digits included, are copied
        {march_7, "yyyy/MM/01", "", false, "2023/03/01"},
        {march_7, "yyyy/MM/dd", "", false, "2023/03/07"},
        {march_7, "date: yyyy.MM.dd|", "[HH h mm]", false, "date: 2023.03.07|[14 h 05]"},
        // the date picture knows no time elements and the time picture no date elements
        {march_7, "HH:mm", "yyyy-dd", false, "HH:mmyyyy-dd"},
        // four-digit years keep their leading zero
        {make_date_time(100, 1, 1), "yyyy-MM-dd", "", false, "0100-01-01"},
        {make_date_time(999, 12, 31, 23, 59, 59), "yyyy-MM-dd ", "HH:mm:ss", false, "0999-12-31 23:59:59"},
        {make_date_time(9999, 12, 31, 23, 59, 59), "yyyy-MM-dd ", "HH:mm:ss", false, "9999-12-31 23:59:59"},
        // outside the years 100 to 9999 neither part is written
        {make_date_time(99, 12, 31, 12, 0, 0), "yyyy-MM-dd ", "HH:mm:ss", false, ""},
        {make_date_time(10000, 1, 1), "yyyy-MM-dd", "", false, ""},
        {date_time{1e300}, "yyyy", "", false, ""},
        {date_time{std::nan("")}, "yyyy", "", false, ""},
        // an empty picture gives an empty part
        {march_7, "", "", false, ""},
    };
    // The rows show that "hh" writes the 12-hour hour with midnight as 12 ("12:30:00") unless
    // force_24_hour is set, which turns it into "00:30:00"; "HH" ignores the flag.
    for (const auto& c : cases)
        EXPECT_EQ(format_date_time(c.value, c.date_picture, c.time_picture, c.force_24_hour), c.expected)
            << c.date_picture << "|" << c.time_picture << " flag " << c.force_24_hour;
}

TEST(FormatDateTime, PartOverFortyNineCharactersIsLeftEmpty)
{
    // Each part is judged alone: 45 dots plus "yyyyMM" comes to 51 characters, so only that part
    // is dropped and the time part "14" is still written.
    const std::string filler(45, '.');
    EXPECT_EQ(format_date_time(march_7, filler + "dd", "HH"), filler + "07" + "14");      // 47: kept
    EXPECT_EQ(format_date_time(march_7, filler + "yyyy", "HH"), filler + "2023" + "14");  // 49: kept
    EXPECT_EQ(format_date_time(march_7, filler + "yyyyMM", "HH"), "14");                  // 51: the date part is empty
    EXPECT_EQ(format_date_time(march_7, "dd", filler + "HHmm"), "07" + filler + "1405");
    EXPECT_EQ(format_date_time(march_7, "dd", filler + "HHmmss"), "07");
}

TEST(FormatDateTime, NegativeValuesCountTheFractionAsTimeOfDay)
{
    // -1.25 is 29 December 1899 at 06:00, not 28 December at 18:00.
    EXPECT_EQ(format_date_time(date_time{-1.25}, "yyyy-MM-dd ", "HH:mm:ss"), "1899-12-29 06:00:00");
    // The whole days are cut toward zero and the fraction is read without its sign. -0.75 keeps
    // day 0, which is 30 December 1899, with .75 of a day, so it gives the same text as +0.75.
    EXPECT_EQ(format_date_time(date_time{-0.75}, "yyyy-MM-dd ", "HH:mm:ss"), "1899-12-30 18:00:00");
    EXPECT_EQ(format_date_time(date_time{0.75}, "yyyy-MM-dd ", "HH:mm:ss"), "1899-12-30 18:00:00");
    EXPECT_EQ(format_date_time(date_time{2.5}, "yyyy-MM-dd ", "HH:mm:ss"), "1900-01-01 12:00:00");
    // make_date_time builds the same encoding in reverse: one day back from day 0 is -1, and 06:00
    // adds a quarter, giving -1.25 rather than -0.75.
    EXPECT_EQ(make_date_time(1899, 12, 29, 6, 0, 0), date_time{-1.25});
    EXPECT_EQ(format_date_time(make_date_time(1800, 7, 4, 9, 8, 7), "yyyy-MM-dd ", "HH:mm:ss"), "1800-07-04 09:08:07");
}

TEST(FormatDateTime, RoundsToTheNearestSecond)
{
    // one_second is one second as a fraction of a day; 0.4 of it is below the half second that
    // rounding up needs.
    const double one_second = 1.0 / 86400;
    // Midnight of 31 December plus one day, less 0.4 s, rounds up, and the carry moves the day,
    // month and year all at once.
    const date_time just_before_midnight{make_date_time(2023, 12, 31).ole + 1 - 0.4 * one_second};
    EXPECT_EQ(format_date_time(just_before_midnight, "yyyy-MM-dd ", "HH:mm:ss"), "2024-01-01 00:00:00");
    const date_time a_bit_after{march_7.ole + 0.4 * one_second};
    EXPECT_EQ(format_date_time(a_bit_after, "yyyy-MM-dd ", "HH:mm:ss"), "2023-03-07 14:05:09");
    // below zero the next midnight is the following calendar day as well
    EXPECT_EQ(format_date_time(date_time{-1.9999999}, "yyyy-MM-dd ", "HH:mm:ss"), "1899-12-30 00:00:00");
}

TEST(CalendarFields, RangeAndDayOfWeek)
{
    common::calendar_fields f;
    ASSERT_TRUE(common::to_calendar_fields(march_7, f));
    EXPECT_EQ(f.year, 2023);
    EXPECT_EQ(f.month, 3);
    EXPECT_EQ(f.day, 7);
    // day_of_week counts from Sunday as 0, so Tuesday is 2 and Saturday 6.
    EXPECT_EQ(f.day_of_week, 2);  // a Tuesday
    EXPECT_EQ(f.hour, 14);
    EXPECT_EQ(f.minute, 5);
    EXPECT_EQ(f.second, 9);
    EXPECT_EQ(f.milliseconds, 0);
    ASSERT_TRUE(common::to_calendar_fields(date_time{0}, f));
    EXPECT_EQ(f.day_of_week, 6);  // 30 December 1899 was a Saturday
    ASSERT_TRUE(common::to_calendar_fields(make_date_time(100, 1, 1), f));
    EXPECT_EQ(f.year, 100);
    // to_calendar_fields returns false for a day outside the years 100 to 9999. add_days is called
    // without common:: and is found through its date_time argument.
    EXPECT_FALSE(common::to_calendar_fields(add_days(make_date_time(100, 1, 1), -1), f));
    EXPECT_TRUE(common::to_calendar_fields(make_date_time(9999, 12, 31, 23, 59, 59), f));
    EXPECT_FALSE(common::to_calendar_fields(add_days(make_date_time(9999, 12, 31), 1), f));
}

TEST(DateArithmetic, AddDaysKeepsTheTimeOfDayOnBothSidesOf1899)
{
    // The cases around 30 December 1899 matter because the encoding changes sign there. For
    // example, 29 December 18:00 is -1.75; adding 3 to the number would give 1.25, which is 31
    // December 06:00, yet the expected result is 1 January 1900 18:00.
    const struct {
        date_time from;
        int days;
        date_time expected;
    } cases[] = {
        {march_7, 1, make_date_time(2023, 3, 8, 14, 5, 9)},
        {make_date_time(2024, 3, 1), -1, make_date_time(2024, 2, 29)},
        {make_date_time(2023, 3, 1), -1, make_date_time(2023, 2, 28)},
        {make_date_time(2023, 1, 1, 8, 0, 0), -1, make_date_time(2022, 12, 31, 8, 0, 0)},
        {make_date_time(1899, 12, 31, 6, 0, 0), -2, make_date_time(1899, 12, 29, 6, 0, 0)},
        {make_date_time(1899, 12, 29, 18, 0, 0), 3, make_date_time(1900, 1, 1, 18, 0, 0)},
        {make_date_time(1899, 12, 30, 18, 0, 0), -1, make_date_time(1899, 12, 29, 18, 0, 0)},
    };
    // The results are compared as text to the second, so values that round to the same second
    // count as equal.
    for (const auto& c : cases) {
        const auto got = common::add_days(c.from, c.days);
        EXPECT_EQ(format_date_time(got, "yyyy-MM-dd ", "HH:mm:ss"),
                  format_date_time(c.expected, "yyyy-MM-dd ", "HH:mm:ss"))
            << c.from.ole << " + " << c.days;
    }
    EXPECT_EQ(common::year_of(march_7), 2023);
    EXPECT_EQ(common::month_of(march_7), 3);
    // Negative values near day 0 still give year 1899 and month 12.
    EXPECT_EQ(common::year_of(make_date_time(1899, 12, 29, 23, 0, 0)), 1899);
    EXPECT_EQ(common::month_of(make_date_time(1899, 12, 29, 23, 0, 0)), 12);
}

TEST(ParseDate, WithAndWithoutLeadingZeros)
{
    const struct {
        const char* text;
        int year, month, day;
    } good[] = {
        {"2023/03/01", 2023, 3, 1},   {"2023/3/1", 2023, 3, 1},   {"2023/1/1", 2023, 1, 1},
        {"2023/12/31", 2023, 12, 31}, {"2024/2/29", 2024, 2, 29}, {"2000/02/29", 2000, 2, 29},
        {"0100/01/01", 100, 1, 1},    {"999/4/1", 999, 4, 1},     {"9999/12/31", 9999, 12, 31},
    };
    for (const auto& c : good) {
        const auto parsed = common::parse_date(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, make_date_time(c.year, c.month, c.day)) << c.text;
    }
    // The rejects fix the accepted form. It is year/month/day with slashes only and no blanks,
    // sign or time. The month and day take one or two digits, the year three or four and within
    // 100 to 9999, and the day must exist ("1900/2/29" fails, because 1900 is not a leap year).
    const char* bad[] = {"",          "2023",      "2023/3",    "2023/3/",   "2023-03-01",        "2023/13/1",
                         "2023/0/1",  "2023/2/29", "1900/2/29", "2023/4/31", "2023/1/0",          "2023/01/001",
                         "12023/1/1", "99/1/1",    " 2023/1/1", "2023/1/1 ", "2023/1/1 00:00:00", "2023/+1/1",
                         "10000/1/1"};
    for (const char* text : bad) EXPECT_FALSE(common::parse_date(text)) << text;
}

TEST(ParseDate, RoundTripsWithTheMonthPictures)
{
    for (const date_time value : {make_date_time(2023, 3, 7), make_date_time(100, 1, 1), make_date_time(1899, 12, 29),
                                  make_date_time(9999, 12, 31), make_date_time(2024, 2, 29)}) {
        // "yyyy/MM/dd" always writes leading zeros, as in "0100/01/01", so the round trip depends
        // on parse_date accepting them.
        const auto parsed = common::parse_date(format_date_time(value, "yyyy/MM/dd"));
        ASSERT_TRUE(parsed) << value.ole;
        EXPECT_EQ(*parsed, value);
    }
}

// Each row gives this month's first and last day, then last month's. A month outside the years 100
// to 9999 gives "", so for January of year 100 both of last month's texts are empty, and for year
// 50 all four are.
TEST(MonthBounds, FirstAndLastDays)
{
    const struct {
        date_time value;
        const char *this_first, *this_last, *last_first, *last_last;
    } cases[] = {
        {march_7, "2023/03/01", "2023/03/31", "2023/02/01", "2023/02/28"},
        {make_date_time(2023, 12, 31, 23, 59, 59), "2023/12/01", "2023/12/31", "2023/11/01", "2023/11/30"},
        {make_date_time(2023, 1, 15, 10, 0, 0), "2023/01/01", "2023/01/31", "2022/12/01", "2022/12/31"},
        {make_date_time(2023, 3, 31), "2023/03/01", "2023/03/31", "2023/02/01", "2023/02/28"},
        {make_date_time(2024, 3, 31), "2024/03/01", "2024/03/31", "2024/02/01", "2024/02/29"},
        {make_date_time(2024, 2, 10), "2024/02/01", "2024/02/29", "2024/01/01", "2024/01/31"},
        {make_date_time(2023, 2, 10), "2023/02/01", "2023/02/28", "2023/01/01", "2023/01/31"},
        {make_date_time(2000, 2, 1), "2000/02/01", "2000/02/29", "2000/01/01", "2000/01/31"},
        {make_date_time(1900, 2, 28), "1900/02/01", "1900/02/28", "1900/01/01", "1900/01/31"},
        {make_date_time(2100, 2, 1), "2100/02/01", "2100/02/28", "2100/01/01", "2100/01/31"},
        {make_date_time(1900, 1, 1), "1900/01/01", "1900/01/31", "1899/12/01", "1899/12/31"},
        {make_date_time(1899, 12, 29, 18, 0, 0), "1899/12/01", "1899/12/31", "1899/11/01", "1899/11/30"},
        {make_date_time(999, 11, 5), "0999/11/01", "0999/11/30", "0999/10/01", "0999/10/31"},
        // at the edges of the years 100 to 9999 a month outside them gives ""
        {make_date_time(100, 1, 20), "0100/01/01", "0100/01/31", "", ""},
        {make_date_time(9999, 12, 20), "9999/12/01", "", "9999/11/01", "9999/11/30"},
        {make_date_time(50, 6, 1), "", "", "", ""},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE labels every failure below with the case's value as text.
        SCOPED_TRACE(format_date_time(c.value, "yyyy-MM-dd ", "HH:mm:ss"));
        EXPECT_EQ(common::this_month_first_day(c.value), c.this_first);
        EXPECT_EQ(common::this_month_last_day(c.value), c.this_last);
        EXPECT_EQ(common::last_month_first_day(c.value), c.last_first);
        EXPECT_EQ(common::last_month_last_day(c.value), c.last_last);
    }
}

TEST(MonthBounds, TimeOfDayHasNoInfluence)
{
    // Hours 0, 11, 12, 13 and 23 cover both edges of the 12-hour clock, at 59:59, close to the
    // next day.
    for (int hour : {0, 1, 11, 12, 13, 23}) {
        const date_time value = make_date_time(2023, 3, 31, hour, 59, 59);
        EXPECT_EQ(common::this_month_first_day(value), "2023/03/01") << hour;
        EXPECT_EQ(common::this_month_last_day(value), "2023/03/31") << hour;
        EXPECT_EQ(common::last_month_first_day(value), "2023/02/01") << hour;
        EXPECT_EQ(common::last_month_last_day(value), "2023/02/28") << hour;
    }
}

TEST(MonthBounds, TextsParseBackIntoTheirDays)
{
    // 2024 is a leap year, so last month's last day must come back as 29 February.
    const date_time value = make_date_time(2024, 3, 7, 14, 5, 9);
    EXPECT_EQ(common::parse_date(common::this_month_first_day(value)), make_date_time(2024, 3, 1));
    EXPECT_EQ(common::parse_date(common::this_month_last_day(value)), make_date_time(2024, 3, 31));
    EXPECT_EQ(common::parse_date(common::last_month_first_day(value)), make_date_time(2024, 2, 1));
    EXPECT_EQ(common::parse_date(common::last_month_last_day(value)), make_date_time(2024, 2, 29));
}

TEST(Now, IsTheLocalDate)
{
    // local_date reads today's local calendar day through the POSIX localtime_r, independent of
    // common.
    const auto local_date = [] {
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        char text[16];
        std::strftime(text, sizeof text, "%Y-%m-%d", &local);
        return std::string(text);
    };
    const std::string before = local_date();
    const std::string text = format_date_time(common::now(), "yyyy-MM-dd");
    // Reading the date before and after now() lets the test pass when midnight falls between the
    // readings.
    const std::string after = local_date();  // the day may turn between the readings
    EXPECT_TRUE(text == before || text == after) << text;
}

// The records views' links and month bounds read the day from the clock in use.
TEST(Now, FollowsAReplacedClockUntilRestored)
{
    // set_clock replaces the source of now(). The month-bound calls without an argument read the
    // day from it too, so 15 January 2024 gives 1 January 2024 and 31 December 2023.
    common::set_clock([] { return make_date_time(2024, 1, 15, 9, 30, 0); });
    EXPECT_EQ(format_date_time(common::now(), "yyyy-MM-dd ", "HH:mm:ss"), "2024-01-15 09:30:00");
    EXPECT_EQ(common::this_month_first_day(), "2024/01/01");
    EXPECT_EQ(common::last_month_last_day(), "2023/12/31");
    // An empty function brings back the real clock, and the last check confirms that the fixed day
    // is no longer returned.
    common::set_clock({});
    EXPECT_NE(format_date_time(common::now(), "yyyy-MM-dd"), "2024-01-15");
}
