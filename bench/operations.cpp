/*
 * Measures the main window's operations by driving the real widgets through QTest, timing each
 * against a baseline that does the least comparable work with the bare client library. Start-up
 * runs in child processes of this same program. The other measures share one logged-in shop_window
 * and return table lines through summarise or measure. Timings keep an action's handler apart from
 * the events it leaves queued. The checkout also reads the server's own statement counts around
 * each press and swaps in a shifted idle clock for the shared connection. Any failed expectation
 * ends the whole program through require, so no partial table is written.
 */
#include "operations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <strings.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "app/main_window.h"
#include "bench_env.h"
#include "common/deadline.h"
#include "common/whole_value.h"
#include "consumption/checkout_panel.h"
#include "db/deadline_watch.h"
#include "db/private_connection.h"
#include "db/shared_connection.h"
#include "members/initials_key.h"
#include "members/member_list.h"
#include "members/member_sums.h"
#include "operators/operator_identity.h"
#include "support/wait.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace bench {

namespace {

// Long enough for the slowest machine; a wait that runs out fails the benchmark loudly.
constexpr int patience_ms = 120'000;

// Exits with code 1 from wherever it is called, naming the check, so a broken assumption never
// yields a figure.
void require(bool ok, const char* what)
{
    if (ok) return;
    std::fprintf(stderr, "benchmark failed: %s\n", what);
    std::exit(1);
}

// A widget counts as shown only once it has a native window that the platform reports exposed, not
// merely after show().
bool exposed(QWidget* w) { return w->windowHandle() && w->windowHandle()->isExposed(); }

// Waits up to patience_ms for no member-sums task to be running, and returns false if one still
// runs then.
bool no_sums_task()
{
    return test_env::wait_until([] { return members::testing::running_sums_tasks() == 0; }, patience_ms);
}

// The count of rows of a table that a records view or the member list shows.
std::int64_t rows_not_deleted(const char* table, const char* deleted)
{
    bare_connection m = bare_connect();
    require(m != nullptr, "no connection");
    const std::string sql =
        std::string("SELECT COUNT(*) FROM `nuanzutang`.`") + table + "` WHERE `" + deleted + "` <> 1";
    require(bare_execute(m.get(), sql), "count");
    MYSQL_RES* r = mysql_store_result(m.get());
    // The single row's first column is COUNT(*) as text, parsed with stoll.
    const std::int64_t n = std::stoll(mysql_fetch_row(r)[0]);
    mysql_free_result(r);
    return n;
}

// Times an operator's action up to the return of its handler, and apart from
// it the events that it leaves behind (the layout and painting of what changed).
struct action_time {
    double handler = 0, painting = 0;
};
// t1 is taken before processEvents, so handler holds only the action's synchronous work and
// painting holds the events it queued. For example, a click that returns after 4 ms and leaves a 2
// ms repaint gives handler 4 and painting 2.
action_time timed_action(const std::function<void()>& action)
{
    action_time t;
    const double t0 = now_ms();
    action();
    const double t1 = now_ms();
    QCoreApplication::processEvents();
    t.handler = t1 - t0;
    t.painting = now_ms() - t1;
    return t;
}

// Gives the median painting time, to one decimal, as a sentence for the end of a note.
std::string painting_note(const std::vector<double>& painting)
{
    char text[160];
    std::snprintf(text, sizeof text, " Painting what changed follows in a further %.1f ms (median).", median(painting));
    return text;
}

// The longest pause between two turns of the window thread's event loop while
// it runs: a 1 ms timer notes every gap.
class answer_probe {
public:
    // With an answering event loop the 1 ms timer fires about every millisecond, so a blocking
    // handler shows up as one long gap. The probe watches only while it exists, so its scope
    // bounds the interval watched.
    answer_probe()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
        clock_.start();
        // last_ starts at construction, so a block before the first timeout counts too.
        last_ = clock_.nsecsElapsed();
        timer_.start(1);
    }
    double longest_ms() const { return static_cast<double>(longest_) / 1e6; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    // Both values are nanoseconds from clock_.
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

// The server's own counts of what its clients sent, read on the baseline's
// connection: an action's statements counted, not assumed.
struct server_counts {
    std::int64_t statements = 0, selects = 0, inserts = 0, connects = 0;
    // Subtracts field by field, giving what happened between two reads.
    server_counts operator-(const server_counts& o) const
    {
        return {statements - o.statements, selects - o.selects, inserts - o.inserts, connects - o.connects};
    }
    // Defaulted equality lets usual count identical results with std::count.
    bool operator==(const server_counts&) const = default;
};

server_counts read_server_counts(MYSQL* m)
{
    // Each statement counts in one Com_ figure; Questions would count a
    // connection's COM_QUIT too.
    require(bare_execute(m, "SHOW GLOBAL STATUS WHERE `Variable_name` LIKE 'Com\\_%' OR `Variable_name` = "
                            "'Connections'"),
            "the server's counts");
    MYSQL_RES* set = mysql_store_result(m);
    require(set != nullptr, "the server's counts");
    server_counts c;
    while (MYSQL_ROW row = mysql_fetch_row(set)) {
        const char* name = row[0];
        const std::int64_t n = std::stoll(row[1]);
        // The Connections row goes to connects, and every other Com_ row except Com_admin_commands
        // adds to statements. Com_select and Com_insert are also kept separately, so they are part
        // of statements too. For example, rows Com_select 10, Com_insert 2, Com_show_status 5 and
        // Com_admin_commands 7 give statements 17, selects 10 and inserts 2.
        if (!strcasecmp(name, "connections"))
            c.connects = n;
        else if (strcasecmp(name, "com_admin_commands"))
            c.statements += n;
        if (!strcasecmp(name, "com_select")) c.selects = n;
        if (!strcasecmp(name, "com_insert")) c.inserts = n;
    }
    mysql_free_result(set);
    return c;
}

// What the server counted between a read of the counts and now, less the
// reading itself (one read's own share, measured by two reads in a row).
class server_counter {
public:
    // Reading the counts is itself a SHOW that the server counts, so two reads in a row give one
    // read's share. since subtracts that share once, for the read that closes the interval.
    explicit server_counter(MYSQL* m) : m_(m)
    {
        const server_counts first = read_server_counts(m);
        own_ = read_server_counts(m) - first;
    }
    // The result of now is meant to be passed to since after the action.
    server_counts now() const { return read_server_counts(m_); }
    server_counts since(const server_counts& before) const { return read_server_counts(m_) - before - own_; }

private:
    MYSQL* m_;
    server_counts own_;
};

// The counts most of the runs agree on.
server_counts usual(const std::vector<server_counts>& all)
{
    // Counts each entry's occurrences and keeps the first with the highest count, so ties go to
    // the earlier one. For example, {a, b, a} gives a. An empty list gives all zeros.
    server_counts best;
    long most = 0;
    for (const server_counts& c : all) {
        const long n = std::count(all.begin(), all.end(), c);
        if (n > most) {
            most = n;
            best = c;
        }
    }
    return best;
}

// others is what remains after the SELECTs and INSERTs, shown only when positive. For example, {5,
// 3, 1, 0} reads "5 statements (3 SELECT, 1 INSERT, 1 other) and 0 connects".
std::string counted(const server_counts& c)
{
    // The rest are the listing's SHOW of the server's uptime and the like.
    const long others = c.statements - c.selects - c.inserts;
    return std::to_string(c.statements) + " statements (" + std::to_string(c.selects) + " SELECT, " +
           std::to_string(c.inserts) + " INSERT" + (others > 0 ? ", " + std::to_string(others) + " other" : "") +
           ") and " + std::to_string(c.connects) + (c.connects == 1 ? " connect" : " connects");
}

double timed_ms(const std::function<void()>& step)
{
    const double t0 = now_ms();
    step();
    return now_ms() - t0;
}

std::string ms(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ms", v);
    return text;
}

// The idle rule's clock of the shared connection, which the benchmark moves on
// by a minute to have a checkout find the connection unused that long.
std::uint32_t clock_shift = 0;
// The steady clock in milliseconds, cut to 32 bits, with clock_shift added on top, so time can
// seem to jump forward without waiting.
std::uint32_t shifted_ms()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) + clock_shift;
}

}  // namespace

