#pragma once
// One row of `bosslist` as texts.
#include <cstdint>
#include <string>

#include "db/record_set.h"

namespace operators {

struct boss_record {
    std::string boss_id;
    std::string boss_tel;  // the login name
    std::string boss_name;
    std::string boss_key;  // an Argon2id hash, or a clear text written outside the program
};

// Reads row i (counted from 1) of set into row.
void read_boss_row(boss_record& row, db::record_set& set, std::uint64_t i);

}  // namespace operators
