#pragma once
// The whole value of a text, the one rule of the whole program for amounts,
// ids and sums: leading blanks skipped, an optional sign, digits and an
// optional fraction, truncated toward zero. A text that does not begin so
// gives 0 ("12abc" gives 12, "abc" and "" give 0). Values beyond 64 bits
// saturate instead of wrapping.
#include <cstdint>
#include <optional>
#include <string>

namespace common {

std::int64_t whole_value(const std::string& text);

// Whether an amount fits: its whole value when that is exact, nothing when its
// digits lie beyond 64 bits, where whole_value would saturate. Every amount
// that is written, or summed into a figure that is written, goes through this,
// so that no record ever carries a capped figure.
std::optional<std::int64_t> exact_whole_value(const std::string& text);
// a + b when the sum fits exactly, nothing when it would overflow.
std::optional<std::int64_t> exact_sum(std::int64_t a, std::int64_t b);
// The sum of the whole values of two texts, when each and the sum fit exactly.
std::optional<std::int64_t> exact_whole_sum(const std::string& a, const std::string& b);

// Sum of two whole values that saturates instead of overflowing.
std::int64_t add_whole(std::int64_t a, std::int64_t b);
// Difference a - b of two whole values, saturating the same way.
std::int64_t subtract_whole(std::int64_t a, std::int64_t b);

}  // namespace common
