/*
 * Builds a search key from GBK text, with each two-byte character turned into the letter
 * detail::initial_of gives for it, kept whole, or dropped. key_contains then looks for text in
 * such a key, ignoring ASCII letter case.
 */
#include "members/initials_key.h"

#include "members/initials_table.h"

namespace members {

namespace {

unsigned char byte_at(const std::string& s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool matches_at(const std::string& key, std::size_t at, const std::string& text)
{
    if (key.size() - at < text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (lower(key[at + i]) != lower(text[i])) return false;
    return true;
}

}  // namespace

std::string initials_key(const std::string& gbk)
{
    std::string key;
    initials_key(gbk, key);
    return key;
}

void initials_key(std::string_view gbk, std::string& key)
{
    key.clear();
    key.reserve(gbk.size());
    for (std::size_t i = 0; i < gbk.size();) {
        const unsigned char c = static_cast<unsigned char>(gbk[i]);
        // A byte below 0x80, or a last byte with nothing after it, is copied unchanged.
        if (c < 0x80 || i + 1 == gbk.size()) {
            key += gbk[i++];
            continue;
        }
        const char letter = detail::initial_of(c, static_cast<unsigned char>(gbk[i + 1]));
        // A result of '.' keeps the character's two bytes, and '*' leaves it out.
        if (letter == '.')
            key.append(gbk.substr(i, 2));
        else if (letter != '*')
            key += letter;
        i += 2;
    }
}

bool key_contains(const std::string& key, const std::string& text)
{
    if (text.empty()) return true;
    // Steps past one byte for ASCII and two otherwise, so a match never starts on a trail byte.
    // For example, ASCII then a two-byte character is tried at 0, 1 and 3.
    for (std::size_t at = 0; at < key.size(); at += byte_at(key, at) < 0x80 ? 1 : 2)
        if (matches_at(key, at, text)) return true;
    return false;
}

}  // namespace members
