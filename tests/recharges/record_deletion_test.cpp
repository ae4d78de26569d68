// Deleting recharge and consumption records from their records views, on the
// real window and database: the same deletion run on each view.
#include <gtest/gtest.h>

#include <QCursor>
#include <QListWidget>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/connection.h"
#include "db/insert_lock.h"
#include "db/stalling_proxy.h"

#include "members/member_list.h"
#include "members/member_sums.h"
#include "operators/deletion_support.h"
#include "operators/operator_identity.h"
#include "recharges/records_view_fixture.h"
#include "support/wait.h"
#include "ui/controls.h"
#include "ui/platform.h"
#include "ui/text.h"

namespace {

using app_test::balloon;
using app_test::u8;
using deletion_test::answer;
using deletion_test::way;
using records_test::view_names;
using namespace std::chrono_literals;

struct deletion_kind {
    const view_names& view;
    const char* menu;
    const char* item;
    const char* ending;
    const char* done_text;
    const char* notes_column;
    const char* stored_notes;  // what add_record writes into the notes
    const char* unknown_text;  // the error box when the outcome could not be found out
};

const deletion_kind pays = {records_test::pay_view,
                            "充值操作",
                            "删除充值记录",
                            "删除了本条充值记录",
                            "删除充值记录成功，ID为：",
                            "pay_notes",
                            "",
                            "删除结果未知：删除这条充值记录时与数据库的连接中断，无法确认是否已经删除。\r\n\r\n"
                            "请稍后在充值记录中核对这条记录，如果它仍在列表中，再重新删除。"};
const deletion_kind costs = {records_test::cost_view,
                             "消费操作",
                             "删除消费记录",
                             "删除了本条消费记录",
                             "删除消费记录成功，ID为：",
                             "cost_notes",
                             "{3}足疗[88]",
                             "删除结果未知：删除这条消费记录时与数据库的连接中断，无法确认是否已经删除。\r\n\r\n"
                             "请稍后在消费记录中核对这条记录，如果它仍在列表中，再重新删除。"};

class RecordDeletion : public records_test::records_view_test,
                       public ::testing::WithParamInterface<const deletion_kind*> {
protected:
    const deletion_kind& kind() const { return *GetParam(); }
    const recharges::records_view& names() const { return kind().view.names; }
    ui::list_view list() const { return ui::list(names().list); }

    void TearDown() override
    {
        EXPECT_TRUE(wait_for_sums());
        records_view_test::TearDown();
    }

    static ::testing::AssertionResult wait_for_sums()
    {
        if (test_env::wait_until([] { return members::testing::running_sums_tasks() == 0; }, 20000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the sums task still runs";
    }

    static void add_member(const std::string& card, const std::string& name, const std::string& tel)
    {
        ASSERT_TRUE(test_env::sql("INSERT INTO `userlist` (`user_id`, `user_name`, `user_tel`) VALUES (?, ?, ?)",
                                  {card, name, tel}));
    }

    // The member page loaded, its sums computed.
    static void show_members()
    {
        click("按钮_会员管理");
        ASSERT_TRUE(wait_for_sums());
    }

    // Members 1 and 2 with balances 32 and 160, loaded; record 1 of each view
    // is member 1's, record 2 member 2's.
    void show_two_members_with_records()
    {
        add_member("1", "张三", "13800001111");
        add_member("2", "李四", "13900002222");
        add_pay("1", "2024-03-01 08:00:00", "100", "20", "120");
        add_pay("2", "2024-03-01 09:00:00", "200", "0", "200", "0", "李四");
        add_cost("1", "2024-03-02 08:00:00", "88");
        add_cost("2", "2024-03-02 09:00:00", "40");
        show_members();
    }

    // The view on its page, listing every member's records.
    void show_all_records() const
    {
        ui::tabs("选择夹1").set_current(names().page);
        click(names().all_button);
    }

    void delete_by(way w, int row) const
    {
        ui::tabs("选择夹1").set_current(names().page);
        deletion_test::delete_row_by(w, names().list, kind().menu, kind().item, row);
    }

    int row_of(const std::string& id) const { return list().find_row(0, 0, id); }

    // The record's deleted flag and notes in the table.
    std::vector<std::string> stored(const std::string& id) const
    {
        const auto rows =
            test_env::sql_rows(std::string("SELECT `") + names().deleted_column + "`, `" + kind().notes_column +
                                   "` FROM `" + names().table + "` WHERE `" + names().id_column + "` = ?",
                               {id});
        return rows.empty() ? std::vector<std::string>{"no record " + id} : rows.front();
    }

    std::string note_at(const char* time) const
    {
        return std::string("管理员老板[Chief][1]于2024-03-10 ") + time + kind().ending;
    }

    // Cells pay_count..balance of the row holding card.
    static std::vector<std::string> sums_of(const ui::list_view& l, const std::string& card)
    {
        const int r = l.find_row(0, 0, card);
        if (r < 0) return {"no row " + card};
        std::vector<std::string> cells;
        for (int c = members::member_list_row::pay_count; c <= members::member_list_row::balance; ++c)
            cells.push_back(l.cell(r, c));
        return cells;
    }

    static std::string balance_of(const ui::list_view& l, const std::string& card) { return sums_of(l, card).back(); }

    // The view after a deletion whose link went down: no row that may be
    // gone, and a caption that says the records could not be read.
    ::testing::AssertionResult lists_nothing_and_says_so() const
    {
        const std::string caption = ui::label(names().caption).text();
        if (list().row_count() == 0 && caption == "记录读取失败，请检查网络及数据库")
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the view lists " << list().row_count() << " rows, its caption says \"" << u8(caption) << "\"";
    }

    static void expect_silence(const char* what)
    {
        EXPECT_FALSE(balloon().shown) << what << ": " << u8(balloon().text);
        EXPECT_TRUE(ui::testing::asked_dialogs().empty()) << what;
        ui::testing::clear();
    }
};

TEST_P(RecordDeletion, EachWayMarksTheRecordDeletedWithItsNoteAndListsItNoMore)
{
    for (int i = 0; i < 4; ++i)
        add_record(kind().view, "1000" + std::to_string(i), "2024-03-0" + std::to_string(i + 1) + " 08:00:00");
    show_all_records();
    ASSERT_EQ(list().row_count(), 4);
    const struct {
        way w;
        int hour, minute, second;
        const char* time;
    } cases[] = {{way::delete_key, 14, 7, 8, "14:07:08"},
                 {way::shift_delete, 0, 30, 0, "00:30:00"},
                 {way::ctrl_delete, 12, 30, 0, "12:30:00"},
                 {way::menu, 23, 59, 59, "23:59:59"}};
    int left = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(deletion_test::name_of(c.w));
        set_now(2024, 3, 10, c.hour, c.minute, c.second);
        const int r = list().row_count() - 1;
        const std::string id = list().cell(r, 0);
        deletion_test::answer_danger_box(answer::ok);
        delete_by(c.w, r);
        EXPECT_EQ(u8(balloon().text), u8(kind().done_text + id + "、用户姓名为：张三"));
        const std::string former = kind().stored_notes;
        EXPECT_EQ(u8(stored(id).at(1)), u8(note_at(c.time) + (former.empty() ? "" : "\r\n" + former)));
        EXPECT_EQ(stored(id).at(0), "1");
        EXPECT_EQ(row_of(id), -1);
        EXPECT_EQ(list().row_count(), --left);
        ui::testing::clear();
    }
    // The view stays as it was queried: every member's records.
    EXPECT_EQ(ui::edit(names().query_type).text(), "所有用户");
}

TEST_P(RecordDeletion, OnlyTheLoginNameChiefMayDeleteThoughTheMenuOpensForAll)
{
    for (const char* tel : {"chief", "Chief "}) {
        SCOPED_TRACE(std::string("login name \"") + tel + "\"");
        close_window();
        ASSERT_TRUE(test_env::empty_tables());
        add_record(kind().view, "10001", "2024-03-01 08:00:00");
        add_operator(tel, "老板", "pw");
        open_window();
        log_in(tel, "pw");
        ASSERT_EQ(operators::op_boss_tel(), tel);
        show_all_records();
        ui::testing::clear();
        for (way w : {way::delete_key, way::menu}) {
            delete_by(w, 0);
            expect_silence(deletion_test::name_of(w));
        }
        EXPECT_EQ(stored("1"), (std::vector<std::string>{"0", kind().stored_notes}));
    }
}

TEST_P(RecordDeletion, NoCurrentRowOrAnEmptyIdDoesNothingAndAnyAnswerButOkWritesNothing)
{
    add_record(kind().view, "10001", "2024-03-01 08:00:00");
    add_record(kind().view, "10002", "2024-03-02 08:00:00");
    show_all_records();
    ui::testing::clear();
    delete_by(way::delete_key, -1);
    expect_silence("no row current");
    const std::string id = list().cell(1, 0);
    list().set_cell(1, 0, "");
    delete_by(way::delete_key, 1);
    expect_silence("an empty id");
    list().set_cell(1, 0, id);

    for (answer a : {answer::cancel, answer::escape, answer::close}) {
        SCOPED_TRACE(deletion_test::name_of(a));
        deletion_test::answer_danger_box(a);
        delete_by(way::menu, 1);
        EXPECT_EQ(u8(balloon().text), u8("未进行操作"));
        EXPECT_EQ(balloon().point, QCursor::pos() - QPoint(0, 10));
    }
    for (const char* each : {"1", "2"}) EXPECT_EQ(stored(each), (std::vector<std::string>{"0", kind().stored_notes}));
    EXPECT_EQ(list().row_count(), 2);
}

TEST_P(RecordDeletion, ARecordDeletedElsewhereMeanwhileKeepsItsFirstNote)
{
    add_record(kind().view, "10001", "2024-03-01 08:00:00");
    show_all_records();
    const std::string elsewhere = "管理员别人[Chief][2]于2024-03-10 09:00:00" + std::string(kind().ending);
    ASSERT_TRUE(test_env::sql(std::string("UPDATE `") + names().table + "` SET `" + names().deleted_column +
                                  "` = 1, `" + kind().notes_column + "` = ?",
                              {elsewhere}));
    deletion_test::answer_danger_box(answer::ok);
    delete_by(way::delete_key, 0);
    EXPECT_EQ(u8(balloon().text), u8(std::string(kind().done_text) + "1、用户姓名为：张三"));
    EXPECT_EQ(stored("1"), (std::vector<std::string>{"1", elsewhere}));
    EXPECT_EQ(list().row_count(), 0);
}

TEST_P(RecordDeletion, FormerNotesFollowTheNoteCutToTheColumnsWidth)
{
    const int width = std::stoi(test_env::sql_value(
        "SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = 'nuanzutang' "
        "AND TABLE_NAME = ? AND COLUMN_NAME = ?",
        {names().table, kind().notes_column}));
    // Item lines, and notes that fill the column with two-byte characters.
    const std::string lines = "{3}足疗[88]\r\n{5}修脚[40]";
    std::string full;
    for (int i = 0; i < width; ++i) full += "足";
    for (const std::string& notes : {lines, full})
        ASSERT_TRUE(test_env::sql(std::string("INSERT INTO `") + names().table + "` (`" + kind().notes_column +
                                      "`, `user_id`, `user_name`) VALUES (?, '10001', '张三')",
                                  {notes}));
    show_all_records();
    for (const char* id : {"1", "2"}) {
        deletion_test::answer_danger_box(answer::ok);
        delete_by(way::delete_key, row_of(id));
    }
    const std::string note = note_at("14:05:09");
    EXPECT_EQ(u8(stored("1").at(1)), u8(note + "\r\n" + lines));
    const std::string cut = stored("2").at(1);
    EXPECT_EQ(cut.substr(0, note.size() + 2), note + "\r\n");
    EXPECT_EQ(test_env::sql_value(std::string("SELECT CHAR_LENGTH(`") + kind().notes_column + "`) FROM `" +
                                  names().table + "` WHERE `" + names().id_column + "` = 2"),
              std::to_string(width));
}

// A shop's own table may have a notes column narrower than ours, one whose
// width the server gives in bytes (a TINYTEXT holds 127 GBK characters), or
// one that allows NULL: the record is marked deleted with its note all the
// same, cut to what the column holds.
TEST_P(RecordDeletion, ANarrowOrNullableNotesColumnTakesTheNote)
{
    const std::string note = note_at("14:05:09");
    const int note_length = std::stoi(test_env::sql_value("SELECT CHAR_LENGTH(?)", {note}));
    // Two-byte characters: the former notes, and what is left of them after the note.
    const auto characters = [](int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += "足";
        return text;
    };
    const struct {
        const char* definition;
        const char* former;  // SQL of the former notes
        std::string former_notes;
        std::string notes;  // the notes after the deletion
    } cases[] = {
        {"VARCHAR(255) NOT NULL DEFAULT ''", "?", characters(250), note + "\r\n" + characters(255 - note_length - 2)},
        {"TINYTEXT NOT NULL", "?", characters(120), note + "\r\n" + characters(127 - note_length - 2)},
        {"VARCHAR(2000) NULL DEFAULT NULL", "NULL", "", note},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.definition);
        const test_env::altered_column column(names().table, kind().notes_column, c.definition);
        ASSERT_TRUE(test_env::sql(std::string("INSERT INTO `") + names().table + "` (`" + kind().notes_column +
                                      "`, `user_id`, `user_name`) VALUES (" + c.former + ", '10001', '张三')",
                                  c.former == std::string("?") ? std::vector<std::string>{c.former_notes}
                                                               : std::vector<std::string>{}));
        show_all_records();
        ASSERT_EQ(list().row_count(), 1);
        const std::string id = list().cell(0, 0);
        deletion_test::answer_danger_box(answer::ok);
        delete_by(way::delete_key, 0);
        EXPECT_EQ(u8(balloon().text), u8(kind().done_text + id + "、用户姓名为：张三"));
        const std::vector<std::string> row = stored(id);
        ASSERT_EQ(row.size(), 2u);
        EXPECT_EQ(row[0], "1");
        EXPECT_EQ(u8(row[1]), u8(c.notes));
        ui::testing::clear();
    }
}

TEST_P(RecordDeletion, TheSelectedMembersAndTheRecordsMembersFiguresAreRecomputedInBothLists)
{
    show_two_members_with_records();
    ASSERT_EQ(balance_of(members::member_list(), "1"), "32");
    ASSERT_EQ(balance_of(members::member_list(), "2"), "160");
    // Record 1 of the view is member 1's, record 2 member 2's.
    const bool pay = &kind() == &pays;
    const std::string after_1 = pay ? "-88" : "120";  // a recharge deleted lowers, a consumption raises
    const std::string after_2 = pay ? "-40" : "200";

    // The selected member's record, with the member's checkout open.
    members::member_list().set_current_row(members::member_list().find_row(0, 0, "1"));
    click("按钮_消费");
    ASSERT_EQ(ui::edit("编辑框_快速消费_现有余额").text(), "32");
    show_all_records();
    deletion_test::answer_danger_box(answer::ok);
    delete_by(way::delete_key, row_of("1"));
    for (const auto& l : {members::member_list(), members::backup_list()}) EXPECT_EQ(balance_of(l, "1"), after_1);
    EXPECT_EQ(ui::edit("编辑框_快速消费_现有余额").text(), after_1);

    // Another member's record, while a search shows only the selected member.
    ui::edit("编辑框_会员管理_搜索").set_text("1111");
    ASSERT_EQ(members::member_list().row_count(), 1);
    members::member_list().set_current_row(0);
    deletion_test::answer_danger_box(answer::ok);
    delete_by(way::delete_key, row_of("2"));
    EXPECT_EQ(balance_of(members::backup_list(), "2"), after_2);
    EXPECT_EQ(balance_of(members::member_list(), "1"), after_1);
    // The next search shows the member with the new figures.
    ui::edit("编辑框_会员管理_搜索").set_text("2222");
    EXPECT_EQ(balance_of(members::member_list(), "2"), after_2);
    EXPECT_EQ(sums_of(members::member_list(), "2"), sums_of(members::backup_list(), "2"));
}

// A search leaves no row current while the checkout panel stays open on its
// member: a deleted record of that member reaches the panel's balance all the
// same, and another member's record leaves it alone.
TEST_P(RecordDeletion, TheOpenCheckoutsMemberGetsItsNewBalanceWithNoRowCurrent)
{
    show_two_members_with_records();
    const std::string after_1 = &kind() == &pays ? "-88" : "120";
    members::member_list().set_current_row(members::member_list().find_row(0, 0, "1"));
    click("按钮_消费");
    ASSERT_EQ(ui::edit("编辑框_快速消费_现有余额").text(), "32");
    ui::edit("编辑框_会员管理_搜索").set_text("2222");
    ASSERT_EQ(members::member_list().current_row(), -1);
    ASSERT_TRUE(ui::panel("外形框_快速消费").visible());
    ASSERT_EQ(ui::edit("编辑框_快速消费_卡号").text(), "1");

    show_all_records();
    deletion_test::answer_danger_box(answer::ok);
    delete_by(way::delete_key, row_of("2"));
    EXPECT_EQ(ui::edit("编辑框_快速消费_现有余额").text(), "32");
    deletion_test::answer_danger_box(answer::ok);
    delete_by(way::delete_key, row_of("1"));
    EXPECT_EQ(balance_of(members::backup_list(), "1"), after_1);
    EXPECT_EQ(ui::edit("编辑框_快速消费_现有余额").text(), after_1);
}

// Another workstation records one more of each member while the window shows
// them: a deletion refused by the server lists them and both members' new
// figures; one with no server to reach lists nothing that may be gone and
// offers no balance of the record's member.
TEST_P(RecordDeletion, AFailedStatementIsToldAndReadsTheViewAndTheFiguresAgain)
{
    show_two_members_with_records();
    members::member_list().set_current_row(members::member_list().find_row(0, 0, "1"));
    show_all_records();
    ASSERT_EQ(list().row_count(), 2);
    add_record(kind().view, "1", "2024-03-05 08:00:00");
    add_record(kind().view, "2", "2024-03-05 09:00:00");
    const bool pay = &kind() == &pays;

    deletion_test::expect_refusal_told(names().table, "UPDATE", [this] { delete_by(way::delete_key, row_of("2")); });
    EXPECT_EQ(stored("2"), (std::vector<std::string>{"0", kind().stored_notes}));
    EXPECT_EQ(list().row_count(), 4);
    EXPECT_EQ(u8(ui::label(names().caption).text()),
              u8(pay ? "当前统计：总计充值4次，实际付款500元，赠送20元，合计总额520元"
                     : "当前统计：总计消费4次，合计总额304元"));
    for (const auto& l : {members::member_list(), members::backup_list()}) {
        EXPECT_EQ(balance_of(l, "1"), pay ? "132" : "-56");
        EXPECT_EQ(balance_of(l, "2"), pay ? "260" : "72");
    }

    deletion_test::expect_no_server_told([this] { delete_by(way::delete_key, row_of("2")); });
    EXPECT_EQ(stored("2").at(0), "0");
    EXPECT_EQ(balance_of(members::member_list(), "2"), "");
    EXPECT_TRUE(lists_nothing_and_says_so());
}

// The record's member, 张三, holds recharge 1 of 100 and, in the consumption
// view, consumption 1 of 88; the checkout panel is open on the member and
// offers the balance, and one item of 88 can be picked. The cases below delete
// record 1 of the view.
class RecordDeletionFaults : public RecordDeletion {
protected:
    void SetUp() override
    {
        RecordDeletion::SetUp();
        ASSERT_TRUE(test_env::sql("INSERT INTO `xmlist` (`xm_id`, `xm_name`, `xm_money`) VALUES (3, '足疗', '88')"));
        add_member("1", "张三", "13800001111");
        add_pay("1", "2024-03-01 08:00:00", "100", "0", "100");
        if (!pays_view()) add_cost("1", "2024-03-02 08:00:00", "88");
        show_members();
        members::member_list().set_current_row(members::member_list().find_row(0, 0, "1"));
        click("按钮_消费");
        ASSERT_EQ(balance(), before());
        show_all_records();
        ASSERT_EQ(row_of("1"), 0);
        ui::testing::clear();
    }

