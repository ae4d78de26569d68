// The recharge record as written: its time text, its total and its insert.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/date_time.h"
#include "common/gbk.h"
#include "db/shared_connection.h"
#include "recharges/pay_insert.h"
#include "support/test_env.h"

namespace {

using PayInsert = test_env::db_test;

// Each field is zero padded to its width, so a single digit gets a leading 0, and hours after noon
// stay 13 to 23 with no AM or PM mark.
TEST(PayTime, DateAndTimeOnTheTwentyFourHourClock)
{
    const struct {
        common::date_time value;
        const char* text;
    } cases[] = {
        {common::make_date_time(2024, 5, 1, 14, 7, 8), "2024-05-01 14:07:08"},
        {common::make_date_time(2024, 1, 2, 0, 5, 9), "2024-01-02 00:05:09"},
        {common::make_date_time(1999, 12, 31, 23, 59, 59), "1999-12-31 23:59:59"},
        {common::make_date_time(2024, 2, 29, 12, 0, 0), "2024-02-29 12:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(recharges::pay_time_text(c.value), c.text);
}

// The common cases are shown through the panel; here the ends of the rule.
TEST(PayTotal, WholeAmountPlusWholeGift)
{
    // Each text is cut to the whole number it starts with before adding: 12.9 + 0.9 is 12 + 0 =
    // 12, and 20元 counts as 20. The sum must fit a signed 64-bit integer, whose largest value is
    // 9223372036854775807. One more than that gives std::nullopt, and so does an amount that does
    // not fit on its own.
    const struct {
        const char* money;
        const char* give;
        std::optional<std::string> total;
    } cases[] = {
        {"-50", "20", "-30"},
        {"12.9", "0.9", "12"},
        {"20元", "5", "25"},
        {"9223372036854775806", "1", "9223372036854775807"},
        // Never a capped figure.
        {"9223372036854775807", "1", std::nullopt},
        {"99999999999999999999", "0", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recharges::pay_total_text(c.money, c.give), c.total) << c.money << " " << c.give;
}

// The names hold quotes and backslashes, and pay_give holds a text that is no number; each must
// reach the row unchanged. insert_pay_record sets pay_del to "0" in the caller's record and in the
// row, and the record's pay_id is not what the row gets.
TEST_F(PayInsert, TheInsertWritesEveryTextAsItIsAndFlagsTheRowLive)
{
    // "乗" and "圽" end in the byte 0x5C in GBK.
    recharges::pay_record record{.pay_id = "999",
                                 .pay_time = "2024-05-01 14:07:08",
                                 .pay_money = "12.5",
                                 .pay_give = "abc",
                                 .pay_total = "12",
                                 .pay_method = "支付宝",
                                 .pay_notes = "",
                                 .pay_del = "1",
                                 .user_id = "7",
                                 .user_name = "乗圽'\"\\",
                                 .boss_id = "3",
                                 .boss_name = "O'Brien\\"};
    // The insert goes through the shared connection, which is made here first.
    db::ensure_shared_connection();
    ASSERT_EQ(recharges::insert_pay_record(record), db::write_outcome::written);
    EXPECT_EQ(record.pay_del, "0");
    const auto rows = test_env::sql_rows(
        "SELECT pay_time, pay_money, pay_give, pay_total, pay_method, pay_notes, pay_del, user_id, user_name, "
        "boss_id, boss_name FROM paylist");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"2024-05-01 14:07:08", "12.5", "abc", "12", "支付宝", "", "0", "7",
                                                 "乗圽'\"\\", "3", "O'Brien\\"}));
    // The server numbers the row itself.
    EXPECT_NE(test_env::sql_value("SELECT pay_id FROM paylist"), "999");
}

TEST_F(PayInsert, AFailedInsertSaysSo)
{
    // A user_id that is no number makes the insert fail. The result is not_written and the table
    // stays empty, so no partial row is left behind.
    recharges::pay_record record{.pay_time = "2024-05-01 14:07:08", .pay_money = "1", .user_id = "not a number"};
    db::ensure_shared_connection();
    EXPECT_EQ(recharges::insert_pay_record(record), db::write_outcome::not_written);
    EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM paylist"), "0");
}

}  // namespace
