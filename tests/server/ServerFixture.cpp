/*
 * Starts the server at the first call that needs it and connects clients to it in memory, so a
 * test must set `options` before then.
 */
#include "ServerFixture.h"

#include "Wires.h"

namespace ironshoal::server {

ServerFixture::ServerFixture() {
    options.cheapHashing = true;
    options.raids = false;
    options.onFault = [](const std::string& message) { ADD_FAILURE() << message; };
}

Server& ServerFixture::server() {
    if (!server_) {
        server_ = std::make_shared<Server>(tables, clock, options);
    }
    return *server_;
}

RawClient ServerFixture::connect(std::string address) {
    // Fetched first because `server()` is what fills `server_`, which the wire is given next.
    std::string key = server().publicKey();
    return {std::make_unique<MemoryWire>(server_, std::move(address)), std::move(key)};
}

RawClient ServerFixture::enter(const std::string& name) {
    RawClient client = connect();
    client.enter(name);
    return client;
}

RawClient ServerFixture::enterSample() {
    options.sample = true;
    return enter();
}

void ServerFixture::advance(double seconds) {
    clock.advance(seconds);
    // Polled after the clock has moved, so due work sees the new time.
    server().poll();
}

void ServerFixture::arrange(RawClient& client, const std::function<void(Context&)>& work) {
    server().act(client.id, work);
    client.takePushes();
}

} // namespace ironshoal::server
