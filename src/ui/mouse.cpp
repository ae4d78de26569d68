// The mouse position in screen pixels.
#include <QCursor>

#include "ui/controls.h"
#include "ui/platform.h"

namespace ui {

int mouse_x()
{
    check_window_thread();
    return QCursor::pos().x();
}

int mouse_y()
{
    check_window_thread();
    return QCursor::pos().y();
}

}  // namespace ui
