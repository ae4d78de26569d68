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

#include <string>

#include "common/gbk.h"
#include "ui/controls.h"
#include "ui/registry.h"
#include "ui/report_view.h"
#include "ui/widgets.h"

namespace ui {

namespace {

bool is_edit(QWidget* w) { return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w); }
bool is_label(QWidget* w) { return qobject_cast<QLabel*>(w); }
// Besides Qt's buttons, a detail::link_label counts as a button, so ui::button accepts it.
bool is_button(QWidget* w) { return qobject_cast<QAbstractButton*>(w) || qobject_cast<detail::link_label*>(w); }
// A QGroupBox is not a QFrame, so it needs its own test. QLabel and every QAbstractScrollArea
// (list, text and table widgets) derive from QFrame, so they are excluded, or they would pass as
// panels too.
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
// It accepts every widget, so the any lookup only checks that the name exists.
bool is_any(QWidget*) { return true; }

// Each lookup by name: what it is called, what it expects, which widgets fit.
struct lookup_kind {
    const char* function;
    const char* expected;
    bool (*fits)(QWidget*);
};
constexpr lookup_kind any_kind{"any", "control", is_any};
constexpr lookup_kind edit_kind{"edit", "edit box", is_edit};
constexpr lookup_kind label_kind{"label", "label", is_label};
constexpr lookup_kind button_kind{"button", "button", is_button};
constexpr lookup_kind panel_kind{"panel", "panel", is_panel};
constexpr lookup_kind check_kind{"check", "check box", is_check};
constexpr lookup_kind combo_kind{"combo", "combo box", is_combo};
constexpr lookup_kind list_box_kind{"list_box", "list box", is_list_box};
constexpr lookup_kind list_kind{"list", "report list view", is_list};
constexpr lookup_kind tabs_kind{"tabs", "tab control", is_tabs};
constexpr lookup_kind date_kind{"date", "date box", is_date};
// lookup_problem scans this table, so a kind left out of it cannot be asked about from tests.
constexpr const lookup_kind* lookup_kinds[] = {&any_kind,   &edit_kind,  &label_kind, &button_kind,
                                               &panel_kind, &check_kind, &combo_kind, &list_box_kind,
                                               &list_kind,  &tabs_kind,  &date_kind};

// The control that `k` finds by name, or nothing with the reason.
QWidget* find_fitting(const char* name, const lookup_kind& k, std::string& problem)
{
    // Called off the window thread, the program stops here before any lookup.
    check_window_thread();
    QWidget* w = detail::find_control(name);
    // A null name is turned into an empty string for the message only; the lookup itself gets the
    // raw pointer.
    const std::string readable = common::gbk_to_utf8(name ? name : "");
    if (!w)
        problem = "no control named " + readable + " in the main window";
    else if (!k.fits(w))
        problem = "control " + readable + " is no " + k.expected;
    // problem must be empty on entry, because any text already in it makes the result nullptr. For
    // example, name "x" with no such control yields nullptr and "no control named x in the main
    // window".
    return problem.empty() ? w : nullptr;
}

QWidget* find_checked(const char* name, const lookup_kind& k)
{
    std::string problem;
    QWidget* w = find_fitting(name, k, problem);
    // qFatal does not return, so callers never see nullptr.
    if (!w) qFatal("ui: %s", problem.c_str());
    return w;
}

}  // namespace

control any(const char* name) { return control(find_checked(name, any_kind)); }
edit_box edit(const char* name) { return edit_box(find_checked(name, edit_kind)); }
// label, button and panel give a plain control; their kind is checked at lookup only.
control label(const char* name) { return control(find_checked(name, label_kind)); }
control button(const char* name) { return control(find_checked(name, button_kind)); }
control panel(const char* name) { return control(find_checked(name, panel_kind)); }
check_box check(const char* name) { return check_box(find_checked(name, check_kind)); }
item_box combo(const char* name) { return item_box(find_checked(name, combo_kind)); }
item_box list_box(const char* name) { return item_box(find_checked(name, list_box_kind)); }
list_view list(const char* name) { return list_view(find_checked(name, list_kind)); }
tab_control tabs(const char* name) { return tab_control(find_checked(name, tabs_kind)); }
date_box date(const char* name) { return date_box(find_checked(name, date_kind)); }

namespace testing {

std::string lookup_problem(const std::string& function, const char* name)
{
    // The scan is linear and the first entry whose function equals the argument is used.
    for (const lookup_kind* k : lookup_kinds) {
        if (function != k->function) continue;
        std::string problem;
        find_fitting(name, *k, problem);
        // An empty result means the lookup would succeed; otherwise it is the same text the fatal
        // lookup would print.
        return problem;
    }
    return "no lookup ui::" + function;
}

}  // namespace testing

}  // namespace ui
