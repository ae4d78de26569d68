/*
 * Each watched widget gets one control_events object as its child, and it turns what the widget
 * does into calls of its std::function members. Signals are connected once in wire_signals. Mouse
 * and key events arrive through eventFilter from the widget, a scroll area's viewport or an
 * editable combo's line edit. Every call goes through fire, so each one runs as one timed action.
 * windows_key_code turns the Qt key into the code that key_pressed receives.
 */
#include "ui/events.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "ui/report_view.h"

namespace ui::detail {

int windows_key_code(int qt_key)
{
    // Qt::Key_A is 0x41 (65) and Qt::Key_0 is 0x30 (48), so these values pass through unchanged.
    if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) || (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9))
        return qt_key;  // Qt's codes of letters and digits are their upper-case ASCII codes
    // F-keys are numbered from 112 in order: F1 gives 112 and F12 gives 123.
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) return 112 + (qt_key - Qt::Key_F1);
    switch (qt_key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // A shifted character shares the code of its unshifted key: ';' and ':' both give 186.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    // A key with no code here gives 0, and eventFilter reports nothing for it.
    default: return 0;
    }
}

control_events* control_events::of(QWidget* w)
{
    // Only direct children are searched, so each widget keeps one handler object; a second of()
    // returns the first object with its bound handlers.
    if (auto* existing = w->findChild<control_events*>(QString(), Qt::FindDirectChildrenOnly)) return existing;
    // The object is parented to w, so it is deleted together with the widget.
    return new control_events(w);
}

control_events::control_events(QWidget* w) : QObject(w), w_(w)
{
    wire_signals();
    // Mouse events of scroll areas arrive at their viewport; those of an
    // editable combo box at its line edit.
    w->installEventFilter(this);
    // Events of the viewport pass through this same filter, with the viewport as watched.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) area->viewport()->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
}

void control_events::wire_signals()
{
    // Only the first matching kind is wired, and a widget gets its connections once, because of()
    // creates the object once.
    if (auto* button = qobject_cast<QAbstractButton*>(w_)) {
        connect(button, &QAbstractButton::clicked, this, [this] { fire(clicked); });
    } else if (auto* line = qobject_cast<QLineEdit*>(w_)) {
        // textChanged, not textEdited: a text the program writes counts as a change.
        connect(line, &QLineEdit::textChanged, this, [this] { fire(text_changed); });
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w_)) {
        connect(plain, &QPlainTextEdit::textChanged, this, [this] { fire(text_changed); });
    } else if (auto* combo = qobject_cast<QComboBox*>(w_)) {
        connect(combo, &QComboBox::currentTextChanged, this, [this] { fire(text_changed); });
        // activated comes only from the operator's choice, while currentTextChanged also follows
        // changes the program makes.
        connect(combo, &QComboBox::activated, this, [this] { fire(item_chosen); });
    } else if (auto* list = qobject_cast<QListWidget*>(w_)) {
        connect(list, &QListWidget::itemDoubleClicked, this, [this] { fire(double_clicked); });
        connect(list, &QListWidget::itemClicked, this, [this] { fire(item_chosen); });
    } else if (auto* report = qobject_cast<report_view*>(w_)) {
        connect(report, &QAbstractItemView::doubleClicked, this, [this] { fire(double_clicked); });
        // The row signal comes from report_view itself, so program moves of the current row are
        // reported too.
        connect(report, &report_view::current_row_changed, this, [this] { fire(current_row_changed); });
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w_)) {
        connect(tabs, &QTabWidget::currentChanged, this, [this] { fire(tab_changed); });
    } else if (auto* date = qobject_cast<QDateTimeEdit*>(w_)) {
        connect(date, &QDateTimeEdit::dateTimeChanged, this, [this] { fire(date_changed); });
    }
}

bool control_events::eventFilter(QObject* watched, QEvent* event)
{
    // A disabled control hears neither keys nor the mouse (Qt still shows them to filters).
    if (!w_->isEnabled()) return false;
    // Each case returns false afterwards, so the control still handles every event itself.
    switch (event->type()) {
    case QEvent::KeyPress: {
        // An editable combo box holds the focus and hands keys to its line edit itself.
        if (watched != w_) break;
        // The Qt key is translated first; a zero code drops the event.
        if (int code = windows_key_code(static_cast<QKeyEvent*>(event)->key()); code != 0) fire(key_pressed, code);
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The press is remembered so that a later release counts as a click only when it
            // follows a press on this control.
            left_pressed_ = true;
            fire(left_button_down);
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The position is relative to the watched object (viewport or line edit), so that
            // object's rect is tested; releasing outside cancels the click, as on a button.
            const bool inside = static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
            // Buttons are skipped because their clicked signal already fires clicked, which would
            // otherwise run twice.
            if (left_pressed_ && inside && !qobject_cast<QAbstractButton*>(w_)) fire(clicked);
            left_pressed_ = false;
        } else if (mouse->button() == Qt::RightButton) {
            auto* view = qobject_cast<report_view*>(w_);
            if (view && watched == view->viewport()) {
                // A click on the empty area below the rows gives row -1, and nothing is fired.
                const int row = view->indexAt(mouse->position().toPoint()).row();
                if (row >= 0) {
                    // The right-clicked row becomes the current row, as a click makes it.
                    if (view->current_row() != row) view->set_current_row(row);
                    fire(row_right_clicked, row);
                }
            }
        }
        break;
    }
    case QEvent::MouseButtonDblClick: {
        // Item views report double clicks on an item through their own signal.
        auto* mouse = static_cast<QMouseEvent*>(event);
        // List and report views are excluded: their own double-click signals fire double_clicked.
        if (mouse->button() == Qt::LeftButton && !qobject_cast<QAbstractItemView*>(w_)) fire(double_clicked);
        break;
    }
    default: break;
    }
    return false;
}

}  // namespace ui::detail
