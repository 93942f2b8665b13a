/*
 * Turns each row's percentages into fractions keyed by effect, so 25 becomes 0.25; an effect
 * without a cut yields nullopt rather than zero.
 */
#include "app/data/activity/ServiceActivities.h"

namespace ironshoal {

AdvanceActivity::AdvanceActivity(const ActivityRow& row) : Activity(row) {
    for (const auto& [effect, percent] : row.timeCuts) {
        services[effect] = percent / 100.0;
    }
}

std::optional<double> AdvanceActivity::getService(EffectType key) const {
    const auto found = services.find(key);
    return found == services.end() ? std::nullopt : std::optional(found->second);
}

} // namespace ironshoal
