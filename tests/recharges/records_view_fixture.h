#pragma once
// The two records views on the real window, logged in, with the clock fixed:
// the names of each view as the tests see them, records put straight into the
// tables, and the current member chosen in the member list.
#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "recharges/records_view.h"

namespace records_test {

// A view's table of names as the program uses it, and its caption of an empty result.
struct view_names {
    const char* what;  // for messages
    const recharges::records_view& names;
    const char* zero_caption;
};

extern const view_names pay_view;
extern const view_names cost_view;

class records_view_test : public app_test::main_window_test {
protected:
    // The clock reads 10 March 2024, 14:05:09 unless a test sets another day.
    void SetUp() override;

    static void set_now(int year, int month, int day, int hour = 14, int minute = 5, int second = 9);

    // A record of member `card` stamped `time`; the amounts as stored texts.
    static void add_pay(const std::string& card, const std::string& time, const std::string& money = "100",
                        const std::string& give = "0", const std::string& total = "100", const std::string& del = "0",
                        const std::string& name = "张三");
    static void add_cost(const std::string& card, const std::string& time, const std::string& money = "88",
                         const std::string& xm_id = "3", const std::string& xm_name = "足疗",
                         const std::string& notes = "{3}足疗[88]", const std::string& del = "0");
    // A record of the view's table, stamped `time`.
    static void add_record(const view_names& view, const std::string& card, const std::string& time,
                           const std::string& del = "0");

    // Selects the member with this card in the member list (a row is added
    // when none holds it); the current-member panel follows at its next tick.
    static void select_member(const std::string& card);
    // Leaves no member selected and none current.
    static void no_member();

    static void click(const char* name);
    static void press(const char* name);
    static void set_dates(const view_names& view, int y1, int m1, int d1, int y2, int m2, int d2);
    static void show_date_panel(const view_names& view);  // clicks "指定日期" on when it is off

    // Column `column` of every row of the list, top to bottom.
    static std::vector<std::string> column_of(const char* list, int column);
    static std::string date_of(const char* date_box);  // "yyyy-MM-dd"
};

}  // namespace records_test
