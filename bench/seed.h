#pragma once
// The benchmark's shop: the same rows on every run (a fixed-seed generator),
// written over the bare client library into emptied tables.
#include <cstdint>

namespace bench {

struct shop_size {
    int members = 10'000;
    int recharges = 100'000;
    int consumptions = 100'000;
    int items = 50;
    int operators = 1'000;
};

// The operator the benchmark logs in as, and its password.
inline constexpr const char* bench_login = "bench";
inline constexpr const char* bench_password = "bench";

// Empties the five tables and fills them; false when a statement fails.
bool seed_shop(const shop_size& size);

}  // namespace bench
