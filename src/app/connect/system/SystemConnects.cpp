/*
 * Keeps the client's clock, time zone and account settings in step with the server. Replies about
 * time go to `ServerTimer`, and those about notifications and the mail binding go to the player.
 * Where a reply does not repeat what was asked, the request keeps it until the answer comes.
 */
#include "app/connect/system/SystemConnects.h"

#include "app/Presenter.h"
#include "app/data/ServerTimer.h"
#include "app/data/player/Player.h"
#include "framework/Format.h"

namespace ironshoal {
namespace {

constexpr int TEXT_REDEEMED = 2227;

/// Without daylight saving. Servers stand in Shanghai or in London.
int zoneOffset(std::string_view zone) {
    // "Asia/Shanghai" gives 28800 seconds. Every other name gives 0, an unknown one included.
    return zone == "Asia/Shanghai" ? 8 * SECONDS_PER_HOUR : 0;
}

} // namespace

ServerTimeConnect::ServerTimeConnect() : Connect(Port::SERVER_TIME_PORT, Wait::NotShowLoading) {}

void ServerTimeConnect::readData(ByteBuffer& reply) {
    ServerTimer::getInstance().setServerTime(reply.readInt());
}

ServerZoonConnect::ServerZoonConnect() : QuietConnect(PushRequest::TIME_ZONE, Wait::NotShowLoading) {}

void ServerZoonConnect::onSuccess(ByteBuffer& reply) {
    // The zone and the moment are read in statements of their own because C++ does not fix the
    // order in which arguments are evaluated. The last byte may be read inside the call, as it is
    // the sole read there.
    const int offset = zoneOffset(reply.readUTF());
    const Timestamp moment = reply.readInt();
    ServerTimer::getInstance().setServerTimeZoon(offset, moment, reply.readByte());
}

serverPushConnect::serverPushConnect(ServerPush state)
    : SuccessConnect(state == ServerPush::On ? PushRequest::NOTIFICATIONS_ON : PushRequest::NOTIFICATIONS_OFF),
      state_(state) {
    writeData().writeInt(1);
}

void serverPushConnect::onSuccess(ByteBuffer&) {
    // The player's state is 1 or 0, not the enum's own 3 and 4.
    Player::getInstance().setpushstate(state_ == ServerPush::On ? 1 : 0);
}

getMailBindContent::getMailBindContent() : SuccessConnect(BindingRequest::TELL_BINDING, Wait::NotShowLoading) {}

void getMailBindContent::onSuccess(ByteBuffer& reply) {
    Player::getInstance().setisbind(reply.readBoolen());
}

exchangeGiftContent::exchangeGiftContent(std::string_view code) : QuietConnect(GiftRequest::REDEEM_CODE) {
    writeData().writeUTF(code);
}

void exchangeGiftContent::onSuccess(ByteBuffer&) {
    // What the code was worth is not read from this reply.
    showToast(TEXT_REDEEMED);
}

GetRachargeOrderConnect::GetRachargeOrderConnect(std::string_view product, std::string_view order)
    : Connect(ChargeRequest::REDEEM, Wait::NotShowLoading) {
    writeData().writeUTF(product).writeUTF(order);
}

} // namespace ironshoal
