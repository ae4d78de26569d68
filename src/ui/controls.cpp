// Operations every control has, and those of check boxes, tab controls and
// date boxes. Texts cross here between GBK and Qt.
#include "ui/controls.h"

#include <algorithm>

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

#include "ui/dates.h"
#include "ui/events.h"
#include "ui/focus.h"
#include "ui/gbk_input.h"
#include "ui/text.h"
#include "ui/widgets.h"

namespace ui {

namespace {

// Panels pop up over what lies under them.
bool is_container(QWidget* w)
{
    // A group box counts, and so does any other frame except labels and scroll areas (list views,
    // multi-line edits), which are frames in Qt too but hold content rather than other controls.
    if (qobject_cast<QGroupBox*>(w)) return true;
    return qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractScrollArea*>(w);
}

// Narrows a handle's widget to the kind an operation needs; a handle on another kind ends the
// program through qFatal with `what` in the message, instead of doing nothing.
template <class T>
T* as(QWidget* w, const char* what)
{
    auto* typed = qobject_cast<T*>(w);
    if (!typed) qFatal("ui: a %s handle on a control of another kind", what);
    return typed;
}

}  // namespace

std::string control::name() const
{
    check_window_thread();
    return from_qt(w_->objectName());
}

bool control::visible() const
{
    check_window_thread();
    return !w_->isHidden();
}

void control::set_visible(bool on)
{
    check_window_thread();
    // A control that was focused while hidden (see focus()) is read from the window's hidden-focus
    // record before it is shown, and then gets the real keyboard focus once visible.
    const bool held_focus = on && detail::hidden_focus_of(w_->window()) == w_;
    w_->setVisible(on);
    // Only on showing: a panel shown again lies above the sibling controls it overlaps.
    if (on && is_container(w_)) w_->raise();
    if (held_focus) w_->setFocus(Qt::OtherFocusReason);
}

bool control::enabled() const
{
    check_window_thread();
    return w_->isEnabled();
}

void control::set_enabled(bool on)
{
    check_window_thread();
    w_->setEnabled(on);
}

int control::left() const
{
    check_window_thread();
    return w_->x();
}

int control::top() const
{
    check_window_thread();
    return w_->y();
}

int control::width() const
{
    check_window_thread();
    return w_->width();
}

int control::height() const
{
    check_window_thread();
    return w_->height();
}

void control::move(int left, int top)
{
    check_window_thread();
    w_->move(left, top);
}

void control::resize(int width, int height)
{
    check_window_thread();
    w_->resize(width, height);
}

// A hidden control may hold the focus, as on Windows.
void control::focus()
{
    check_window_thread();
    // Qt gives no focus to a hidden widget, so the wish is recorded through detail::focus_hidden;
    // has_focus and set_visible read that record.
    if (w_->isHidden())
        detail::focus_hidden(w_);
    else
        w_->setFocus(Qt::OtherFocusReason);
}

// The control its window gives the keyboard to, whether or not that window is active now.
bool control::has_focus() const
{
    check_window_thread();
    QWidget* window = w_->window();
    // The window's own focus widget counts even while the window is inactive; the window itself
    // does not count, and a child of this control with the focus (such as an editable combo box's
    // inner line edit) makes the control count.
    if (detail::hidden_focus_of(window) == w_) return true;
    QWidget* f = window->focusWidget();
    return f && f != window && (f == w_ || w_->isAncestorOf(f));
}

std::string control::text() const
{
    check_window_thread();
    // The kinds are tried in turn and the first match answers: a check box is a button and gives
    // its caption, a list box gives its current item or "" with none, and an unlisted kind gives
    // "".
    if (auto* e = qobject_cast<QLineEdit*>(w_)) return from_qt(e->text());
    if (auto* e = qobject_cast<QPlainTextEdit*>(w_)) return from_qt_lines(e->toPlainText());
    if (auto* c = qobject_cast<QComboBox*>(w_)) return from_qt(c->currentText());
    if (auto* l = qobject_cast<QListWidget*>(w_)) return l->currentItem() ? from_qt(l->currentItem()->text()) : "";
    if (auto* l = qobject_cast<QLabel*>(w_)) return from_qt_lines(l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w_)) return from_qt(b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w_)) return from_qt(g->title());
    if (auto* d = qobject_cast<QDateTimeEdit*>(w_)) return from_qt(d->text());
    if (auto* t = qobject_cast<QTabWidget*>(w_)) return from_qt(t->tabText(t->currentIndex()));
    return {};
}

