#include "members/member_search.h"

#include <algorithm>
#include <vector>

#include "members/initials_key.h"
#include "members/member_list.h"

namespace members {

namespace {

bool all_of(const std::string& text, char from1, char to1, char from2, char to2)
{
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [&](char c) { return (c >= from1 && c <= to1) || (c >= from2 && c <= to2); });
}

}  // namespace

bool is_letters_only(const std::string& text) { return all_of(text, 'A', 'Z', 'a', 'z'); }

bool is_digits_only(const std::string& text) { return all_of(text, '0', '9', '0', '9'); }

void select_matching_rows(ui::list_view& list, const std::string& text, int column)
{
    if (text.empty()) {
        list.select_rows_where(column, [](std::string_view) { return false; });
        return;
    }
    // The whole list in one call: a keystroke goes over every member.
    std::string key;
    list.select_rows_where(column, [&](std::string_view cell) {
        if (cell.empty()) return false;
        initials_key(cell, key);
        return key_contains(key, text);
    });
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

    // A text of neither kind shows what the last search selected. The rows are
    // copied whole, their cells as the backup list holds them.
    const std::vector<int> chosen = backup.selected_rows();
    shown.delete_all();
    shown.append_rows_of(backup, chosen);
}

}  // namespace members
