/// The request by which a buff reports its own end.
#pragma once

#include "app/connect/BaseConnect.h"

namespace ironshoal {

class BuffOverConnect : public QuietConnect {
public:
    explicit BuffOverConnect(int buffId);

private:
    void onSuccess(ByteBuffer& reply) override;

    int buffId_;
};

} // namespace ironshoal
