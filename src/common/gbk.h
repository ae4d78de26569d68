#pragma once
// The program's texts are GBK bytes; these convert at the edges (the window
// toolkit, readable test output).
#include <cstddef>
#include <string>

namespace common {

std::string gbk_to_utf8(const std::string& gbk);
std::string utf8_to_gbk(const std::string& utf8);

// The number of bytes of the character that begins at byte `at`: 2 for a lead
// byte (0x81..0xFE) with a byte after it, else 1. Walking a text by it finds
// only the places where a character begins, never the second byte of a
// two-byte character (which may be "[", "\" or "]").
std::size_t gbk_char_size(const std::string& text, std::size_t at);

}  // namespace common
