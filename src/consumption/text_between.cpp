/*
 * Cuts text out between two delimiters, and splits a checkout entry into its name and price.
 * Matching is done byte by byte, but the positions tried step one character at a time with
 * common::gbk_char_size, so no delimiter is found on the second byte of a two-byte character.
 * text_between first turns each "#引号" in the delimiters into '"'. It then finds the left delimiter
 * at or after the start, and the right one after the left one ends. split_checkout_entry finds the
 * last '[' in the same way and reads the price through text_between.
 */
#include "consumption/text_between.h"

#include <optional>

#include "common/gbk.h"

namespace consumption {

namespace {

// Only ASCII A to Z are changed. Every other byte, including both bytes of a GBK character, is
// compared as it is.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool matches_at(const std::string& text, std::size_t at, const std::string& what, bool ignore_case)
{
    // Callers pass an `at` no greater than text.size(), so the subtraction cannot wrap. At the end
    // there is no room, so only an empty `what` matches there, and an empty `what` matches at any
    // position.
    if (text.size() - at < what.size()) return false;
    for (std::size_t i = 0; i < what.size(); ++i) {
        const char a = text[at + i];
        const char b = what[i];
        if (ignore_case ? lower(a) != lower(b) : a != b) return false;
    }
    return true;
}

// The first character position at or after `from` where `what` begins.
std::optional<std::size_t> find_from(const std::string& text, const std::string& what, std::size_t from,
                                     bool ignore_case)
{
    // Only character starts are tried; at == size is tried once, then the step of 1 ends the loop.
    // A `from` inside a character moves to the next start. With a two-byte character at 1, the
    // positions tried are 0, 1, 3 and 4, so from = 2 is first tried at 3.
    for (std::size_t at = 0; at <= text.size(); at += at < text.size() ? common::gbk_char_size(text, at) : 1)
        if (at >= from && matches_at(text, at, what, ignore_case)) return at;
    return std::nullopt;
}

std::string with_quote_marks(const std::string& delimiter)
{
    static const std::string mark = "#引号";
    std::string out;
    std::size_t from = 0;
    // The search resumes after each replaced mark. For example, "#引号x#引号" becomes "\"x\"".
    for (std::size_t at = delimiter.find(mark); at != std::string::npos; at = delimiter.find(mark, from)) {
        out.append(delimiter, from, at - from);
        out += '"';
        from = at + mark.size();
    }
    out.append(delimiter, from, std::string::npos);
    return out;
}

}  // namespace

std::string text_between(const std::string& text, const std::string& left_delimiter, const std::string& right_delimiter,
                         std::int64_t start, bool ignore_case)
{
    const std::string left = with_quote_marks(left_delimiter);
    const std::string right = with_quote_marks(right_delimiter);
    // Turns the 1-based start into a byte offset. Start 0, 1 or a negative value gives 0, and
    // start 5 gives 4.
    const std::size_t from = start > 1 ? static_cast<std::size_t>(start - 1) : 0;
    // from == size is let through so that an empty delimiter can still match at the very end.
    if (from > text.size()) return {};
    const std::optional<std::size_t> l = find_from(text, left, from, ignore_case);
    if (!l) return {};
    // The right delimiter is searched only after the whole left one, so the two never overlap.
    const std::size_t p = *l + left.size();
    const std::optional<std::size_t> r = find_from(text, right, p, ignore_case);
    if (!r) return {};
    return text.substr(p, *r - p);
}

std::string checkout_entry_text(const std::string& name, const std::string& price) { return name + "[" + price + "]"; }

checkout_entry split_checkout_entry(const std::string& text)
{
    std::optional<std::size_t> last_open;
    // A '[' that is the second byte of a two-byte character is skipped.
    for (std::size_t at = 0; at < text.size(); at += common::gbk_char_size(text, at))
        if (text[at] == '[') last_open = at;
    if (!last_open) return {text, ""};
    // Example: "茶[油][28]" has its last '[' at byte 6. Start 7 searches from there, so the name is
    // "茶[油]" and the price is "28". With no ']' after that '[', the price is "".
    return {text.substr(0, *last_open), text_between(text, "[", "]", static_cast<std::int64_t>(*last_open) + 1, false)};
}

}  // namespace consumption
