#include "recharges/pay_insert.h"

#include "common/whole_value.h"
#include "db/shared_connection.h"
#include "db/statement.h"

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

bool insert_pay_record(pay_record& record)
{
    static const std::string live = "0";
    record.pay_del = live;
    // The callers ensured the connection just before, so this finds it fresh and reopens nothing.
    return db::execute(db::ensure_shared_connection(),
                       "INSERT INTO `paylist` (`pay_time`, `pay_money`, `pay_give`, `pay_total`, "
                       "`pay_method`, `pay_notes`, `pay_del`, `user_id`, `user_name`, `boss_id`, "
                       "`boss_name`) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {record.pay_time, record.pay_money, record.pay_give, record.pay_total, record.pay_method,
                        record.pay_notes, record.pay_del, record.user_id, record.user_name, record.boss_id,
                        record.boss_name});
}

}  // namespace recharges
