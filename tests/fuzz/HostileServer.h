/// A client that is logged in on the sample base, and whose connection has then been taken over by the fuzzer.
#pragma once

#include "app/connect/ConnectManager.h"
#include "app/login/LoginManager.h"
#include "framework/mComponent/MUIAlter.h"
#include "platform/net/PortServerInstance.h"
#include "support/Driver.h"

namespace ironshoal::fuzz {

/// Whatever the server says may cost the connection, but must never be a fault of the client's.
class HostileServer {
public:
    HostileServer() {
        game_.login();
        PortServerInstance::getInstance().send(FrameKind::Request, static_cast<int>(Port::PLAYER_LOADING_PORT), {},
                                               [this](ByteBuffer& reply) { loginRecord_ = reply.bytes(); });
        game_.waitUntil([this] { return !loginRecord_.empty(); });
        LoginManager::getInstance().reset();
        connection_.emplace([this](const std::string&) { return std::make_unique<MemoryLink>(pipe_); });
        manager_.emplace().registorTranmitPort();
        reconnect();
    }

    const Bytes& loginRecord() const { return loginRecord_; }

    /// Delivers bytes as they are, and plays the frame in which the model announces what they changed.
    void say(const Bytes& bytes) {
        pipe_->toClient = bytes;
        game_.step();
        game_.step();
        if (const auto faults = game_.takeFaults(); !faults.empty()) {
            throw std::logic_error(faults.front());
        }
        reconnect();
    }

    /// Answers the first request since the last input, if there is one.
    void reply(const Bytes& body) {
        FrameReader reader;
        reader.feed(pipe_->toServer);
        if (const auto request = reader.next()) {
            say(Frame{FrameKind::Reply, request->port, request->serial, body}.encode());
        }
    }

private:
    void reconnect() {
        pipe_ = std::make_shared<MemoryPipe>();
        connection_->openSocket("");
        MUIAlter::hideAll();
    }

    Driver game_{{.sample = true}};
    Bytes loginRecord_;
    Ref<MemoryPipe> pipe_;
    std::optional<PortServerInstance> connection_;
    std::optional<ConnectManager> manager_;
};

inline Bytes bytesOf(std::string_view input) {
    return {input.begin(), input.end()};
}

/// Small numbers in each width, which make counts that a short input can live up to, and sids that exist.
inline std::vector<std::string> numberWords() {
    std::vector<std::string> words{"\xff\xff", "\x7f\xff\xff\xff", "\x27\x11"};
    for (const char value : {0, 0, 0, 1, 1, 2, 3, 7, 23}) {
        for (const std::size_t zeros : {0, 1, 3}) {
            words.push_back(std::string(zeros, '\0') + value);
        }
    }
    return words;
}

} // namespace ironshoal::fuzz
