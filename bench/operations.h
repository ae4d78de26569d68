#pragma once
// The operations of the table: each drives the real main window through its
// controls as an operator would, and runs its baseline in the same process.
#include <memory>
#include <string>
#include <vector>

#include "harness.h"
#include "seed.h"

class QWidget;

namespace bench {

// Start-up to the window shown with the login names filled, against an empty
// Qt window shown plus the bare SELECT of the operators: each a process of
// its own, `program --start-up ours|baseline`, timed from its start until it
// prints "ready".
result measure_start_up(const std::string& program, int runs, const shop_size& size);
// The child's side; returns the exit code.
int start_up_child(bool baseline, const shop_size& size);

// The main window, shown and logged in as the benchmark's operator.
class shop_window {
public:
    shop_window();
    ~shop_window();
    bool ready() const { return ready_; }

private:
    std::unique_ptr<QWidget> window_;
    bool ready_ = false;
};

// On a logged-in window: the member page, the sums task and the window's
// answer time while it runs.
std::vector<result> measure_member_page(int runs);
// On a logged-in window: a keystroke in the member search, letters and digits.
std::vector<result> measure_search(int runs);
// On a logged-in window: a checkout of one item and the member's figures.
result measure_checkout(int runs);
// On a logged-in window: both records views listing every member's records.
std::vector<result> measure_records_views(int runs);

// Helpers shared with the memory measurement.
void click(const char* button);
// The member page loaded and its sums task ended.
bool open_member_page();
// A records view listing every member's records: its top button, then "所有用户".
bool open_all_records(const char* top_button, const char* all_button, const char* caption);

}  // namespace bench