// QTest sends the press and release synchronously, so the button's handler has run when this
// returns.
void click(const char* button) { QTest::mouseClick(ui::button(button).widget(), Qt::LeftButton); }

// Runs in a child started with --start-up. The baseline shows a plain window and fetches every
// operator row. Ours builds the main window and waits until the login combo box lists exactly
// size.operators names with one chosen. Either way it prints "ready", which ends the parent's
// timing, then destroys the window and returns 0.
int start_up_child(bool baseline, const shop_size& size)
{
    std::unique_ptr<QWidget> window;
    if (baseline) {
        window = std::make_unique<QWidget>();
        window->resize(1000, 887);
        window->show();
        require(test_env::wait_until([&] { return exposed(window.get()); }, patience_ms), "empty window shown");
        bare_connection m = bare_connect();
        // The fetched count must equal the seeded operators, so a database with other contents
        // stops the run.
        require(bare_fetch_all(m.get(), "SELECT * FROM `nuanzutang`.`bosslist`") == size.operators, "operators");
    } else {
        window = app::create_main_window();
        window->show();
        require(test_env::wait_until(
                    [&] {
                        ui::item_box names = ui::combo("组合框_登录用户名");
                        return exposed(window.get()) && names.count() == size.operators && names.current() >= 0;
                    },
                    patience_ms),
                "the login names were not filled");
    }
    std::puts("ready");
    // stdout to a pipe is buffered, so without the flush the parent would see the line only at
    // exit.
    std::fflush(stdout);
    window.reset();
    return 0;
}

