/// One named event of one object. The member's name is the event's name, and its arguments are the event's data.
#pragma once

#include "base/Callback.h"

#include <algorithm>
#include <vector>

namespace ironshoal {

enum class ListenerHandle : unsigned { None };

/// Delivery is immediate, in the order of subscription. A listener added during a delivery waits for the next one; a
/// listener removed during it is not called.
template <class... Args>
class Signal {
public:
    using Listener = Callback<void(Args...)>;

    Signal() = default;
    // Listeners follow one object, not its copies.
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }

    ListenerHandle addEventListener(Listener listener) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->listener; });
        const auto handle = ListenerHandle{++lastHandle_};
        slots_.push_back(std::make_shared<Slot>(Slot{handle, std::move(listener)}));
        return handle;
    }

    void removeEventListener(ListenerHandle handle) {
        for (const auto& slot : slots_) {
            if (slot->handle == handle) {
                slot->listener = {};
            }
        }
    }

    void removeAllEventListeners() {
        for (const auto& slot : std::exchange(slots_, {})) {
            slot->listener = {};
        }
    }

    void dispatchEvent(Args... args) const {
        for (const auto snapshot = slots_; const auto& slot : snapshot) {
            slot->listener(args...);
        }
    }

private:
    struct Slot {
        ListenerHandle handle;
        Listener listener;
    };

    std::vector<std::shared_ptr<Slot>> slots_;
    unsigned lastHandle_ = 0;
};

} // namespace ironshoal
