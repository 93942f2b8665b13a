#include "platform/LocalPushProxy.h"

#include "base/Clock.h"
#include "engine/Scheduler.h"

namespace ironshoal {

LocalPushProxy::LocalPushProxy() {
    Scheduler::getInstance().schedule(handler(this, &LocalPushProxy::announceDue), 1);
}

void LocalPushProxy::send(LocalPushKind kind, std::string text, double delay, const std::string& tag) {
    scheduled_[{kind, tag}] = {std::move(text), Clock::getInstance().seconds() + delay};
}

void LocalPushProxy::cancel(LocalPushKind kind, const std::string& tag) {
    scheduled_.erase({kind, tag});
}

const LocalPushProxy::Notification* LocalPushProxy::find(LocalPushKind kind, const std::string& tag) const {
    const auto found = scheduled_.find({kind, tag});
    return found == scheduled_.end() ? nullptr : &found->second;
}

bool LocalPushProxy::getBuildState() const {
    return build_;
}

void LocalPushProxy::setBuildState(bool on) {
    build_ = on;
}

bool LocalPushProxy::getEnergyState() const {
    return energy_;
}

void LocalPushProxy::setEnergyState(bool on) {
    energy_ = on;
}

void LocalPushProxy::announceDue() {
    const double now = Clock::getInstance().seconds();
    for (const auto snapshot = scheduled_; const auto& [key, notification] : snapshot) {
        if (notification.dueTime > now) {
            continue;
        }
        scheduled_.erase(key);
        if (key.first == LocalPushKind::Energy ? getEnergyState() : getBuildState()) {
            due.dispatchEvent(notification.text);
        }
    }
}

} // namespace ironshoal
