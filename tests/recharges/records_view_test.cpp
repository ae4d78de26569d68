// What the two records views share: the buttons, the date filter, the date
// links and the query, run on each view against the test database.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/date_time.h"
#include "db/shared_connection.h"
#include "db/statement.h"
#include "recharges/records_view_fixture.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace {

using app_test::u8;
using records_test::view_names;

// Each value is used directly as an index into `names.links`, so this order has to match that
// array's order.
enum link { today, yesterday, last_7_days, this_month, last_month, last_30_days };

// Every test runs once per view. The parameter must point at the global `pay_view` or `cost_view`,
// because `add_record` compares addresses.
class RecordsView : public records_test::records_view_test, public ::testing::WithParamInterface<const view_names*> {
protected:
    const view_names& view() const { return *GetParam(); }

    // Column 3 holds the record time as "yyyy-MM-dd HH:mm:ss" text.
    std::vector<std::string> listed_times() const { return column_of(view().names.list, 3); }

    std::string caption() const { return ui::label(view().names.caption).text(); }

    std::string count_caption_head(int count) const
    {
        // For example, a count of 3 gives `caption_head` followed by "3次". The tests check this as
        // a prefix with `rfind(..., 0) == 0`.
        return std::string(view().names.caption_head) + std::to_string(count) + "次";
    }

    // Statements the server has had from the shared connection so far.
    static long long statements_so_far()
    {
        // The session's Questions counter also counts this SHOW statement itself. The function
        // returns -1 when no result set comes back.
        auto set = db::query(db::ensure_shared_connection(), "SHOW SESSION STATUS LIKE 'Questions'");
        return set ? std::stoll(set->text("Value")) : -1;
    }
};

std::string day_text(common::date_time day, const char* time)
{
    // For example, 2024-03-05 with "23:59:59" gives "2024-03-05 23:59:59".
    return common::format_date_time(day, "yyyy-MM-dd") + " " + time;
}

TEST_P(RecordsView, BothBoundarySecondsBelongToTheRangeAndTheSecondsOutsideDoNot)
{
    // One record is one second before the range and one is one second after it. The other three
    // lie on the first second, the middle and the last second of 1 to 5 March.
    for (const char* time : {"2024-02-29 23:59:59", "2024-03-01 00:00:00", "2024-03-03 12:00:00", "2024-03-05 23:59:59",
                             "2024-03-06 00:00:00"})
        add_record(view(), "10001", time);
    show_date_panel(view());
    set_dates(view(), 2024, 3, 1, 2024, 3, 5);
    click(view().names.all_button);
    EXPECT_EQ(listed_times(),
              (std::vector<std::string>{"2024-03-01 00:00:00", "2024-03-03 12:00:00", "2024-03-05 23:59:59"}));
    EXPECT_EQ(caption().rfind(count_caption_head(3), 0), 0u) << u8(caption());

    // A start after the end lists nothing.
    set_dates(view(), 2024, 3, 5, 2024, 3, 1);
    // Changing the boxes alone re-runs the query, with no button click.
    EXPECT_TRUE(listed_times().empty());
    EXPECT_EQ(u8(caption()), u8(view().zero_caption));
}

