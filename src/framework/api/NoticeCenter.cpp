#include "framework/api/NoticeCenter.h"

#include "base/Log.h"

#include <fmt/core.h>

#include <algorithm>

namespace ironshoal {

void NoticeCenter::sleep() {
    if (std::exchange(asleep_, true)) {
        pending_.clear();
    }
}

void NoticeCenter::awake() {
    if (std::exchange(asleep_, false)) {
        flush();
    }
}

void NoticeCenter::join(Audience& audience, const Weak<Inbox>& listener) {
    const auto same = [&](const Weak<Inbox>& other) {
        return !other.owner_before(listener) && !listener.owner_before(other);
    };
    if (std::ranges::none_of(audience, same)) {
        audience.push_back(listener);
    }
}

void NoticeCenter::dropDeparted(Audience& audience, int event) {
    std::erase_if(audience, [event](const Weak<Inbox>& listener) {
        const auto inbox = listener.lock();
        return !inbox || !inbox->subscriptions.contains(event);
    });
}

void NoticeCenter::deliver(Notice notice) {
    dropDeparted(notice.audience, notice.event);
    std::ranges::stable_sort(notice.audience, {}, [&](const Weak<Inbox>& listener) {
        return listener.lock()->subscriptions.at(notice.event).priority;
    });
    for (const auto& listener : notice.audience) {
        // Checked at each listener's turn, because an earlier one may have removed or covered it.
        const auto inbox = listener.lock();
        if (inbox && inbox->active && inbox->subscriptions.contains(notice.event)) {
            isolated([&, receive = inbox->subscriptions.at(notice.event).receive] { receive(notice.payload); });
        }
    }
}

void NoticeCenter::addListener(int event, const Ref<Inbox>& listener) {
    Audience& audience = channels_[event];
    std::erase_if(audience, [](const Weak<Inbox>& other) { return other.expired(); });
    join(audience, listener);
}

void NoticeCenter::send(int event, Deferral deferral, std::any payload, Delivery delivery) {
    Audience& audience = channels_[event];
    dropDeparted(audience, event);
    if (audience.empty()) {
        return;
    }
    Notice notice{event, std::move(payload), audience};
    if (delivery == Delivery::NextFrame || asleep_) {
        enqueue(std::move(notice), deferral);
    } else {
        deliver(std::move(notice));
    }
}

void NoticeCenter::enqueue(Notice notice, Deferral deferral) {
    if (flushTimer_ == TimerHandle::None && !asleep_) {
        flushTimer_ = Scheduler::getInstance().performWithDelay(handler(this, &NoticeCenter::flush));
    }
    const auto earlier = std::ranges::find(pending_, notice.event, &Notice::event);
    if (earlier == pending_.end() || deferral == Deferral::Separate) {
        pending_.push_back(std::move(notice));
        return;
    }
    for (const auto& listener : notice.audience) {
        join(earlier->audience, listener);
    }
}

void NoticeCenter::flush() {
    Scheduler::getInstance().unschedule(flushTimer_);
    if (asleep_) {
        return;
    }
    ASSERT("<NoticeCenter>:NoticeCenter luanch asysend @", DEBUG_WARN);
    // What listeners defer meanwhile waits for the next frame.
    for (auto due = pending_.size(); due > 0 && !pending_.empty(); --due) {
        Notice notice = std::move(pending_.front());
        pending_.pop_front();
        ASSERT(fmt::format("@ event id : {}", notice.event), DEBUG_WARN);
        deliver(std::move(notice));
    }
}

} // namespace ironshoal
