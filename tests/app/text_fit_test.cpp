// Every text of the window fits its control on one line: the font that the
// form's pixel sizes were drawn for, checked on every page and pop-up panel of
// the real window, with members whose figures are as wide as they get.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "consumption/checkout_fixture.h"
#include "operators/operator_identity.h"
#include "operators/password_hash.h"
#include "support/wait.h"
#include "ui/controls.h"
#include "ui/widgets.h"

namespace {

// The text a widget draws, the room it draws it in and where it puts it there.
struct drawn_text {
    QString text;
    QRect room;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool may_be_covered = false;  // the tab bar lies under the top bar by design
};

// The form name of a widget: its own, or that of the control it is part of
// (the editor inside a date box or combo box, the tab bar of a tab control).
QString form_name(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_")) return w->objectName();
    return QStringLiteral("?");
}

std::vector<drawn_text> texts_of(QWidget* w)
{
    QStyle* style = w->style();
    if (qobject_cast<ui::detail::picture_button*>(w)) return {};  // draws its words into its own picture
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty()) return {};
        const int m = label->margin();
        return {{label->text(), label->contentsRect().adjusted(m, m, -m, -m), label->alignment()}};
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        return {{button->text(), style->subElementRect(QStyle::SE_PushButtonContents, &opt, button), Qt::AlignCenter}};
    }
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(check);
        opt.text = check->text();
        return {{check->text(), style->subElementRect(QStyle::SE_CheckBoxContents, &opt, check)}};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (edit->displayText().isEmpty()) return {};
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.lineWidth = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        QRect room = style->subElementRect(QStyle::SE_LineEditContents, &opt, edit).marginsRemoved(edit->textMargins());
        room.adjust(2, 0, -2, 0);  // the line edit's own margin beside the text
        return {{edit->displayText(), room, edit->alignment()}};
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (combo->isEditable() || combo->currentText().isEmpty()) return {};  // the editor is checked itself
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.frame = combo->hasFrame();
        opt.currentText = combo->currentText();
        return {{combo->currentText(),
                 style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo)}};
    }
    if (auto* bar = qobject_cast<QTabBar*>(w)) {
        std::vector<drawn_text> tabs;
        const int padding = style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int i = 0; i < bar->count(); ++i) {
            const QRect r = bar->tabRect(i);
            tabs.push_back(
                {bar->tabText(i), QRect(r.x(), r.y(), r.width() - padding, r.height()), Qt::AlignCenter, true});
        }
        return tabs;
    }
    return {};
}

// A visible sibling stacked above the widget that lies over where its text is drawn.
const QWidget* covering_sibling(const QWidget* w, const drawn_text& t, QSize size)
{
    if (t.may_be_covered || !w->parentWidget()) return nullptr;
    const QRect drawn = QStyle::alignedRect(w->layoutDirection(), t.alignment, size, t.room).translated(w->pos());
    const QObjectList& siblings = w->parentWidget()->children();  // in stacking order, lowest first
    for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
        auto* s = qobject_cast<QWidget*>(siblings[i]);
        if (s && s->isVisible() && s->geometry().intersects(drawn)) return s;
    }
    return nullptr;
}

class TextFit : public consumption_test::checkout_test {
protected:
    // Notes every visible text of the window that needs more room than its
    // control gives it, once per control and text.
    void check_visible_texts(const char* where)
    {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            for (const drawn_text& t : texts_of(w)) {
                const QFontMetrics fm = w->fontMetrics();
                int width = 0;
                const QStringList lines = t.text.split(u'\n');
                for (const QString& line : lines) width = std::max(width, fm.horizontalAdvance(line));
                const int height = fm.height() * static_cast<int>(lines.size());
                std::string problem;
                if (width > t.room.width() || height > t.room.height())
                    problem = "needs " + std::to_string(width) + "x" + std::to_string(height) + ", has " +
                              std::to_string(t.room.width()) + "x" + std::to_string(t.room.height());
                else if (const QWidget* over = covering_sibling(w, t, QSize(width, height)))
                    problem = "is partly covered by " + form_name(over).toStdString();
                else
                    continue;
                problem = form_name(w).toStdString() + " \"" + t.text.toStdString() + "\" " + problem;
                if (seen.insert(problem).second) problems.push_back(std::string(where) + ": " + problem);
            }
        }
    }

    // Shows one pop-up panel of the settings panel; the others hide.
    static void show_settings_panel(const char* shown)
    {
        ui::panel("外形框_系统设置").set_visible(true);
        for (const char* p : {"外形框_修改密码", "外形框_系统设置_新增管理员", "外形框_修改消费项目"})
            ui::panel(p).set_visible(std::string_view(p) == shown);
    }

    std::set<std::string> seen;
    std::vector<std::string> problems;
};

