// The packed rows of report list views: cells read back as written, a copy
// shares its block until one side changes, and long texts are kept whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/list_rows.h"

namespace {

std::vector<std::string> cells_of(const ui::packed_row& row)
{
    std::vector<std::string> cells;
    for (int c = 0; c < row.size(); ++c) cells.emplace_back(row.cell(c));
    return cells;
}

TEST(PackedRow, KeepsEveryCellAsWritten)
{
    const std::vector<std::vector<std::string>> cases = {
        {},
        {""},
        {"1", "", "张三", ""},
        {std::string("a\0b", 3), "\xD5\x5C", "13800000000"},  // a NUL and a GBK character ending in a backslash
        {std::string(200, 'x'), std::string(55, 'y'), "z"},   // past what 8-bit ends can tell
        {std::string(70'000, 'x'), "y"},                      // past what 16-bit ends can tell
    };
    for (const auto& cells : cases) {
        const ui::packed_row row(cells);
        EXPECT_EQ(cells_of(row), cells);
        EXPECT_EQ(row.cell(static_cast<int>(cells.size())), "");
        EXPECT_EQ(row.cell(-1), "");
    }
}

TEST(PackedRow, ChangingACopyLeavesTheOriginal)
{
    const ui::packed_row original(std::vector<std::string>{"1", "张三", "138"});
    ui::packed_row copy = original;
    const std::vector<std::string> sums = {"2", "300"};
    copy.set_cells(4, sums.data(), sums.size());
    EXPECT_EQ(cells_of(original), (std::vector<std::string>{"1", "张三", "138"}));
    EXPECT_EQ(cells_of(copy), (std::vector<std::string>{"1", "张三", "138", "", "2", "300"}));

    ui::packed_row moved = std::move(copy);
    EXPECT_EQ(moved.cell(5), "300");
    copy = original;  // a moved-from row takes a new value
    EXPECT_EQ(copy.cell(1), "张三");
}

}  // namespace
