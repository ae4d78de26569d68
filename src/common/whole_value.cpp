/*
 * Reads a leading whole number from text, and adds or subtracts int64 values either saturating at
 * the limits or reporting overflow as no value. read_whole serves both readers: whole_value clamps
 * a too-long number to the limit of its sign, while exact_whole_value refuses it.
 */
#include "common/whole_value.h"

#include <limits>

namespace common {

namespace {

struct reading {
    std::int64_t value = 0;
    bool beyond = false;    // the digits do not fit 64 bits
    bool negative = false;  // the sign, for saturating
};

// Digits equal to min's magnitude without a minus sign count as beyond, because only the negative
// side can hold them.
reading read_whole(const std::string& text)
{
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    reading r;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        r.negative = text[i] == '-';
        ++i;
    }
    // Accumulate as a negative number so that the most negative value fits.
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // The overflow test comes before the multiply. With value -922337203685477580, the digit 8
        // still fits and gives min, but the digit 9 does not.
        if (value < (min + digit) / 10) {
            r.beyond = true;
            return r;
        }
        value = value * 10 - digit;
    }
    // The fraction, if any, is cut off: truncation toward zero.
    if (r.negative)
        r.value = value;
    else if (value == min)
        r.beyond = true;
    else
        r.value = -value;
    return r;
}

}  // namespace

std::int64_t whole_value(const std::string& text)
{
    const reading r = read_whole(text);
    if (!r.beyond) return r.value;
    return r.negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

std::optional<std::int64_t> exact_whole_value(const std::string& text)
{
    const reading r = read_whole(text);
    if (r.beyond) return std::nullopt;
    return r.value;
}

std::optional<std::int64_t> exact_sum(std::int64_t a, std::int64_t b)
{
    std::int64_t sum;
    if (__builtin_add_overflow(a, b, &sum)) return std::nullopt;
    return sum;
}

std::optional<std::int64_t> exact_whole_sum(const std::string& a, const std::string& b)
{
    const std::optional<std::int64_t> x = exact_whole_value(a);
    const std::optional<std::int64_t> y = exact_whole_value(b);
    if (!x || !y) return std::nullopt;
    return exact_sum(*x, *y);
}

std::int64_t add_whole(std::int64_t a, std::int64_t b)
{
    if (const std::optional<std::int64_t> sum = exact_sum(a, b)) return *sum;
    // An addition can only overflow when both addends share a sign, so a's sign picks the limit:
    // max + 1 gives max.
    return a > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::int64_t subtract_whole(std::int64_t a, std::int64_t b)
{
    std::int64_t difference;
    // Subtracting a negative b can only overflow upward, and subtracting a positive b only
    // downward.
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return difference;
}

}  // namespace common
