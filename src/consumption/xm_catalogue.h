#pragma once
// The service-item catalogue (table `xmlist`) and its panel "外形框_修改消费项目"
// on the settings page: listing the active items, adding one, marking one deleted.
#include <cstdint>
#include <string>

#include "db/record_set.h"

namespace consumption {

// One row of `xmlist` as texts.
struct xm_record {
    std::string xm_id;
    std::string xm_name;
    std::string xm_del;
    std::string xm_money;  // the price as the operator typed it
    std::string xm_notes;
};

// Every list of items asks exactly this: the items not marked deleted, in the
// server's order.
inline constexpr const char* active_items_statement = "SELECT * FROM `nuanzutang`.`xmlist` WHERE `xm_del` <> 1";

// Reads row `row` (counted from 1) of set into record.
void read_xm_row(xm_record& record, db::record_set& set, std::uint64_t row);

// "按钮_系统设置_修改消费项目": places the panel under its button, shows it and lists the items.
void open_xm_panel();

// Fills "超级列表框_项目设置" with the active items; no row is current afterwards.
void load_xm_list();

// "按钮_新增项目" and "按钮_删除项目"; both ask for the login password again.
void add_xm_item();
void delete_xm_item();

void bind_xm_panel();

}  // namespace consumption
