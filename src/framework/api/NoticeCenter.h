/// The event bus, on which the model announces its changes to whatever screens are listening.
#pragma once

#include "base/Service.h"
#include "engine/Scheduler.h"
#include "framework/api/IEventListener.h"

#include <deque>
#include <vector>

namespace ironshoal {

enum class Delivery { Now, NextFrame };

/// An event goes to those who listened when it was sent, in ascending priority. One failing listener stops no other.
class NoticeCenter : public Service<NoticeCenter>, public Owner {
public:
    void sendEvent(EventId<> id, Delivery delivery = Delivery::Now) { send(id.number, id.deferral, {}, delivery); }

    template <class Payload>
    void sendEvent(EventId<Payload> id, std::type_identity_t<Payload> payload, Delivery delivery = Delivery::Now) {
        send(id.number, id.deferral, std::move(payload), delivery);
    }

    /// Holds every send until `awake`. Putting a sleeping bus to sleep drops what it holds.
    void sleep();
    /// Delivers what was held, before returning.
    void awake();

private:
    friend class IEventListener;

    using Inbox = IEventListener::Inbox;
    using Audience = std::vector<Weak<Inbox>>;

    struct Notice {
        int event;
        std::any payload;
        Audience audience;
    };

    static void join(Audience& audience, const Weak<Inbox>& listener);
    static void dropDeparted(Audience& audience, int event);
    static void deliver(Notice notice);

    void addListener(int event, const Ref<Inbox>& listener);
    void send(int event, Deferral deferral, std::any payload, Delivery delivery);
    void enqueue(Notice notice, Deferral deferral);
    void flush();

    std::map<int, Audience> channels_;
    std::deque<Notice> pending_;
    TimerHandle flushTimer_ = TimerHandle::None;
    bool asleep_ = false;
};

/// `sendEvent` of the running bus.
inline void sendEvent(EventId<> id, Delivery delivery = Delivery::Now) {
    NoticeCenter::getInstance().sendEvent(id, delivery);
}

template <class Payload>
void sendEvent(EventId<Payload> id, std::type_identity_t<Payload> payload, Delivery delivery = Delivery::Now) {
    NoticeCenter::getInstance().sendEvent(id, std::move(payload), delivery);
}

} // namespace ironshoal
