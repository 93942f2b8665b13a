#include "server/Domains.h"

#include "server/core/Rules.h"
#include "server/social/Friends.h"

namespace ironshoal::server {
namespace {

void developSample(Context& context) {
    context.state<Friends>() = {.friends = {42, 97, 118, 131, 176}, .blocked = {64, 203}};
}

} // namespace

void addFriendRules(Rules& rules) {
    rules.onSample(developSample);
}

} // namespace ironshoal::server
