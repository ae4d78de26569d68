// The window's pop-up menus, opened at the mouse.
#include <QCursor>
#include <QMenu>

#include "common/gbk.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/form.h"
#include "ui/platform.h"
#include "ui/text.h"

namespace ui {

namespace {

// Menus are direct QMenu children of the main window, keyed by objectName. A missing window or
// menu stops the program.
QMenu* menu_named(const char* name)
{
    QWidget* window = main_window();
    QMenu* menu = window ? window->findChild<QMenu*>(to_qt(name), Qt::FindDirectChildrenOnly) : nullptr;
    if (!menu) qFatal("ui: no menu named %s", common::gbk_to_utf8(name ? name : "").c_str());
    return menu;
}

}  // namespace

void build_menus(QWidget* window, std::span<const menu_decl> menus)
{
    check_window_thread();
    for (const menu_decl& d : menus) {
        // The search also finds menus created earlier in this same loop, so a name repeated within
        // the list is caught too.
        if (window->findChild<QMenu*>(to_qt(d.name), Qt::FindDirectChildrenOnly))
            qFatal("ui: menu %s is declared twice", common::gbk_to_utf8(d.name).c_str());
        auto* menu = new QMenu(window);
        menu->setObjectName(to_qt(d.name));
        // Each action's objectName is its item text, and on_menu_item matches on exactly that.
        for (const char* item : d.items) menu->addAction(to_qt(item))->setObjectName(to_qt(item));
    }
}

void popup_menu(const char* menu) { menu_named(menu)->popup(QCursor::pos()); }

void on_menu_item(const char* menu, const char* item, std::function<void()> handler)
{
    QMenu* m = menu_named(menu);
    const QString wanted = to_qt(item);
    // When a menu holds the same item twice, only the first is bound, and the function returns
    // after it.
    for (QAction* action : m->actions()) {
        if (action->objectName() == wanted) {
            detail::bound_handler::bind(action, &QAction::triggered, std::move(handler));
            return;
        }
    }
    qFatal("ui: menu %s has no item %s", common::gbk_to_utf8(menu).c_str(), common::gbk_to_utf8(item).c_str());
}

}  // namespace ui
