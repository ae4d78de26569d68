#pragma once
// The member search: narrows the member list while the operator types, from
// the backup list in memory. Digits look in the phone numbers, ASCII letters
// in the names' initials keys.
#include <string>

#include "ui/controls.h"

namespace members {

// Text changed of "编辑框_会员管理_搜索".
void filter_member_list();

bool is_letters_only(const std::string& text);  // not empty, A-Z and a-z only
bool is_digits_only(const std::string& text);   // not empty, 0-9 only

// Leaves selected exactly the rows of list whose initials key of the cell in
// `column` contains text (ASCII letters in either case).
void select_matching_rows(ui::list_view& list, const std::string& text, int column);

}  // namespace members
