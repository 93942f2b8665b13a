/// The requests about the server's clock and the account's settings.
#pragma once

#include "app/connect/BaseConnect.h"

#include <string_view>

namespace ironshoal {

/// Sets `ServerTimer`.
struct ServerTimeConnect : Connect<> {
    ServerTimeConnect();
    void readData(ByteBuffer& reply) override;
};

/// Asks the clock's port to settle the resources. Nothing sends it: the resource tick uses `SourceConnect`.
struct ProduceSourceConnect : ResultConnect {
    ProduceSourceConnect() : ResultConnect(Port::SERVER_TIME_PORT, Wait::NotShowLoading) {}
};

struct ServerZoonConnect : QuietConnect {
    ServerZoonConnect();
    void onSuccess(ByteBuffer& reply) override;
};

enum class ServerPush { On = 3, Off = 4 };

/// Switches the server's notifications to this device.
class serverPushConnect : public SuccessConnect {
public:
    explicit serverPushConnect(ServerPush state);

private:
    void onSuccess(ByteBuffer& reply) override;

    ServerPush state_;
};

/// Asks whether the account is bound to a mail address, for `Player::isbind`.
struct getMailBindContent : SuccessConnect {
    getMailBindContent();
    void onSuccess(ByteBuffer& reply) override;
};

/// Redeems a gift code.
struct exchangeGiftContent : QuietConnect {
    explicit exchangeGiftContent(std::string_view code);
    void onSuccess(ByteBuffer& reply) override;
};

/// Part of the protocol, though purchases go through the store and no screen sends it.
struct GetRachargeOrderConnect : Connect<> {
    GetRachargeOrderConnect(std::string_view product, std::string_view order);
    void readData(ByteBuffer&) override {}
};

} // namespace ironshoal
