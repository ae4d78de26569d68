#pragma once
// One operator action keeps the window from answering for a bounded time,
// whatever the server does: the connects and statements that the action runs
// on its thread share one deadline, so a wait that ate most of it leaves the
// steps after it only what is left.
#include <chrono>

namespace common {

using steady = std::chrono::steady_clock;

// The default bound of one action's statements: the window answers within
// 15 s of a press, and the handler's own work after its last statement (a
// message, list cells) gets the last second.
inline constexpr std::chrono::milliseconds action_budget{14000};

// An action of this thread from construction to destruction. Within an action
// already running, the earlier deadline holds.
class action_time {
public:
    explicit action_time(std::chrono::milliseconds budget = action_budget);
    ~action_time();
    action_time(const action_time&) = delete;
    action_time& operator=(const action_time&) = delete;

private:
    steady::time_point previous_;
};

// Within an action: the steps in its scope end `kept` before the action's
// deadline, which leaves that much for what must follow them. Outside any
// action it changes nothing.
class action_reserve {
public:
    explicit action_reserve(std::chrono::milliseconds kept);
    ~action_reserve();
    action_reserve(const action_reserve&) = delete;
    action_reserve& operator=(const action_reserve&) = delete;

private:
    steady::time_point previous_;
};

// While a dialog is up the window answers: the action's clock stands still
// and moves its deadline on by the time the dialog was shown. An action run
// from the dialog's own event loop has its whole time.
class action_pause {
public:
    action_pause();
    ~action_pause();
    action_pause(const action_pause&) = delete;
    action_pause& operator=(const action_pause&) = delete;

private:
    steady::time_point previous_;
    steady::time_point started_;
};

// The deadline of this thread's action; steady::time_point::max() outside any.
steady::time_point action_deadline();

// What is left of it (zero once it has passed); steady::duration::max() outside any action.
steady::duration time_left();

// Whether this thread's action has no time left (never outside an action).
bool action_time_up();

}  // namespace common
