#include "ServerFixture.h"

namespace ironshoal::server {
namespace {

class MemoryWire final : public Wire {
public:
    explicit MemoryWire(const std::shared_ptr<Server>& server) : server_(server), session_(server->open()) {}

    ~MemoryWire() override {
        if (const auto server = server_.lock()) {
            server->close(session_);
        }
    }

    void send(const Bytes& bytes) override { running().feed(session_, bytes); }

    Bytes receive() override {
        running().poll();
        return running().take(session_);
    }

    bool isOpen() override { return !server_.expired() && running().isOpen(session_); }

private:
    Server& running() { return *std::shared_ptr(server_); }

    std::weak_ptr<Server> server_;
    SessionId session_;
};

} // namespace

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

RawClient ServerFixture::connect() {
    std::string key = server().publicKey();
    return {std::make_unique<MemoryWire>(server_), std::move(key)};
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
    server().poll();
}

void ServerFixture::arrange(RawClient& client, const std::function<void(Context&)>& work) {
    server().act(client.id, work);
    client.takePushes();
}

} // namespace ironshoal::server
