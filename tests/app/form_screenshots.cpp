// Builds the main window's form (no database, no handlers) and saves a picture
// of every page and of every pop-up panel over its page, so the layout can be
// looked at. Usage: nzt_form_screenshots [output folder], default docs/screens.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/window_form.h"
#include "common/date_time.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/look.h"
#include "ui/text.h"

namespace {

// Places a pop-up panel the way its opener does: just below a button, at its left.
void open_below(const char* panel, const char* button)
{
    ui::control b = ui::button(button);
    ui::control p = ui::panel(panel);
    p.move(b.left(), b.top() + b.height() + 5);
    p.set_visible(true);
}

void hide(const std::vector<const char*>& panels)
{
    for (const char* p : panels) ui::panel(p).set_visible(false);
}

const std::vector<const char*> pop_ups = {
    "外形框_新增会员",
    "外形框_快速消费",
    "外形框_系统设置",
    "外形框_修改密码",
    "外形框_系统设置_新增管理员",
    "外形框_修改消费项目",
    "外形框_充值管理_指定日期",
    "外形框_消费管理_指定日期",
    "外形框_当前用户",
};

// Sample texts, so that cut or unreadable boxes show up in the pictures.
void fill_samples()
{
    ui::list_view members = ui::list("超级列表框_会员管理_会员列表");
    // A balance of eleven digits, the widest the boxes are made for.
    members.append_row({"10001", "张三", "13800001111", "2", "12345678800", "12345679001", "1", "100", "12345678901"});
    members.append_row({"10002", "李四", "13900002222", "1", "100", "120", "", "", "120"});

    // Both records views as a query leaves them: rows, newest first, and the totals of those rows.
    ui::list("超级列表框_会员充值_充值列表")
        .append_rows({
            {"12", "10002", "李四", "2024-05-06 19:42:10", "100", "20", "120", "现金", "", "[2]收银"},
            {"11", "10001", "张三", "2024-05-03 11:05:37", "50", "0", "50", "支付宝", "", "[1]Chief"},
            {"7", "10001", "张三", "2024-05-01 14:07:08", "200", "50", "250", "微信", "", "[1]Chief"},
        });
    ui::label("标签_充值管理_汇总信息").set_text("当前统计：总计充值3次，实际付款350元，赠送70元，合计总额420元");
    const std::string blanks(20, ' ');
    ui::list("超级列表框_会员消费_消费列表")
        .append_rows({
            {"15", "10002", "李四", "2024-05-06 20:10:44", "2个项目", "128", "128",
             "2个项目" + blanks + "\r\n{3}足疗[88]\r\n{5}修脚[40]", "[2]收银"},
            {"9", "10001", "张三", "2024-05-02 10:00:00", "足疗", "88", "88", "1个项目" + blanks + "\r\n{3}足疗[88]",
             "[1]Chief"},
        });
    ui::label("标签_消费管理_汇总信息").set_text("当前统计：总计消费2次，合计总额216元");
    ui::date("日期框_充值管理_开始日期").set_value(common::make_date_time(2024, 5, 1));
    ui::date("日期框_充值管理_结束日期").set_value(common::make_date_time(2024, 5, 31));
    ui::date("日期框_消费管理_开始日期").set_value(common::make_date_time(2024, 5, 1));
    ui::date("日期框_消费管理_结束日期").set_value(common::make_date_time(2024, 5, 31));
    // The panels' own times, which the form sets to the time of the build: a redrawn picture stays alike.
    ui::date("日期框_充值管理_自定义时间").set_value(common::make_date_time(2024, 5, 6, 19, 42, 10));
    ui::date("日期框_消费管理_自定义时间").set_value(common::make_date_time(2024, 5, 6, 20, 10, 44));
    ui::list("超级列表框_项目设置").append_row({"3", "足疗", "88"});

    ui::edit("编辑框_全局_卡号").set_text("10001");
    ui::edit("编辑框_全局_姓名").set_text("张三");
    ui::edit("编辑框_全局_余额").set_text("12345678901");

    ui::edit("编辑框_新增会员_卡号").set_text("10003");
    ui::edit("编辑框_新增会员_姓名").set_text("王五");
    ui::edit("编辑框_新增会员_手机号").set_text("13700003333");
    ui::edit("编辑框_新增会员_充值金额").set_text("200");
    ui::edit("编辑框_新增会员_充值赠送").set_text("50");
    ui::label("标签_充值信息提示").set_text("充值后可用余额:250元");
    ui::combo("组合框_充值管理_充值方式").set_current(0);

    ui::edit("编辑框_快速消费_姓名").set_text("张三");
    ui::edit("编辑框_快速消费_现有余额").set_text("12345678901");
    ui::edit("编辑框_快速消费_手机号").set_visible(false);  // the member has a name
    ui::item_box items = ui::list_box("列表框_快速消费_消费项目清单");
    items.add_item("足疗[88]", 3);
    items.add_item("修脚[40]", 5);
    ui::edit("编辑框_快速消费_消费项目数").set_text("1");
    ui::edit("编辑框_快速消费_消费总金额").set_text("88");
    ui::edit("编辑框_快速消费_消费后余额").set_text("12345678813");
    ui::edit("编辑框_快速消费_备注").set_text("{3}足疗[88]");

    ui::edit("编辑框_输入新密码").set_text("NewPass1");
    ui::edit("编辑框_新密码确认").set_text("NewPass1");
    ui::edit("编辑框_新增管理员_姓名").set_text("收银员");
    ui::edit("编辑框_新增管理员_手机号").set_text("13800000000");
    ui::edit("编辑框_新增管理员_密码").set_text("Cash2024");
    ui::edit("编辑框_新增管理员_密码确认").set_text("Cash2024");

    ui::combo("组合框_登录用户名").add_item("Chief", 1);
    ui::combo("组合框_登录用户名").set_current(0);
}

// Names every control that its parent widget cuts, as actually built.
void report_cut_controls(QWidget& window)
{
    for (auto area : app::window_form())
        for (const auto& d : area) {
            auto* w = window.findChild<QWidget*>(ui::to_qt(d.name));
            if (!w || !w->parentWidget()) continue;
            const QRect r = w->geometry();
            const QRect room = w->parentWidget()->rect();
            if (!room.contains(r))
                std::fprintf(stderr, "cut: %s at %d,%d %dx%d in a parent of %dx%d\n",
                             w->objectName().toUtf8().constData(), r.x(), r.y(), r.width(), r.height(), room.width(),
                             room.height());
        }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ui::use_shop_look();  // as the program's window speaks and looks
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screens");
    QDir().mkpath(folder);

    QWidget window;
    window.setWindowTitle(ui::to_qt("暖足堂-洗脚店管理系统"));
    window.resize(1000, 700);
    ui::set_main_window(&window);
    for (auto area : app::window_form()) ui::build_form(&window, area);
    // As when the window is created: the tab control moves up under the top buttons.
    ui::tab_control tabs = ui::tabs("选择夹1");
    tabs.move(tabs.left(), 105);
    fill_samples();
    window.show();
    for (int page = 0; page < 4; ++page) {  // a page gets its size once it has been shown
        tabs.set_current(page);
        QApplication::processEvents();
    }
    report_cut_controls(window);

    struct shot {
        const char* file;
        int page;
        std::function<void()> arrange;
    };
    const std::vector<shot> shots = {
        {"page0_members", 0,
         [] {
             ui::list("超级列表框_会员管理_会员列表").set_current_row(0);
             ui::panel("外形框_当前用户").set_visible(true);
         }},
        {"page0_new_member_panel", 0, [] { open_below("外形框_新增会员", "按钮_新增会员"); }},
        {"page0_checkout_panel", 0,
         [] {
             ui::control tab = ui::tabs("选择夹1");
             ui::control p = ui::panel("外形框_快速消费");
             ui::control b = ui::button("按钮_消费");
             p.move(tab.width() - p.width() - 5, b.top() + b.height() + 5);
             p.set_visible(true);
         }},
        {"page1_recharges", 1, [] {}},
        {"page1_recharges_date_panel", 1,
         [] {
             ui::check("选择框_充值管理_指定日期").set_checked(true);
             ui::panel("外形框_充值管理_指定日期").set_visible(true);
         }},
        {"page2_costs", 2, [] {}},
        {"page2_costs_date_panel", 2,
         [] {
             ui::check("选择框_消费管理_指定日期").set_checked(true);
             ui::panel("外形框_消费管理_指定日期").set_visible(true);
         }},
        {"page3_login", 3, [] {}},
        {"page3_settings_panel", 3, [] { ui::panel("外形框_系统设置").set_visible(true); }},
        {"page3_password_panel", 3,
         [] {
             ui::panel("外形框_系统设置").set_visible(true);
             open_below("外形框_修改密码", "按钮_系统设置_修改密码");
         }},
        {"page3_add_operator_panel", 3,
         [] {
             ui::panel("外形框_系统设置").set_visible(true);
             open_below("外形框_系统设置_新增管理员", "按钮_系统设置_新增管理员");
         }},
        {"page3_item_panel", 3,
         [] {
             ui::panel("外形框_系统设置").set_visible(true);
             open_below("外形框_修改消费项目", "按钮_系统设置_修改消费项目");
         }},
    };

    int failures = 0;
    for (const auto& s : shots) {
        hide(pop_ups);
        ui::check("选择框_充值管理_指定日期").set_checked(false);
        ui::check("选择框_消费管理_指定日期").set_checked(false);
        tabs.set_current(s.page);
        s.arrange();
        QApplication::processEvents();
        const QString path = folder + QLatin1Char('/') + QString::fromLatin1(s.file) + QStringLiteral(".png");
        if (!window.grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
            ++failures;
        } else {
            std::printf("%s\n", path.toLocal8Bit().constData());
        }
    }
    return failures == 0 ? 0 : 1;
}
