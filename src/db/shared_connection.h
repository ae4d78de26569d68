#pragma once
// The one shared connection and its record set, used on the window thread only.
// The connection is reopened before use when more than 60000 ms have passed
// since the previous call of ensure_shared_connection, and also when its link
// is gone (its last statement lost the link, or the server hung up) or was
// never made (a failed connect, tried again after a pause of 1000 ms).
#include <mysql.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "db/record_set.h"

namespace db {

// The shared connection, opened on the first call and reopened after an idle
// pause or a lost link; nullptr when the last connect failed, which
// db::connect has written to standard error with its reason (unless the
// option file is missing).
MYSQL* ensure_shared_connection();

// Runs a SELECT on the shared connection into the shared record set and
// returns its row count; 0 and no record set when the statement fails.
std::uint64_t run_shared_select(const std::string& sql, const std::vector<std::string>& values = {});

// The shared record set, or nullptr when none is held.
record_set* shared_record_set();
void free_shared_record_set();

// Frees a record set held by the caller and leaves the variable empty.
void free_record_set(std::optional<record_set>& set);

// The millisecond count of the idle rule (32 bits, it wraps). An empty
// function restores the default, the steady clock.
void set_millisecond_clock(std::function<std::uint32_t()> clock);

// Closes and forgets the shared connection and record set, as at start; for tests.
void reset_shared_connection();

}  // namespace db
