/// Any bytes on the game connection, while a request waits.

#include "app/connect/login/LoginConnects.h"
#include "fuzz/Fuzz.h"
#include "fuzz/HostileServer.h"

namespace ironshoal::fuzz {

// The static server logs in once for all inputs. The request goes out first, so that it is waiting
// when the bytes arrive.
void run(std::string_view input) {
    static HostileServer server;
    ConnectManager::connect<RandomNameConnect>();
    server.say(bytesOf(input));
}

std::vector<std::string> words() {
    std::vector<std::string> words;
    for (const Frame& frame :
         {Frame{FrameKind::Push, 2, 0, {0, 0, 0, 1}}, Frame{FrameKind::Push, 2000, 0, {13, 0, 0, 0, 1}},
          Frame{FrameKind::Push, 2000, 0, {}}, Frame{FrameKind::Push, 8000, 0, {2}},
          Frame{FrameKind::Reply, 1002, 1, {0, 0}}, Frame{FrameKind::ErrorText, 1002, 1, {0, 1, '<'}}}) {
        const Bytes bytes = frame.encode();
        // Built from a pair of iterators, so the zero bytes inside a frame are kept.
        words.emplace_back(bytes.begin(), bytes.end());
    }
    return words;
}

} // namespace ironshoal::fuzz
