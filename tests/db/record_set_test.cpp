/*
 * Checks how a record set from a select reads its current row by column name, as text or as a
 * whole number, where NULL aggregates, NULL columns and unknown names read as empty text and zero.
 * Rows are picked with seek, run_shared_select fills the shared record set that
 * free_shared_record_set releases, and a moved-from set keeps no rows.
 */
#include <gtest/gtest.h>

#include <utility>

#include "db/shared_connection.h"
#include "db/statement.h"
#include "support/test_env.h"

namespace {

using RecordSet = test_env::db_test;

TEST_F(RecordSet, EmptyAggregatesReadAsZeroAndEmptyText)
{
    // Even with no paylist row for user 1, an aggregate select yields one row, so
    // run_shared_select gives 1, not 0.
    ASSERT_EQ(db::run_shared_select("SELECT SUM(pay_money) AS pay_money_sum, SUM(pay_total) AS pay_total_sum, "
                                    "COUNT(pay_money) AS pay_count FROM paylist WHERE pay_del <> 1 AND user_id = ?",
                                    {"1"}),
              1u);
    const db::record_set* sums = db::shared_record_set();
    // SUM over no rows is NULL, which number reads as 0 and text as empty; COUNT is a real 0.
    EXPECT_EQ(sums->number("pay_money_sum"), 0);
    EXPECT_EQ(sums->number("pay_total_sum"), 0);
    EXPECT_EQ(sums->number("pay_count"), 0);
    EXPECT_EQ(sums->text("pay_money_sum"), "");
    db::free_shared_record_set();

    // MAX over an empty table is NULL and NULL+1 stays NULL, so the next number reads as empty
    // text, not "1".
    auto next_card = db::query(db::ensure_shared_connection(), "SELECT MAX(user_id)+1 AS max_id FROM userlist");
    ASSERT_TRUE(next_card);
    ASSERT_EQ(next_card->row_count(), 1u);
    EXPECT_EQ(next_card->text("max_id"), "");

    ASSERT_TRUE(test_env::sql("INSERT INTO userlist (user_id) VALUES (41)"));
    next_card = db::query(db::ensure_shared_connection(), "SELECT MAX(user_id)+1 AS max_id FROM userlist");
    ASSERT_TRUE(next_card);
    // With the one row 41, MAX+1 gives 42.
    EXPECT_EQ(next_card->text("max_id"), "42");
}

TEST_F(RecordSet, SumsReadAsWholeNumbers)
{
    ASSERT_TRUE(test_env::sql("INSERT INTO paylist (pay_money, pay_total, pay_del, user_id) VALUES "
                              "('100', '120', 0, 7), ('50', '50', 0, 7), ('999', '999', 1, 7), ('5', '5', 0, 8)"));
    auto sums = db::query(db::ensure_shared_connection(),
                          "SELECT SUM(pay_money) AS pay_money_sum, SUM(pay_total) AS pay_total_sum, "
                          "COUNT(pay_money) AS pay_count FROM paylist WHERE pay_del <> 1 AND user_id = ?",
                          {"7"});
    ASSERT_TRUE(sums);
    // The pay_del 1 row and user 8's row fall out of the filter: 100+50 = 150, 120+50 = 170, two
    // rows counted.
    EXPECT_EQ(sums->number("pay_money_sum"), 150);
    EXPECT_EQ(sums->number("pay_total_sum"), 170);
    EXPECT_EQ(sums->number("pay_count"), 2);
}

TEST_F(RecordSet, RowsAreReadByColumnNameAfterASeek)
{
    ASSERT_TRUE(
        test_env::sql("INSERT INTO userlist (user_id, user_name, user_tel) VALUES (1, '甲', '111'), (2, '乙', '')"));
    auto set = db::query(db::ensure_shared_connection(),
                         "SELECT user_id, user_name, user_tel, NULL AS nothing FROM userlist ORDER BY user_id");
    ASSERT_TRUE(set);
    ASSERT_EQ(set->row_count(), 2u);
    // Row 0 is current after storing.
    EXPECT_EQ(set->text("user_name"), "甲");
    // The text '111' reads as the number 111.
    EXPECT_EQ(set->number("user_tel"), 111);
    set->seek(1);
    EXPECT_EQ(set->text("user_id"), "2");
    EXPECT_EQ(set->text("user_tel"), "");
    EXPECT_EQ(set->text("nothing"), "");
    // A NULL column and an unknown column name read alike: empty text and 0.
    EXPECT_EQ(set->number("nothing"), 0);
    EXPECT_EQ(set->text("no_such_column"), "");
    EXPECT_EQ(set->number("no_such_column"), 0);
    set->seek(0);
    EXPECT_EQ(set->text("user_id"), "1");
    // Past the end no row is current.
    set->seek(2);
    EXPECT_EQ(set->text("user_id"), "");

    // The move leaves *set with zero rows, so its reads give empty text.
    db::record_set moved = std::move(*set);
    moved.seek(1);
    EXPECT_EQ(moved.text("user_name"), "乙");
    EXPECT_EQ(set->row_count(), 0u);
    EXPECT_EQ(set->text("user_name"), "");
}

TEST_F(RecordSet, SeeksInAnyOrderReadTheirRow)
{
    ASSERT_TRUE(test_env::sql("INSERT INTO userlist (user_id) VALUES (10), (11), (12), (13), (14)"));
    auto set = db::query(db::ensure_shared_connection(), "SELECT user_id FROM userlist ORDER BY user_id");
    ASSERT_TRUE(set);
    // Seeks repeat and go backward; row i holds 10+i, and 5 is past the fifth row, so it reads
    // empty.
    for (std::uint64_t row : {0, 1, 2, 2, 4, 3, 0, 1, 5, 1, 4}) {
        set->seek(row);
        EXPECT_EQ(set->text("user_id"), row < 5 ? std::to_string(10 + row) : "") << row;
    }
}

}  // namespace
