#include "consumption/cost_menu_form.h"

// clang-format off

namespace consumption {

std::span<const ui::menu_decl> cost_menu_form()
{
    static const ui::menu_decl menus[] = {
        {.name = "消费操作", .items = {"删除消费记录"}},
    };
    return menus;
}

}  // namespace consumption
// clang-format on
