#include "common/deadline.h"

#include <algorithm>

namespace common {

namespace {
thread_local steady::time_point current = steady::time_point::max();
}  // namespace

action_time::action_time(std::chrono::milliseconds budget) : previous_(current)
{
    current = std::min(current, steady::now() + budget);
}

action_time::~action_time() { current = previous_; }

steady::time_point action_deadline() { return current; }

steady::duration time_left()
{
    if (current == steady::time_point::max()) return steady::duration::max();
    return std::max(current - steady::now(), steady::duration::zero());
}

}  // namespace common
