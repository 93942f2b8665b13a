/*
 * Turns a login record written as text into bytes and has the player read them, so that each test
 * begins logged in.
 */
#include "support/ModelFixture.h"

namespace ironshoal {

Bytes LoginRecord::bytes() const {
    // The order is that in which `bytesRead` takes the stretches; a new field must go in at its
    // place.
    return hex(identity + progress + standing + cell + alliance + pushState + status + dailyStatus + attributes +
               sources + bag + islandHeader + buildings + troops + damaged + fleets + defence + stars + research +
               enhancements + skills + bookmarks + buffs + tasks + dailyTasks + applications + donations +
               achievements + friends + worn + equipBag);
}

ModelFixture::ModelFixture() {
    player.init();
    serverTimer.setServerTime(START);
    login({});
}

void ModelFixture::login(const LoginRecord& record) {
    ByteBuffer data(record.bytes());
    bus.sleep();
    player.bytesRead(data);
    bus.awake();
}

std::string ModelFixture::at(int seconds) {
    return fmt::format(" {:08x} ", START + seconds);
}

} // namespace ironshoal
