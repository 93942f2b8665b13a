#include "server/Domains.h"

#include "server/alliance/Alliance.h"
#include "server/core/Rules.h"

namespace ironshoal::server {
namespace {

enum AllianceRequest { OWN_SCIENCES = 1, OWN_ALLIANCE = 2 };

const Alliance& ownAlliance(const Context& context) {
    return existing(allianceOf(context), Result::NoAlliance);
}

void tellOwnAlliance(Context& context) {
    writeAlliance(context.reply(), context, ownAlliance(context));
}

void tellOwnSciences(Context& context) {
    writeSciences(context.reply(), context, ownAlliance(context));
}

void forgetDonations(Context& context) {
    context.state<Membership>().donations = {};
    pushDonations(context);
}

} // namespace

void addAllianceRules(Rules& rules) {
    rules.on(Port::Alliance, OWN_SCIENCES, tellOwnSciences);
    rules.on(Port::Alliance, OWN_ALLIANCE, tellOwnAlliance);
    rules.onNewDay(forgetDonations);
}

} // namespace ironshoal::server
