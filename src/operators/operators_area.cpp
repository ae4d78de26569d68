#include "operators/operators_area.h"

#include "operators/login.h"
#include "operators/login_form.h"
#include "operators/login_names.h"
#include "operators/operator_panels.h"
#include "operators/operator_panels_form.h"
#include "ui/controls.h"

namespace operators {

namespace {

void bind()
{
    bind_login_controls();
    bind_operator_panels();
}

void window_created()
{
    // The login name box is hidden for the whole run, yet holds the focus at start.
    ui::edit("编辑框_用户名").focus();
    start_login_names_fill();
}

}  // namespace

ui::area operators_area()
{
    return {
        .forms = {login_form(), operator_panels_form()},
        .bind = bind,
        .created = window_created,
    };
}

}  // namespace operators
