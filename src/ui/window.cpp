// The main window: which window the lookups search, and its frame.
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "ui/controls.h"
#include "ui/registry.h"
#include "ui/text.h"

namespace ui {

namespace {

QPointer<QWidget> current_main_window;

}  // namespace

namespace detail {

form_registry* form_registry::of(QWidget* window, bool create)
{
    if (!window) return nullptr;
    if (auto* found = window->findChild<form_registry*>(QString(), Qt::FindDirectChildrenOnly)) return found;
    return create ? new form_registry(window) : nullptr;
}

QWidget* find_control(const char* name)
{
    QWidget* window = current_main_window.data();
    if (!window || !name) return nullptr;
    if (form_registry* registry = form_registry::of(window, false)) {
        auto it = registry->controls.find(name);
        if (it != registry->controls.end() && it->second) return it->second.data();
    }
    // A widget put there without build_form().
    return window->findChild<QWidget*>(to_qt(name));
}

}  // namespace detail

QWidget* main_window()
{
    check_window_thread();
    return current_main_window.data();
}

void set_main_window(QWidget* w)
{
    check_window_thread();
    current_main_window = w;
}

int window_left()
{
    QWidget* w = main_window();
    return w ? w->frameGeometry().x() : 0;
}

int window_top()
{
    QWidget* w = main_window();
    return w ? w->frameGeometry().y() : 0;
}

int window_height()
{
    QWidget* w = main_window();
    return w ? w->frameGeometry().height() : 0;
}

// The height counts the frame, as the window's position does.
void set_window_height(int h)
{
    QWidget* w = main_window();
    if (!w) return;
    const int frame = w->frameGeometry().height() - w->height();
    w->resize(w->width(), std::max(0, h - frame));
}

}  // namespace ui
