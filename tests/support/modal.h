#pragma once
// Acting on a real modal dialog in window tests: the dialog's exec() keeps the
// event loop running, and a poll acts on the dialog once it is up.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>

namespace test_env {

// The polls still waiting for a dialog to act on.
inline std::vector<QPointer<QTimer>>& modal_polls()
{
    static std::vector<QPointer<QTimer>> polls;
    return polls;
}

inline void forget_modal_poll(QTimer* poll)
{
    auto& polls = modal_polls();
    polls.erase(
        std::remove_if(polls.begin(), polls.end(), [poll](const QPointer<QTimer>& p) { return !p || p == poll; }),
        polls.end());
}

// The dialogs handed to a test's act; it may leave one open a while on purpose.
inline std::vector<QPointer<QWidget>>& acted_on_dialogs()
{
    static std::vector<QPointer<QWidget>> dialogs;
    return dialogs;
}

// Whether the test planned `dialog`: it waits for a dialog to act on, or acted on this one.
inline bool modal_planned(QWidget* dialog)
{
    forget_modal_poll(nullptr);
    if (!modal_polls().empty()) return true;
    const auto& acted = acted_on_dialogs();
    return std::find(acted.begin(), acted.end(), dialog) != acted.end();
}

// Ends the polls still waiting (a dialog planned that never came), so none
// acts on a dialog of a later test; gives how many there were.
inline int end_modal_polls()
{
    forget_modal_poll(nullptr);
    const int waiting = static_cast<int>(modal_polls().size());
    for (const QPointer<QTimer>& poll : modal_polls()) delete poll.data();
    modal_polls().clear();
    acted_on_dialogs().clear();
    return waiting;
}

inline void when_modal(std::function<void(QWidget*)> act)
{
    auto* poll = new QTimer(qApp);
    modal_polls().push_back(poll);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            forget_modal_poll(poll);
            acted_on_dialogs().push_back(modal);
            act(modal);
        }
    });
    poll->start(5);
}

}  // namespace test_env