TEST_P(RecordsView, DateLinksSetBothBoxesFromTheClockAndListThoseDays)
{
    // Each case fixes the clock's day, presses one link, and gives the dates both boxes should
    // then show.
    const struct {
        int y, m, d;
        link pressed;
        const char* start;
        const char* end;
    } cases[] = {
        {2024, 3, 10, today, "2024-03-10", "2024-03-10"},        {2024, 3, 10, yesterday, "2024-03-09", "2024-03-09"},
        {2024, 3, 10, last_7_days, "2024-03-03", "2024-03-10"},   // eight days
        {2024, 3, 10, last_30_days, "2024-02-09", "2024-03-10"},  // thirty-one days
        {2024, 3, 10, this_month, "2024-03-01", "2024-03-31"},   {2024, 3, 10, last_month, "2024-02-01", "2024-02-29"},
        {2024, 1, 15, this_month, "2024-01-01", "2024-01-31"},   {2024, 1, 15, last_month, "2023-12-01", "2023-12-31"},
        {2023, 12, 31, this_month, "2023-12-01", "2023-12-31"},  {2023, 12, 31, last_month, "2023-11-01", "2023-11-30"},
        {2024, 1, 1, yesterday, "2023-12-31", "2023-12-31"},
    };
    show_date_panel(view());
    // One query is run before the loop so that each link press re-queries. Compare the test where
    // no query has run yet.
    click(view().names.all_button);
    for (const auto& c : cases) {
        // `c.pressed` prints as its integer, for example `last_7_days` as 2.
        SCOPED_TRACE(std::string(c.start) + " " + std::to_string(c.pressed));
        // The table is emptied each round, so only this case's four records exist.
        ASSERT_TRUE(test_env::sql(std::string("DELETE FROM `") + view().names.table + "`"));
        // The seconds just inside and just outside the days the link should cover.
        const common::date_time start = *common::parse_date(std::string(c.start).replace(4, 1, "/").replace(7, 1, "/"));
        const common::date_time end = *common::parse_date(std::string(c.end).replace(4, 1, "/").replace(7, 1, "/"));
        // For `last_7_days` on 2024-03-10, the records are at 03-02 23:59:59, 03-03 00:00:00,
        // 03-10 23:59:59 and 03-11 00:00:00. Only the middle two should be listed.
        add_record(view(), "10001", day_text(common::add_days(start, -1), "23:59:59"));
        add_record(view(), "10001", day_text(start, "00:00:00"));
        add_record(view(), "10001", day_text(end, "23:59:59"));
        add_record(view(), "10001", day_text(common::add_days(end, 1), "00:00:00"));

        // The clock is set after the inserts and just before the press, so the link computes its
        // dates from this case's day.
        set_now(c.y, c.m, c.d);
        press(view().names.links[c.pressed]);
        EXPECT_EQ(date_of(view().names.start_box), c.start);
        EXPECT_EQ(date_of(view().names.end_box), c.end);
        EXPECT_EQ(listed_times(), (std::vector<std::string>{day_text(start, "00:00:00"), day_text(end, "23:59:59")}));
    }
}

TEST_P(RecordsView, ALinkWritesBothBoxesAndQueriesOnce)
{
    add_record(view(), "10001", "2024-03-10 08:00:00");
    show_date_panel(view());
    click(view().names.all_button);
    // A 2020 range starts the list empty, so the link's own query becomes visible.
    set_dates(view(), 2020, 1, 1, 2020, 1, 2);
    ASSERT_TRUE(listed_times().empty());

    const long long before = statements_so_far();
    press(view().names.links[this_month]);
    // The link's one SELECT and the second reading of the counter.
    EXPECT_EQ(statements_so_far() - before, 2);
    EXPECT_EQ(listed_times().size(), 1u);
}

TEST_P(RecordsView, ALinkBeforeAnyQuerySetsTheDatesAndLeavesListAndCaption)
{
    add_record(view(), "10001", "2024-03-10 08:00:00");
    show_date_panel(view());
    // No query has run on this view yet, so the link only fills the boxes.
    press(view().names.links[this_month]);
    EXPECT_EQ(date_of(view().names.start_box), "2024-03-01");
    EXPECT_EQ(date_of(view().names.end_box), "2024-03-31");
    EXPECT_EQ(ui::list(view().names.list).row_count(), 0);
    EXPECT_EQ(caption(), "");
    // An empty query type means no query has been chosen yet.
    EXPECT_EQ(ui::edit(view().names.query_type).text(), "");
}

TEST_P(RecordsView, UncheckingTheDateFilterListsEveryDateAndKeepsTheBoxes)
{
    add_record(view(), "10001", "2024-01-05 08:00:00");
    add_record(view(), "10001", "2024-03-10 08:00:00");
    show_date_panel(view());
    EXPECT_TRUE(ui::panel(view().names.date_panel).visible());
    set_dates(view(), 2024, 3, 1, 2024, 3, 31);
    click(view().names.all_button);
    EXPECT_EQ(listed_times(), (std::vector<std::string>{"2024-03-10 08:00:00"}));

    // Unchecking hides the panel and re-queries without the date filter.
    click(view().names.date_check);
    EXPECT_FALSE(ui::panel(view().names.date_panel).visible());
    EXPECT_EQ(listed_times(), (std::vector<std::string>{"2024-01-05 08:00:00", "2024-03-10 08:00:00"}));
    EXPECT_EQ(date_of(view().names.start_box), "2024-03-01");
    EXPECT_EQ(date_of(view().names.end_box), "2024-03-31");
    // The boxes still re-run the query while the filter is off, without filtering.
    set_dates(view(), 2024, 3, 2, 2024, 3, 31);
    // Both records are listed even though the new start of 2 March excludes January.
    EXPECT_EQ(listed_times().size(), 2u);

    // Checking the box again re-applies the dates still in the boxes.
    click(view().names.date_check);
    EXPECT_TRUE(ui::panel(view().names.date_panel).visible());
    EXPECT_EQ(listed_times(), (std::vector<std::string>{"2024-03-10 08:00:00"}));
}

