#pragma once
// Acting on a real modal dialog in window tests: the dialog's exec() keeps the
// event loop running, and a poll acts on the dialog once it is up.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace test_env {

inline void when_modal(std::function<void(QWidget*)> act)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start(5);
}

}  // namespace test_env
