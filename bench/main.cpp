// The benchmark program: seeds the shop, measures each operation of the main
// window against its baseline and writes the table.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "bench_env.h"
#include "db/connection.h"
#include "harness.h"
#include "memory.h"
#include "operations.h"
#include "seed.h"
#include "ui/platform.h"

namespace {

// Prints the accepted options and returns 2, which main passes on as the exit code for a bad
// argument or missing database settings.
int usage()
{
    std::fprintf(stderr,
                 "usage: nzt_bench [--runs N] [--report FILE] [--no-seed] [--only "
                 "start-up|members|search|checkout|records|memory]\n"
                 "NZT_BENCH_DB_HOST and NZT_BENCH_DB_PASSWORD name an empty database (scripts/bench.sh does it).\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    // Nine runs by default. With an odd count, each median is a single measured value.
    int runs = 9;
    std::string report;
    bool seed = true, memory = false;
    std::string start_up;
    std::string only;  // one group of operations: start-up, members, search, checkout, records or memory
    for (int i = 1; i < argc; ++i) {
        // Options that take a value need a following argument, or they fall through to usage. A
        // --runs value below 1 or not numeric (atoi gives 0) becomes 1. --memory and --start-up
        // are the modes in which the program runs again as a measuring child.
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--report") && i + 1 < argc)
            report = argv[++i];
        else if (!std::strcmp(argv[i], "--no-seed"))
            seed = false;
        else if (!std::strcmp(argv[i], "--memory"))
            memory = true;
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
            only = argv[++i];
        else if (!std::strcmp(argv[i], "--start-up") && i + 1 < argc)
            start_up = argv[++i];
        else
            return usage();
    }
    if (!bench::have_db()) return usage();

    // Runs in parent and children alike, before any connection is made.
    db::library_init();
    // The measuring children use their parent's configuration folder.
    const bool child = memory || !start_up.empty();
    if (!child) bench::make_config_dir();
    // shop_size is default-built in parent and children alike, so the children check the same
    // counts the parent seeded.
    const bench::shop_size size;
    int code = 0;
    {
        // The application lives in its own block, so it is destroyed after ui::end_tasks and
        // before main returns.
        QApplication application(argc, argv);
        if (memory) {
            code = bench::memory_child();
        } else if (!start_up.empty()) {
            code = bench::start_up_child(start_up == "baseline", size);
        } else {
            if (seed) {
                std::fprintf(stderr, "seeding the shop...\n");
                if (!bench::seed_shop(size)) {
                    std::fprintf(stderr, "seeding failed\n");
                    return 1;
                }
            }
            std::vector<bench::result> results;
            std::fprintf(stderr, "measuring, %d runs each...\n", runs);
            // Without --only every group runs, and with it only the named one. An unknown name
            // selects nothing and prints a table with only its heading.
            const auto wanted = [&](const char* group) { return only.empty() || only == group; };
            if (wanted("start-up")) results.push_back(bench::measure_start_up(argv[0], runs, size));
            if (wanted("members") || wanted("search") || wanted("checkout") || wanted("records")) {
                // One logged-in window serves all four in-window groups, in this order. It closes
                // at the end of this block, before the memory child is started.
                const bench::shop_window window;
                if (wanted("members"))
                    for (auto& r : bench::measure_member_page(runs)) results.push_back(r);
                if (wanted("search"))
                    for (auto& r : bench::measure_search(runs)) results.push_back(r);
                if (wanted("checkout")) results.push_back(bench::measure_checkout(runs));
                if (wanted("records"))
                    for (auto& r : bench::measure_records_views(runs)) results.push_back(r);
            }
            // Memory is measured in a separate process started from argv[0], so earlier work in
            // this process does not count.
            if (wanted("memory")) results.push_back(bench::measure_memory(argv[0]));

            const std::string table = bench::text_table(results);
            std::fputs(table.c_str(), stdout);
            if (!report.empty()) {
                // The report is written from a temporary stream that truncates the file, so any
                // earlier content is replaced.
                std::ofstream(report) << bench::markdown_report(results, runs);
                std::fprintf(stderr, "wrote %s\n", report.c_str());
            }
        }
        ui::end_tasks();
    }
    // code stays 0 in the parent. Only the child modes set it.
    return code;
}
