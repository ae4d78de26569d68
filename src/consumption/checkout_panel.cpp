#include "consumption/checkout_panel.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "common/date_time.h"
#include "common/whole_value.h"
#include "consumption/checkout.h"
#include "consumption/text_between.h"
#include "consumption/xm_catalogue.h"
#include "db/column_widths.h"
#include "db/shared_connection.h"
#include "members/member_list.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace consumption {

const char* const checkout_beyond_range_text = "消费总金额超出系统可计算的范围，不能消费";

namespace {

const char* const panel_name = "外形框_快速消费";
const char* const balance_box = "编辑框_快速消费_现有余额";
const char* const total_box = "编辑框_快速消费_消费总金额";
const char* const count_box = "编辑框_快速消费_消费项目数";
const char* const after_box = "编辑框_快速消费_消费后余额";
const char* const notes_box = "编辑框_快速消费_备注";
const char* const name_box = "编辑框_快速消费_姓名";
const char* const item_list = "列表框_快速消费_消费项目清单";
const char* const picks_list = "列表框_快速消费_结账清单";
const char* const short_of_money = "余额不足，不能消费";
const char* const notes_full = "备注已满，不能再添加项目";

// The items of the last fill by id; window thread only.
std::unordered_map<std::int64_t, checkout_entry>& filled_items()
{
    static std::unordered_map<std::int64_t, checkout_entry> items;
    return items;
}

std::int64_t whole_of(const char* box) { return common::whole_value(ui::edit(box).text()); }

void set_balance_after()
{
    ui::edit(after_box).set_text(std::to_string(common::subtract_whole(whole_of(balance_box), whole_of(total_box))));
}

// A pick's line in the notes: the item's id before its text.
std::string notes_line(std::int64_t id, const std::string& text) { return "{" + std::to_string(id) + "}" + text; }

// One line per pick, in picking order; the notes put the item's id before each.
std::string pick_lines(const ui::item_box& picks, bool with_ids)
{
    std::string lines;
    for (int i = 0; i < picks.count(); ++i) {
        if (i > 0) lines += "\r\n";
        lines += with_ids ? notes_line(picks.item_value(i), picks.item_text(i)) : picks.item_text(i);
    }
    return lines;
}

}  // namespace

void clear_checkout_picks()
{
    ui::list_box(picks_list).clear();
    for (const char* box : {total_box, after_box, count_box, notes_box}) ui::edit(box).set_text("");
}

void open_checkout_panel()
{
    ui::panel("外形框_新增会员").set_visible(false);
    clear_checkout_picks();
    ui::date("日期框_消费管理_自定义时间").set_value(common::now());

    ui::list_view members_list = members::member_list();
    const int row = members_list.current_row();
    if (row < 0) return;
    const std::string card = members_list.cell(row, members::member_list_row::card);
    const std::string name = members_list.cell(row, members::member_list_row::name);
    if (card.empty()) return;

    // The total is written as the amount charged and as the item amount. The
    // name, as the member list holds it, is cut to what the record's column
    // holds, as the box takes it below.
    MYSQL* connection = db::ensure_shared_connection();
    ui::set_max_lengths({
        {total_box, db::narrowest_width(connection, {{"costlist", "cost_money"}, {"costlist", "xm_money"}})},
        {notes_box, db::column_width(connection, {"costlist", "cost_notes"})},
        {name_box, db::column_width(connection, {"costlist", "user_name"})},
    });
    ui::control panel = ui::panel(panel_name);
    ui::control consume = ui::button("按钮_消费");
    panel.move(ui::tabs("选择夹1").width() - panel.width() - 5, consume.top() + consume.height() + 5);
    panel.set_visible(true);
    ui::edit("编辑框_快速消费_卡号").set_text(card);
    ui::edit(name_box).set_text(name);
    // A member without a name is told by the phone number, in a box over the name.
    ui::control phone = ui::edit("编辑框_快速消费_手机号");
    phone.set_visible(ui::edit(name_box).text().empty());
    phone.set_text("本会员姓名为空\r\n----------------\r\n手机号[" +
                   members_list.cell(row, members::member_list_row::tel) + "]");
    ui::edit(balance_box).set_text(members_list.cell(row, members::member_list_row::balance));
    ui::item_box items = ui::list_box(item_list);
    fill_checkout_item_list(items);
    items.focus();
}

