// Ending a connection from another one, as the settling of a write whose link
// failed does.
#include <gtest/gtest.h>

#include "db/private_connection.h"
#include "db/server_thread.h"
#include "db/server_threads.h"
#include "db/statement.h"
#include "support/test_env.h"

namespace {

using ServerThread = test_env::db_test;

TEST_F(ServerThread, AnIdleConnectionIsEndedAndSeenGone)
{
    db::private_connection old, fresh;
    ASSERT_TRUE(old.get() && fresh.get());
    const auto listing = db::listed_as(old.get());
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->id, mysql_thread_id(old.get()));
    EXPECT_NE(listing->host.find(':'), std::string::npos) << listing->host;

    EXPECT_TRUE(db::end_server_thread(fresh.get(), *listing));
    EXPECT_FALSE(server_thread_alive(listing->id));
    // Nothing sent on the old connection runs any more.
    EXPECT_FALSE(db::execute(old.get(), "DO 1"));
}

TEST_F(ServerThread, AnotherClientsThreadWithTheSameIdIsLeftAlone)
{
    // As after a server restart: the id is listed, but for another address and port.
    db::private_connection other, fresh;
    ASSERT_TRUE(other.get() && fresh.get());
    const db::server_thread old{mysql_thread_id(other.get()), "192.0.2.1:40000"};
    EXPECT_TRUE(db::end_server_thread(fresh.get(), old));
    EXPECT_TRUE(server_thread_alive(old.id));
    EXPECT_TRUE(db::execute(other.get(), "DO 1"));
}

TEST_F(ServerThread, WithoutAConnectionToAskNothingIsShown)
{
    db::private_connection old;
    const auto listing = db::listed_as(old.get());
    ASSERT_TRUE(listing);
    EXPECT_FALSE(db::end_server_thread(nullptr, *listing));
    EXPECT_TRUE(server_thread_alive(listing->id));
}

}  // namespace
