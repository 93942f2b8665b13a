/// The requests for the server's announcements and for the warnings of attacks.
#pragma once

#include "app/connect/BaseConnect.h"
#include "app/data/player/Formation.h"

namespace ironshoal {

/// Refills the box of system notices. It shows no failure text.
class SystemNoticeConnect : public QuietConnect {
public:
    explicit SystemNoticeConnect(Wait wait = Wait::ShowLoading);

private:
    void onSuccess(ByteBuffer& reply) override;
};

/// Refills the attack warnings.
class noticeAttackConnect : public ResultConnect {
public:
    noticeAttackConnect();

private:
    void onSuccess(ByteBuffer& reply) override;
};

/// Looks at the fleet of a warning, named by its `pid` and `fid`.
class noticeLookConnect : public ValueConnect<Formation> {
public:
    noticeLookConnect(int attackerId, int fleetId);

private:
    Formation readValue(ByteBuffer& reply) override { return readFormation(reply); }
};

} // namespace ironshoal
