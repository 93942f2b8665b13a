/// The list of all alliances, with its search: to apply to for an outsider, and to look at for a member.
#pragma once

#include "uiscript/window/team/TeamControls.h"

namespace ironshoal {

class TeamListPanel : public TeamTablePage {
public:
    enum class Mode { Apply, View };

protected:
    TeamListPanel(std::string layout, Mode mode) : TeamTablePage(std::move(layout)), mode_(mode) {}

    void init() override;

private:
    void updateList() override;
    void updateAllList(const std::vector<Ref<teamLookInfo>>& alliances);
    void askName();
    void search(const std::string& name);

    Mode mode_;
};

struct teamJoinListPanel : TeamListPanel {
    teamJoinListPanel() : TeamListPanel("teamlistPanel", Mode::Apply) {}
};

struct teamManagerListPanel : TeamListPanel {
    teamManagerListPanel() : TeamListPanel("teamManagelistPanel", Mode::View) {}
};

} // namespace ironshoal
