/*
 * Writes one consumption row to costlist, marking it live first.
 */
#include "consumption/cost_insert.h"

namespace consumption {

db::write_outcome insert_cost_record(cost_record& record)
{
    static const std::string live = "0";
    record.cost_del = live;
    // Column names and values pair up by position, so both lists must change together. cost_id is
    // named only as the id column and is not written from the record.
    return db::insert_settled(
        {"costlist",
         "cost_id",
         {"cost_notes", "cost_money", "cost_del", "cost_date", "xm_id", "xm_name", "xm_money", "user_id", "user_name",
          "boss_id", "boss_name"},
         {record.cost_notes, record.cost_money, record.cost_del, record.cost_date, record.xm_id, record.xm_name,
          record.xm_money, record.user_id, record.user_name, record.boss_id, record.boss_name},
         {"user_id", "boss_id", "cost_date"}});
}

}  // namespace consumption
