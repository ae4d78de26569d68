#include "operators/password_reentry.h"

#include <optional>

#include "ui/controls.h"
#include "ui/platform.h"

namespace operators {

reentry ask_password_again(const std::string& prompt, const std::string& title)
{
    const std::optional<std::string> typed = ui::input_box(prompt, title, true);
    if (!typed)
        return reentry::cancelled;
    return *typed == ui::edit("编辑框_密码").text() ? reentry::right : reentry::wrong;
}

}  // namespace operators
