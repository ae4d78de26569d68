#pragma once
// Inside the ui layer: the event handlers bound to a control. Each control
// holds one handler per event; binding again replaces it, so a rebuilt window
// or a test can bind afresh.
#include <QObject>
#include <functional>

#include "common/deadline.h"

class QEvent;
class QWidget;

namespace ui::detail {

// Windows virtual-key code of a Qt key (Enter 13 for both Return and Enter,
// Delete 46, letters as upper-case ASCII, digits 48-57); 0 when there is none.
int windows_key_code(int qt_key);

class control_events final : public QObject {
    Q_OBJECT
public:
    // The handlers of w, created and wired on first use.
    static control_events* of(QWidget* w);

    std::function<void()> clicked, double_clicked, left_button_down, text_changed, item_chosen, current_row_changed,
        tab_changed, date_changed;
    std::function<void(int)> key_pressed, row_right_clicked;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit control_events(QWidget* w);
    void wire_signals();

    QWidget* w_;
    bool left_pressed_ = false;  // for controls without a clicked signal of their own
};

// Runs a handler held in a member; a copy, since the handler may rebind itself.
// Each run is one operator action: whatever the handler asks of the server
// shares one deadline, so the window answers again within a bounded time.
template <class... Args>
void fire(const std::function<void(Args...)>& handler, Args... args)
{
    if (auto copy = handler) {
        const common::action_time action;
        copy(args...);
    }
}

// One replaceable handler for a signal of a non-widget object (timer, menu item).
class bound_handler final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    std::function<void()> handler;

    template <class Sender, class Signal>
    static void bind(Sender* sender, Signal signal, std::function<void()> handler)
    {
        auto* bound = sender->template findChild<bound_handler*>(QString(), Qt::FindDirectChildrenOnly);
        if (!bound) {
            bound = new bound_handler(sender);
            QObject::connect(sender, signal, bound, [bound] { fire(bound->handler); });
        }
        bound->handler = std::move(handler);
    }
};

}  // namespace ui::detail
