/*
 * Prepares each panel test: the page fixture's setup runs, any leftover refusing triggers are
 * dropped, an operator logs in, tab 0 is shown and the ui::testing record is cleared. The helpers
 * then load and select members, press links, type into boxes, and check the enabled state of the
 * boxes, the balloon tip and the dialogs that were asked. refused_inserts creates a trigger that
 * makes every insert into one table fail while the object lives, and drops it again when the
 * object is destroyed.
 */
#include "members/member_panel_fixture.h"

#include <QTest>

#include "operators/operator_identity.h"
#include "ui/controls.h"
#include "ui/text.h"

namespace members_test {

using app_test::u8;

void member_panel_test::SetUp()
{
    member_page_test::SetUp();
    // The triggers live in the database, so one left by an earlier run would otherwise refuse this
    // test's inserts.
    test_env::sql("DROP TRIGGER IF EXISTS `refuse_userlist`");
    test_env::sql("DROP TRIGGER IF EXISTS `refuse_paylist`");
    open_and_log_in();
    ASSERT_TRUE(operators::logged_in());
    ui::tabs("选择夹1").set_current(0);
    ASSERT_EQ(ui::tabs("选择夹1").current(), 0);
    // The record is cleared last, after the login and the tab change.
    ui::testing::clear();
}

void member_panel_test::load_members()
{
    click("按钮_会员管理_搜索");
    EXPECT_TRUE(wait_for_sums());
}

void member_panel_test::select_member(int row) { ui::list("超级列表框_会员管理_会员列表").set_current_row(row); }

void member_panel_test::press(const char* link)
{
    QTest::mousePress(ui::button(link).widget(), Qt::LeftButton);
    QTest::mouseRelease(ui::button(link).widget(), Qt::LeftButton);
}

void member_panel_test::type(const char* box, const std::string& gbk) { ui::edit(box).set_text(gbk); }

bool member_panel_test::member_boxes_enabled(bool on)
{
    // Returns false as soon as any one of the three boxes or the get-card-number button differs
    // from on.
    for (const char* name : {card_box, name_box, phone_box, "按钮_会员管理_新增会员_获取卡号"})
        if (ui::any(name).enabled() != on) return false;
    return true;
}

::testing::AssertionResult member_panel_test::balloon_says(const std::string& text)
{
    app_test::balloon_state tip = app_test::balloon();
    // The balloon breaks its lines where the text holds "\r\n".
    tip.text = ui::from_qt_lines(ui::to_qt(tip.text));
    // The expected point is 10 pixels above the mouse: with the mouse at 200,300 the balloon must
    // sit at 200,290.
    const QPoint at(ui::mouse_x(), ui::mouse_y() - 10);
    if (tip.shown && tip.text == text && tip.point == at) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the balloon " << (tip.shown ? "shows" : "is hidden, last") << " \""
                                         << u8(tip.text) << "\" at " << tip.point.x() << "," << tip.point.y()
                                         << "; expected \"" << u8(text) << "\" at " << at.x() << "," << at.y();
}

::testing::AssertionResult member_panel_test::asked(const std::vector<ui::testing::asked>& expected)
{
    const auto& got = ui::testing::asked_dialogs();
    // The sizes must match, and the recorded dialogs must equal the expected ones pair by pair, in
    // order, in text, title and kind. A recorded dialog with input set fails the match.
    bool same = got.size() == expected.size();
    for (std::size_t i = 0; same && i < got.size(); ++i)
        same = got[i].text == expected[i].text && got[i].title == expected[i].title &&
               got[i].kind == expected[i].kind && !got[i].input;
    if (same) return ::testing::AssertionSuccess();
    auto out = ::testing::AssertionFailure() << "dialogs asked:";
    for (const auto& a : got)
        out << " [" << u8(a.text) << " | " << u8(a.title) << " | " << static_cast<int>(a.kind) << "]";
    out << "; expected:";
    for (const auto& a : expected)
        out << " [" << u8(a.text) << " | " << u8(a.title) << " | " << static_cast<int>(a.kind) << "]";
    return out;
}

// The name is "refuse_" followed by the table, for example "refuse_paylist", the same name SetUp
// drops.
member_panel_test::refused_inserts::refused_inserts(const char* table) : trigger(std::string("refuse_") + table)
{
    // SIGNAL SQLSTATE '45000' in a BEFORE INSERT trigger makes every insert into the table fail
    // with the message 'refused'.
    EXPECT_TRUE(test_env::sql("CREATE TRIGGER `" + trigger + "` BEFORE INSERT ON `" + table +
                              "` FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'"));
}

member_panel_test::refused_inserts::~refused_inserts()
{
    // Dropping the trigger in the destructor lets inserts succeed again once the object goes out
    // of scope.
    EXPECT_TRUE(test_env::sql("DROP TRIGGER IF EXISTS `" + trigger + "`"));
}

ui::testing::asked error_box(const std::string& text, const std::string& title)
{
    return {text, title, ui::box_kind::ok_error};
}

// The ok/cancel question asked after a member has been added, offering to add another.
ui::testing::asked go_on_question() { return {"操作成功，是否继续新增会员", "温馨提示", ui::box_kind::ok_cancel}; }

}  // namespace members_test
