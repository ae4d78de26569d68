#include "operators/login_names.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/whole_value.h"
#include "db/connection.h"
#include "db/private_connection.h"
#include "db/statement.h"
#include "operators/boss_record.h"
#include "settings/settings.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace operators {

void start_login_names_fill() { ui::start_thread(login_names_thread); }

void login_names_thread()
{
    const db::client_thread client;
    fill_login_names();
}

void fill_login_names()
{
    if (!ui::on_window_thread([] { ui::combo("组合框_登录用户名").clear(); })) return;

    const std::string remembered = settings::read_value("配置", "最近登录的用户名");
    // Gathered here and handed over as one step: an item per hand-over made
    // the window wait on the task for every operator.
    std::vector<std::pair<std::string, std::int64_t>> items;
    int selection = 0;
    {
        db::private_connection connection;
        std::optional<db::record_set> set = db::query(connection.get(), "SELECT * FROM `nuanzutang`.`bosslist`");
        const std::uint64_t n = set ? set->row_count() : 0;
        items.reserve(n);
        boss_record row;
        for (std::uint64_t i = 1; i <= n; ++i) {
            read_boss_row(row, *set, i);
            items.emplace_back(row.boss_tel, common::whole_value(row.boss_id));
            if (row.boss_tel == remembered) selection = static_cast<int>(i - 1);
        }
    }

    ui::on_window_thread([&] {
        ui::item_box box = ui::combo("组合框_登录用户名");
        box.add_items(items);
        if (box.count() < 1) return;
        box.set_current(selection);
        // Also when the operator typed into the box meanwhile.
        box.set_text(box.item_text(selection));
    });
}

}  // namespace operators
