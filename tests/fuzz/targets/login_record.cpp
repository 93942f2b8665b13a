/// The sample base's login record with edits, since no random one would get past its first fields.

#include "app/connect/login/LoginConnects.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "fuzz/Fuzz.h"
#include "fuzz/HostileServer.h"

namespace ironshoal::fuzz {

/// An edit is three bytes: a place, and the value to put there.
void run(std::string_view input) {
    constexpr std::size_t EDIT_SIZE = 3;
    static HostileServer server;
    Bytes record = server.loginRecord();
    for (ByteBuffer edits(bytesOf(input)); edits.remaining() >= EDIT_SIZE;) {
        const auto place = static_cast<std::size_t>(edits.readUnsignedShort()) % record.size();
        record[place] = static_cast<std::uint8_t>(edits.readUnsignedByte());
    }
    const Scope scope;
    ConnectManager::connect<PlayerLoadingConnect>(
        handler(&scope, [] { Player::getInstance().island().getFightCount(); }));
    server.reply(record);
}

std::vector<std::string> words() {
    return {};
}

} // namespace ironshoal::fuzz
