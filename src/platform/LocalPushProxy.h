/// Notifications that the device shows when something the player waits for is done, and their two switches.
#pragma once

#include "base/Service.h"
#include "base/Signal.h"

#include <map>
#include <string>

namespace ironshoal {

enum class LocalPushKind { Construction = 1, Production = 2, Energy = 3 };

class LocalPushProxy : public Service<LocalPushProxy>, public Owner {
public:
    struct Notification {
        std::string text;
        double dueTime; ///< By the device's clock.
    };

    LocalPushProxy();

    /// Schedules a notification in place of the one with the same kind and tag.
    void send(LocalPushKind kind, std::string text, double delay, const std::string& tag);
    void cancel(LocalPushKind kind, const std::string& tag);
    void cancelAll() { scheduled_.clear(); }
    /// The scheduled notification, or null.
    const Notification* find(LocalPushKind kind, const std::string& tag) const;

    /// The switch for constructions and production.
    bool getBuildState() const;
    void setBuildState(bool on);
    bool getEnergyState() const;
    void setEnergyState(bool on);

    /// The text of a notification whose time has come and whose switch is on.
    Signal<const std::string&> due;

private:
    void announceDue();

    std::map<std::pair<LocalPushKind, std::string>, Notification> scheduled_;
};

} // namespace ironshoal
