// Typed handles by form name. A missing control or one of another kind is a
// programming error: it stops the program with the name, so a test fails.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "common/gbk.h"
#include "ui/controls.h"
#include "ui/registry.h"
#include "ui/report_view.h"
#include "ui/widgets.h"

namespace ui {

namespace {

QWidget* find_checked(const char* name, const char* expected, bool (*fits)(QWidget*))
{
    check_window_thread();
    QWidget* w = detail::find_control(name);
    const std::string readable = common::gbk_to_utf8(name ? name : "");
    if (!w) qFatal("ui: no control named %s in the main window", readable.c_str());
    if (!fits(w)) qFatal("ui: control %s is no %s", readable.c_str(), expected);
    return w;
}

bool is_edit(QWidget* w) { return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w); }
bool is_label(QWidget* w) { return qobject_cast<QLabel*>(w); }
bool is_button(QWidget* w) { return qobject_cast<QAbstractButton*>(w) || qobject_cast<detail::link_label*>(w); }
bool is_panel(QWidget* w)
{
    if (qobject_cast<QGroupBox*>(w)) return true;
    return qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractScrollArea*>(w);
}
bool is_check(QWidget* w) { return qobject_cast<QCheckBox*>(w); }
bool is_combo(QWidget* w) { return qobject_cast<QComboBox*>(w); }
bool is_list_box(QWidget* w) { return qobject_cast<QListWidget*>(w); }
bool is_list(QWidget* w) { return qobject_cast<detail::report_view*>(w); }
bool is_tabs(QWidget* w) { return qobject_cast<QTabWidget*>(w); }
bool is_date(QWidget* w) { return qobject_cast<QDateTimeEdit*>(w); }
bool is_any(QWidget*) { return true; }

}  // namespace

control any(const char* name) { return control(find_checked(name, "control", is_any)); }
control edit(const char* name) { return control(find_checked(name, "edit box", is_edit)); }
control label(const char* name) { return control(find_checked(name, "label", is_label)); }
control button(const char* name) { return control(find_checked(name, "button", is_button)); }
control panel(const char* name) { return control(find_checked(name, "panel", is_panel)); }
check_box check(const char* name) { return check_box(find_checked(name, "check box", is_check)); }
item_box combo(const char* name) { return item_box(find_checked(name, "combo box", is_combo)); }
item_box list_box(const char* name) { return item_box(find_checked(name, "list box", is_list_box)); }
list_view list(const char* name) { return list_view(find_checked(name, "report list view", is_list)); }
tab_control tabs(const char* name) { return tab_control(find_checked(name, "tab control", is_tabs)); }
date_box date(const char* name) { return date_box(find_checked(name, "date box", is_date)); }

}  // namespace ui
