/// The two popups with which the tool columns hand out rewards: for joining an alliance, and for staying in the game.
#pragma once

#include "engine/Layout.h"
#include "framework/api/IEventListener.h"

namespace ironshoal {

/// Lets sparks run round the middle of a node for ever, to say that it can be collected: slow motion, drawn at the
/// city's calm pace.
Ref<Node> addSparkle(Node& node, double scale = 1);
/// How the main scene's popups open: the panel swells a little beyond its size, and settles.
Ref<Action> popOpen(Node& panel);
/// The time until the next online award.
std::string onlineAwardCountdown();

class JoinAllianceTipView : public Layout {
public:
    static void show();

    JoinAllianceTipView();

protected:
    void init() override;

private:
    void addAward(Node& panel);
    void claim();
};

class OlineAwardView : public Layout, IEventListener {
public:
    static void show();

    OlineAwardView();

protected:
    void init() override;

private:
    void addAwards();
    void refresh();
    void claim();

    Ref<Layout> panel_;
    std::vector<Ref<Node>> sparkles_;
};

} // namespace ironshoal
