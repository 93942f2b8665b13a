/*
 * Finds what a new level has opened, shows it in a pop-up and remembers on the device that it did.
 * SystemAnnouncer listens for level changes and also checks shortly after its launch; each check
 * goes through announce(), which looks for one opening not yet announced. If a pop-up is already
 * up or a fight is playing, the check is put off and tried again later. Buildings and level
 * systems share one stored list of indexes, which is what keeps an announcement from being
 * repeated.
 */
#include "uiscript/view/main/OpenSystemPopwindow.h"

#include "app/config/GameTables.h"
#include "app/data/EventType.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "command/windows/BuildWindows.h"
#include "command/windows/SocialWindows.h"
#include "engine/Scheduler.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Keys.h"
#include "framework/SceneChild.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/PopupTitle.h"
#include "framework/window/BaseWindow.h"
#include "framework/window/WindowManager.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/view/main/RewardPopups.h"

namespace ironshoal {
namespace {

constexpr int TITLE = 1270;
constexpr int NOW_OPEN = 1271;

constexpr int POPUP_ORDER = TOP_ORDER - 50;
constexpr int VEIL_OPACITY = 150;
constexpr double FIRST_BUILDING_CHECK = 0.5;
constexpr double FIRST_SYSTEM_CHECK = 1;
constexpr double RETRY_TIME = 5;
/// The base centre's level that opens the last slot of the city.
constexpr int LAST_OPENING_LEVEL = 13;

struct LevelSystem {
    int index;
    int level;
    const char* icon;
    int name;
};

// Searched from the top, so the order decides which is announced first. The indexes go into the
// same stored list as the city's slot numbers and must not coincide with them.
constexpr LevelSystem LEVEL_SYSTEMS[] = {
    {1001, 7, "res/images/icon/icon/constrc_5_icon.png", 1246},
    {1002, 9, "res/images/icon/icon/juneng_juzhen_icon.png", 1305},
};

/// A slot of the city, or a level system.
struct Opening {
    int index;
    std::string icon;
    std::string name;
};

std::string announcedKey() {
    return Player::getInstance().getInstanceCode(SystemAnnouncer::ANNOUNCED_KEY);
}

/// An index as it stands in the stored list.
std::string listEntry(int index) {
    return "," + std::to_string(index);
}

bool wasAnnounced(int index) {
    // Commas on both sides make the match whole: with ",1001" stored, the search text is
    // ",,1001,", in which ",1001," is found but ",100," is not. An empty list gives ",," and
    // matches no index.
    return ("," + display::getKey(announcedKey()) + ",").find(listEntry(index) + ",") != std::string::npos;
}

int levelOf(int slot) {
    return Player::getInstance().island().getBuildBox().getLevelByIndex(slot);
}

std::optional<Opening> openedBuilding() {
    for (const auto& slot : gameTables().citybuild_config.citySlots) {
        // The level must be equal, not just reached: a slot that opens at level 5 is announced
        // while the base centre is at 5, and no longer at 6. Slots open from level 1 are never
        // news.
        if (slot.openLevel > 1 && slot.openLevel == levelOf(BUILD_INDEX_0) && !wasAnnounced(slot.slot)) {
            // A level of 0 means that nothing has been built there yet; a slot already in use
            // needs no announcement.
            if (const auto building = Player::getInstance().getBuildByIndex(slot.slot); building->level == 0) {
                return Opening{slot.slot, building->getIcon(), building->getName()};
            }
        }
    }
    return std::nullopt;
}

std::optional<Opening> openedSystem() {
    for (const auto& system : LEVEL_SYSTEMS) {
        // Unlike a building, a system that was missed is still announced later. A player of level
        // 9 with nothing stored gets 1001 first, and 1002 at a later check.
        if (Player::getInstance().level() >= system.level && !wasAnnounced(system.index)) {
            return Opening{system.index, system.icon, display::trans(system.name)};
        }
    }
    return std::nullopt;
}

// An index without a case of its own opens MISOWindow, so a new slot or system with another window
// needs a case here.
void openWindowOf(int index) {
    switch (index) {
    case BUILD_INDEX_1:
    case BUILD_INDEX_3:
    case BUILD_INDEX_4:
        return display::showWindow(windows::BuildSourceWindow, {Player::getInstance().getBuildByIndex(index)});
    case BUILD_INDEX_2: return display::showWindow(windows::BuildTechnologyWindow);
    case BUILD_INDEX_6: return display::showWindow(windows::teamJoinWindow);
    case BUILD_INDEX_8: return display::showWindow(windows::BuildMachineWindow, {.index = index});
    case BUILD_INDEX_9: return display::showWindow(windows::BuildRemouldWindow);
    default: return display::showWindow(windows::MISOWindow);
    }
}

bool fightIsPlaying() {
    const auto window = WindowManager::getInstance().getRunningWindow();
    return window && window->getClassName() == "fightScene";
}

class OpenSystemPopwindow : public Layout {
public:
    explicit OpenSystemPopwindow(Opening opening) : Layout(UI_VSIZE()), opening_(std::move(opening)) {}

protected:
    void init() override {
        Layout::init();
        // The layer fills the screen but has no tap handler of its own, so the pop-up is closed by
        // its buttons and not by a tap beside the panel.
        setTouchEnabled(true);
        const auto panel = Command::createNodeByjsonName("OpenSystemPopwindow");
        panel->setAnchorPoint(ANCHOR_CENTER);
        enclose(panel);
        addPopupTitle(*panel, display::trans(TITLE));
        panel->mount<IconControl>("icon", opening_.icon);
        panel->getChild<LabelElement>("label_news")->setString(display::trans(NOW_OPEN, opening_.name));
        panel->getChild<Button>("btn_close")->onTap(handler(this, &Node::removeFromParent));
        panel->getChild<Button>("btn_go")->onTap(handler(this, &OpenSystemPopwindow::go));
        // The veil darkens only once the panel has finished popping open.
        panel->runAction(action::sequence({popOpen(*panel), action::call(handler(this, &OpenSystemPopwindow::dim))}));
    }

private:
    void dim() { setBackGroundColor(COLOR_BLACK.withAlpha(VEIL_OPACITY)); }

