// Draws the real member page into PNG files for the README: sample members with
// their sums, the danger box of a member's deletion open over it, and the
// current-member panel holding a balance of eleven digits. Off by default;
// scripts/screenshots.sh runs them.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>

#include "members/member_list.h"
#include "members/member_page_fixture.h"
#include "operators/deletion_support.h"
#include "support/modal.h"
#include "ui/text.h"

namespace {

class MemberPageScreenshot : public members_test::member_page_test {
protected:
    // The members of a small shop, logged in, listed with their sums, one selected.
    void show_sample_members()
    {
        add_member("10001", "张三", "13800001111");
        add_member("10002", "李四", "13900002222");
        add_member("10003", "王五", "13700003333");
        add_member("10004", "欧阳娜娜", "15000004444");
        add_member("10005", "赵六", "");
        add_pay("10001", "300", "350");
        add_pay("10001", "200", "240");
        add_cost("10001", "88");
        add_cost("10001", "128");
        add_pay("10002", "100", "120");
        add_cost("10003", "30");
        add_pay("10004", "1000", "1300");
        for (int i = 0; i < 4; ++i) add_cost("10004", "88");
        open_and_log_in();
        ui::check("选择框_新纪录在最前").set_checked(true);
        show_members();
        members::member_list().set_current_row(members::member_list().find_row(0, 0, "10001"));
        ASSERT_TRUE(panel_shows("10001", "张三", "374"));
    }
};

TEST_F(MemberPageScreenshot, DISABLED_SavesTheMemberPage)
{
    ASSERT_NO_FATAL_FAILURE(show_sample_members());
    ASSERT_TRUE(app_test::save_screenshot(*window));
}

TEST_F(MemberPageScreenshot, DISABLED_SavesTheDangerBoxOfADeletion)
{
    ASSERT_NO_FATAL_FAILURE(show_sample_members());
    ::testing::AssertionResult saved = ::testing::AssertionFailure() << "no box was asked";
    QString title;
    test_env::when_modal([&](QWidget* modal) {
        title = modal->windowTitle();
        saved = app_test::save_screenshot(*window, modal);
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box && box->button(QMessageBox::Cancel))
            box->button(QMessageBox::Cancel)->click();
        else
            modal->close();  // counts as Cancel: nothing is deleted
    });
    deletion_test::delete_row_by(deletion_test::way::delete_key, "超级列表框_会员管理_会员列表", "会员操作", "删除会员",
                                 members::member_list().find_row(0, 0, "10001"));
    EXPECT_EQ(title, ui::to_qt("危险提示！！！"));
    EXPECT_TRUE(saved);
}

TEST_F(MemberPageScreenshot, DISABLED_SavesTheCurrentMemberPanelWithAnElevenDigitBalance)
{
    add_member("10001", "张三", "13800001111");
    add_member("10002", "李四", "13900002222");
    add_pay("10001", "12345678901", "12345678901");
    add_pay("10002", "100", "120");
    open_and_log_in();
    show_members();
    members::member_list().set_current_row(members::member_list().find_row(0, 0, "10001"));
    ASSERT_TRUE(panel_shows("10001", "张三", "12345678901"));
    ASSERT_TRUE(app_test::save_screenshot(*window));
}

}  // namespace
