/*
 * Plays the client's side of the protocol over a `Wire`. `enter` runs the login in order: `check`
 * obtains the login code, a commander is created if there is none, and `load` logs in and asks for
 * the chat cache. Requests go out through `exchange`, which numbers them and puts frames with
 * another serial aside in `pushes_`; `ask` and `takePushes` each empty that list, so a push is
 * handed out once.
 */
#include "RawClient.h"

#include "server/core/Secrets.h"

#include <sodium.h>

namespace ironshoal::server {

std::optional<ByteBuffer> lastPush(const std::vector<Frame>& pushes, Push kind) {
    for (const Frame& push : pushes | std::views::reverse) {
        ByteBuffer content(push.body);
        // The port is compared first, so the kind byte is read only from frames on the state
        // channel.
        if (push.port == static_cast<int>(Channel::State) && content.readUnsignedByte() == static_cast<int>(kind)) {
            return content;
        }
    }
    return std::nullopt;
}

std::optional<ByteBuffer> Answer::push(Push kind) const {
    return lastPush(pushes, kind);
}

void RawClient::enter(const std::string& name) {
    // An `id` of 0 after the check means that the account has no commander yet.
    if (!check(visitor(name)) || (id == 0 && createCommander(name).result != Result::Ok)) {
        throw std::runtime_error(name + " was not let in");
    }
    load();
}

bool RawClient::check(const std::string& credential) {
    const int certifyCode = ByteBuffer(exchange(Port::CertifyCode).value().body).readInt();
    const auto frame = exchange(Port::UserCheck, ByteBuffer(sealed(certifyCode, credential)));
    if (!frame || frame->kind != FrameKind::Reply) {
        return false;
    }
    ByteBuffer reply(frame->body);
    // Two strings come before the login code and must be read to reach it.
    reply.readUTF();
    reply.readUTF();
    loginCode_ = reply.readUTF();
    id = reply.readInt();
    return true;
}

Answer RawClient::createCommander(const std::string& name, const std::string& portrait) {
    return ask(Port::NewCommander, ByteBuffer().writeUTF(loginCode_).writeUTF(name).writeUTF(portrait));
}

void RawClient::load() {
    logIn();
    ask(Port::Player, body(5));
}

void RawClient::logIn() {
    exchange(Port::Login, ByteBuffer().writeUTF(loginCode_)).value();
    loginRecord = ByteBuffer(exchange(Port::LoginRecord).value().body);
    // A copy is read, so `loginRecord` stays at its beginning for whoever reads it later.
    ByteBuffer head = loginRecord;
    head.readShort();
    head.readUTF();
    id = head.readInt();
}

Answer RawClient::ask(Port port, const ByteBuffer& request) {
    ByteBuffer reply(exchange(port, request).value().body);
    const auto result = static_cast<Result>(reply.readUnsignedShort());
    return {result, std::move(reply), std::exchange(pushes_, {})};
}

std::optional<Frame> RawClient::exchange(Port port, const ByteBuffer& request) {
    wire_->send(Frame{FrameKind::Request, static_cast<int>(port), ++lastSerial_, request.bytes()}.encode());
    // Running out of frames before the reply gives nothing, and `ask` then throws on `value()`.
    while (auto frame = nextFrame()) {
        if (frame->serial == lastSerial_) {
            return frame;
        }
        pushes_.push_back(std::move(*frame));
    }
    return std::nullopt;
}

std::vector<Frame> RawClient::takePushes() {
    while (auto frame = nextFrame()) {
        pushes_.push_back(std::move(*frame));
    }
    return std::exchange(pushes_, {});
}

std::optional<Frame> RawClient::nextFrame() {
    while (true) {
        // Frames already buffered go first, since one `receive` can bring several frames or only
        // part of one.
        if (auto frame = reader_.next()) {
            return frame;
        }
        const Bytes more = wire_->receive();
        if (more.empty()) {
            return std::nullopt;
        }
        reader_.feed(more);
    }
}

Bytes RawClient::sealed(int certifyCode, const std::string& credential) const {
    startCryptography();
    const Bytes content = ByteBuffer().writeInt(certifyCode).writeUTF(credential).bytes();
    const Bytes key = fromHex(serverKey_, crypto_box_PUBLICKEYBYTES).value();
    // A sealed box is longer than its content by `crypto_box_SEALBYTES`, and libsodium writes that
    // full length.
    Bytes box(content.size() + crypto_box_SEALBYTES);
    crypto_box_seal(box.data(), content.data(), content.size(), key.data());
    return box;
}

} // namespace ironshoal::server