TEST_P(RecordsView, RecordsMarkedDeletedAreNeverListed)
{
    // Only the record with `del` "1" is expected to disappear. The record with "2" stays listed.
    add_record(view(), "10001", "2024-03-01 08:00:00", "1");
    add_record(view(), "10001", "2024-03-02 08:00:00", "0");
    add_record(view(), "10001", "2024-03-03 08:00:00", "2");
    ui::tabs("选择夹1").set_current(view().names.page);
    click(view().names.all_button);
    EXPECT_EQ(listed_times(), (std::vector<std::string>{"2024-03-02 08:00:00", "2024-03-03 08:00:00"}));
    // Column 0 shows the row ids. Inserted in this order into the emptied table, the three records
    // are expected to get 1, 2 and 3.
    EXPECT_EQ(column_of(view().names.list, 0), (std::vector<std::string>{"2", "3"}));
}

TEST_P(RecordsView, NewestFirstTakesEffectAtTheNextQuery)
{
    for (const char* time : {"2024-03-01 08:00:00", "2024-03-02 08:00:00", "2024-03-03 08:00:00"})
        add_record(view(), "10001", time);
    ui::tabs("选择夹1").set_current(view().names.page);
    click(view().names.all_button);
    std::vector<std::string> server_order;
    // The reference order is the server's own order for a SELECT without ORDER BY, not an assumed
    // ascending order.
    for (const auto& row :
         test_env::sql_rows(std::string("SELECT `") + view().names.id_column + "` FROM `" + view().names.table + "`"))
        server_order.push_back(row[0]);
    EXPECT_EQ(column_of(view().names.list, 0), server_order);

    ui::check("选择框_新纪录在最前").set_checked(true);
    // Checking the box alone does not reorder what is already listed.
    EXPECT_EQ(column_of(view().names.list, 0), server_order);
    click(view().names.all_button);
    // After a new query, the highest id comes first.
    EXPECT_EQ(column_of(view().names.list, 0), (std::vector<std::string>{"3", "2", "1"}));
}

TEST_P(RecordsView, CurrentMemberQueriesTakeTheCurrentMember)
{
    add_record(view(), "10001", "2024-03-01 08:00:00");
    add_record(view(), "10002", "2024-03-02 08:00:00");
    add_record(view(), "10001", "2024-03-03 08:00:00");
    ui::tabs("选择夹1").set_current(view().names.page);

    select_member("10001");
    // The query reads the current member at the moment of the click, without waiting for a tick.
    click(view().names.current_button);
    EXPECT_EQ(u8(ui::edit(view().names.query_type).text()), u8("当前用户"));
    EXPECT_EQ(column_of(view().names.list, 1), (std::vector<std::string>{"10001", "10001"}));
    EXPECT_EQ(caption().rfind(count_caption_head(2), 0), 0u) << u8(caption());

    // Choosing another member reloads nothing; the next query takes them.
    select_member("10002");
    EXPECT_EQ(column_of(view().names.list, 1).size(), 2u);
    click(view().names.current_button);
    EXPECT_EQ(column_of(view().names.list, 1), (std::vector<std::string>{"10002"}));

    // An empty card number lists every member.
    select_member("");
    click(view().names.current_button);
    EXPECT_EQ(column_of(view().names.list, 1).size(), 3u);

    // No member current: the list and the caption are emptied.
    no_member();
    click(view().names.current_button);
    EXPECT_EQ(ui::list(view().names.list).row_count(), 0);
    EXPECT_EQ(caption(), "");
    EXPECT_EQ(u8(ui::edit(view().names.query_type).text()), u8("当前用户"));
}

