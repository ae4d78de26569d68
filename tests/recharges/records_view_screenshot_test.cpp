// Draws the real recharge records of a December with the date panel shown and
// the start date's calendar open, into a PNG file for the README. Off by
// default; scripts/screenshots.sh runs it.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QTest>

#include <cstddef>

#include "recharges/records_view_fixture.h"
#include "support/wait.h"
#include "ui/controls.h"

namespace {

using records_test::pay_view;

class RecordsViewScreenshot : public records_test::records_view_test {};

TEST_F(RecordsViewScreenshot, DISABLED_SavesTheCalendarOfADateBox)
{
    set_now(2024, 12, 20);
    add_pay("10001", "2024-12-02 10:12:40", "300", "50", "350");
    add_pay("10002", "2024-12-08 19:42:10", "100", "20", "120", "0", "李四");
    add_pay("10001", "2024-12-18 15:03:27", "200", "40", "240");
    show_date_panel(pay_view);
    click(pay_view.names.all_button);
    press(pay_view.names.links[static_cast<std::size_t>(recharges::date_link::this_month)]);
    ASSERT_EQ(ui::list(pay_view.names.list).row_count(), 3);

    // Opened from the box's arrow, as the operator opens it.
    auto* box = qobject_cast<QDateTimeEdit*>(ui::date(pay_view.names.start_box).widget());
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
    auto* calendar = box->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(test_env::wait_until([&] { return calendar->isVisible(); }, 2000));
    ASSERT_TRUE(app_test::save_screenshot(*window, calendar->window()));
    calendar->window()->close();
}

}  // namespace