    bool pays_view() const { return &kind() == &pays; }
    // The balance with the record and without it.
    std::string before() const { return pays_view() ? "100" : "12"; }
    std::string after() const { return pays_view() ? "0" : "100"; }
    static std::string balance() { return ui::edit("编辑框_快速消费_现有余额").text(); }
    // The deletion's statement as the server lists it.
    std::string statement() const { return std::string("UPDATE `nuanzutang`.`") + names().table + "`"; }

    void delete_record() const
    {
        deletion_test::answer_danger_box(answer::ok);
        delete_by(way::delete_key, row_of("1"));
    }

    // A double click on the item of 88 in the open checkout panel, picked when
    // the balance allows it: the checkout's total after it ("" when nothing
    // could be picked, an item list that could not be read included).
    static std::string pick_88()
    {
        auto* items = qobject_cast<QListWidget*>(ui::list_box("列表框_快速消费_消费项目清单").widget());
        if (!items) return "no item list";
        const QList<QListWidgetItem*> found = items->findItems(ui::to_qt("足疗[88]"), Qt::MatchExactly);
        if (found.isEmpty()) return ui::edit("编辑框_快速消费_消费总金额").text();
        const QPoint at = items->visualItemRect(found.first()).center();
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(items->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(items->viewport(), Qt::LeftButton, {}, at);
        return ui::edit("编辑框_快速消费_消费总金额").text();
    }
};

// The deletion waits on a lock of another client and the lock goes half a
// second after the program's read timeout: the deletion commits then, and the
// checkout offers the money it took no more.
TEST_P(RecordDeletionFaults, ADeletionThatCommitsAfterTheReadTimeoutIsASuccess)
{
    db::set_read_write_timeout(1);
    insert_lock lock(names().table, names().id_column, "1");
    lock.once_statement_waits(statement(), 1500ms, [&lock] { lock.release(); });
    delete_record();

    EXPECT_EQ(u8(balloon().text), u8(kind().done_text + std::string("1、用户姓名为：张三")));
    EXPECT_TRUE(deletion_test::boxes_besides_danger().empty());
    EXPECT_EQ(stored("1").at(0), "1");
    EXPECT_EQ(row_of("1"), -1);
    EXPECT_EQ(balance_of(members::member_list(), "1"), after());
    EXPECT_EQ(balance(), after());
    if (pays_view()) {
        EXPECT_EQ(pick_88(), "") << "the deleted recharge pays for the item";
    }
}

// The lock stays past the settling's wait: the deletion is ended on the server
// and the operator told; it does not land once the lock goes.
TEST_P(RecordDeletionFaults, ADeletionEndedWhileItWaitsIsToldAndLandsNever)
{
    db::set_read_write_timeout(1);
    const deletion_test::settle_wait short_wait(300ms);
    {
        insert_lock lock(names().table, names().id_column, "1");
        delete_record();
        EXPECT_EQ(u8(balloon().text), u8(deletion_test::failed_text));
        EXPECT_TRUE(deletion_test::boxes_besides_danger().empty());
    }
    EXPECT_EQ(stored("1").at(0), "0");
    EXPECT_EQ(row_of("1"), 0);
    EXPECT_EQ(balance(), before());

    // Deleting again, with nothing in the way, deletes it.
    delete_record();
    EXPECT_EQ(u8(balloon().text), u8(kind().done_text + std::string("1、用户姓名为：张三")));
    EXPECT_EQ(stored("1").at(0), "1");
    EXPECT_EQ(balance(), after());
}

// With the server stopped nothing is deleted: the operator is told, and the
// member's figures, which cannot be read, are offered no more.
TEST_P(RecordDeletionFaults, ADeletionWithTheServerStoppedIsToldAndOffersNoBalance)
{
    const test_env::server_kept_running keep;
    ASSERT_TRUE(test_env::stop_server());
    // The deletion's own connect fails; nothing more is asked of a server found gone.
    EXPECT_EQ(test_env::failed_connects_of([this] { delete_record(); }), 1);
    EXPECT_EQ(u8(balloon().text), u8(deletion_test::failed_text));
    EXPECT_TRUE(deletion_test::boxes_besides_danger().empty());
    EXPECT_EQ(balance(), "");
    EXPECT_EQ(balance_of(members::member_list(), "1"), "");
    EXPECT_EQ(pick_88(), "");
    EXPECT_TRUE(lists_nothing_and_says_so());
    ASSERT_TRUE(test_env::start_server());
    EXPECT_EQ(stored("1").at(0), "0");
}

// The link to the server stalls while the deletion waits on a lock: nothing
// can find out whether it lands, and it does once the lock goes. The operator
// is told the outcome is unknown, and no balance that may be gone is offered.
TEST_P(RecordDeletionFaults, ADeletionWhoseOutcomeCannotBeFoundOutSaysSoAndOffersNoBalance)
{
    auto proxy = relay_for_the_program();
    ASSERT_NE(proxy, nullptr);
    db::set_read_write_timeout(1);
    {
        insert_lock lock(names().table, names().id_column, "1");
        lock.once_statement_waits(statement(), 0ms, [&proxy] { proxy->stall(); });
        // The danger box and the box that tells, both answered OK.
        ui::testing::push_answer(true);
        ui::testing::push_answer(true);
        // The settling's connect alone: neither the view nor the figures were tried again.
        EXPECT_EQ(test_env::failed_connects_of([this] { delete_by(way::delete_key, row_of("1")); }), 1);
        const std::vector<ui::testing::asked> told = deletion_test::boxes_besides_danger();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(u8(told[0].text), u8(kind().unknown_text));
        EXPECT_EQ(told[0].kind, ui::box_kind::ok_error);
        EXPECT_EQ(balance(), "");
        EXPECT_EQ(balance_of(members::member_list(), "1"), "");
        EXPECT_EQ(pick_88(), "");
        EXPECT_TRUE(lists_nothing_and_says_so());
    }
    EXPECT_TRUE(test_env::wait_until([this] { return stored("1").at(0) == "1"; }));
    proxy.reset();
    test_env::point_db_at_test_db();
}

INSTANTIATE_TEST_SUITE_P(BothViews, RecordDeletion, ::testing::Values(&pays, &costs),
                         [](const auto& info) { return info.param == &pays ? "recharges" : "consumption"; });
INSTANTIATE_TEST_SUITE_P(BothViews, RecordDeletionFaults, ::testing::Values(&pays, &costs),
                         [](const auto& info) { return info.param == &pays ? "recharges" : "consumption"; });

}  // namespace
