/// Any body on any push channel. The first byte is the kind of a state push, or else chooses another channel.

#include "fuzz/Fuzz.h"
#include "fuzz/HostileServer.h"

namespace ironshoal::fuzz {

void run(std::string_view input) {
    constexpr int STATE_KINDS = 92;
    constexpr std::array OTHERS{Channel::PING_CHANNEL, Channel::CHAT_TRANS_CHANNEL, Channel::ACTIVITY_TRANS_CHANNEL,
                                Channel::SYSTEM_TRANS_CHANNEL};
    static HostileServer server;
    if (input.empty()) {
        return;
    }
    Bytes body = bytesOf(input);
    Channel channel = Channel::CUSTOM_RETURN_CHANNEL;
    if (body.front() >= STATE_KINDS) {
        channel = OTHERS[body.front() % OTHERS.size()];
        body.erase(body.begin());
    }
    server.say(Frame{FrameKind::Push, static_cast<int>(channel), 0, body}.encode());
}

std::vector<std::string> words() {
    auto words = numberWords();
    for (char kind = 3; kind < 96; ++kind) {
        words.push_back({kind, '\0'});
    }
    return words;
}

} // namespace ironshoal::fuzz
