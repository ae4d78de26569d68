// One action's deadline on its thread: nested actions, the time a write keeps
// for its settling, and the clock standing still while a dialog is up.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/deadline.h"

namespace {

using namespace std::chrono_literals;
using common::steady;

TEST(ActionDeadline, OutsideAnyActionNothingIsBounded)
{
    EXPECT_EQ(common::action_deadline(), steady::time_point::max());
    EXPECT_EQ(common::time_left(), steady::duration::max());
    {
        const common::action_reserve reserve(4000ms);
        const common::action_pause pause;
        EXPECT_EQ(common::action_deadline(), steady::time_point::max());
    }
    EXPECT_EQ(common::action_deadline(), steady::time_point::max());
}

TEST(ActionDeadline, TheEarlierDeadlineHoldsAndEachScopeGivesBackTheOneBefore)
{
    const common::action_time outer(10s);
    const steady::time_point deadline = common::action_deadline();
    {
        // A nested action cannot lengthen the outer one ...
        const common::action_time longer(60s);
        EXPECT_EQ(common::action_deadline(), deadline);
        // ... but a step may keep some of it for what follows.
        const common::action_reserve reserve(4s);
        EXPECT_EQ(common::action_deadline(), deadline - 4s);
        {
            const common::action_time shorter(1s);
            EXPECT_LT(common::action_deadline(), deadline - 8s);
        }
        EXPECT_EQ(common::action_deadline(), deadline - 4s);
    }
    EXPECT_EQ(common::action_deadline(), deadline);
    EXPECT_GT(common::time_left(), 9s);
    {
        // A step that keeps more than is left has no time at all.
        const common::action_reserve reserve(11s);
        EXPECT_EQ(common::time_left(), steady::duration::zero());
    }
}

TEST(ActionDeadline, AShownDialogStopsTheClockAndActionsFromItHaveTheirOwnTime)
{
    const common::action_time action(100ms);
    const steady::time_point deadline = common::action_deadline();
    const steady::time_point shown = steady::now();
    {
        const common::action_pause pause;
        EXPECT_EQ(common::action_deadline(), steady::time_point::max());
        {
            // The operator presses a button of the window while the dialog is up.
            const common::action_time inner(5s);
            EXPECT_GT(common::time_left(), 4s);
        }
        std::this_thread::sleep_for(150ms);
    }
    const steady::duration up = steady::now() - shown;
    // The time the dialog was up does not count: the action still has its time.
    EXPECT_GE(common::action_deadline() - deadline, 150ms);
    EXPECT_LE(common::action_deadline() - deadline, up);
    EXPECT_GT(common::time_left(), steady::duration::zero());
}

}  // namespace
