#pragma once
// Cutting a text out of another between two delimiters, and the parts of an
// entry of the checkout's item list.
#include <cstdint>
#include <string>

namespace consumption {

// The text between the first `left` found from byte position `start` (counted
// from 1; 0 searches from the first byte) and the first `right` after it; ""
// when either is missing. "#引号" in a delimiter stands for '"'. Delimiters
// match only where a character begins, never on the second byte of a two-byte
// GBK character. ignore_case compares the ASCII letters without their case.
std::string text_between(const std::string& text, const std::string& left, const std::string& right, std::int64_t start,
                         bool ignore_case);

// An entry of "列表框_快速消费_消费项目清单" is the item's name, "[", its price
// as typed and "]". Its parts are read from the last bracket pair, so brackets
// in the name stay part of the name.
struct checkout_entry {
    std::string name;
    std::string price;  // the price text; its whole value is what a pick costs
};
std::string checkout_entry_text(const std::string& name, const std::string& price);
checkout_entry split_checkout_entry(const std::string& text);

}  // namespace consumption
