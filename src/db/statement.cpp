#include "db/statement.h"

#include "common/deadline.h"
#include "common/gbk.h"
#include "db/connection.h"
#include "db/deadline_watch.h"
#include "db/error_log.h"

namespace db {

namespace {

std::string quoted(MYSQL* connection, const std::string& value)
{
    std::string escaped(value.size() * 2 + 1, '\0');
    const unsigned long length = mysql_real_escape_string(connection, escaped.data(), value.data(), value.size());
    escaped.resize(length);
    return "'" + escaped + "'";
}

// The SQL text with each placeholder replaced by its value's literal; nullopt
// when the placeholders and the values do not pair up.
std::optional<std::string> with_values(MYSQL* connection, const std::string& sql,
                                       const std::vector<std::string>& values)
{
    std::string out;
    out.reserve(sql.size() + 16 * values.size());
    std::size_t next = 0;
    char quote = 0;  // the quote we are inside, or 0
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (common::gbk_char_size(sql, i) == 2) {
            // A GBK character: its trail byte may be a backslash or a quote.
            out += c;
            out += sql[++i];
            continue;
        }
        if (quote) {
            out += c;
            if (c == '\\' && quote != '`' && i + 1 < sql.size())
                out += sql[++i];
            else if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '\'' || c == '"' || c == '`') {
            quote = c;
            out += c;
        } else if (c == '?') {
            if (next == values.size()) return std::nullopt;
            out += quoted(connection, values[next++]);
        } else {
            out += c;
        }
    }
    if (next != values.size()) return std::nullopt;
    return out;
}

// Whether the statement may be sent: there is a connection, and this
// thread's action has time left. A statement not sent fails as with the server out of reach.
bool may_send(MYSQL* connection, const std::string& sql)
{
    if (!connection) {
        note_out_of_reach(true);
        return false;
    }
    if (!common::action_time_up()) return true;
    log_not_tried(statement_head(sql));
    note_out_of_reach(true);
    return false;
}

// Notes for server_out_of_reach how the statement's failure left the link.
void note_failure(MYSQL* connection) { note_out_of_reach(lost_link_error(mysql_errno(connection))); }

bool run(MYSQL* connection, const std::string& sql, const std::vector<std::string>& values)
{
    const auto text = with_values(connection, sql, values);
    if (!text) return false;
    if (mysql_real_query(connection, text->data(), text->size()) == 0) return true;
    log_failure(connection, statement_head(sql), values);
    note_failure(connection);
    return false;
}

// The statement's result, stored; nullptr (and the error said) when it could not be taken.
MYSQL_RES* stored_result(MYSQL* connection, const std::string& sql, const std::vector<std::string>& values)
{
    MYSQL_RES* result = mysql_store_result(connection);
    if (!result && mysql_errno(connection) != 0) log_failure(connection, statement_head(sql), values);
    return result;
}

}  // namespace

bool execute(MYSQL* connection, const std::string& sql, const std::vector<std::string>& values)
{
    if (!may_send(connection, sql)) return false;
    // Sending and taking the rows both wait for the server.
    const deadline_watch watch(connection);
    if (!run(connection, sql, values)) return false;
    // A statement that returns rows must have them taken, or the connection stays busy.
    if (mysql_field_count(connection) > 0) {
        MYSQL_RES* result = stored_result(connection, sql, values);
        if (!result) {
            note_failure(connection);
            return false;
        }
        mysql_free_result(result);
    }
    note_out_of_reach(false);
    return true;
}

std::optional<record_set> query(MYSQL* connection, const std::string& sql, const std::vector<std::string>& values)
{
    if (!may_send(connection, sql)) return std::nullopt;
    const deadline_watch watch(connection);
    if (!run(connection, sql, values)) return std::nullopt;
    MYSQL_RES* result = stored_result(connection, sql, values);
    if (!result) {
        note_failure(connection);
        return std::nullopt;
    }
    note_out_of_reach(false);
    return record_set(result);
}

std::uint64_t last_insert_id(MYSQL* connection) { return connection ? mysql_insert_id(connection) : 0; }

std::uint64_t affected_rows(MYSQL* connection)
{
    if (!connection) return 0;
    const my_ulonglong rows = mysql_affected_rows(connection);
    return rows == static_cast<my_ulonglong>(-1) ? 0 : rows;
}

}  // namespace db
