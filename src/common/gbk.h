#pragma once
// The program's texts are GBK bytes; these convert at the edges (the window
// toolkit, readable test output).
#include <string>

namespace common {

std::string gbk_to_utf8(const std::string& gbk);
std::string utf8_to_gbk(const std::string& utf8);

}  // namespace common
