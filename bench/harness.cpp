/*
 * Turns the timings of repeated runs into table lines and prints them. measure calls the two timed
 * functions alternately. summarise reduces each series to its median and logs the pair. text_table
 * and markdown_report then lay the finished lines out for the terminal and for a Markdown file.
 * Missing values are NaN throughout and print as a dash. Texts are assembled in GBK and converted
 * to UTF-8 only as a whole at the end, so column padding counts GBK bytes.
 */
#include "harness.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <thread>

#include "common/gbk.h"

namespace bench {

namespace {

// NaN prints as a dash rather than snprintf's "nan". Any other value is rounded to the given
// number of decimals, e.g. fixed(1.456, 2) gives "1.46".
std::string fixed(double v, int decimals)
{
    if (std::isnan(v)) return "—";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}

std::string figure(double v, const std::string& unit)
{
    if (std::isnan(v)) return "—";
    // Values below 10 get two decimals and larger ones get one, e.g. 3.14159 gives "3.14 ms" and
    // 123.46 gives "123.5 ms".
    return fixed(v, v < 10 ? 2 : 1) + " " + unit;
}

std::string target_text(const result& r)
{
    // With a baseline the target is a ratio without a unit, shown as "≤ 1.5". Without one it is an
    // absolute limit in the line's unit, shown whole, as "≤ 50 ms".
    return r.has_baseline() ? "≤ " + fixed(r.target, 1) : "≤ " + fixed(r.target, 0) + " " + r.unit;
}

// Texts are GBK here, where a character takes as many columns as bytes.
std::string pad(const std::string& s, std::size_t width)
{
    // Pads with spaces up to width but always adds at least one, so an over-long text stays apart
    // from the next column. For example, pad("met", 5) is "met  ", and a 7-byte text at width 5
    // gets a single space.
    return s + std::string(width > s.size() ? width - s.size() : 1, ' ');
}

// The 1-minute load average of the machine, as /proc tells it.
std::string load_average()
{
    // Returns the first field of /proc/loadavg as read. A file that cannot be opened or read gives
    // "unknown".
    std::FILE* f = std::fopen("/proc/loadavg", "r");
    if (!f) return "unknown";
    char text[32] = {};
    const int got = std::fscanf(f, "%31s", text);
    std::fclose(f);
    return got == 1 ? text : "unknown";
}

}  // namespace

// Takes the vector by value, so sorting leaves the caller's runs alone. An odd count takes the
// middle value and an even count the mean of the two middle ones: {4, 1, 3} gives 3, and {4, 1, 3,
// 2} gives (2 + 3) / 2 = 2.5. An empty vector gives NaN.
double median(std::vector<double> values)
{
    if (values.empty()) return NAN;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

result summarise(const std::string& operation, const std::vector<double>& ours, const std::vector<double>& baseline,
                 double target)
{
    result r;
    r.operation = operation;
    r.ours = median(ours);
    // An empty baseline series gives NaN, which has_baseline reads as a line without a baseline.
    r.baseline = baseline.empty() ? NAN : median(baseline);
    r.target = target;
    // Each line is logged to stderr as it is made, so progress shows during long runs. The unit
    // printed is always the default "ms", because r is new here and callers can only change its
    // unit afterwards.
    std::fprintf(stderr, "%s\n",
                 common::gbk_to_utf8("  " + operation + ": ours " + figure(r.ours, r.unit) + ", baseline " +
                                     figure(r.baseline, r.unit))
                     .c_str());
    return r;
}

result measure(const std::string& operation, int runs, double target, const std::function<double()>& ours,
               const std::function<double()>& baseline)
{
    std::vector<double> mine, base;
    // Each run times ours first and the baseline right after. Without a baseline function, base
    // stays empty and the line has no baseline.
    for (int i = 0; i < runs; ++i) {
        mine.push_back(ours());
        if (baseline) base.push_back(baseline());
    }
    return summarise(operation, mine, base, target);
}

std::string text_table(const std::vector<result>& results)
{
    // Widths are in GBK bytes. A cell longer than its width still gets one space, which shifts the
    // rest of that row to the right.
    std::string out =
        pad("operation", 76) + pad("ours", 12) + pad("baseline", 12) + pad("ratio", 8) + pad("target", 10) + "met\n";
    for (const result& r : results)
        out += pad(r.operation, 76) + pad(figure(r.ours, r.unit), 12) + pad(figure(r.baseline, r.unit), 12) +
               pad(fixed(r.ratio(), 2), 8) + pad(target_text(r), 10) + (r.met() ? "yes" : "NO") + "\n";
    return common::gbk_to_utf8(out);
}

std::string markdown_report(const std::vector<result>& results, int runs)
{
    char date[32];
    const std::time_t now = std::time(nullptr);
    // The date is the local date of the run, formatted as year-month-day.
    std::strftime(date, sizeof date, "%Y-%m-%d", std::localtime(&now));
    std::string out = "# Performance\n\n";
    // hardware_concurrency may return 0 when the count is unknown, which then prints as "0 cores".
    out += "Measured by `bash scripts/bench.sh` on " + std::string(date) + ", " +
           std::to_string(std::thread::hardware_concurrency()) + " cores, " + std::to_string(runs) +
           " runs of each operation (medians), load average " + load_average() +
           " when it started. Other work on the machine moves the figures: a ratio near its target may fall on "
           "either side of it from one run to the next.\n\n";
    // The "---:" separators right-align the three numeric columns.
    out += "| operation | ours | baseline | ratio | target | met |\n|---|---:|---:|---:|---|---|\n";
    for (const result& r : results)
        out += "| " + r.operation + " | " + figure(r.ours, r.unit) + " | " + figure(r.baseline, r.unit) + " | " +
               fixed(r.ratio(), 2) + " | " + target_text(r) + " | " + (r.met() ? "yes" : "**no**") + " |\n";
    // notes adds the blank line before the list only once, and only when some line has a note.
    bool notes = false;
    for (const result& r : results) {
        if (r.note.empty()) continue;
        if (!notes) out += "\n";
        notes = true;
        out += "- " + r.operation + ": " + r.note;
        // The miss reason goes only on lines that have a note and missed their target. A line
        // without a note shows neither.
        if (!r.met() && !r.miss_reason.empty()) out += " **Target missed:** " + r.miss_reason;
        out += "\n";
    }
    return common::gbk_to_utf8(out);
}

}  // namespace bench
