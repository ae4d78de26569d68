// Ending a connection from another one, as the settling of a write whose link
// failed does.
#include <gtest/gtest.h>

#include "db/connection_listing.h"
#include "db/private_connection.h"
#include "db/server_threads.h"
#include "db/statement.h"
#include "support/test_env.h"

namespace {

using ConnectionListing = test_env::db_test;

TEST_F(ConnectionListing, AnIdleConnectionIsEndedAndSeenGone)
{
    db::private_connection old, fresh;
    ASSERT_TRUE(old.get() && fresh.get());
    const auto listing = db::listed_as(old.get());
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->id, mysql_thread_id(old.get()));
    EXPECT_NE(listing->host.find(':'), std::string::npos) << listing->host;

    EXPECT_TRUE(db::end_listed_connection(fresh.get(), *listing));
    EXPECT_FALSE(server_thread_alive(listing->id));
    // Nothing sent on the old connection runs any more.
    EXPECT_FALSE(db::execute(old.get(), "DO 1"));
}

TEST_F(ConnectionListing, AnotherClientsThreadWithTheSameIdIsLeftAlone)
{
    // As after a server restart: the id is listed, but for another address and port.
    db::private_connection other, fresh;
    ASSERT_TRUE(other.get() && fresh.get());
    const db::connection_listing old{mysql_thread_id(other.get()), "192.0.2.1:40000"};
    EXPECT_TRUE(db::end_listed_connection(fresh.get(), old));
    EXPECT_TRUE(server_thread_alive(old.id));
    EXPECT_TRUE(db::execute(other.get(), "DO 1"));
}

TEST_F(ConnectionListing, WithoutAConnectionToAskNothingIsShown)
{
    db::private_connection old;
    const auto listing = db::listed_as(old.get());
    ASSERT_TRUE(listing);
    EXPECT_FALSE(db::end_listed_connection(nullptr, *listing));
    EXPECT_TRUE(server_thread_alive(listing->id));
}

// Each start is known to within the seconds its two readings straddled.
TEST(ServerStart, TheServerThatListedAConnectionIsToldFromARestartedOne)
{
    using db::same_server;
    const struct {
        const char* what;
        db::server_start then;
        std::int64_t listed_at;
        db::server_start now;
        same_server told;
    } cases[] = {
        {"the same start", {100, 100}, 200, {100, 100}, same_server::yes},
        {"the same start, the listing's readings straddled a second", {99, 100}, 200, {100, 100}, same_server::yes},
        {"the same start, the readings now straddled a second", {100, 100}, 200, {99, 100}, same_server::yes},
        {"a start a second later", {100, 100}, 100, {101, 101}, same_server::restarted},
        {"a start surely later than a straddled one", {99, 100}, 150, {101, 102}, same_server::restarted},
        {"a start that may be after the listing", {100, 100}, 100, {100, 101}, same_server::unclear},
        {"a start before the one that listed it", {100, 100}, 200, {90, 90}, same_server::unclear},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db::connection_listing old{7, "127.0.0.1:40000", c.listed_at, c.then};
        EXPECT_EQ(db::compare_servers(old, c.now), c.told);
    }
}

}  // namespace
