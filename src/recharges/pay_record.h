#pragma once
// One row of `paylist` as texts, in column order: what a recharge writes and
// what the recharge records view reads back.
#include <string>

namespace recharges {

struct pay_record {
    std::string pay_id;
    std::string pay_time;
    std::string pay_money;
    std::string pay_give;
    std::string pay_total;
    std::string pay_method;
    std::string pay_notes;
    std::string pay_del;
    std::string user_id;
    std::string user_name;
    std::string boss_id;
    std::string boss_name;
};

}  // namespace recharges
