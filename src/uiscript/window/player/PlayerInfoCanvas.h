/// The commander's profile: standing and energy, leadership, and military rank.
#pragma once

#include "base/Clock.h"
#include "framework/window/Page.h"

namespace ironshoal {

class IconControl;
class MUIProgressBar;

class PlayerInfoCanvas : public Page {
public:
    PlayerInfoCanvas() : Page("PlayerinfoCanvas") {}

    void updataview() override;

protected:
    void init() override;

private:
    void refreshLevel();
    void gingerRefresh();
    void gingertimeRefresh(Timestamp now);
    void refreshLeader();
    void militaryRankRefresh();

    void raiseLeadership();
    // Request appears in no parameter, so the compiler cannot deduce it and a caller has to name
    // the type in angle brackets.
    template <class Request>
    void attempt();

    Ref<Node> info_;
    Ref<Node> energy_;
    Ref<Node> leadership_;
    Ref<Node> rank_;
    // IconControl and MUIProgressBar are only declared above, so a source that calls into these
    // members has to include their full headers.
    Ref<IconControl> head_;
    Ref<IconControl> rankIcon_;
    Ref<MUIProgressBar> expBar_;
    Ref<MUIProgressBar> gingerBar_;
};

} // namespace ironshoal
