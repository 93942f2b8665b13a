/// The three tables of people in the player's alliance: its members, its donors and its applicants.
#pragma once

#include "base/Signal.h"
#include "uiscript/window/team/TeamControls.h"

namespace ironshoal {

class teamMemberlistPanel : public TeamTablePage {
public:
    teamMemberlistPanel() : TeamTablePage("teamMemberlistPanel") {}

private:
    void init() override;
    void updateList() override;
};

class teamDonationPanel : public TeamTablePage {
public:
    teamDonationPanel() : TeamTablePage("teamDonationPanel") {}

private:
    void init() override;
    void updateList() override;
};

class teamApplyPanel : public TeamTablePage {
public:
    teamApplyPanel() : TeamTablePage("teamApplyPanel") {}

    /// An applicant was accepted, and the alliance has been read afresh with them among its members.
    Signal<> MEMBERS_CHANGED;

private:
    void init() override;
    void updateList() override;
    void refuseAll();
    void readMembers();
};

} // namespace ironshoal
