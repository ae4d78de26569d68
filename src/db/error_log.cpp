#include "db/error_log.h"

#include <algorithm>
#include <cstdio>

#include "common/gbk.h"

namespace db {

namespace {

// Enough to tell the statements of the program apart.
constexpr std::size_t head_bytes = 40;

// Shorter values are left in the text outside quotes: they would blank out
// row numbers and words of the message itself.
constexpr std::size_t shortest_masked_value = 3;

bool is_value(const std::string& quoted, const std::vector<std::string>& values)
{
    const std::string ellipsis = "...";
    const bool cut = quoted.size() > ellipsis.size() && quoted.ends_with(ellipsis);
    const std::string start = cut ? quoted.substr(0, quoted.size() - ellipsis.size()) : std::string();
    return std::any_of(values.begin(), values.end(), [&](const std::string& v) {
        return !v.empty() && (v == quoted || (cut && v.starts_with(start)));
    });
}

void replace_all(std::string& text, const std::string& what, const std::string& with)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

std::string statement_head(const std::string& sql)
{
    std::size_t end = 0;
    while (end < sql.size()) {
        const std::size_t next = end + common::gbk_char_size(sql, end);
        if (next > head_bytes) break;
        end = next;
    }
    return end < sql.size() ? sql.substr(0, end) + "..." : sql;
}

std::string without_values(const std::string& error, const std::vector<std::string>& values)
{
    std::string out;
    std::size_t i = 0;
    while (i < error.size()) {
        if (error[i] != '\'') {
            const std::size_t n = common::gbk_char_size(error, i);
            out.append(error, i, n);
            i += n;
            continue;
        }
        std::size_t close = i + 1;
        while (close < error.size() && error[close] != '\'') close += common::gbk_char_size(error, close);
        if (close >= error.size()) {
            out.append(error, i);
            break;
        }
        const std::string quoted = error.substr(i + 1, close - i - 1);
        out += "'" + (is_value(quoted, values) ? std::string("?") : quoted) + "'";
        i = close + 1;
    }
    // A value the server wrote without quotes, or with a quote inside it.
    for (const std::string& v : values)
        if (v.size() >= shortest_masked_value) replace_all(out, v, "?");
    return out;
}

void log_failure(MYSQL* connection, const std::string& what, const std::vector<std::string>& values)
{
    if (!connection) return;
    // One write per line, so lines of several threads do not mix.
    std::fprintf(stderr, "nzt: database error %u (%s): %s [%s]\n", mysql_errno(connection), mysql_sqlstate(connection),
                 without_values(mysql_error(connection), values).c_str(), what.c_str());
}

void log_not_tried(const std::string& what)
{
    std::fprintf(stderr, "nzt: not tried, the action's time is up [%s]\n", what.c_str());
}

}  // namespace db
