/// The window that plays a fight's record back, attack by attack, and leads on to its result.
#pragma once

#include "command/windows/CombatWindows.h"
#include "framework/window/BaseWindow.h"

namespace ironshoal {

class fightFightersLayout;
class fightMapLayout;
class fightResultView;
class fightUILayout;
struct FightLogFight;
enum class Camp;

class fightScene : public BaseWindow {
public:
    explicit fightScene(const FightArguments& arguments)
        : BaseWindow({.closeAction = false}), record_(arguments.record) {}

protected:
    void init() override;
    void onExit() override;

private:
    enum class State { Playing, Stopped, Claiming };

    void beginSimulation();
    void step();
    /// Null when the last has been played.
    const FightLogFight* getMomentFightLog();
    void shake(Camp camp);

    void fightFinish();
    void claimAward();
    void showVictory(int result);
    void showResult(const Ref<fightResultView>& view);
    void finishGuideFight();
    void enterMainScene();

    Ref<FightScene> record_;
    std::size_t roundCursor_ = 0;
    std::size_t logCursor_ = 0;
    State state_ = State::Playing;

    Ref<fightMapLayout> ground_;
    Ref<fightFightersLayout> fighters_;
    Ref<fightUILayout> display_;
};

} // namespace ironshoal
