#pragma once
// The program's texts are GBK bytes; these convert at the edges (the window
// toolkit, readable test output). The repertoire is the database's gbk: the
// characters its double-byte codes stand for, and for each of its well-formed
// codes that stands for no character (user-defined areas, A2E3, ...) a
// private-use character of its own, so every GBK text converts to Unicode and
// back to the same bytes.
#include <cstddef>
#include <string>

namespace common {

// A byte that begins no GBK character becomes "?".
std::string gbk_to_utf8(const std::string& gbk);
// A character the database's gbk cannot hold (emoji, the euro sign) becomes "?".
std::string utf8_to_gbk(const std::string& utf8);

// Whether the character converts to GBK (ASCII counts).
bool gbk_holds(char32_t c);

// The number of bytes of the character that begins at byte `at`: 2 for a lead
// byte (0x81..0xFE) with a byte after it, else 1. Walking a text by it finds
// only the places where a character begins, never the second byte of a
// two-byte character (which may be "[", "\" or "]").
std::size_t gbk_char_size(const std::string& text, std::size_t at);

}  // namespace common
