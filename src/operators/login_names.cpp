#include "operators/login_names.h"

#include <functional>
#include <optional>

#include "common/thread.h"
#include "common/whole_value.h"
#include "db/private_connection.h"
#include "db/statement.h"
#include "operators/boss_record.h"
#include "settings/settings.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace operators {

namespace {

// Runs op on the window thread, and only while `window` is still the main window.
void on_window(const QPointer<QWidget>& window, const std::function<void()>& op)
{
    ui::on_window_thread([&] {
        if (window && window.data() == ui::main_window())
            op();
    });
}

}  // namespace

void start_login_names_fill()
{
    common::start_thread([w = QPointer<QWidget>(ui::main_window())] { login_names_thread(w); });
}

void login_names_thread(QPointer<QWidget> window) { fill_login_names(window); }

void fill_login_names(QPointer<QWidget> window)
{
    on_window(window, [] { ui::combo("组合框_登录用户名").clear(); });

    const std::string remembered = settings::read_value("配置", "最近登录的用户名");
    int selection = 0;
    {
        db::private_connection connection;
        std::optional<db::record_set> set =
            db::query(connection.get(), "SELECT * FROM `nuanzutang`.`bosslist`");
        const std::uint64_t n = set ? set->row_count() : 0;
        boss_record row;
        for (std::uint64_t i = 1; i <= n; ++i) {
            read_boss_row(row, *set, i);
            on_window(window, [&] {
                ui::combo("组合框_登录用户名").add_item(row.boss_tel, common::whole_value(row.boss_id));
            });
            if (row.boss_tel == remembered)
                selection = static_cast<int>(i - 1);
        }
    }

    on_window(window, [&] {
        ui::item_box box = ui::combo("组合框_登录用户名");
        if (box.count() < 1)
            return;
        box.set_current(selection);
        // Also when the operator typed into the box meanwhile.
        box.set_text(box.item_text(selection));
    });
}

}  // namespace operators
