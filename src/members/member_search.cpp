#include "members/member_search.h"

#include <algorithm>
#include <vector>

#include "members/initials_key.h"
#include "members/member_list.h"

namespace members {

namespace {

bool all_of(const std::string& text, char from1, char to1, char from2, char to2)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
        return (c >= from1 && c <= to1) || (c >= from2 && c <= to2);
    });
}

}  // namespace

bool is_letters_only(const std::string& text) { return all_of(text, 'A', 'Z', 'a', 'z'); }

bool is_digits_only(const std::string& text) { return all_of(text, '0', '9', '0', '9'); }

void select_matching_rows(ui::list_view& list, const std::string& text, int column)
{
    const int rows = list.row_count();
    for (int r = 0; r < rows; ++r) list.deselect_row(r);
    if (text.empty()) return;
    for (int r = 0; r < rows; ++r) {
        if (key_contains(initials_key(list.cell(r, column)), text)) {
            list.select_row(r);
            list.scroll_to(r);
        }
    }
}

void filter_member_list()
{
    const std::string text = ui::edit("编辑框_会员管理_搜索").text();
    ui::list_view shown = member_list();
    if (text.empty()) {
        shown.delete_all();
        return;
    }
    ui::list_view backup = backup_list();
    if (is_letters_only(text)) select_matching_rows(backup, text, member_list_row::name);
    if (is_digits_only(text)) select_matching_rows(backup, text, member_list_row::tel);

    // A text of neither kind shows what the last search selected.
    std::vector<std::vector<std::string>> rows;
    const int columns = backup.column_count();
    for (int b : backup.selected_rows()) {
        std::vector<std::string> cells;
        cells.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) cells.push_back(backup.cell(b, c));
        rows.push_back(std::move(cells));
    }
    shown.delete_all();
    shown.append_rows(std::move(rows));
}

}  // namespace members
