/*
 * Keeps one deadline per thread in a thread-local variable. The three scope classes change it and
 * their destructors restore the saved value, so the scopes must end in the reverse order of their
 * start. A nested action_time can only bring the deadline earlier. action_pause lifts the deadline
 * while it lasts, then pushes it later by the paused time.
 */
#include "common/deadline.h"

#include <algorithm>

namespace common {

namespace {
constexpr steady::time_point none = steady::time_point::max();
thread_local steady::time_point current = none;
}  // namespace

action_time::action_time(std::chrono::milliseconds budget) : previous_(current)
{
    current = std::min(current, steady::now() + budget);
}

action_time::~action_time() { current = previous_; }

action_reserve::action_reserve(std::chrono::milliseconds kept) : previous_(current)
{
    if (current != none) current -= kept;
}

action_reserve::~action_reserve() { current = previous_; }

action_pause::action_pause() : previous_(current), started_(steady::now()) { current = none; }

action_pause::~action_pause() { current = previous_ == none ? none : previous_ + (steady::now() - started_); }

steady::time_point action_deadline() { return current; }

bool action_time_up() { return current <= steady::now(); }

steady::duration time_left()
{
    if (current == none) return steady::duration::max();
    return std::max(current - steady::now(), steady::duration::zero());
}

}  // namespace common
