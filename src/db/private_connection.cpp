/*
 * Connects when built, with error_ already there to take the failure text, and closes when
 * destroyed.
 */
#include "db/private_connection.h"

#include "db/connection.h"

namespace db {

private_connection::private_connection() : connection_(connect(&error_)) {}

private_connection::~private_connection() { close(connection_); }

}  // namespace db
