#pragma once
// One row of `costlist` as texts, in column order: what a checkout writes and
// what the consumption records view reads back.
#include <string>

namespace consumption {

struct cost_record {
    std::string cost_id;
    std::string cost_notes;
    std::string cost_money;
    std::string cost_del;
    std::string cost_date;
    std::string xm_id;
    std::string xm_name;
    std::string xm_money;
    std::string user_id;
    std::string user_name;
    std::string boss_id;
    std::string boss_name;
};

}  // namespace consumption
