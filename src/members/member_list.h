#pragma once
// The member list on page 0, its hidden backup twin (every member of the last
// load, for the search), their loading and the current-member panel.
#include <cstdint>
#include <string>

#include "ui/controls.h"

namespace members {

// The nine text cells of a row of the member list and of the backup list.
struct member_list_row {
    enum column : int {
        card = 0,   // user_id; identifies the member
        name,       // user_name
        tel,        // user_tel
        pay_count,  // columns pay_count..balance: the member's sums
        pay_money_sum,
        pay_total_sum,
        cost_count,
        cost_money_sum,
        balance,
        columns
    };
};

// One `userlist` row as texts, in the table's column order.
struct user_record {
    std::string user_id, user_del, user_name, user_tel, user_key, user_add, user_wxid, user_notes;
};

ui::list_view member_list();  // "超级列表框_会员管理_会员列表"
ui::list_view backup_list();  // "超级列表框_会员管理_会员列表备用"

// Reads row i (from 1) of the shared record set into record.
void read_user_row(user_record& record, std::uint64_t i);

// Refills both lists from the members not deleted, newest first when
// "选择框_新纪录在最前" is checked. Every caller starts the sums task right after
// (start_member_sums_task, member_sums.h).
void load_member_list();

// Click of "按钮_会员管理": to page 0, loading the list when it and the search box are empty.
void show_member_page();

// Click of "按钮_会员管理_搜索": empties the search box, loads and starts the sums task.
void reload_member_list();

// Tick of "时钟1": the current-member panel follows the selected row of the member list.
void mirror_current_member();

// The current member as the records views see it: the panel's visibility and its card number.
bool has_current_member();
std::string current_member_card();

}  // namespace members
