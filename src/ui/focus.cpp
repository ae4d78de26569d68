/*
 * Lets a hidden widget hold a window's keyboard focus. focus_hidden records the widget in a
 * hidden_focus object that is a child of the window, then gives the window the focus. While
 * holding() finds that arrangement still intact, the window's key and input-method events are
 * resent to the hidden widget and stopped at the window.
 */
#include "ui/focus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace ui::detail {

namespace {

class hidden_focus final : public QObject {
public:
    explicit hidden_focus(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

    static hidden_focus* of(QWidget* window, bool create)
    {
        // The class has no Q_OBJECT, so it is found with dynamic_cast over the children rather
        // than with findChild.
        for (QObject* child : window->children())
            if (auto* found = dynamic_cast<hidden_focus*>(child)) return found;
        return create ? new hidden_focus(window) : nullptr;
    }

    // Guarded: it reads null once the widget is deleted.
    QPointer<QWidget> holder;

    QWidget* holding() const
    {
        // Holding ends as soon as the holder is gone, shown or disabled, or the window's focus has
        // moved to one of its widgets.
        if (!holder || !holder->isHidden() || !holder->isEnabled() || window_->focusWidget() != window_) return nullptr;
        return holder;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != window_) return false;
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
            if (QWidget* target = holding()) {
                QCoreApplication::sendEvent(target, e);
                // The event has been handled by the holder, so the window does not handle it a
                // second time.
                return true;
            }
            return false;
        default: return false;
        }
    }

private:
    QWidget* window_;
};

}  // namespace

void focus_hidden(QWidget* w)
{
    // A disabled widget takes no focus, and any earlier holder stays recorded.
    if (!w->isEnabled()) return;
    QWidget* window = w->window();
    // Each window has one holder, so a new call replaces the previous one.
    hidden_focus::of(window, true)->holder = w;
    window->setFocus(Qt::OtherFocusReason);
}

QWidget* hidden_focus_of(QWidget* window)
{
    hidden_focus* keeper = hidden_focus::of(window, false);
    return keeper ? keeper->holding() : nullptr;
}

}  // namespace ui::detail
