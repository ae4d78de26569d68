#include "consumption/cost_insert.h"

#include "db/shared_connection.h"
#include "db/statement.h"

namespace consumption {

bool insert_cost_record(cost_record& record)
{
    static const std::string live = "0";
    record.cost_del = live;
    return db::execute(db::ensure_shared_connection(),
                       "INSERT INTO `costlist` (`cost_notes`, `cost_money`, `cost_del`, `cost_date`, `xm_id`, "
                       "`xm_name`, `xm_money`, `user_id`, `user_name`, `boss_id`, `boss_name`) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {record.cost_notes, record.cost_money, record.cost_del, record.cost_date, record.xm_id,
                        record.xm_name, record.xm_money, record.user_id, record.user_name, record.boss_id,
                        record.boss_name});
}

}  // namespace consumption
