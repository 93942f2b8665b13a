/*
 * Reads received and sent letters from their two wire layouts, and fills in the side that the wire
 * leaves out, dest or src, with the local player's name.
 */
#include "app/data/mail/mailInfo.h"

#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"
#include "framework/Language.h"

namespace ironshoal {
namespace {

constexpr int TEXT_SYSTEM_SENDER = 2074;

} // namespace

void mailInfo::bytesRead(ByteBuffer& data) {
    id = data.readInt();
    name = data.readUTF();
    text = data.readUTF();
    type = static_cast<LetterType>(data.readUnsignedShort());
    src = data.readUTF();
    time = data.readInt();
    state = static_cast<MailState>(data.readInt());
    if (data.readUnsignedByte() == 1) {
        award.emplace().bytesRead(data);
    }
    dest = Player::getInstance().name();
}

// A system letter shows a translated sender, and its src is ignored.
std::string mailInfo::getFromString() const {
    return type == LetterType::System ? display::trans(TEXT_SYSTEM_SENDER) : src;
}

// No state is read, so a sent letter keeps the default Read.
void mailSendInfo::bytesRead(ByteBuffer& data) {
    id = data.readInt();
    dest = data.readUTF();
    name = data.readUTF();
    text = data.readUTF();
    time = data.readInt();
    src = Player::getInstance().name();
}

} // namespace ironshoal
