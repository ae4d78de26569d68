/*
 * Checks the helpers for signed 64-bit whole amounts: whole_value reads the number at the start of
 * a text, cut toward zero and held at the int64 limits; add_whole and subtract_whole stop at those
 * limits instead of wrapping; exact_whole_sum yields the sum of two texts only when both readings
 * and the sum are exact.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "common/whole_value.h"

TEST(WholeValue, ReadsTheLeadingNumberTruncated)
{
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    // Reading cuts toward zero, so -0.9 gives 0; blanks and one sign may lead, reading stops at
    // the first other character, and text starting with anything else, 元 included, reads 0.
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
    // min is -(max + 1), so this sum is exactly -1 and stays inside the range.
    EXPECT_EQ(common::add_whole(max, min), -1);
    EXPECT_EQ(common::subtract_whole(2, 3), -1);
    EXPECT_EQ(common::subtract_whole(-50, 0), -50);
    EXPECT_EQ(common::subtract_whole(min, 1), min);
    // 0 - min would be max + 1, one past the range, so the result is held at max.
    EXPECT_EQ(common::subtract_whole(0, min), max);
    EXPECT_EQ(common::subtract_whole(max, -1), max);
}

// The rule every written amount passes: the texts' whole values and their sum
// are exact, never saturated.
TEST(WholeValue, AmountsAndTheirSumFitOnlyWhenExact)
{
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    const struct {
        const char *a, *b;
        std::optional<std::int64_t> sum;
    } cases[] = {
        {"9223372036854775807", "", max},
        {"9223372036854775808", "", std::nullopt},
        {"", "9223372036854775808", std::nullopt},
        {"-9223372036854775808", "", min},
        {"-9223372036854775809", "", std::nullopt},
        {"99999999999999999999", "1", std::nullopt},
        {"99999999999999999999", "-99999999999999999999", std::nullopt},
        {"9223372036854775807", "1", std::nullopt},
        {"-9223372036854775808", "-1", std::nullopt},
        {"9223372036854775806", "1", max},
        {"-9223372036854775807", "-1", min},
        {"9223372036854775807", "-9223372036854775808", -1},
        // Fractions and what follows the number are cut off before the test.
        {"9223372036854775807.999", "abc", max},
        {"  -9223372036854775808.9元", "0.5", min},
        {"9223372036854775806元", "1.9", max},
        {"00000000000000000000009223372036854775807", "", max},
        {"92233720368547758070", "", std::nullopt},
        {"abc", "", 0},
    };
    // For example 9223372036854775806元 reads max - 1 and 1.9 reads 1, summing to exactly max;
    // 92233720368547758070 reads past the range and gives no value.
    for (const auto& c : cases) EXPECT_EQ(common::exact_whole_sum(c.a, c.b), c.sum) << c.a << " + " << c.b;
}
