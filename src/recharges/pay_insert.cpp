/*
 * Produces the texts a recharge row is written with and inserts that row into paylist.
 * pay_time_text formats the chosen time, and pay_total_text adds the typed amount and gift as
 * exact whole values. insert_pay_record marks the row live, then passes the table, key column,
 * columns, values and a list of identifying columns to db::insert_settled.
 */
#include "recharges/pay_insert.h"

#include "common/whole_value.h"

namespace recharges {

std::string pay_time_text(common::date_time value)
{
    return common::format_date_time(value, "yyyy-MM-dd ", "hh:mm:ss", true);
}

std::optional<std::string> pay_total_text(const std::string& money, const std::string& give)
{
    const std::optional<std::int64_t> total = common::exact_whole_sum(money, give);
    if (!total) return std::nullopt;
    return std::to_string(*total);
}

db::write_outcome insert_pay_record(pay_record& record)
{
    // pay_del is overwritten whatever the caller set, so every inserted recharge starts listed:
    // the records view shows only rows whose pay_del is not 1.
    static const std::string live = "0";
    record.pay_del = live;
    return db::insert_settled(
        {"paylist",
         "pay_id",
         {"pay_time", "pay_money", "pay_give", "pay_total", "pay_method", "pay_notes", "pay_del", "user_id",
          "user_name", "boss_id", "boss_name"},
         {record.pay_time, record.pay_money, record.pay_give, record.pay_total, record.pay_method, record.pay_notes,
          record.pay_del, record.user_id, record.user_name, record.boss_id, record.boss_name},
         {"user_id", "boss_id", "pay_time"}});
}

}  // namespace recharges
