/*
 * Holds pending notifications by kind and tag, and has the scheduler call a check that dispatches
 * those whose time has come. The two switches live in the key store and are consulted only at that
 * moment, not when a notification is scheduled.
 */
#include "platform/LocalPushProxy.h"

#include "base/Clock.h"
#include "engine/Scheduler.h"
#include "platform/KeyStore.h"

namespace ironshoal {
namespace {

constexpr const char* BUILD_KEY = "localpush_build";
constexpr const char* ENERGY_KEY = "localpush_energy";

bool isOn(const char* key) {
    // A switch that was never set counts as off.
    return KeyStore::getInstance().get(key) == "1";
}

void setSwitch(const char* key, bool on) {
    KeyStore::getInstance().set(key, on ? "1" : "0");
}

} // namespace

LocalPushProxy::LocalPushProxy() {
    Scheduler::getInstance().schedule(handler(this, &LocalPushProxy::announceDue), 1);
}

void LocalPushProxy::send(LocalPushKind kind, std::string text, double delay, const std::string& tag) {
    // A delay of 30 at clock time 100 is due at 130.
    scheduled_[{kind, tag}] = {std::move(text), Clock::getInstance().seconds() + delay};
}

void LocalPushProxy::cancel(LocalPushKind kind, const std::string& tag) {
    scheduled_.erase({kind, tag});
}

const LocalPushProxy::Notification* LocalPushProxy::find(LocalPushKind kind, const std::string& tag) const {
    const auto found = scheduled_.find({kind, tag});
    // Points into the map, so it must not be kept once the entry may be erased.
    return found == scheduled_.end() ? nullptr : &found->second;
}

bool LocalPushProxy::getBuildState() const {
    return isOn(BUILD_KEY);
}

void LocalPushProxy::setBuildState(bool on) {
    setSwitch(BUILD_KEY, on);
}

bool LocalPushProxy::getEnergyState() const {
    return isOn(ENERGY_KEY);
}

void LocalPushProxy::setEnergyState(bool on) {
    setSwitch(ENERGY_KEY, on);
}

void LocalPushProxy::announceDue() {
    const double now = Clock::getInstance().seconds();
    // Walks a copy, because the loop erases entries and listeners may send or cancel.
    for (const auto snapshot = scheduled_; const auto& [key, notification] : snapshot) {
        if (notification.dueTime > now) {
            continue;
        }
        // Erased before the switch is read, so a notification that falls due while its switch is
        // off is dropped, not postponed.
        scheduled_.erase(key);
        if (key.first == LocalPushKind::Energy ? getEnergyState() : getBuildState()) {
            due.dispatchEvent(notification.text);
        }
    }
}

} // namespace ironshoal
