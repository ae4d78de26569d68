/*
 * Sets up each records view test on the real main window, logged in as operator Chief with the
 * clock pinned to one instant. The helpers insert rows straight into the `paylist` and `costlist`
 * tables with bound parameters. Other helpers pick or clear the member list's current row and
 * drive widgets through mouse events by their UI names. Lists and date boxes are read back as
 * text. `add_record` chooses the table by the address of the `view_names` it receives, so only the
 * `pay_view` object itself selects the pay table.
 */
#include "recharges/records_view_fixture.h"

#include <QTest>

#include "common/date_time.h"
#include "consumption/cost_records.h"
#include "recharges/pay_records.h"
#include "ui/controls.h"

namespace records_test {

// The `what` text becomes the test-name suffix. The last text is the caption expected when a query
// finds no rows.
const view_names pay_view = {"recharges", recharges::pay_records_view(),
                             "当前统计：总计充值0次，实际付款0元，赠送0元，合计总额0元"};
const view_names cost_view = {"consumption", consumption::cost_records_view(), "当前统计：总计消费0次，合计总额0元"};

void records_view_test::SetUp()
{
    // The base setup runs first. The clock is fixed before the window opens. The operator is added
    // before `log_in`, which uses the same password.
    main_window_test::SetUp();
    set_now(2024, 3, 10);
    add_operator("Chief", "老板", "Secret1");
    open_window();
    log_in("Chief", "Secret1");
}

void records_view_test::set_now(int year, int month, int day, int hour, int minute, int second)
{
    const common::date_time fixed = common::make_date_time(year, month, day, hour, minute, second);
    // The lambda holds a copy of the instant, so every reading returns exactly this time until
    // `set_now` is called again; nothing advances it.
    common::set_clock([fixed] { return fixed; });
}

void records_view_test::add_pay(const std::string& card, const std::string& time, const std::string& money,
                                const std::string& give, const std::string& total, const std::string& del,
                                const std::string& name)
{
    // Bound values fill the placeholders in order: time, money, give, total, del, then `card` as
    // `user_id` and `name` as `user_name`. A failed insert stops only this helper, not the calling
    // test.
    ASSERT_TRUE(test_env::sql("INSERT INTO `paylist` (`pay_time`, `pay_money`, `pay_give`, `pay_total`, "
                              "`pay_method`, `pay_notes`, `pay_del`, `user_id`, `user_name`, `boss_id`, "
                              "`boss_name`) VALUES (?, ?, ?, ?, '微信', '', ?, ?, ?, '1', 'Chief')",
                              {time, money, give, total, del, card, name}));
}

void records_view_test::add_cost(const std::string& card, const std::string& time, const std::string& money,
                                 const std::string& xm_id, const std::string& xm_name, const std::string& notes,
                                 const std::string& del)
{
    // `money` is bound twice, as `cost_money` and `xm_money`, so the item price always equals the
    // cost.
    ASSERT_TRUE(test_env::sql("INSERT INTO `costlist` (`cost_notes`, `cost_money`, `cost_del`, `cost_date`, "
                              "`xm_id`, `xm_name`, `xm_money`, `user_id`, `user_name`, `boss_id`, `boss_name`) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '张三', '1', 'Chief')",
                              {notes, money, del, time, xm_id, xm_name, money, card}));
}

void records_view_test::add_record(const view_names& view, const std::string& card, const std::string& time,
                                   const std::string& del)
{
    // A `view_names` copied elsewhere would not match here and would get a cost record.
    if (&view == &pay_view)
        add_pay(card, time, "100", "0", "100", del);
    else
        add_cost(card, time, "88", "3", "足疗", "{3}足疗[88]", del);
}

void records_view_test::select_member(const std::string& card)
{
    ui::list_view members = ui::list("超级列表框_会员管理_会员列表");
    int row = -1;
    // Every row is scanned and the last row whose column 0 equals `card` exactly wins.
    for (int r = 0; r < members.row_count(); ++r)
        if (members.cell(r, 0) == card) row = r;
    // `append_row` returns the new row's index, which then becomes current.
    if (row < 0) row = members.append_row({card, "张三", "13800001111", "", "", "", "", "", ""});
    members.set_current_row(row);
}

void records_view_test::no_member() { ui::list("超级列表框_会员管理_会员列表").set_current_row(-1); }

void records_view_test::click(const char* name) { QTest::mouseClick(ui::any(name).widget(), Qt::LeftButton); }

void records_view_test::press(const char* name)
{
    QTest::mousePress(ui::any(name).widget(), Qt::LeftButton);
    QTest::mouseRelease(ui::any(name).widget(), Qt::LeftButton);
}

void records_view_test::set_dates(const view_names& view, int y1, int m1, int d1, int y2, int m2, int d2)
{
    ui::date(view.names.start_box).set_value(common::make_date_time(y1, m1, d1, 9, 15, 0));
    // Both boxes get 09:15:00; the tests still expect whole days to be covered.
    ui::date(view.names.end_box).set_value(common::make_date_time(y2, m2, d2, 9, 15, 0));
}

void records_view_test::show_date_panel(const view_names& view)
{
    // The tab switch puts the check box on the shown page. The click happens only when the box is
    // unchecked, so a second call never turns the filter off.
    ui::tabs("选择夹1").set_current(view.names.page);
    if (!ui::check(view.names.date_check).checked()) click(view.names.date_check);
}

std::vector<std::string> records_view_test::column_of(const char* list, int column)
{
    std::vector<std::string> texts;
    ui::list_view l = ui::list(list);
    for (int r = 0; r < l.row_count(); ++r) texts.push_back(l.cell(r, column));
    return texts;
}

std::string records_view_test::date_of(const char* date_box)
{
    // Only the date is kept; the time of day in the box is dropped.
    return common::format_date_time(ui::date(date_box).value(), "yyyy-MM-dd");
}

}  // namespace records_test
