#pragma once
// The login area on page 3 of the tab control.
#include <span>

#include "ui/form.h"

namespace operators {

std::span<const ui::control_decl> login_form();

}  // namespace operators
