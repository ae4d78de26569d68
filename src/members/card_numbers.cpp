#include "members/card_numbers.h"

#include <cstdint>
#include <optional>

#include "db/record_set.h"
#include "db/shared_connection.h"
#include "db/statement.h"

namespace members {

namespace {

// The card columns are INT.
constexpr std::uint64_t largest_card_number = 2147483647;

}  // namespace

std::string next_card_number()
{
    MYSQL* connection = db::ensure_shared_connection();
    std::optional<db::record_set> set =
        db::query(connection, "SELECT MAX(`user_id`) + 1 AS `max_id` FROM ("
                              "SELECT MAX(`user_id`) AS `user_id` FROM `userlist` "
                              "UNION ALL SELECT MAX(`user_id`) FROM `paylist` "
                              "UNION ALL SELECT MAX(`user_id`) FROM `costlist`) AS `cards`");
    if (!set) return {};
    std::string card = set->text("max_id");
    db::free_record_set(set);
    return card;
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

}  // namespace members
