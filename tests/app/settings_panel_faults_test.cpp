// The four writes of the settings panel (a new operator, the own password, a
// new service item, a deleted one) when the link fails after the statement was
// sent: the answer lost after the commit, the statement held in the network
// until the program has answered, or a server that stops answering while the
// statement waits for a lock. On the real window against the test database.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "db/connection.h"
#include "db/insert_lock.h"
#include "db/shared_connection.h"
#include "db/stalling_proxy.h"
#include "operators/settings_panel_fixture.h"
#include "support/wait.h"

namespace {

using app_test::u8;
using operators_test::click;
using operators_test::login_password;
using namespace std::chrono_literals;

// The exit code of the event loop when a press did not end the program.
constexpr int went_on = 77;

// What the window says after a press: nothing, a balloon at the mouse, or a message box.
struct telling {
    enum { nothing, tip, box } how = nothing;
    const char* text = "";
    const char* title = "";
    ui::box_kind kind = ui::box_kind::ok;
};

telling tip(const char* text) { return {telling::tip, text}; }
telling box(const char* text, const char* title, ui::box_kind kind) { return {telling::box, text, title, kind}; }
telling unknown_box(const char* text) { return box(text, "错误提示", ui::box_kind::ok_error); }

// One write as the operator makes it, and how its table shows it.
struct settings_write {
    const char* what;
    const char* table;      // where it writes
    const char* statement;  // a text of the statement alone, as the relay and the server's list see it
    const char* button;
    bool asks_password;  // the login password again before the write
    bool ends_program;   // a success ends the program
    // The panel open with the entry typed or the item chosen.
    std::function<void()> ready;
    // What the operator does before pressing again after a failure.
    std::function<void()> ready_again;
    // The table as the write concerns it: `unwritten` before, `written` once it is in.
    std::function<std::string()> state;
    const char* unwritten;
    const char* written;
    // The boxes whose texts a press would write, and what was typed into them.
    std::function<std::vector<std::string>()> boxes;
    std::vector<std::string> typed;
    telling success, failure, unknown;
};

std::string stored_key() { return test_env::sql_value("SELECT `boss_key` FROM `bosslist` WHERE `boss_tel` = 'Chief'"); }

std::vector<std::string> texts_of(std::initializer_list<const char*> boxes)
{
    std::vector<std::string> texts;
    for (const char* name : boxes) texts.push_back(ui::edit(name).text());
    return texts;
}

void open_item_panel() { click("按钮_系统设置_修改消费项目"); }

// Makes the row of the item with the id current.
void choose_item(const std::string& id)
{
    ui::list_view list = ui::list("超级列表框_项目设置");
    for (int r = 0; r < list.row_count(); ++r)
        if (list.cell(r, 0) == id) list.set_current_row(r);
}

const settings_write writes[] = {
    {
        .what = "NewOperator",
        .table = "bosslist",
        .statement = "`bosslist` (`boss_tel`",
        .button = "按钮_系统设置_新增管理员_确认",
        .asks_password = false,
        .ends_program = false,
        .ready =
            [] {
                ui::testing::push_answer(true, login_password);
                click("按钮_系统设置_新增管理员");
                ui::edit("编辑框_新增管理员_姓名").set_text("收银员");
                ui::edit("编辑框_新增管理员_手机号").set_text("13800000000");
                ui::edit("编辑框_新增管理员_密码").set_text("pw1");
                ui::edit("编辑框_新增管理员_密码确认").set_text("pw1");
            },
        .ready_again = [] {},
        .state =
            [] {
                return test_env::sql_value(
                    "SELECT COUNT(*) FROM `bosslist` WHERE BINARY `boss_tel` = '13800000000' AND "
                    "BINARY `boss_name` = ?",
                    {"收银员"});
            },
        .unwritten = "0",
        .written = "1",
        // The names stay after an unknown outcome, to be looked for.
        .boxes =
            [] {
                return texts_of({"编辑框_新增管理员_密码", "编辑框_新增管理员_密码确认"});
            },
        .typed = {"pw1", "pw1"},
        .success = tip("操作成功，你可以使用新账户登录系统"),
        .failure = tip("新增管理员失败，请联系管理员，错误代码[0452155855]"),
        .unknown = unknown_box("新增管理员结果未知：新增这位管理员时与数据库的连接中断，无法确认是否已经新增。\r\n\r\n"
                               "密码已清空。请在下次启动时查看登录用户名列表里有没有这个登录用户名，没有再重新新增。"),
    },
    {
        .what = "OwnPassword",
        .table = "bosslist",
        .statement = "UPDATE `nuanzutang`.`bosslist`",
        .button = "按钮_修改密码确认",
        .asks_password = false,
        .ends_program = true,
        .ready =
            [] {
                ui::testing::push_answer(true, login_password);
                click("按钮_系统设置_修改密码");
                ui::edit("编辑框_输入新密码").set_text("New1");
                ui::edit("编辑框_新密码确认").set_text("New1");
            },
        .ready_again = [] {},
        .state =
            [] {
                const std::string key = stored_key();
                if (operators::password_matches(key, login_password)) return std::string("old");
                return std::string(operators::password_matches(key, "New1") ? "new" : "neither");
            },
        .unwritten = "old",
        .written = "new",
        .boxes =
            [] {
                return texts_of({"编辑框_输入新密码", "编辑框_新密码确认"});
            },
        .typed = {"New1", "New1"},
        .success = box("修改成功，需要重新登录", "温馨提示", ui::box_kind::ok),
        .failure = box("修改失败，请联系管理员", "错误代码[0452155855]", ui::box_kind::ok_error),
        .unknown = unknown_box("修改密码结果未知：修改密码时与数据库的连接中断，无法确认新密码是否已经生效。\r\n\r\n"
                               "新密码已清空。下次登录时新密码和原密码都可能有效，请先试新密码，不行再用原密码。"
                               "要确定结果，请在网络恢复后再输入同一个新密码修改一次。"),
    },
    {
        .what = "NewItem",
        .table = "xmlist",
        .statement = "INSERT INTO `xmlist`",
        .button = "按钮_新增项目",
        .asks_password = true,
        .ends_program = false,
        .ready =
            [] {
                open_item_panel();
                ui::edit("编辑框_项目名称").set_text("足疗");
                ui::edit("编辑框_项目金额").set_text("88");
            },
        .ready_again = [] {},
        .state =
            [] {
                return test_env::sql_value(
                    "SELECT COUNT(*) FROM `xmlist` WHERE `xm_name` = ? AND `xm_money` = '88' AND `xm_del` = 0",
                    {"足疗"});
            },
        .unwritten = "0",
        .written = "1",
        .boxes =
            [] {
                return texts_of({"编辑框_项目名称", "编辑框_项目金额"});
            },
        .typed = {"足疗", "88"},
        .success = tip("新增成功"),
        .failure = tip("操作失败，错误代码[561254545]"),
        .unknown = unknown_box("新增项目结果未知：新增这个消费项目时与数据库的连接中断，无法确认是否已经新增。\r\n\r\n"
                               "项目名称和金额已清空。请点“重新载入”核对项目列表，确认没有新增后再重新新增。"),
    },
    {
        .what = "DeletedItem",
        .table = "xmlist",
        .statement = "UPDATE `xmlist`",
        .button = "按钮_删除项目",
        .asks_password = true,
        .ends_program = false,
        .ready =
            [] {
                ASSERT_TRUE(test_env::sql("INSERT INTO `xmlist` (`xm_name`, `xm_money`, `xm_del`) VALUES "
                                          "('a', '10', '0'), (?, '88', '0')",
                                          {"足疗"}));
                open_item_panel();
                choose_item("2");
            },
        // The list was read again: no row is current.
        .ready_again = [] { choose_item("2"); },
        .state = [] { return test_env::sql_value("SELECT `xm_del` FROM `xmlist` WHERE `xm_id` = 2"); },
        .unwritten = "0",
        .written = "1",
        .boxes = [] { return std::vector<std::string>{}; },
        .typed = {},
        .success = {},
        .failure = box("操作失败", "错误提示[56522145]", ui::box_kind::ok),
        .unknown = unknown_box("删除项目结果未知：删除这个消费项目时与数据库的连接中断，无法确认是否已经删除。\r\n\r\n"
                               "请点“重新载入”核对项目列表，如果这个项目仍在列表中，再重新删除。"),
    },
};

class SettingsWriteFaults : public operators_test::settings_panel_test,
                            public ::testing::WithParamInterface<settings_write> {
protected:
    void SetUp() override
    {
        // Before the window connects: every connection takes it when made.
        db::set_read_write_timeout(1);
        settings_panel_test::SetUp();
        log_in_to_settings();
        app_test::hide_balloon();
        GetParam().ready();
        ASSERT_EQ(GetParam().state(), GetParam().unwritten);
    }

    // From the next statement on, the window reaches the server through a relay.
    bool through_a_relay()
    {
        proxy = relay_for_the_program();
        if (!proxy) return false;
        db::set_millisecond_clock([this] { return now; });
        now += 60001;  // the shared connection is made anew, through the relay
        return true;
    }

    // Presses the write's button inside the event loop, as the program runs it,
    // the login password typed again where asked and the box that tells the
    // outcome closed: 0 when the press ended the program, went_on otherwise.
    int press() const
    {
        ui::testing::clear();
        app_test::hide_balloon();
        if (GetParam().asks_password) ui::testing::push_answer(true, login_password);
        ui::testing::push_answer(true);
        QTimer::singleShot(0, qApp, [] {
            // An exit that the press asks for comes later and wins.
            QCoreApplication::exit(went_on);
            click(GetParam().button);
        });
        return QCoreApplication::exec();
    }

    // The window said this after the press, and nothing else.
    static ::testing::AssertionResult said(const telling& t)
    {
        std::vector<ui::testing::asked> boxes;
        for (const ui::testing::asked& a : ui::testing::asked_dialogs())
            if (!a.input) boxes.push_back(a);
        const app_test::balloon_state balloon = app_test::balloon();
        const bool box_right = t.how == telling::box ? boxes.size() == 1 && boxes[0].text == t.text &&
                                                           boxes[0].title == t.title && boxes[0].kind == t.kind
                                                     : boxes.empty();
        const bool tip_right = t.how == telling::tip ? balloon.shown && balloon.text == t.text : !balloon.shown;
        if (box_right && tip_right) return ::testing::AssertionSuccess();
        auto failure = ::testing::AssertionFailure() << "expected \"" << u8(t.text) << "\"; said:";
        for (const ui::testing::asked& a : boxes) failure << " box \"" << u8(a.text) << "\" [" << u8(a.title) << "]";
        if (balloon.shown) failure << " balloon \"" << u8(balloon.text) << "\"";
        return failure;
    }

    // The exit code of a press that succeeded.
    static int success_code() { return GetParam().ends_program ? 0 : went_on; }

    std::unique_ptr<stalling_proxy> proxy;
    std::uint32_t now = 0;
};

TEST_P(SettingsWriteFaults, AWriteWhoseAnswerWasLostIsASuccessAndASecondPressWritesNothing)
{
    const settings_write& w = GetParam();
    ASSERT_TRUE(through_a_relay());
    proxy->lose_answers_after(w.statement);
    EXPECT_EQ(press(), success_code());
    EXPECT_TRUE(said(w.success));
    EXPECT_EQ(w.state(), w.written);
    if (w.ends_program) return;

    press();
    EXPECT_EQ(w.state(), w.written);
}

TEST_P(SettingsWriteFaults, AWriteHeldInTheNetworkNeverLandsOnceTheWindowSaidItFailed)
{
    const settings_write& w = GetParam();
    ASSERT_TRUE(through_a_relay());
    proxy->hold_from(w.statement);
    EXPECT_EQ(press(), went_on);
    EXPECT_TRUE(said(w.failure));
    EXPECT_EQ(w.boxes(), w.typed);

    // The held statement reaches the server once the window has answered.
    proxy->release();
    EXPECT_TRUE(test_env::wait_until([this] { return proxy->held_open() == 0; }));
    EXPECT_EQ(w.state(), w.unwritten);

    // Pressing again writes it once.
    w.ready_again();
    EXPECT_EQ(press(), success_code());
    EXPECT_TRUE(said(w.success));
    EXPECT_EQ(w.state(), w.written);
}

TEST_P(SettingsWriteFaults, AWriteThatCannotBeSettledIsToldUnknownAndLeavesNothingToWriteAgain)
{
    const settings_write& w = GetParam();
    ASSERT_TRUE(through_a_relay());
    {
        // The server stops answering while the statement waits for the lock.
        insert_lock lock(w.table);
        lock.once_statement_waits(w.statement, 0ms, [this] { proxy->stall(); });
        int code = 0;
        std::string stderr_text;
        const int connects = test_env::failed_connects_of([&] { code = press(); }, &stderr_text);
        EXPECT_EQ(code, went_on);
        EXPECT_TRUE(said(w.unknown));
        EXPECT_EQ(w.boxes(), std::vector<std::string>(w.typed.size()));
        // Nothing more is asked of a server the settling found gone: its
        // connect was the only one tried.
        EXPECT_EQ(connects, 1) << stderr_text;
    }
    // The statement lands once the lock goes.
    EXPECT_TRUE(test_env::wait_until([&w] { return w.state() == w.written; }));

    // The server answers again; a second press writes nothing new.
    test_env::point_db_at_test_db();
    EXPECT_EQ(press(), went_on);
    EXPECT_EQ(w.state(), w.written);
}

INSTANTIATE_TEST_SUITE_P(Writes, SettingsWriteFaults, ::testing::ValuesIn(writes),
                         [](const ::testing::TestParamInfo<settings_write>& info) { return info.param.what; });

}  // namespace
