#include <gtest/gtest.h>

#include <limits>

#include "common/whole_value.h"

TEST(WholeValue, ReadsTheLeadingNumberTruncated)
{
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    const struct {
        const char* text;
        std::int64_t expected;
    } cases[] = {
        {"12.5", 12},
        {"-12.5", -12},
        {"abc", 0},
        {"", 0},
        {"-20", -20},
        {"12abc", 12},
        {"  7", 7},
        {"+8", 8},
        {"-", 0},
        {".5", 0},
        {"0", 0},
        {"00012", 12},
        {"1 2", 1},
        {"元12", 0},
        {"-0.9", 0},
        {"9223372036854775807", max},
        {"9223372036854775808", max},
        {"99999999999999999999999", max},
        {"-9223372036854775808", min},
        {"-99999999999999999999999", min},
    };
    for (const auto& c : cases) EXPECT_EQ(common::whole_value(c.text), c.expected) << c.text;
}

TEST(WholeValue, SumsSaturateInsteadOfWrapping)
{
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(common::add_whole(2, 3), 5);
    EXPECT_EQ(common::add_whole(max, 1), max);
    EXPECT_EQ(common::add_whole(min, -1), min);
    EXPECT_EQ(common::add_whole(max, min), -1);
    EXPECT_EQ(common::subtract_whole(2, 3), -1);
    EXPECT_EQ(common::subtract_whole(-50, 0), -50);
    EXPECT_EQ(common::subtract_whole(min, 1), min);
    EXPECT_EQ(common::subtract_whole(0, min), max);
    EXPECT_EQ(common::subtract_whole(max, -1), max);
}
