// The steps shared by the deletions: who may delete, and the note of a deleted record.
#include <gtest/gtest.h>

#include <string>

#include "app/main_window_fixture.h"
#include "operators/deletion_steps.h"
#include "operators/deletion_support.h"
#include "operators/operator_identity.h"

namespace {

using app_test::u8;

// Each test sets the logged-in identity directly, with no window; TearDown resets it so no test
// inherits another's login.
class DeletionSteps : public ::testing::Test {
protected:
    void TearDown() override { operators::reset_operator_identity(); }

    // Fills the identity that the deletion code reads as the current login, and marks it logged
    // in.
    static void identity(const std::string& id, const std::string& name, const std::string& tel)
    {
        operators::operator_identity& who = operators::operator_identity_for_login();
        who.logged_in = true;
        who.op_boss_id = id;
        who.op_boss_name = name;
        who.op_boss_tel = tel;
    }
};

// Only the exact bytes "Chief" pass: other letter case, leading or trailing blanks, a tab and the
// empty name are all refused.
TEST_F(DeletionSteps, OnlyTheLoginNameChiefExactlyMayDelete)
{
    const struct {
        const char* tel;
        bool allowed;
    } cases[] = {{"Chief", true},   {"chief", false}, {"CHIEF", false},  {"Chief ", false},
                 {" Chief", false}, {"", false},      {"Chief\t", false}};
    for (const auto& c : cases) {
        identity("1", "老板", c.tel);
        EXPECT_EQ(operators::deletion_allowed(), c.allowed) << "\"" << c.tel << "\"";
    }
}

TEST_F(DeletionSteps, TheNoteSaysWhoAndWhenOnTheTwentyFourHourClock)
{
    identity("3", "经理", "Chief");
    const struct {
        int hour, minute, second;
        const char* ending;
        const char* note;
    } cases[] = {
        {14, 7, 8, "删除了本条充值记录", "管理员经理[Chief][3]于2024-03-07 14:07:08删除了本条充值记录"},
        {0, 30, 0, "删除了本条消费记录", "管理员经理[Chief][3]于2024-03-07 00:30:00删除了本条消费记录"},
        {12, 30, 0, "删除了本条消费记录", "管理员经理[Chief][3]于2024-03-07 12:30:00删除了本条消费记录"},
    };
    for (const auto& c : cases) {
        // The clock stays fixed for one pass of the loop only. The cases 00:30 and 12:30 tell a
        // 24-hour format from a 12-hour one, which would print both as 12:30.
        const deletion_test::fixed_clock clock(common::make_date_time(2024, 3, 7, c.hour, c.minute, c.second));
        EXPECT_EQ(u8(operators::build_deletion_note(c.ending)), u8(c.note));
    }
}

}  // namespace
