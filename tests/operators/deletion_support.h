#pragma once
// What the tests of the three deletions share: the danger box answered as an
// operator answers it, a fixed clock, statements made to fail on the server,
// and the balloon cleared before an action.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "common/date_time.h"
#include "db/settled_write.h"
#include "support/test_env.h"
#include "ui/platform.h"

namespace deletion_test {

extern const char* const danger_title;
extern const char* const danger_text;

// The ways to leave the danger box.
enum class answer { ok, cancel, escape, close };
const char* name_of(answer a);

// Answers the next danger box for real once it is up; `meanwhile` runs first,
// while the box is open.
void answer_danger_box(answer a, std::function<void()> meanwhile = {});

// The operator's ways to delete a row of a list.
enum class way { delete_key, shift_delete, ctrl_delete, menu };
const char* name_of(way w);

// Deletes `row` of `list` the operator's way: a key with the row made current
// first, or a right-click on the row (which must open `menu`) and its `item`.
// With a key, row -1 leaves no row current. The balloon is hidden right
// before the key or the item, so a test sees whether the deletion shows one.
void delete_row_by(way w, const char* list, const char* menu, const char* item, int row);

// now() gives `at` while the object lives.
class fixed_clock {
public:
    explicit fixed_clock(common::date_time at);
    ~fixed_clock();
};

// While the object lives, every `event` ("DELETE" or "UPDATE") on `table`
// fails on the server, and the connection it ran on is noted.
class failing_statements {
public:
    failing_statements(const std::string& table, const std::string& event);
    ~failing_statements();
    // The server thread ids of the failed statements' connections.
    std::vector<unsigned long> connections() const;
};

using app_test::hide_balloon;

// The dialogs asked so far but the danger boxes.
std::vector<ui::testing::asked> boxes_besides_danger();

// The balloon of a deletion that did not happen.
extern const char* const failed_text;

// Runs a confirmed deletion with its statement (`event` on `table`) refused
// by the server: the balloon tells the operator, nothing is asked, and the
// connection it ran on is closed.
void expect_refusal_told(const std::string& table, const std::string& event, const std::function<void()>& delete_row);

// Runs a confirmed deletion with the server out of reach: the balloon tells
// the operator and nothing is asked.
void expect_no_server_told(const std::function<void()>& delete_row);

// The settling's wait for a statement still running shortened while the object lives.
class settle_wait {
public:
    explicit settle_wait(std::chrono::milliseconds wait) { db::set_settle_wait(wait); }
    ~settle_wait() { db::set_settle_wait(std::chrono::milliseconds{0}); }
    settle_wait(const settle_wait&) = delete;
    settle_wait& operator=(const settle_wait&) = delete;
};

}  // namespace deletion_test
