#pragma once
// The one place where the database layer says why a statement or a connect
// failed: the operator sees only a balloon, so whoever looks after the shop's
// server learns the reason from standard error.
#include <mysql.h>

#include <string>
#include <vector>

namespace db {

// The first characters of a statement as the program wrote it, before any
// value was put in, never cutting a GBK character in two.
std::string statement_head(const std::string& sql);

// The library's error text with every bound value taken out: the server
// quotes values in some texts ("Duplicate entry '...' for key ..."), whole or
// cut short with "...".
std::string without_values(const std::string& error, const std::vector<std::string>& values);

// Writes one line to standard error: the client library's error number,
// SQL state and text on the connection, and what failed (the statement's head,
// or "connect"). No bound value and no password reaches it.
void log_failure(MYSQL* connection, const std::string& what, const std::vector<std::string>& values = {});

// Writes one line to standard error: `what` (a statement's head, or
// "connect") was not tried, the operator's action having used up its time.
void log_not_tried(const std::string& what);

}  // namespace db
