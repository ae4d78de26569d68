#pragma once
// One subsystem's share of the main window: its controls, its pop-up menus,
// the binding of its handlers, its part of the window-created steps and of the
// tick of "时钟1". The main window walks a table of areas; a subsystem adds a
// feature in its own folder.
#include <span>
#include <vector>

#include "ui/form.h"

namespace ui {

struct area {
    std::vector<std::span<const control_decl>> forms;  // in build order
    std::vector<std::span<const menu_decl>> menus;
    void (*bind)() = nullptr;     // binds the area's event handlers
    void (*created)() = nullptr;  // runs once the window and every handler exist
    void (*tick)() = nullptr;     // every 200 ms, on the window thread
};

}  // namespace ui
