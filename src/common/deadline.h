#pragma once
// One operator action keeps the window from answering for a bounded time,
// whatever the server does: the connects and statements that the action runs
// on its thread share one deadline, so a wait that ate most of it leaves the
// steps after it only what is left.
#include <chrono>

namespace common {

using steady = std::chrono::steady_clock;

// The default bound of one action.
inline constexpr std::chrono::milliseconds action_budget{15000};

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

// The deadline of this thread's action; steady::time_point::max() outside any.
steady::time_point action_deadline();

// What is left of it (zero once it has passed); steady::duration::max() outside any action.
steady::duration time_left();

}  // namespace common