void fill_checkout_item_list(ui::item_box list)
{
    list.clear();
    filled_items().clear();
    db::ensure_shared_connection();
    const std::uint64_t n = db::run_shared_select(active_items_statement);
    xm_record record;
    for (std::uint64_t i = 1; i <= n; ++i) {
        read_xm_row(record, *db::shared_record_set(), i);
        const std::int64_t id = common::whole_value(record.xm_id);
        list.add_item(checkout_entry_text(record.xm_name, record.xm_money), id);
        filled_items()[id] = {record.xm_name, record.xm_money};
    }
    db::free_shared_record_set();
}

checkout_entry listed_item(const std::string& text, std::int64_t value)
{
    const auto it = filled_items().find(value);
    if (it != filled_items().end() && checkout_entry_text(it->second.name, it->second.price) == text) return it->second;
    return split_checkout_entry(text);
}

void add_checkout_item()
{
    ui::item_box items = ui::list_box(item_list);
    const int current = items.current();
    if (current < 0) return;
    const std::string text = items.item_text(current);
    // The item's own price, whatever brackets its name or price text hold.
    const std::string price_text = listed_item(text, items.item_value(current)).price;
    // A total that is no exact whole number would be recorded as a capped figure.
    const std::optional<std::int64_t> total = common::exact_whole_sum(ui::edit(total_box).text(), price_text);
    if (!total) {
        ui::show_balloon(checkout_beyond_range_text, ui::mouse_x(), ui::mouse_y(), -1, true);
        return;
    }
    const std::int64_t price = common::whole_value(price_text);
    const std::int64_t left = common::subtract_whole(whole_of(balance_box), whole_of(total_box));
    if (left < price) {
        ui::show_balloon(short_of_money, ui::mouse_x(), ui::mouse_y(), -1, true);
        return;
    }
    ui::item_box picks = ui::list_box(picks_list);
    // The notes list every pick: one whose line the notes column cannot take
    // would be charged without being listed.
    std::string notes = pick_lines(picks, true);
    if (picks.count() > 0) notes += "\r\n";
    notes += notes_line(items.item_value(current), text);
    if (!ui::edit(notes_box).holds(notes)) {
        ui::show_balloon(notes_full, ui::mouse_x(), ui::mouse_y(), -1, true);
        return;
    }
    picks.add_item(text, items.item_value(current));
    ui::edit(total_box).set_text(std::to_string(*total));
    ui::edit(count_box).set_text(std::to_string(common::add_whole(whole_of(count_box), 1)));
    set_balance_after();
    ui::edit(notes_box).set_text("");
    ui::edit(notes_box).set_text(notes);
}

void guard_checkout_total()
{
    const std::int64_t balance = whole_of(balance_box);
    const std::int64_t total = whole_of(total_box);
    // Only a positive total above the balance is cut back, and never to below 0:
    // a negative balance written as the total would be recorded as a consumption.
    if (total > 0 && total > balance) {
        ui::show_balloon(short_of_money, ui::window_left() + 900, ui::window_top() + 360, -1, true);
        ui::edit(total_box).set_text(balance < 0 ? "0" : ui::edit(balance_box).text());
    }
    set_balance_after();
}

void show_checkout_picks()
{
    ui::show_balloon(pick_lines(ui::list_box(picks_list), false), ui::mouse_x(), ui::mouse_y() - 15, 1, true);
}

void checkout_panel_follows_row()
{
    if (ui::panel(panel_name).visible()) open_checkout_panel();
}

void take_refreshed_balance(const std::string& balance)
{
    if (!ui::panel(panel_name).visible()) return;
    ui::edit(balance_box).set_text(balance);
    if (balance.empty()) {
        // No figures: the server failed to give them. The picks go and the
        // empty balance refuses every new one; the items stay as listed
        // instead of being asked again of a server that may keep the window
        // waiting.
        clear_checkout_picks();
        return;
    }
    open_checkout_panel();
}

void bind_checkout_panel()
{
    ui::button("按钮_消费").on_clicked(open_checkout_panel);
    ui::button("按钮_快速消费_清空").on_left_button_down(open_checkout_panel);
    ui::button("按钮_快速消费_关闭").on_left_button_down([] { ui::panel(panel_name).set_visible(false); });
    ui::button("按钮_快速消费_确定结账").on_left_button_down(checkout);
    ui::list_box(item_list).on_double_clicked(add_checkout_item);
    ui::edit(total_box).on_text_changed(guard_checkout_total);
    ui::edit(count_box).on_left_button_down(show_checkout_picks);
}

}  // namespace consumption
