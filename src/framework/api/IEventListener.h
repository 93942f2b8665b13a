/// The base that lets an object follow events on the bus, and the typed ids of those events.
#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

#include <any>
#include <map>

namespace ironshoal {

inline constexpr int MAX_PRORITY = 0;
inline constexpr int DEFAULT_PRIORITY = 5;
inline constexpr int MIN_PRORITY = 10;

/// What becomes of several deferred sends of one id within a frame.
enum class Deferral {
    Merged,   ///< One delivery, with the first send's payload.
    Separate, ///< A delivery for each, since every payload matters.
};

template <class Payload = void>
struct EventId {
    int number;
    Deferral deferral = Deferral::Merged;
};

/// An object has one handler for each event number; subscribing again replaces it. Subscriptions end with the object.
class IEventListener {
public:
    IEventListener();
    IEventListener(const IEventListener&) = delete;
    IEventListener& operator=(const IEventListener&) = delete;

    template <class Function>
    void addEvent(EventId<> id, Handler<Function> handlerEvent, int priority = DEFAULT_PRIORITY) {
        subscribe(id.number, withoutPayload(std::move(handlerEvent)), priority);
    }

    /// The handler takes the payload, or nothing.
    template <class Payload>
    void addEvent(EventId<Payload> id, std::type_identity_t<Callback<void(const Payload&)>> handlerEvent,
                  int priority = DEFAULT_PRIORITY) requires(!std::is_void_v<Payload>) {
        subscribe(
            id.number,
            [call = std::move(handlerEvent)](const std::any& payload) { call(std::any_cast<const Payload&>(payload)); },
            priority);
    }

    template <class Payload>
    void removeEvent(EventId<Payload> id) {
        inbox_->subscriptions.erase(id.number);
    }

    /// Also leaves the object inactive until `setActivity`.
    void removeAllEvent();

    /// An inactive listener keeps its subscriptions but misses what is sent meanwhile.
    void setActivity(bool active = true) { inbox_->active = active; }

protected:
    ~IEventListener() = default;

private:
    friend class NoticeCenter;

    using Receiver = std::function<void(const std::any&)>;

    struct Subscription {
        Receiver receive;
        int priority;
    };

    /// The part of a listener that the bus sees, and only weakly.
    struct Inbox {
        std::map<int, Subscription> subscriptions;
        bool active = true;
    };

    static Receiver withoutPayload(Callback<> call);
    void subscribe(int event, Receiver receive, int priority);

    Ref<Inbox> inbox_;
};

} // namespace ironshoal
