#pragma once
// Runs, medians and the table of results.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// One line of the table. Without a baseline the target is a limit on our own
// figure; with one it is a limit on the ratio ours / baseline.
struct result {
    std::string operation;
    std::string unit = "ms";
    double ours = NAN;
    double baseline = NAN;
    double target = NAN;
    std::string note;
    std::string miss_reason;  // told in the report when the target is missed

    bool has_baseline() const { return !std::isnan(baseline); }
    double ratio() const { return has_baseline() && baseline > 0 ? ours / baseline : NAN; }
    bool met() const { return has_baseline() ? ratio() <= target : ours <= target; }
};

double median(std::vector<double> values);

// The line of an operation from the times of its runs (a baseline may have none).
result summarise(const std::string& operation, const std::vector<double>& ours, const std::vector<double>& baseline,
                 double target);

// Runs ours and the baseline `runs` times, in turn so that drift hits both,
// and keeps the medians. Each function returns its time in milliseconds.
result measure(const std::string& operation, int runs, double target, const std::function<double()>& ours,
               const std::function<double()>& baseline);

// The table as text for the terminal, and as the Markdown of docs/performance.md;
// the results' texts are GBK, the tables UTF-8.
std::string text_table(const std::vector<result>& results);
std::string markdown_report(const std::vector<result>& results, int runs);

}  // namespace bench