result measure_start_up(const std::string& program, int runs, const shop_size& size)
{
    // Timing runs from just before the child starts until its first output. The child's shutdown
    // afterwards is waited for but not counted.
    const auto start = [&](const char* which) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const double t0 = now_ms();
        child.start(QString::fromLocal8Bit(program.c_str()),
                    {QStringLiteral("--start-up"), QString::fromLatin1(which)});
        require(child.waitForReadyRead(patience_ms), "the start-up process did not get ready");
        const double t = now_ms() - t0;
        child.waitForFinished(patience_ms);
        require(child.exitCode() == 0, "the start-up process failed");
        return t;
    };
    // Target 1.5: ours may take up to one and a half times the plain window's start.
    result r = measure(
        "start-up to the window shown, login names filled (" + std::to_string(size.operators) + " operators)", runs,
        1.5, [&] { return start("ours"); }, [&] { return start("baseline"); });
    r.note = "a process started by the benchmark, from its start until the main window is on the screen and the "
             "login-name box holds every operator with one chosen; baseline: a process of the same program showing "
             "a plain window of the same size, then connecting and fetching every row of the SELECT of the "
             "operators.";
    r.miss_reason = "the main window builds every page and pop-up panel of its form at start (some 300 controls, "
                    "about 20 ms here) and draws its first page with the Chinese font, which has to be found and "
                    "loaded (about 9 ms to the window shown); the plain window does neither. Meeting the target "
                    "would take building the hidden pages only when first shown, a change to how the form is "
                    "built that is left for its own issue.";
    return r;
}

// Opens the main window, waits for the login names, logs in with the benchmark's operator and
// password, and fails the run if the login does not complete within patience_ms.
shop_window::shop_window()
{
    window_ = app::create_main_window();
    window_->show();
    require(test_env::wait_until(
                [&] { return exposed(window_.get()) && ui::combo("组合框_登录用户名").current() >= 0; }, patience_ms),
            "the login names were not filled");
    ui::combo("组合框_登录用户名").set_text(bench_login);
    ui::edit("编辑框_密码").set_text(bench_password);
    click("按钮_登录系统");
    ready_ = test_env::wait_until([] { return operators::logged_in(); }, patience_ms);
    require(ready_, "the login failed");
}

