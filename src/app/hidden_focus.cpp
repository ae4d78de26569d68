#include "app/hidden_focus.h"

#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace app {

namespace {

// Gives the focus back to the stand-in after Qt's own hand-over at activation.
class focus_keeper : public QObject {
public:
    focus_keeper(QWidget* stand_in, QObject* parent) : QObject(parent), stand_in_(stand_in) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && stand_in_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->focusWidget() == stand_in_) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (stand_in_ && stand_in_->isEnabled() && stand_in_->isActiveWindow())
                        stand_in_->setFocus(Qt::ActiveWindowFocusReason);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<QWidget> stand_in_;
};

}  // namespace

void let_hidden_box_hold_focus(QWidget* box)
{
    auto* stand_in = new QWidget(box);
    stand_in->setGeometry(0, 0, 0, 0);
    stand_in->setFocusPolicy(Qt::NoFocus);  // never reached by Tab
    stand_in->show();                       // not hidden itself; nothing shows while the box is hidden
    box->setFocusProxy(stand_in);
    QWidget* window = box->window();
    window->installEventFilter(new focus_keeper(stand_in, window));
}

}  // namespace app
