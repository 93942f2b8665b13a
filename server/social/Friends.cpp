/*
 * Resolves the name of someone to write to and writes out both friend lists.
 */
#include "server/social/Friends.h"

#include "server/player/Directory.h"

namespace ironshoal::server {

Context& addressee(Context& writer, std::string_view name) {
    const auto id = commanderNamed(writer, name);
    require(id.has_value(), Result::NoSuchCommander);
    require(*id != writer.id(), Result::Oneself);
    // The result is the receiver's context, so state read through it is theirs and not the
    // writer's.
    return writer.as(*id);
}

void writeFriends(ByteBuffer& out, const Context& context) {
    // Only ids are stored, so name and portrait come fresh from the directory.
    const auto writeCommander = [&](ByteBuffer& out, int id) {
        const Card card = cardOf(context, id);
        out.writeInt(id).writeUTF(card.name).writeUTF(card.portrait);
    };
    writeList(out, context.peek<Friends>().friends, writeCommander);
    writeList(out, context.peek<Friends>().blocked, writeCommander);
}

} // namespace ironshoal::server