// Waits for the sums task before closing the window, then for every remaining UI task.
shop_window::~shop_window()
{
    no_sums_task();
    window_.reset();
    test_env::wait_until([] { return ui::testing::running_tasks() == 0; }, patience_ms);
}

bool open_member_page()
{
    click("按钮_会员管理");
    // The list must be non-empty right after the click, and the sums task must then end within
    // patience_ms.
    return members::member_list().row_count() > 0 && no_sums_task();
}

bool open_all_records(const char* top_button, const char* all_button, const char* caption)
{
    click(top_button);
    click(all_button);
    QCoreApplication::processEvents();
    return !ui::label(caption).text().empty();
}

std::vector<result> measure_member_page(int runs)
{
    // The member count is read straight from the database, so the loads below are checked against
    // it rather than assumed.
    const std::int64_t members = rows_not_deleted("userlist", "user_del");
    bare_connection m = bare_connect();
    require(m != nullptr, "no connection");

    std::vector<double> load, load_base, sums, sums_base, pauses, painting;
    for (int i = 0; i < runs; ++i) {
        // Another page, and no list: the member button loads afresh, as after the login.
        require(no_sums_task(), "sums task");
        ui::tabs("选择夹1").set_current(3);
        members::member_list().delete_all();
        QCoreApplication::processEvents();

        // handler covers the click up to the return of its handler, which is the load of both
        // lists. The sums task is timed separately, from t1.
        const action_time t = timed_action([] { click("按钮_会员管理"); });
        load.push_back(t.handler);
        painting.push_back(t.painting);
        const double t1 = now_ms();
        require(members::member_list().row_count() == members && members::backup_list().row_count() == members,
                "the member lists hold every member");
        {
            // The probe exists only while the sums task runs, so its longest gap is the window
            // thread's worst stall during that task.
            answer_probe probe;
            require(no_sums_task(), "the sums task did not end");
            sums.push_back(now_ms() - t1);
            pauses.push_back(probe.longest_ms());
        }
        // A non-empty balance cell in row 0 shows that the task wrote its figures.
        require(!members::member_list().cell(0, members::member_list_row::balance).empty(), "the sums were written");

        double t0 = now_ms();
        require(bare_fetch_all(m.get(), "SELECT * FROM `nuanzutang`.`userlist` WHERE `user_del` <> 1") == members,
                "member rows");
        load_base.push_back(now_ms() - t0);

        // The task's two statements on one new connection.
        t0 = now_ms();
        {
            bare_connection task = bare_connect();
            require(bare_fetch_all(task.get(), members::testing::pay_sums_statement()) > 0 &&
                        bare_fetch_all(task.get(), members::testing::cost_sums_statement()) > 0,
                    "sums statements");
        }
        sums_base.push_back(now_ms() - t0);
    }

    std::vector<result> out;
    result r = summarise("member page opened: both lists loaded (" + std::to_string(members) + " members)", load,
                         load_base, 1.3);
    r.note = "click of the member button on another page with the lists empty, until both lists hold every "
             "member; baseline: the same SELECT on an open connection, every row fetched." +
             painting_note(painting);
    r.miss_reason = "the bare SELECT takes 6-8 ms, which leaves 2-2.4 ms for everything else: reading the 10,000 "
                    "rows into both lists (about 1 ms), emptying them, turning the page and starting the sums "
                    "task's thread. That is met on a quiet machine (1.1x) and missed when other work slows the "
                    "window thread more than the server.";
    out.push_back(r);

    r = summarise("member-sums task, from the load to the last figure copied", sums, sums_base, 1.5);
    r.note = "from the end of the load until the task has copied the last figures to the backup list and ended; "
             "baseline: a new connection running the task's two grouped statements, rows fetched.";
    out.push_back(r);

    // Only the worst run counts: the series holds one value, the maximum of all pauses, with no
    // baseline, so target 50 is a limit in ms.
    r = summarise("longest time the window thread does not answer while the sums task runs",
                  {*std::max_element(pauses.begin(), pauses.end())}, {}, 50);
    r.note = "the longest gap between two turns of a 1 ms timer on the window thread, the worst of all runs.";
    out.push_back(r);
    return out;
}

