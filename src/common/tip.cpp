/*
 * Shows a balloon just above the mouse, using a fixed greeting when the text is empty.
 */
#include "common/tip.h"

#include "ui/platform.h"

namespace common {

void show_tip_at_mouse(const std::string& text)
{
    ui::show_balloon(text.empty() ? std::string("感谢你使用青柠软件") : text, ui::mouse_x(),
                     ui::mouse_y() - 10, -1, true);
}

}  // namespace common
