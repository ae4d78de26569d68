#pragma once
// A connection of one task, with the same settings as the shared one; closed
// when the object goes, on every path.
#include <mysql.h>

#include <string>

namespace db {

class private_connection {
public:
    private_connection();
    ~private_connection();
    private_connection(const private_connection&) = delete;
    private_connection& operator=(const private_connection&) = delete;

    // nullptr when the connect failed; statements on it then fail.
    MYSQL* get() const { return connection_; }
    // Why the connect failed ("" when it did not).
    const std::string& error() const { return error_; }

private:
    std::string error_;
    MYSQL* connection_ = nullptr;
};

}  // namespace db
