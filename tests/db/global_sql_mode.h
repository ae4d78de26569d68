#pragma once
// For the life of the object the server's global sql_mode holds one more mode,
// as a shop's server may be set up: the connections made meanwhile take it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/test_env.h"

class global_sql_mode_with {
public:
    // An empty `mode` changes nothing.
    explicit global_sql_mode_with(const std::string& mode)
    {
        if (mode.empty()) return;
        const std::optional<std::string> now = test_env::admin_sql("SELECT @@GLOBAL.sql_mode");
        EXPECT_TRUE(now);
        if (!now) return;
        before_ = now;
        EXPECT_TRUE(test_env::admin_sql("SET GLOBAL sql_mode = '" + *now + (now->empty() ? "" : ",") + mode + "'"));
    }
    ~global_sql_mode_with()
    {
        if (before_) {
            EXPECT_TRUE(test_env::admin_sql("SET GLOBAL sql_mode = '" + *before_ + "'"));
        }
    }
    global_sql_mode_with(const global_sql_mode_with&) = delete;
    global_sql_mode_with& operator=(const global_sql_mode_with&) = delete;

private:
    std::optional<std::string> before_;
};
