/// The requests of the daily awards: the sign-in, the online award and the treasure search.
#pragma once

#include "app/connect/BaseConnect.h"
#include "app/data/award/Award.h"

namespace ironshoal {

/// Signs in, and sends `COMMAND_DAILYSIGN_UPDATE`.
class DailysignConnect : public ResultConnect {
public:
    DailysignConnect();

private:
    void onSuccess(ByteBuffer& reply) override;
};

/// Takes the online award, and moves its box on to the next.
class OnlineAwardGetConnect : public ResultConnect {
public:
    OnlineAwardGetConnect();

private:
    void onSuccess(ByteBuffer& reply) override;
};

/// The base of the three draws. The callback gets the treasure.
class TreasureConnect : public ValueConnect<Award> {
protected:
    explicit TreasureConnect(LotteryRequest draw);

private:
    Award readValue(ByteBuffer& reply) override;

    LotteryRequest draw_;
};

struct DailyLotteryConnect : TreasureConnect {
    DailyLotteryConnect() : TreasureConnect(LotteryRequest::SEARCH_ONCE) {}
};

struct LotteryForTenConnect : TreasureConnect {
    LotteryForTenConnect() : TreasureConnect(LotteryRequest::SEARCH_TEN_TIMES) {}
};

struct DailyLotteryUseLuckycoinConnect : TreasureConnect {
    DailyLotteryUseLuckycoinConnect() : TreasureConnect(LotteryRequest::SEARCH_FOR_COIN) {}
};

} // namespace ironshoal