void control::set_text(const std::string& gbk)
{
    check_window_thread();
    if (auto* e = qobject_cast<QLineEdit*>(w_)) {
        e->setText(to_qt(gbk));  // raises textChanged like typing
    } else if (auto* e = dynamic_cast<detail::gbk_plain_text_edit*>(w_)) {
        e->setPlainText(e->within_limit(to_qt_lines(gbk)));
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w_)) {
        e->setPlainText(to_qt_lines(gbk));
    } else if (auto* c = qobject_cast<QComboBox*>(w_)) {
        // On a non-editable combo box findText gives -1 when no item matches exactly, so an
        // unknown text leaves no item selected; date boxes, tabs and list views are not written.
        if (c->isEditable())
            c->setEditText(to_qt(gbk));
        else
            c->setCurrentIndex(c->findText(to_qt(gbk), Qt::MatchExactly | Qt::MatchCaseSensitive));
    } else if (auto* l = qobject_cast<QLabel*>(w_)) {
        l->setText(to_qt_lines(gbk));
    } else if (auto* b = qobject_cast<QAbstractButton*>(w_)) {
        b->setText(to_qt(gbk));
    } else if (auto* g = qobject_cast<QGroupBox*>(w_)) {
        g->setTitle(to_qt(gbk));
    }
}

void edit_box::set_max_length(int characters)
{
    check_window_thread();
    // A negative limit becomes 0 and a larger one no_limit: 40000 gives 32767.
    characters = std::clamp(characters, 0, detail::gbk_plain_text_edit::no_limit);
    if (auto* e = qobject_cast<QLineEdit*>(w_)) e->setMaxLength(characters);
    if (auto* e = dynamic_cast<detail::gbk_plain_text_edit*>(w_)) e->set_max_length(characters);
}

int edit_box::max_length() const
{
    check_window_thread();
    if (auto* e = qobject_cast<QLineEdit*>(w_)) return e->maxLength();
    if (auto* e = dynamic_cast<detail::gbk_plain_text_edit*>(w_)) return e->max_length();
    // Any box that takes no limit reports no_limit.
    return detail::gbk_plain_text_edit::no_limit;
}

bool edit_box::holds(const std::string& gbk) const
{
    check_window_thread();
    // A one-line box counts the text as converted to Qt; a multi-line box holds it when
    // within_limit returns it at full length, nothing cut.
    if (auto* e = qobject_cast<QLineEdit*>(w_)) return to_qt(gbk).size() <= e->maxLength();
    if (auto* e = dynamic_cast<detail::gbk_plain_text_edit*>(w_)) {
        const QString text = to_qt_lines(gbk);
        return e->within_limit(text).size() == text.size();
    }
    return true;
}

void set_max_lengths(std::initializer_list<box_limit> limits)
{
    // A box whose limit is nullopt keeps its own; the 64-bit clamp comes before the narrowing to
    // int, so a column length beyond int range cannot wrap: 65535 gives 32767.
    for (const box_limit& l : limits)
        if (l.characters)
            edit(l.box).set_max_length(
                static_cast<int>(std::clamp<std::int64_t>(*l.characters, 0, detail::gbk_plain_text_edit::no_limit)));
}

void control::on_clicked(std::function<void()> handler)
{
    check_window_thread();
    // The handler lives in the widget's control_events record, one slot per event, so binding
    // again overwrites the slot.
    detail::control_events::of(w_)->clicked = std::move(handler);
}

void control::on_double_clicked(std::function<void()> handler)
{
    check_window_thread();
    detail::control_events::of(w_)->double_clicked = std::move(handler);
}

void control::on_left_button_down(std::function<void()> handler)
{
    check_window_thread();
    detail::control_events::of(w_)->left_button_down = std::move(handler);
}

void control::on_key_pressed(std::function<void(int key)> handler)
{
    check_window_thread();
    detail::control_events::of(w_)->key_pressed = std::move(handler);
}

void control::on_text_changed(std::function<void()> handler)
{
    check_window_thread();
    detail::control_events::of(w_)->text_changed = std::move(handler);
}

bool check_box::checked() const
{
    check_window_thread();
    return as<QAbstractButton>(w_, "check box")->isChecked();
}

void check_box::set_checked(bool on)
{
    check_window_thread();
    as<QAbstractButton>(w_, "check box")->setChecked(on);  // no clicked event, as on Windows
}

int tab_control::current() const
{
    check_window_thread();
    // The index Qt reports, -1 when the tab control has no page.
    return as<QTabWidget>(w_, "tab control")->currentIndex();
}

void tab_control::set_current(int page)
{
    check_window_thread();
    as<QTabWidget>(w_, "tab control")->setCurrentIndex(page);
}

void tab_control::on_tab_changed(std::function<void()> handler)
{
    check_window_thread();
    detail::control_events::of(w_)->tab_changed = std::move(handler);
}

common::date_time date_box::value() const
{
    check_window_thread();
    return detail::from_qt_date_time(as<QDateTimeEdit>(w_, "date box")->dateTime());
}

// The box keeps the time of day even while it shows the date only.
void date_box::set_value(const common::date_time& v)
{
    check_window_thread();
    const QDateTime value = detail::to_qt_date_time(v);
    // When the conversion gives an invalid QDateTime the box keeps the value it had.
    if (value.isValid()) as<QDateTimeEdit>(w_, "date box")->setDateTime(value);
}

void date_box::on_date_changed(std::function<void()> handler)
{
    check_window_thread();
    detail::control_events::of(w_)->date_changed = std::move(handler);
}

}  // namespace ui
