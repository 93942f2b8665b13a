/*
 * Makes an owner's life token on first demand, and anew after `dropCallbacks`.
 */
#include "base/Callback.h"

namespace ironshoal {

std::weak_ptr<const bool> Owner::lifetime() const {
    if (!life_) {
        life_ = std::make_shared<const bool>(true);
    }
    return life_;
}

} // namespace ironshoal
