/*
 * Copies one row of a bosslist record set into a boss_record, as texts, by column name.
 */
#include "operators/boss_record.h"

namespace operators {

void read_boss_row(boss_record& row, db::record_set& set, std::uint64_t i)
{
    // The seek counts from 0 and i counts from 1, so i = 1 reads the set's first row.
    set.seek(i - 1);
    row.boss_id = set.text("boss_id");
    row.boss_tel = set.text("boss_tel");
    row.boss_name = set.text("boss_name");
    row.boss_key = set.text("boss_key");
}

}  // namespace operators