std::vector<result> measure_search(int runs)
{
    require(open_member_page(), "the member page");
    ui::list_view backup = members::backup_list();
    std::vector<std::string> names, phones;
    // The searched texts come from the backup list, which holds every member.
    for (int r = 0; r < backup.row_count(); ++r) {
        names.push_back(backup.cell(r, members::member_list_row::name));
        phones.push_back(backup.cell(r, members::member_list_row::tel));
    }
    QWidget* box = ui::edit("编辑框_会员管理_搜索").widget();
    box->setFocus();

    struct search {
        const char* what;
        const char* keys;  // typed one by one into the emptied box
        const std::vector<std::string>* keyed;
    };
    const search searches[] = {
        {"one search keystroke over %d members, letters (typing zj)", "zj", &names},
        {"one search keystroke over %d members, digits (typing 138)", "138", &phones},
    };
    std::vector<result> out;
    for (const search& s : searches) {
        std::vector<double> ours, base, painting;
        for (int i = 0; i < runs; ++i) {
            ui::edit("编辑框_会员管理_搜索").set_text("");
            for (const char* key = s.keys; *key; ++key) {
                // Each key is one timed sample, so "zj" adds two samples per run and "138" adds
                // three.
                const action_time t = timed_action([&] { QTest::keyClick(box, *key); });
                ours.push_back(t.handler);
                painting.push_back(t.painting);
            }
            require(members::member_list().row_count() > 0, "the search found members");
            // The baseline computes every member's keys once per key typed, giving the same number
            // of samples as ours. bytes is required to be positive so the result is used.
            for (const char* key = s.keys; *key; ++key) {
                const double t0 = now_ms();
                std::size_t bytes = 0;
                for (const std::string& text : *s.keyed) bytes += members::initials_key(text).size();
                base.push_back(now_ms() - t0);
                require(bytes > 0, "keys");
            }
        }
        char what[160];
        // The search's text is a printf format whose %d is filled with the member count.
        std::snprintf(what, sizeof what, s.what, static_cast<int>(names.size()));
        // Target 3: a keystroke may cost three times the computation of all keys alone.
        result r = summarise(what, ours, base, 3);
        r.note = "one key pressed in the search box, until its handler has rebuilt the member list from the matching "
                 "rows of the backup list; baseline: the search keys of the searched column of every member, "
                 "computed alone." +
                 painting_note(painting);
        r.miss_reason = "the keys alone take about 0.1 ms for 10,000 names; the keystroke's own handling (the edit "
                        "box's key event, the text-changed handler, emptying and refilling the visible list) costs "
                        "about as much again whatever the list holds.";
        out.push_back(r);
    }
    // Leaves the search box empty for the measures that follow.
    ui::edit("编辑框_会员管理_搜索").set_text("");
    return out;
}