TEST_P(RecordsView, ACurrentMemberQueryTakesTheMemberSelectedAtThatMoment)
{
    add_record(view(), "10001", "2024-03-01 08:00:00");
    add_record(view(), "10002", "2024-03-02 08:00:00");
    ui::tabs("选择夹1").set_current(view().names.page);
    // No tick between the choice and the query.
    ui::stop_timer("时钟1");
    select_member("10001");
    click(view().names.current_button);
    EXPECT_EQ(column_of(view().names.list, 1), (std::vector<std::string>{"10001"}));
    select_member("10002");
    click(view().names.current_button);
    EXPECT_EQ(column_of(view().names.list, 1), (std::vector<std::string>{"10002"}));
    no_member();
    click(view().names.top_button);
    EXPECT_EQ(ui::list(view().names.list).row_count(), 0);
    EXPECT_EQ(caption(), "");
}

TEST_P(RecordsView, TopButtonListsTheCurrentMemberOrEmptiesListAndCaption)
{
    add_record(view(), "10001", "2024-03-01 08:00:00");
    add_record(view(), "10002", "2024-03-02 08:00:00");
    // No tab is chosen first. The top button has to switch to this view's page.
    select_member("10002");
    click(view().names.top_button);
    EXPECT_EQ(ui::tabs("选择夹1").current(), view().names.page);
    EXPECT_EQ(column_of(view().names.list, 1), (std::vector<std::string>{"10002"}));
    EXPECT_EQ(u8(ui::edit(view().names.query_type).text()), u8("当前用户"));

    click(view().names.all_button);
    ASSERT_EQ(ui::list(view().names.list).row_count(), 2);
    no_member();
    // The tab is moved away so the top button must switch back to the page.
    ui::tabs("选择夹1").set_current(0);
    click(view().names.top_button);
    EXPECT_EQ(ui::tabs("选择夹1").current(), view().names.page);
    EXPECT_EQ(ui::list(view().names.list).row_count(), 0);
    // The caption never shows the totals of rows that are gone; the query type stays.
    EXPECT_EQ(caption(), "");
    // Only the list and caption are cleared; the query type keeps the text of the earlier
    // all-users query.
    EXPECT_EQ(u8(ui::edit(view().names.query_type).text()), u8("所有用户"));
}

TEST_P(RecordsView, AFailedReadListsNothingAndSaysSoInsteadOfTotals)
{
    add_record(view(), "10001", "2024-03-01 08:00:00");
    ui::tabs("选择夹1").set_current(view().names.page);
    // This object is held for the whole test.
    const test_env::server_kept_running server;
    const struct {
        const char* what;
        std::function<bool()> fail;
    } cases[] = {
        {"no server at the address",
         [] {
             // The database address points nowhere and the shared connection is dropped, so the
             // next query must connect afresh and fail.
             test_env::point_db_at_nothing();
             db::reset_shared_connection();
             return true;
         }},
        // Under the open shared connection of the earlier query.
        {"the server stopped", [] { return test_env::stop_server(); }},
    };
    // Each round first confirms a working read, then breaks the database, then expects an empty
    // list and the failure caption with no dialog shown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        click(view().names.all_button);
        ASSERT_EQ(ui::list(view().names.list).row_count(), 1);

        ASSERT_TRUE(c.fail());
        click(view().names.all_button);
        EXPECT_EQ(ui::list(view().names.list).row_count(), 0);
        EXPECT_EQ(u8(caption()), u8("记录读取失败，请检查网络及数据库"));
        EXPECT_TRUE(ui::testing::asked_dialogs().empty());
        // The test database and server are restored so the next round starts from a working read.
        test_env::point_db_at_test_db();
        ASSERT_TRUE(test_env::start_server());
        db::reset_shared_connection();  // instead of waiting out the pause after a failed connect
    }
    // Read again, the totals are back.
    click(view().names.all_button);
    // Once the failures are over, the normal totals caption appears again.
    EXPECT_EQ(caption().rfind(count_caption_head(1), 0), 0u) << u8(caption());
}

// Test names end in "recharges" or "consumption", taken from `view_names::what`.
INSTANTIATE_TEST_SUITE_P(BothViews, RecordsView, ::testing::Values(&records_test::pay_view, &records_test::cost_view),
                         [](const auto& info) { return std::string(info.param->what); });

}  // namespace
