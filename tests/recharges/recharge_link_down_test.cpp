// A recharge whose link went down with its insert: the window tells the
// operator and withdraws the member's figures without asking the server
// anything more, on the real window against the test database.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "db/connection.h"
#include "db/insert_lock.h"
#include "db/shared_connection.h"
#include "db/stalling_proxy.h"
#include "members/member_list.h"
#include "members/member_panel_fixture.h"
#include "ui/controls.h"

namespace {

using namespace members_test;
using namespace std::chrono_literals;

const char* const unknown_text = "充值结果未知：记录这笔充值时与数据库的连接中断，无法确认是否已经记下。\r\n\r\n"
                                 "充值金额已清空。请先在充值记录中核对这位会员的记录，确认没有记下后再重新充值。";

int count_of(const std::string& text, const std::string& part)
{
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

class RechargeLinkDown : public member_panel_test {
protected:
    void SetUp() override
    {
        // Before the window connects: every connection takes it when made.
        db::set_read_write_timeout(1);
        member_panel_test::SetUp();
        add_member("10001", "张三", "13800001111");
        add_pay("10001", "100", "100");
        load_members();
        select_member(0);
    }
};

TEST_F(RechargeLinkDown, NoFiguresAreAskedOfAServerTheSettlingFoundGone)
{
    // From the next connect on, the window reaches the server through a relay
    // that stops answering while the insert waits for a lock.
    auto proxy = relay_for_the_program();
    ASSERT_TRUE(proxy);
    std::uint32_t now = 0;
    db::set_millisecond_clock([&now] { return now; });
    click("按钮_充值");
    type(amount_box, "50");
    ui::testing::clear();
    now += 60001;  // the shared connection is made anew, through the relay

    insert_lock lock("paylist");
    lock.once_insert_waits("paylist", 0ms, [&proxy] { proxy->stall(); });
    ui::testing::push_answer(true);
    ::testing::internal::CaptureStderr();
    press(confirm);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(asked({error_box(unknown_text, "错误提示")}));
    EXPECT_EQ(ui::edit(amount_box).text(), "");
    EXPECT_EQ(sums_of(members::member_list(), "10001").back(), "");
    // The settling's connect alone: the member's figures were not tried on a connection of their own.
    EXPECT_EQ(count_of(said, "[connect]"), 1) << said;
}

}  // namespace