result measure_checkout(int runs)
{
    require(open_member_page(), "the member page");
    ui::list_view list = members::member_list();
    bare_connection m = bare_connect();
    require(m != nullptr, "no connection");
    // The counter measures one SHOW's own share now, before any press.
    const server_counter counter(m.get());
    // From here until the reset after the quiet presses, the shared connection's idle clock is
    // shifted_ms.
    db::set_millisecond_clock(shifted_ms);

    // One press of "确定结账" for a member who can pay, with the panel opened and
    // one item picked before it as the operator does; after a quiet minute the
    // shared connection is found unused that long. Gives the press's times, what
    // the server counted during it, and the member's card.
    struct press {
        action_time time;
        server_counts counts;
        std::string card;
    };
    const auto checkout = [&](int i, bool after_quiet_minute) {
        // Runs are spread over the list in steps of 977 rows, so run 2 of 10,000 rows starts at
        // row 1954. From there the search moves forward, wrapping, to the first member whose
        // balance cell's whole value is at least 500.
        int row = (i * 977) % list.row_count();
        while (common::whole_value(list.cell(row, members::member_list_row::balance)) < 500)
            row = (row + 1) % list.row_count();
        list.set_current_row(row);
        press p;
        p.card = list.cell(row, members::member_list_row::card);
        click("按钮_消费");
        QCoreApplication::processEvents();
        require(ui::panel("外形框_快速消费").visible(), "the checkout panel opened");
        auto* items = qobject_cast<QListWidget*>(ui::list_box("列表框_快速消费_消费项目清单").widget());
        require(items && items->count() > 0, "the item list");
        // The first item is clicked, double-clicked and released at its centre, and the checkout
        // list must then hold exactly one item.
        const QPoint at = items->visualItemRect(items->item(0)).center();
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(items->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(items->viewport(), Qt::LeftButton, {}, at);
        require(ui::list_box("列表框_快速消费_结账清单").count() == 1, "one item picked");
        // The consumption-count cell before the press. A changed value afterwards proves the
        // refresh wrote the member's figures.
        const std::string before = list.cell(row, members::member_list_row::cost_count);

        // Moving the clock on by 61 s makes the shared connection seem unused for over a minute.
        // The shift accumulates over the quiet presses.
        if (after_quiet_minute) clock_shift += 61'000;
        // Counts are read just before the press and again right after it, so only the press's
        // statements fall between them, apart from any other clients of the server.
        const server_counts at_press = counter.now();
        p.time = timed_action([] { QTest::mousePress(ui::any("按钮_快速消费_确定结账").widget(), Qt::LeftButton); });
        p.counts = counter.since(at_press);
        require(list.cell(row, members::member_list_row::cost_count) != before, "the member's figures refreshed");
        return p;
    };

    std::vector<double> ours, base, painting, highest_read, listing_read, start_read, own_figures, open_figures, refill,
        quiet;
    std::vector<server_counts> counts, quiet_counts;
    for (int i = 0; i < runs; ++i) {
        const press p = checkout(i, false);
        ours.push_back(p.time.handler);
        painting.push_back(p.time.painting);
        counts.push_back(p.counts);

        // The same row written by the bare client library, and the member's two statements.
        base.push_back(timed_ms([&] {
            require(
                bare_execute(m.get(), "INSERT INTO `costlist` (`cost_notes`, `cost_money`, `cost_del`, `cost_date`, "
                                      "`xm_id`, `xm_name`, `xm_money`, `user_id`, `user_name`, `boss_id`, "
                                      "`boss_name`) VALUES ('{1}x[38]', '38', '0', '2025-06-30 12:00:00', '1', 'x', "
                                      "'38', '" +
                                          p.card + "', 'x', '1', 'x')"),
                "insert");
            require(members::query_pay_sums(p.card, m.get()) && members::query_cost_sums(p.card, m.get()), "sums");
        }));

        // The steps of ours that the baseline does not take, each timed alone:
        // the settling's two reads (bare), the figures on a connection of their
        // own (against on the open one), and the panel's item list read and
        // filled again.
        highest_read.push_back(timed_ms(
            [&] { require(bare_fetch_all(m.get(), "SELECT MAX(`cost_id`) AS `top` FROM `costlist`") == 1, "max"); }));
        listing_read.push_back(timed_ms([&] {
            require(bare_fetch_all(m.get(), "SELECT `ID` AS `id`, `HOST` AS `host`, UNIX_TIMESTAMP() AS `now`, "
                                            "MICROSECOND(NOW(6)) AS `us` FROM `information_schema`.`PROCESSLIST` "
                                            "WHERE `ID` = CONNECTION_ID()") == 1,
                    "listing");
        }));
        start_read.push_back(timed_ms(
            [&] { require(bare_fetch_all(m.get(), "SHOW GLOBAL STATUS LIKE 'Uptime'") == 1, "the server's start"); }));
        // The private connection is opened for the two statements and closed at the end of the
        // block, which is what sets own_figures apart from open_figures.
        own_figures.push_back(timed_ms([&] {
            const db::private_connection own;
            require(members::query_pay_sums(p.card, own.get()) && members::query_cost_sums(p.card, own.get()), "sums");
        }));
        open_figures.push_back(timed_ms([&] {
            require(members::query_pay_sums(p.card, m.get()) && members::query_cost_sums(p.card, m.get()), "sums");
        }));
        refill.push_back(
            timed_ms([] { consumption::fill_checkout_item_list(ui::list_box("列表框_快速消费_消费项目清单")); }));
    }
    // The quiet presses come after the ordinary ones, with i offset by runs so they pick other
    // rows. They have no baseline and only feed the note.
    for (int i = 0; i < runs; ++i) {
        const press p = checkout(runs + i, true);
        quiet.push_back(p.time.handler);
        quiet_counts.push_back(p.counts);
    }
    db::set_millisecond_clock({});
    // Logs every run's four counts for both series, so runs that usual leaves out still show.
    for (const auto* runs_counted : {&counts, &quiet_counts}) {
        std::fprintf(stderr, "  statements/SELECT/INSERT/connects the server counted, %s:",
                     runs_counted == &counts ? "checkouts in a row" : "each after a quiet minute");
        for (const server_counts& c : *runs_counted)
            std::fprintf(stderr, " %lld/%lld/%lld/%lld", static_cast<long long>(c.statements),
                         static_cast<long long>(c.selects), static_cast<long long>(c.inserts),
                         static_cast<long long>(c.connects));
        std::fprintf(stderr, "\n");
    }

    // What the watch for the action's deadline adds to each statement.
    double watch_ns = 0;
    {
        const common::action_time action;
        constexpr int watches = 10'000;
        watch_ns = timed_ms([&] {
                       // Each loop builds and destroys one watch on the open connection. Total ms
                       // × 1e6 / 10,000 gives ns per watch, e.g. 2 ms in all is 200 ns.
                       for (int i = 0; i < watches; ++i) const db::deadline_watch watch(m.get());
                   }) *
                   1e6 / watches;
    }

    // Target 2: a press may take twice the baseline.
    result r = summarise("a checkout recorded and the member's figures refreshed", ours, base, 2);
    char watch_text[32];
    std::snprintf(watch_text, sizeof watch_text, "%.0f ns", watch_ns);
    // rest is ours over the baseline, less the extra steps timed alone: the private connection's
    // cost over the open one, the list refill and the highest-id read. For example, 9 - 3 - (2.5 -
    // 0.5) - 1 - 0.3 gives 2.7 ms. A negative value is shown as 0.
    const double rest =
        r.ours - r.baseline - (median(own_figures) - median(open_figures)) - median(refill) - median(highest_read);
    r.note = "the press of \"确定结账\" with one item picked for a member, until the record is written and the "
             "member's figures are recomputed in both member lists; baseline: the same INSERT on an open "
             "connection, then the member's recharge and consumption statements on it." +
             painting_note(painting) + " The server counts " + counted(usual(counts)) +
             " for each checkout (the baseline: 3 statements, no connect). One of them is the settling's, so that a "
             "write whose outcome a broken link leaves open can be settled afterwards: the read of the highest id "
             "before the insert (" +
             ms(median(highest_read)) + " bare). Two more, the read of how the server lists the connection (" +
             ms(median(listing_read)) + " bare) and of when the server began (" + ms(median(start_read)) +
             " bare; it tells a restarted server, whose thread ids start again, from the one that listed the "
             "connection), come with the first write on each shared connection; as that connection is opened anew "
             "after a minute unused, a checkout after a quiet minute also connects and reads the listing and the "
             "panel's column widths again: " +
             counted(usual(quiet_counts)) + ", " + ms(median(quiet)) +
             " (median). Every statement of the action is watched for its deadline as well (" + watch_text +
             " a statement).";
    r.miss_reason =
        "the member's figures are recomputed on a connection of their own, opened and closed for it as every sums "
        "computation is (connect, the two statements and close, timed alone: " +
        ms(median(own_figures)) + ", against " + ms(median(open_figures)) +
        " for the two statements on the baseline's open connection), and the open checkout panel, reset for the "
        "member with the new balance, reads the active service items again and refills its list (timed alone: " +
        ms(median(refill)) +
        "); the baseline, on its open connection, does neither. Both are the refresh's rules. The settling's read "
        "of the highest id adds " +
        ms(median(highest_read)) +
        ". What is left of ours over the baseline and these steps (the rest of the panel's reset, the balloon laid "
        "out around the point it points at, the two cells' copies, the handler's control work, and the same "
        "statements taking longer within the press than timed alone) is some " +
        ms(std::max(rest, 0.0)) + ".";
    return r;
}

std::vector<result> measure_records_views(int runs)
{
    struct view {
        const char* what;
        const char* top_button;
        const char* all_button;
        const char* list;
        const char* caption;
        const char* table;
        const char* deleted;
    };
    const view views[] = {
        {"records view of all recharges, with the caption", "按钮_会员充值", "按钮_充值管理_所有用户",
         "超级列表框_会员充值_充值列表", "标签_充值管理_汇总信息", "paylist", "pay_del"},
        {"records view of all consumption records, with the caption", "按钮_会员消费", "按钮_消费管理_所有用户",
         "超级列表框_会员消费_消费列表", "标签_消费管理_汇总信息", "costlist", "cost_del"},
    };
    bare_connection m = bare_connect();
    require(m != nullptr, "no connection");
    // No member selected: the top buttons then empty their list and show no totals.
    members::member_list().set_current_row(-1);
    members::mirror_current_member();

    std::vector<result> out;
    for (const view& v : views) {
        std::vector<double> painting;
        // The expected count comes straight from the table, so both our list and the baseline's
        // fetch are checked against it.
        const std::int64_t rows = rows_not_deleted(v.table, v.deleted);
        const std::string sql =
            std::string("SELECT * FROM `nuanzutang`.`") + v.table + "` WHERE `" + v.deleted + "` <> 1";
        // Target 1.5 on the ratio of the click's handler time to fetching the same rows bare.
        result r = measure(
            std::string(v.what) + " (" + std::to_string(rows) + " rows)", runs, 1.5,
            [&] {
                // The top button empties the view, since no member is selected, and stays outside
                // the timing. Only the click on the all-records button is timed.
                click(v.top_button);
                require(ui::list(v.list).row_count() == 0 && ui::label(v.caption).text().empty(), "an empty view");
                // The emptying's pending events are handled first, so they do not count toward the
                // timed click's painting.
                QCoreApplication::processEvents();
                const action_time t = timed_action([&] { click(v.all_button); });
                require(ui::list(v.list).row_count() == rows && !ui::label(v.caption).text().empty(),
                        "every record listed with its totals");
                painting.push_back(t.painting);
                return t.handler;
            },
            [&] {
                const double t0 = now_ms();
                require(bare_fetch_all(m.get(), sql) == rows, "record rows");
                return now_ms() - t0;
            });
        r.note = "click of \"所有用户\" on the view emptied by its top button, until the list and the caption are "
                 "written; baseline: the same SELECT on an open connection, every row fetched." +
                 painting_note(painting);
        out.push_back(r);
    }
    return out;
}

}  // namespace bench
