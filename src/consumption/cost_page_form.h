#pragma once
// Page 2 of the tab control: the consumption records view, laid out as the
// recharge records view.
#include <span>

#include "ui/form.h"

namespace consumption {

std::span<const ui::control_decl> cost_page_form();

}  // namespace consumption
