/// The request of the universe lab's enhancement page.
#pragma once

#include "app/connect/BaseConnect.h"
#include "base/Ref.h"

namespace ironshoal {

class Enhancement;

/// On success the materials leave the bag and the line rises by a level.
class MechaEnchanceLevelupConnect : public ResultConnect {
public:
    explicit MechaEnchanceLevelupConnect(Ref<Enhancement> line);

private:
    void onSuccess(ByteBuffer& reply) override;

    Ref<Enhancement> line_;
};

} // namespace ironshoal
