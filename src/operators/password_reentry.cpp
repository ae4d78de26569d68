/*
 * Compares the input box's entry with the text the disabled login password box still holds, not
 * with the stored hash.
 */
#include "operators/password_reentry.h"

#include <optional>

#include "ui/controls.h"
#include "ui/platform.h"

namespace operators {

reentry ask_password_again(const std::string& prompt, const std::string& title)
{
    const std::optional<std::string> typed = ui::input_box(prompt, title, true);
    // A cancelled box (nullopt) is kept apart from a wrong entry, so cancelling shows no message.
    if (!typed) return reentry::cancelled;
    return *typed == ui::edit("编辑框_密码").text() ? reentry::right : reentry::wrong;
}

bool confirm_login_password(const std::string& prompt, const std::string& title)
{
    switch (ask_password_again(prompt, title)) {
    case reentry::right: return true;
    case reentry::wrong: ui::message_box("密码验证错误，不能修改", "温馨提示", ui::box_kind::ok); return false;
    case reentry::cancelled: break;
    }
    return false;
}

}  // namespace operators
