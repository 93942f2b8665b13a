/// The requests for energy, which itself arrives by push.
#pragma once

#include "app/connect/BaseConnect.h"

namespace ironshoal {

/// The clock sends this when the next point is due.
struct GingerUpdataConnect : ResultConnect {
    GingerUpdataConnect();
};

struct BuyGingerConnect : ResultConnect {
    BuyGingerConnect();
    void onSuccess(ByteBuffer& reply) override;
};

} // namespace ironshoal