TEST_F(TextFit, EveryTextFitsItsControlOnEveryPageAndPanel)
{
    add_item("3", "足疗", "88");
    add_item("9", "足疗[加长]", "128");
    // The widest balances a box shows: eleven digits, with and without a sign.
    add_member("10001", "张三", "13800001111");
    add_pay("10001", "12345678901", "12345678901");
    add_member("10002", "欧阳娜娜", "13900002222");
    add_pay("10002", "1", "1");
    add_cost("10002", "10000000000");

    add_operator("Chief", "老板", operators::hash_password("pw"));
    open_window();
    ASSERT_TRUE(wait_for_login_names(1, 0));
    check_visible_texts("login page");
    log_in("Chief", "pw");
    ASSERT_TRUE(test_env::wait_until([] { return operators::logged_in(); }));
    ui::tabs("选择夹1").set_current(3);

    for (const char* p : {"", "外形框_修改密码", "外形框_系统设置_新增管理员", "外形框_修改消费项目"}) {
        show_settings_panel(p);
        ui::edit("编辑框_项目名称").set_text("足疗[加长]");
        ui::edit("编辑框_项目金额").set_text("128");
        check_visible_texts("settings");
    }
    ui::panel("外形框_系统设置").set_visible(false);

    show_members();
    struct member {
        const char* card;
        const char* name;
        const char* balance;
    };
    for (const member& m : {member{"10001", "张三", "12345678901"}, member{"10002", "欧阳娜娜", "-9999999999"}}) {
        SCOPED_TRACE(m.card);
        select_member(m.card);
        ASSERT_TRUE(panel_shows(m.card, m.name, m.balance));
        check_visible_texts("member page");
        open_for(m.card);
        ASSERT_TRUE(ui::panel("外形框_快速消费").visible());
        pick("足疗[加长][128]");
        app_test::hide_balloon();
        check_visible_texts("checkout");
        press("按钮_快速消费_关闭");
        click("按钮_充值");
        ASSERT_TRUE(ui::panel("外形框_新增会员").visible());
        ui::edit("编辑框_新增会员_充值金额").set_text("10000");
        ui::edit("编辑框_新增会员_充值赠送").set_text("2000");
        check_visible_texts("recharge panel");
        press("按钮_会员管理_新增会员_取消");
    }
    select_member("");
    click("按钮_新增会员");
    ASSERT_TRUE(ui::panel("外形框_新增会员").visible());
    check_visible_texts("new member panel");
    press("按钮_会员管理_新增会员_取消");

    // The records of a member with both kinds of rows, and their totals.
    select_member("10002");
    struct records_page {
        const char* button;
        const char* date_check;
        const char* caption;
    };
    for (const records_page& r :
         {records_page{"按钮_会员充值", "选择框_充值管理_指定日期", "标签_充值管理_汇总信息"},
          records_page{"按钮_会员消费", "选择框_消费管理_指定日期", "标签_消费管理_汇总信息"}}) {
        click(r.button);
        EXPECT_TRUE(test_env::wait_until([&] { return !ui::label(r.caption).text().empty(); }, 10000));
        check_visible_texts("records");
        QTest::mouseClick(ui::any(r.date_check).widget(), Qt::LeftButton);
        check_visible_texts("records date panel");
    }

    std::string report;
    for (const std::string& p : problems) report += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << "texts wider or taller than their room:" << report;
}

}  // namespace
