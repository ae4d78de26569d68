// How long one press of "确定结账" keeps the window from answering while the
// server is stopped, paused in the middle of the insert, queues the settling's
// look-up behind a table lock, or lets the insert wait on a lock longer than
// any timeout of the client: at most 15 s, whatever it does. Run with the
// default read timeout, as in a shop, unless a case says otherwise; each case
// is slow by nature.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "consumption/checkout_fixture.h"
#include "db/connection.h"
#include "db/shared_connection.h"
#include "db/insert_lock.h"
#include "members/member_list.h"
#include "support/test_env.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace {

using app_test::u8;
using consumption_test::checkout_test;
using consumption_test::picks_state;
using namespace std::chrono_literals;

constexpr auto longest_answer = 15s;
const char* const failed_text = "操作失败，请检查网络及数据库";
const char* const unknown_text = "结账结果未知：记录这笔消费时与数据库的连接中断，无法确认是否已经记下。\r\n\r\n"
                                 "所选项目已清空。请先在消费记录中核对这位会员的记录，确认没有记下后再重新结账。";

// The test server's process, stopped with SIGSTOP as a hung host would leave
// it: connections stay open and nothing comes back. Continued when the object goes.
class server_paused {
public:
    server_paused()
    {
        const char* scripts = std::getenv("NZT_TEST_SCRIPTS");
        const char* folder = std::getenv("NZT_TEST_DB_DIR");
        if (!scripts || !folder) return;
        const std::string command = std::string("bash '") + scripts + "/db-pid.sh' '" + folder + "'";
        if (FILE* out = popen(command.c_str(), "r")) {
            char line[32] = {};
            if (std::fgets(line, sizeof line, out)) pid_ = std::atoi(line);
            pclose(out);
        }
    }
    ~server_paused() { resume(); }
    server_paused(const server_paused&) = delete;
    server_paused& operator=(const server_paused&) = delete;

    bool found() const { return pid_ > 0; }
    void pause()
    {
        if (pid_ > 0 && kill(pid_, SIGSTOP) == 0) paused_ = true;
    }
    void resume()
    {
        if (paused_) kill(pid_, SIGCONT);
        paused_ = false;
    }

private:
    int pid_ = 0;
    bool paused_ = false;
};

// What the server does to the press.
enum class fault { stopped, paused_before_press, paused_in_insert, lock_behind_lock, lock_past_the_action };

// What the operator is told: a plain failure, or that the checkout may have been recorded.
enum class told { failure, unknown };

struct answer_case {
    const char* name;
    fault what;
    told outcome;
};

std::ostream& operator<<(std::ostream& out, const answer_case& c) { return out << c.name; }

class CheckoutAnswerTime : public checkout_test, public ::testing::WithParamInterface<answer_case> {
protected:
    void SetUp() override
    {
        checkout_test::SetUp();
        add_item("3", "足疗", "88");
        add_member("10001", "张三", "13800001111");
        add_pay("10001", "100", "100");
    }

    static std::string balance() { return ui::edit("编辑框_快速消费_现有余额").text(); }
    static std::string balloon_text() { return u8(app_test::balloon().text); }

    // Presses "确定结账" and gives the time until its handler returned, the
    // window answering again.
    static std::chrono::milliseconds timed_press()
    {
        const auto start = std::chrono::steady_clock::now();
        press("按钮_快速消费_确定结账");
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    }
};

TEST_P(CheckoutAnswerTime, OnePressAnswersWithinFifteenSeconds)
{
    open_member_page();
    open_for("10001");
    pick("足疗[88]");
    ASSERT_EQ(picks().total, "88");
    const picks_state before = picks();
    app_test::hide_balloon();
    ui::testing::clear();
    ui::testing::push_answer(true);

    const test_env::server_kept_running keep;
    server_paused server;
    ASSERT_TRUE(server.found());
    std::unique_ptr<insert_lock> lock;
    test_env::held_connection third;
    std::chrono::milliseconds took{};
    int connects = 1;
    switch (GetParam().what) {
    case fault::stopped:
        ASSERT_TRUE(test_env::stop_server());
        took = timed_press();
        break;
    case fault::paused_before_press:
        server.pause();
        took = timed_press();
        break;
    case fault::paused_in_insert:
        lock = std::make_unique<insert_lock>("costlist");
        lock->once_insert_waits("costlist", 0ms, [&server] { server.pause(); });
        // The settling's connect found the server gone: nothing more is asked
        // of it, neither the member's figures nor the panel's items.
        connects = test_env::failed_connects_of([&] { took = timed_press(); });
        break;
    case fault::lock_behind_lock:
        // A backup tool's or a schema change's table lock, queued behind the
        // insert that waits on a row lock: every later read of the table
        // queues behind it, the settling's look-up too. It is taken and given
        // back once the row lock goes.
        ASSERT_TRUE(third.connected());
        lock = std::make_unique<insert_lock>("costlist");
        lock->once_insert_waits("costlist", 0ms, [&third] {
            third.sql("LOCK TABLES `costlist` WRITE");
            third.close();
        });
        took = timed_press();
        break;
    case fault::lock_past_the_action:
        // A shop's read timeout longer than the action, and a row lock held
        // past it that the server would wait for 50 s: only the action's own
        // deadline ends the insert's wait. The connection is made anew with it.
        db::set_read_write_timeout(60);
        db::reset_shared_connection();
        lock = std::make_unique<insert_lock>("costlist");
        took = timed_press();
        break;
    }
    server.resume();
    if (lock) lock->release();
    lock.reset();

    std::cout << GetParam().name << ": the window answered " << took.count() << " ms after the press\n";
    EXPECT_LE(took, longest_answer);
    // And it said what happened: a plain failure keeps the picks; a maybe
    // recorded checkout empties them and offers the member's money no more.
    const auto& asked = ui::testing::asked_dialogs();
    if (GetParam().outcome == told::failure) {
        EXPECT_TRUE(asked.empty());
        EXPECT_EQ(balloon_text(), u8(failed_text));
        EXPECT_EQ(picks(), before);
    } else {
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(u8(asked.front().text), u8(unknown_text));
        EXPECT_EQ(picks(), picks_state{});
        EXPECT_EQ(balance(), "");
        // The items stay listed, not read again from a server that does not answer.
        EXPECT_EQ(entries(), std::vector<std::string>{"足疗[88]"});
    }
    EXPECT_EQ(connects, 1);
}

INSTANTIATE_TEST_SUITE_P(
    ServerFaults, CheckoutAnswerTime,
    ::testing::Values(answer_case{"ServerStopped", fault::stopped, told::failure},
                      answer_case{"ServerPausedBeforeThePress", fault::paused_before_press, told::failure},
                      answer_case{"ServerPausedWhileTheInsertWaits", fault::paused_in_insert, told::unknown},
                      answer_case{"TableLockQueuedBehindTheInsert", fault::lock_behind_lock, told::unknown},
                      answer_case{"RowLockHeldPastTheAction", fault::lock_past_the_action, told::failure}),
    [](const ::testing::TestParamInfo<answer_case>& info) { return info.param.name; });

}  // namespace
