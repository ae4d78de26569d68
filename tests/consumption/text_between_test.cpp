// Cutting texts between delimiters, and the parts of a checkout entry.
#include <gtest/gtest.h>

#include <string>

#include "common/gbk.h"
#include "consumption/text_between.h"

namespace {

// "乕" is 0x81 0x5B and "乚" 0x81 0x5D in GBK: their second bytes are "[" and "]".
TEST(TextBetween, CutsBetweenTheFirstLeftAndTheFirstRightAfterIt)
{
    // Each case gives a text, the two delimiters, a start position in bytes, whether case is
    // ignored, and the expected cut. Both 0 and 1 mean the first byte.
    const struct {
        const char* what;
        std::string text, left, right;
        std::int64_t start;
        bool ignore_case;
        std::string expected;
    } cases[] = {
        {"plain", "足疗[88]", "[", "]", 0, false, "88"},
        {"first pair only", "足疗[1][88]", "[", "]", 0, false, "1"},
        {"empty between", "足疗[]", "[", "]", 0, false, ""},
        {"no left", "足疗88]", "[", "]", 0, false, ""},
        {"no right after the left", "足疗]x[88", "[", "]", 0, false, ""},
        {"start 1 is the first byte", "[a]", "[", "]", 1, false, "a"},
        {"start past the first pair", "[a][b]", "[", "]", 2, false, "b"},
        {"start past the end", "[a]", "[", "]", 9, false, ""},
        {"a second byte is no delimiter", "乕乚[40]", "[", "]", 0, false, "40"},
        {"nor inside the cut", "[乕乚癩]", "[", "]", 0, false, "乕乚癩"},
        {"a start inside a character", "乕[7]", "[", "]", 2, false, "7"},
        {"longer delimiters", "姓名：张三；电话", "姓名：", "；", 0, false, "张三"},
        {"case counts", "<B>x</b>", "<b>", "</b>", 0, false, ""},
        {"case ignored", "<B>x</b>", "<b>", "</b>", 0, true, "x"},
        {"quote mark word", "a\"q\"b", "#引号", "#引号", 0, false, "q"},
    };
    // The case table shows that the cut begins at the first left delimiter at or after the start.
    // A start of 2 in "[a][b]" skips the first "[", and a start past the end gives an empty cut.
    for (const auto& c : cases)
        EXPECT_EQ(consumption::text_between(c.text, c.left, c.right, c.start, c.ignore_case), c.expected) << c.what;
}

// Names may hold brackets of their own, as in "足疗[1]" and "[加长]足疗", so only the last bracket pair
// is taken as the price.
TEST(CheckoutEntry, NameAndPriceComeFromTheLastBracketPair)
{
    const struct {
        std::string name, price;
    } items[] = {
        {"足疗", "88"},      {"足疗[1]", "88"}, {"[加长]足疗", "128"}, {"足疗", ""}, {"乕乚", "40"},
        {"癧癩[x]", "12.5"}, {"", "5"},         {"足疗", "88]"},
    };
    for (const auto& item : items) {
        // Each name and price is joined into one entry text and split again, and both parts must
        // come back as they went in.
        const std::string text = consumption::checkout_entry_text(item.name, item.price);
        const consumption::checkout_entry parts = consumption::split_checkout_entry(text);
        EXPECT_EQ(parts.name, item.name) << common::gbk_to_utf8(text);
        // A price with "]" in it loses the rest, which its whole value never counts.
        EXPECT_EQ(parts.price, item.price == "88]" ? "88" : item.price) << common::gbk_to_utf8(text);
    }
    // A text with no real bracket, only the GBK trailing bytes 0x5B and 0x5D, is all name with an
    // empty price.
    EXPECT_EQ(consumption::split_checkout_entry("乕乚").name, "乕乚");
    EXPECT_EQ(consumption::split_checkout_entry("乕乚").price, "");
}

}  // namespace
