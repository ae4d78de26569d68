#include "members/card_numbers.h"

#include <cstdint>
#include <optional>

#include "common/whole_value.h"
#include "db/record_set.h"
#include "db/shared_connection.h"
#include "db/statement.h"

namespace members {

namespace {

// The card columns are INT.
constexpr std::uint64_t largest_card_number = 2147483647;

std::int64_t& largest_proposal()
{
    static std::int64_t largest = largest_card_number;
    return largest;
}

// The first field of a one-row statement's result as text; nothing when it fails.
std::optional<std::string> single_value(MYSQL* connection, const std::string& sql)
{
    std::optional<db::record_set> set = db::query(connection, sql);
    if (!set) return std::nullopt;
    std::string value = set->text("card");
    db::free_record_set(set);
    return value;
}

// Whether no table carries the card number 1: three lookups in the card indexes.
constexpr const char* one_is_free = "NOT EXISTS (SELECT 1 FROM `userlist` WHERE `user_id` = 1) "
                                    "AND NOT EXISTS (SELECT 1 FROM `paylist` WHERE `user_id` = 1) "
                                    "AND NOT EXISTS (SELECT 1 FROM `costlist` WHERE `user_id` = 1)";

// The first free follower of a number in use in one table: its card index
// walked upward, each follower looked up in the three card indexes (a join
// that finds no row), stopping at the first gap.
std::string first_gap_after(const char* table, std::int64_t largest)
{
    std::string sql = std::string("(SELECT `c`.`user_id` + 1 AS `card` FROM `") + table + "` AS `c`";
    for (const char* taken : {"userlist", "paylist", "costlist"})
        sql += std::string(" LEFT JOIN `") + taken + "` AS `in_" + taken + "` ON `in_" + taken +
               "`.`user_id` = `c`.`user_id` + 1";
    sql += " WHERE `c`.`user_id` >= 0 AND `c`.`user_id` < " + std::to_string(largest);
    for (const char* taken : {"userlist", "paylist", "costlist"})
        sql += std::string(" AND `in_") + taken + "`.`user_id` IS NULL";
    return sql + " ORDER BY `c`.`user_id` LIMIT 1)";
}

std::string smallest_free_card_sql(std::int64_t largest)
{
    return "SELECT COALESCE((SELECT MIN(`card`) FROM (" + first_gap_after("userlist", largest) + " UNION ALL " +
           first_gap_after("paylist", largest) + " UNION ALL " + first_gap_after("costlist", largest) +
           ") AS `gaps`), (SELECT 1 FROM DUAL WHERE " + one_is_free + ")) AS `card`";
}

}  // namespace

card_proposal next_card_number()
{
    MYSQL* connection = db::ensure_shared_connection();
    const std::optional<std::string> next =
        single_value(connection, "SELECT MAX(`user_id`) + 1 AS `card` FROM ("
                                 "SELECT MAX(`user_id`) AS `user_id` FROM `userlist` "
                                 "UNION ALL SELECT MAX(`user_id`) FROM `paylist` "
                                 "UNION ALL SELECT MAX(`user_id`) FROM `costlist`) AS `cards`");
    if (!next || next->empty()) return {};
    const std::int64_t largest = largest_proposal();
    const std::int64_t value = common::whole_value(*next);
    if (value >= 1 && value <= largest) return {*next};
    // Past the top (or below 1, from rows written elsewhere): a number the
    // card check would refuse is no proposal.
    const std::optional<std::string> free = single_value(connection, smallest_free_card_sql(largest));
    if (!free) return {};
    return {*free, free->empty()};
}

bool is_card_number(const std::string& card)
{
    if (card.empty()) return false;
    std::uint64_t value = 0;
    for (char c : card) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > largest_card_number) return false;
    }
    return value >= 1;
}

bool card_number_taken(const std::string& card)
{
    const std::uint64_t rows = db::run_shared_select("SELECT 1 AS `taken` FROM DUAL WHERE "
                                                     "EXISTS (SELECT 1 FROM `userlist` WHERE `user_id` = ?) "
                                                     "OR EXISTS (SELECT 1 FROM `paylist` WHERE `user_id` = ?) "
                                                     "OR EXISTS (SELECT 1 FROM `costlist` WHERE `user_id` = ?)",
                                                     {card, card, card});
    db::free_shared_record_set();
    return rows > 0;
}

namespace testing {
void set_largest_proposal(std::int64_t largest)
{
    largest_proposal() = largest > 0 ? largest : static_cast<std::int64_t>(largest_card_number);
}
}  // namespace testing

}  // namespace members
