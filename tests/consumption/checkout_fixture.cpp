/*
 * Drives the checkout panel the way an operator would, then reads it back. Setup helpers insert
 * service items and make member rows current. Action helpers click, double-click, retype and press
 * named controls through Qt test events. picks and entries copy the panel's boxes and lists into
 * plain values, so tests can compare whole states with == and print them when a check fails.
 */
#include "consumption/checkout_fixture.h"

#include <QListWidget>
#include <QTest>

#include <ostream>

#include "members/member_list.h"
#include "ui/controls.h"
#include "ui/text.h"

namespace consumption_test {

void checkout_test::add_item(const std::string& id, const std::string& name, const std::string& money)
{
    ASSERT_TRUE(
        test_env::sql("INSERT INTO `xmlist` (`xm_id`, `xm_name`, `xm_money`) VALUES (?, ?, ?)", {id, name, money}));
}

void checkout_test::open_member_page()
{
    open_and_log_in();
    show_members();
    app_test::hide_balloon();
}

void checkout_test::select_member(const std::string& card)
{
    ui::list_view list = members::member_list();
    // An empty card gives row -1, which clears the current row instead of searching the list.
    list.set_current_row(card.empty() ? -1 : list.find_row(0, 0, card));
}

void checkout_test::open_for(const std::string& card)
{
    select_member(card);
    click("按钮_消费");
}

void checkout_test::pick(const std::string& entry)
{
    auto* list = qobject_cast<QListWidget*>(ui::list_box("列表框_快速消费_消费项目清单").widget());
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> found = list->findItems(ui::to_qt(entry), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << app_test::u8(entry);
    // The centre of the first exact match is used, so when several entries share a text, the first
    // one is always picked.
    const QPoint at = list->visualItemRect(found.first()).center();
    // What a real double click delivers: a click, then a double-click press and its release.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

void checkout_test::type_total(const std::string& text)
{
    QWidget* box = ui::edit("编辑框_快速消费_消费总金额").widget();
    // Ctrl+A then Delete empties the box first, so the typed text replaces the old total. An empty
    // text leaves the box empty.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, ui::to_qt(text));
}

// Only a press is sent, with no release.
void checkout_test::press(const char* name) { QTest::mousePress(ui::any(name).widget(), Qt::LeftButton); }

picks_state checkout_test::picks()
{
    picks_state s{ui::edit("编辑框_快速消费_消费项目数").text(),
                  ui::edit("编辑框_快速消费_消费总金额").text(),
                  ui::edit("编辑框_快速消费_消费后余额").text(),
                  ui::edit("编辑框_快速消费_备注").text(),
                  {}};
    const ui::item_box list = ui::list_box("列表框_快速消费_结账清单");
    // Rows are copied in list order, so two states with the same picks in another order compare
    // unequal.
    for (int i = 0; i < list.count(); ++i) s.picks.push_back(list.item_text(i));
    return s;
}

std::vector<std::string> checkout_test::entries()
{
    std::vector<std::string> texts;
    const ui::item_box list = ui::list_box("列表框_快速消费_消费项目清单");
    for (int i = 0; i < list.count(); ++i) texts.push_back(list.item_text(i));
    return texts;
}

std::ostream& operator<<(std::ostream& out, const picks_state& s)
{
    // Notes and picks go through u8 before printing, while count, total and after are written as
    // stored.
    out << "count \"" << s.count << "\", total \"" << s.total << "\", after \"" << s.after << "\", notes \""
        << app_test::u8(s.notes) << "\", picks {";
    for (const std::string& p : s.picks) out << " " << app_test::u8(p);
    return out << " }";
}

}  // namespace consumption_test
