#pragma once
// The search key of a name: ASCII stays, each Chinese character becomes the
// first letter of its pinyin initial (z for zh, c for ch, s for sh; nothing
// for a reading without one), other two-byte characters stay as they are.
#include <string>
#include <string_view>

namespace members {

// The key of a GBK text. A lone lead byte at the end is kept as it is.
std::string initials_key(const std::string& gbk);
// The same written into `key`, whose room is reused (the search keys every member per keystroke).
void initials_key(std::string_view gbk, std::string& key);

// True when `text` (ASCII) occurs in the GBK text `key`, ASCII letters in
// either case, starting where a character of the key begins: a letter never
// matches the second byte of a two-byte character.
bool key_contains(const std::string& key, const std::string& text);

}  // namespace members