    void go() {
        openWindowOf(opening_.index);
        // Removal comes last, as opening_ is still needed to choose the window.
        removeFromParent();
    }

    Opening opening_;
};

} // namespace

void SystemAnnouncer::lanuch() {
    // A second launch does nothing until stop() has run, so listeners and checks are not doubled.
    if (std::exchange(running_, true)) {
        return;
    }
    setActivity();
    addEvent(COMMAND_PLAYER_LEVEL_UP, handler(this, [this] { announce(Kind::LevelSystem); }));
    announceAfter(Kind::LevelSystem, FIRST_SYSTEM_CHECK);
    // Tested once, at launch: past the last opening level, or with the building at BUILD_INDEX_8
    // already up, buildings are not followed at all. Their first check comes before that of the
    // systems, so if both have news, the system waits for the building's pop-up to close.
    if (levelOf(BUILD_INDEX_0) <= LAST_OPENING_LEVEL && levelOf(BUILD_INDEX_8) == 0) {
        addEvent(COMMAND_BUILD_CENTER_UPDATE, handler(this, [this] { announce(Kind::Building); }));
        announceAfter(Kind::Building, FIRST_BUILDING_CHECK);
    }
}

void SystemAnnouncer::stop() {
    running_ = false;
    removeAllEvent();
    dropCallbacks();
}

void SystemAnnouncer::announce(Kind kind) {
    const auto opening = kind == Kind::Building ? openedBuilding() : openedSystem();
    if (!opening) {
        return;
    }
    if (findSceneChild<OpenSystemPopwindow>() || fightIsPlaying()) {
        // Only the kind is kept for the retry. The opening is looked up again then, since levels
        // may have changed in the meantime.
        announceAfter(kind, RETRY_TIME);
        return;
    }
    addSceneChild(create<OpenSystemPopwindow>(*opening), POPUP_ORDER);
    // Stored as soon as the pop-up is shown, whichever button closes it. Entries are appended:
    // ",1001" becomes ",1001,1002".
    display::saveKey(announcedKey(), display::getKey(announcedKey()) + listEntry(opening->index));
}

void SystemAnnouncer::announceAfter(Kind kind, double seconds) {
    Scheduler::getInstance().performWithDelay(handler(this, [this, kind] { announce(kind); }), seconds);
}

} // namespace ironshoal
