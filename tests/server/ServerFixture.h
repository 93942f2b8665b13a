/// A server in memory on a clock that the test turns. A fault in any rule fails the test.
#pragma once

#include "RawClient.h"
#include "app/config/GameTables.h"
#include "base/Resources.h"
#include "server/Server.h"
#include "server/core/Calendar.h"
#include "server/core/Context.h"

#include <gtest/gtest.h>

namespace ironshoal::server {

class ServerFixture : public testing::Test {
protected:
    ServerFixture();

    /// Started with `options` when it is first needed.
    Server& server();
    /// All clients lose their connection. With a database file, the next `server()` finds what was saved.
    void stopServer() { server_.reset(); }

    /// From an IP address, or from the same process.
    RawClient connect(std::string address = {});
    /// Logged in, as a new commander the first time that a name is used.
    RawClient enter(const std::string& name = "Ann");
    /// Before any other client: turns `options.sample` on.
    RawClient enterSample();

    /// Lets time pass, and the server do what falls due.
    void advance(double seconds);

    /// Changes a commander's state directly, and drops the pushes that come of it.
    void arrange(RawClient& client, const std::function<void(Context&)>& work);

    /// What `look` returns for a commander: `inspect(ann, powerOf)`.
    auto inspect(const RawClient& client, const auto& look) {
        std::remove_cvref_t<decltype(look(std::declval<Context&>()))> seen{};
        server().act(client.id, [&](Context& context) { seen = look(context); });
        return seen;
    }

    /// A copy of a commander's state: `stateOf<Purse>(ann).diamonds`.
    template <class T>
    T stateOf(const RawClient& client) {
        return inspect(client, [](const Context& context) { return context.peek<T>(); });
    }

    const Resources resources{{programFolder() + "/.."}};
    const GameTables tables{resources};
    ManualClock clock;
    ServerOptions options;

private:
    std::shared_ptr<Server> server_;
};

} // namespace ironshoal::server
