#pragma once
// What is read once on a connection and holds as long as the connection does
// (its columns' definitions, how the server lists it): kept per connection and
// forgotten when db::close closes it, so a new connection at the same address
// reads afresh. Connections live on task threads too, hence the lock.
#include <mysql.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace db {

template <class T>
class connection_cache {
public:
    // What was kept for the connection, or else what `read(connection)` gives
    // (an optional), kept when it gives something; nullptr for none.
    template <class Read>
    std::shared_ptr<const T> get(MYSQL* connection, Read read)
    {
        if (!connection) return nullptr;
        {
            const std::lock_guard lock(guard_);
            if (const auto found = kept_.find(connection); found != kept_.end()) return found->second;
        }
        // Read outside the lock: a connection serves one task at a time, so no
        // other thread reads on this one meanwhile.
        std::optional<T> value = read(connection);
        if (!value) return nullptr;
        auto shared = std::make_shared<const T>(std::move(*value));
        const std::lock_guard lock(guard_);
        kept_[connection] = shared;
        return shared;
    }

    void forget(MYSQL* connection)
    {
        const std::lock_guard lock(guard_);
        kept_.erase(connection);
    }

private:
    std::mutex guard_;
    std::map<MYSQL*, std::shared_ptr<const T>> kept_;
};

}  // namespace db
