#pragma once
// Page 0 of the tab control (search, the four buttons, the member list) and the
// current-member panel at the top right of the window.
#include <span>
#include <vector>

#include "ui/form.h"

namespace members {

std::span<const ui::control_decl> member_page_form();

// The nine columns shared by the member list and its hidden backup twin.
const std::vector<ui::column>& member_list_columns();

}  // namespace members
