/*
 * Starts fights, opens the fight window on the record that comes back, and tidies up afterwards.
 * Campaign battles, the guide's fight and replays load the art first and then send the request;
 * universe copies and arena fights send the request first and load the art once the reply is good.
 * Setting a defence and marching on a map cell just report the result. A flag marks a running copy
 * fight from the opening of its window until fightOver reads it. The fight art is loaded one sheet
 * after another, and removeTexture is the counterpart that releases it.
 */
#include "command/fightManager.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/fight/FightConnects.h"
#include "app/connect/mail/MailConnects.h"
#include "app/connect/mecha/MechaConnects.h"
#include "app/connect/pvp/PvpConnects.h"
#include "app/data/EventType.h"
#include "app/data/copy/UniverseCopyBox.h"
#include "app/data/player/battleContainer.h"
#include "command/windows/CombatWindows.h"
#include "engine/TextureCache.h"
#include "framework/ArtLists.h"
#include "framework/Command.h"
#include "framework/api/NoticeCenter.h"
#include "framework/display.h"
#include "framework/window/WindowManager.h"

namespace ironshoal {
namespace {

constexpr int FLEET_SENT = 2040;
constexpr int DEFENCE_SAVED = 2043;
constexpr int DEFENCE_REFUSED = 2044;

// With the close action switched off, the window goes without its closing effect. Nothing happens
// if no window is open.
void closeTopWindowAtOnce() {
    if (const auto window = WindowManager::getInstance().getRunningWindow()) {
        window->setCloseAction(false);
        window->executQuit();
    }
}

} // namespace

// The arguments are taken and captured by value, since the request is sent in a later callback,
// when the caller's references may be gone. beforeAsking runs after the art is loaded, so a window
// that it closes stays up during the loading.
template <class Request, class... Args>
void fightManager::loadThenAsk(Callback<> beforeAsking, Args... args) {
    loadtexture(handler(this, [=, this] {
        beforeAsking();
        ConnectManager::connect<Request>(args..., handler(this, [](const FightOutcome& outcome) {
                                             if (outcome.ok()) {
                                                 display::showWindow(windows::fightScene, {outcome.value});
                                             }
                                         }));
    }));
}

// Takes a reply that has already arrived. A failed one stops here, before any art is loaded and
// with the copy flag untouched.
void fightManager::loadThenWatch(const FightOutcome& outcome, bool isCopy) {
    if (!outcome.ok()) {
        return;
    }
    const auto watch = handler(this, [this, isCopy, record = outcome.value] {
        // Set as the window opens. The |= means that a fight that is not a copy never clears the
        // flag; fightOver does that.
        isCopyFight_ |= isCopy;
        display::showWindow(windows::fightScene, {record});
    });
    // The reply's own overlay has to go before the next one can come up.
    Scheduler::getInstance().performWithDelay(handler(this, [isCopy, watch] {
        // For a copy the army's window closes before the art loads, whereas battleStart closes it
        // after.
        if (isCopy) {
            closeTopWindowAtOnce();
        }
        loadtexture(watch);
    }));
}

void fightManager::battleStart(const Formation& formation, const battleInfo& battle) {
    auto& self = getInstance();
    // Kept before the request is sent, so the formation is remembered even if the server refuses
    // the battle.
    self.lastBattleFormation = formation;
    self.loadThenAsk<fightEnterConnect>(handler(&self, [] { closeTopWindowAtOnce(); }), formation, battle.sid);
}

void fightManager::universeCopiesFight(const Formation& formation, const DataCopy& copy) {
    auto& self = getInstance();
    self.lastCopyFormation = formation;
    ConnectManager::connect<UniverseCopiesFightConnect>(
        formation, copy.sid,
        handler(&self, [&self](const FightOutcome& outcome) { self.loadThenWatch(outcome, true); }));
}

void fightManager::pvpFight(const PlayerClub& opponent) {
    auto& self = getInstance();
    ConnectManager::connect<PvpFightConnect>(
        opponent, handler(&self, [&self](const FightOutcome& outcome) { self.loadThenWatch(outcome, false); }));
}

void fightManager::newGuideStart() {
    getInstance().loadThenAsk<fightNewGuideConnect>({});
}

void fightManager::playback(int reportId, std::optional<int> sharerId) {
    // A shared report is asked for by its sharer and its number, in that order; the player's own
    // needs the number alone.
    if (sharerId) {
        getInstance().loadThenAsk<OtherFightPlaybackConnect>({}, *sharerId, reportId);
    } else {
        getInstance().loadThenAsk<mailFightConnect>({}, reportId);
    }
}

void fightManager::setDefense(const Formation& formation) {
    // Zero means that the formation was saved; every other result shows the refusal.
    ConnectManager::connect<mechaDefenseConnect>(formation, handler(&getInstance(), [](int result) {
                                                     display::showMsg(result == 0 ? DEFENCE_SAVED : DEFENCE_REFUSED);
                                                 }));
}

// Cells count from 0 but are shown from 1, so a march on {4, 9} is announced as 5 and 10. The
// caller's onSent runs before the message, and neither happens when the result is not zero.
void fightManager::mapBattleStart(const Formation& formation, Cell target, Callback<> onSent) {
    const auto announce = handler(&getInstance(), [target, onSent](int result) {
        if (result == 0) {
            onSent();
            display::showMsg(display::trans(FLEET_SENT, target.x + 1, target.y + 1));
        }
    });
    ConnectManager::connect<fightMapConnect>(formation, target, announce);
}

void fightManager::fightOver() {
    if (const auto window = WindowManager::getInstance().getRunningWindow()) {
        window->executQuit();
    }
    // The exchange reads and clears the flag in one step, so a copy fight is reported over once,
    // and a further call sends nothing.
    if (std::exchange(getInstance().isCopyFight_, false)) {
        sendEvent(COMMAND_UNIVERSECOPIES_FIGHT_OVER, Delivery::NextFrame);
    }
}

void fightManager::loadtexture(Callback<> onLoaded) {
    display::showLoading();
    getInstance().asyncLoadCallback(0, std::move(onLoaded));
}

// Each sheet's callback asks for the next: with three sheets the calls run with 0, 1, 2 and then
// 3, which is past the end and goes on to the animations. An empty list gets there at once. The
// animations and onLoaded thus wait for the last sheet.
void fightManager::asyncLoadCallback(std::size_t nextSheet, Callback<> onLoaded) {
    const ArtLists& art = Command::getArt();
    if (nextSheet < art.fightsheets.size()) {
        TextureCache::getInstance().addImageAsync(art.fightsheets[nextSheet].imgurl, handler(this, [=, this] {
                                                      asyncLoadCallback(nextSheet + 1, onLoaded);
                                                  }));
        return;
    }
    for (const AnimationEntry& animation : art.fightAnimations) {
        Command::addAnimation(animation);
    }
    onLoaded();
}

void fightManager::removeTexture() {
    const ArtLists& art = Command::getArt();
    for (const SheetEntry& sheet : art.fightsheets) {
        // A sheet stays if it is marked retain or if the general list names the same image,
        // because other screens may still draw from it.
        if (!sheet.retain && std::ranges::count(art.sheets, sheet.imgurl, &SheetEntry::imgurl) == 0) {
            TextureCache::getInstance().removeTexture(sheet.imgurl);
        }
    }
    for (const AnimationEntry& animation : art.fightAnimations) {
        // Animations are matched by name and have no retain mark to check.
        if (std::ranges::count(art.Animations, animation.name, &AnimationEntry::name) == 0) {
            AnimationCache::getInstance().removeAnimation(animation.name);
        }
    }
}

} // namespace ironshoal
