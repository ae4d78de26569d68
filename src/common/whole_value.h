#pragma once
// The whole value of a text, the one rule of the whole program for amounts,
// ids and sums: leading blanks skipped, an optional sign, digits and an
// optional fraction, truncated toward zero. A text that does not begin so
// gives 0 ("12abc" gives 12, "abc" and "" give 0). Values beyond 64 bits
// saturate instead of wrapping.
#include <cstdint>
#include <string>

namespace common {

std::int64_t whole_value(const std::string& text);

// Sum of two whole values that saturates instead of overflowing.
std::int64_t add_whole(std::int64_t a, std::int64_t b);
// Difference a - b of two whole values, saturating the same way.
std::int64_t subtract_whole(std::int64_t a, std::int64_t b);

}  // namespace common
