/// The two views that end a fight which the player has just fought. Each of their buttons closes the fight window too.
#pragma once

#include "framework/mComponent/baseShowView.h"

namespace ironshoal {

class FightScene;

class fightResultView : public baseShowView {
protected:
    /// Adds the view's parts in the middle of the room that the fight's plates leave at the top and at the foot of the
    /// screen, shrunk where they would not fit in it. Their title may stand `overhang` above their box.
    void standBetweenPlates(const Ref<Node>& parts, float overhang);
    /// Ends the fight. True when the guide was waiting for that, and has taken the player back to the main screen.
    bool leave();
};

/// The stars and the award, as far as the record has them.
class fighterVictoryView : public fightResultView {
public:
    explicit fighterVictoryView(Ref<FightScene> record) : record_(std::move(record)) {}

protected:
    void init() override;

private:
    /// Tells the y of the lowest row.
    float addAwards(Node& panel) const;
    void addButtons(Node& foot);
    void fillStar(Node& frame);
    void goToRepair();

    Ref<FightScene> record_;
};

/// The ways to a stronger army.
class fighterDefeatedView : public fightResultView {
protected:
    void init() override;
};

} // namespace ironshoal
