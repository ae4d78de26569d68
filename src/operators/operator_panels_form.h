#pragma once
// The password panel and the add-operator panel inside the settings panel.
#include <span>

#include "ui/form.h"

namespace operators {

std::span<const ui::control_decl> operator_panels_form();

}  // namespace operators
