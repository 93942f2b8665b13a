/*
 * Fills a list with one row for each entry of the FACILITIES table. A row shows the entry's icon
 * and name, explains it in a pop-up, and opens its window if the player's level is high enough. A
 * new facility needs only a new entry in the table.
 */
#include "uiscript/window/build/MISOWindow.h"

#include "app/config/IconFolders.h"
#include "app/data/building/Building.h"
#include "app/data/player/Player.h"
#include "command/funguideManager.h"
#include "command/windows/ArmyWindows.h"
#include "command/windows/BuildWindows.h"
#include "command/windows/CombatWindows.h"
#include "engine/Button.h"
#include "engine/ListView.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "framework/display.h"
#include "framework/mComponent/PopOptions.h"
#include "uiscript/control/IconControl.h"

namespace ironshoal {
namespace {

struct Facility {
    const char* icon;
    int name;
    int description;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*open)();
    /// The commander's level that opens it, and the toast below that level.
    int level = 0;
    int refusal = 0;
};

// The first entry leaves out level and refusal, so both are 0 and it is open from level 0 up.
constexpr Facility FACILITIES[] = {
    {"constrc_5_icon.png", 100060, 20120, [] { display::showWindow(windows::BuildProduceWindow); }},
    {"task_jingjichang_icon.png", 1246, 20119, [] { display::showWindow(windows::PvpWindow); }, 7, 10111},
    {"juneng_juzhen_icon.png", 1305, 20121, [] { display::showWindow(windows::UniverseLabWindow); }, 9, 10128},
};

class MISOEntryComponent : public Layout {
public:
    explicit MISOEntryComponent(const Facility& facility) : facility_(facility) {}

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "MISOEntryComponent");
        mount<IconControl>("icon", iconPath(facility_.icon));
        getChild<Text>("label_name")->setString(display::trans(facility_.name));
        getChild<Button>("btn_info")->onTap(handler(this, &MISOEntryComponent::describe));
        getChild<Button>("btn_go")->onTap(handler(this, &MISOEntryComponent::enterFacility));
    }

private:
    void describe() {
        display::showPop({.info = facility_.description,
                          .title = facility_.name,
                          .color = DEFAULT_COLOR,
                          .htype = ALIGN_LEFT,
                          .mask = true});
    }

    void enterFacility() {
        // The level itself counts: for the second entry, level 7 opens the window, while level 6
        // gets toast 10111.
        if (Player::getInstance().level() >= facility_.level) {
            facility_.open();
        } else {
            display::showMsg(facility_.refusal);
            // Only a refusal cancels the hint chain here; a window that opens leaves it alone.
            funguideManager::getInstance().closeRadar(HintChain::Cancel);
        }
    }

    // A reference, not a copy, so the entry must outlive the row. Those in FACILITIES last as long
    // as the program.
    const Facility& facility_;
};

} // namespace

void MISOWindow::init() {
    baseEmptyWindow::init();
    // The building in this slot must exist before the window is opened, as its name is the title.
    setTitle(Player::getInstance().getBuildByIndex(BUILD_INDEX_101)->getName());
    const auto list = addContent("MISOWindow")->getChild<ListView>("listview");
    for (const Facility& facility : FACILITIES) {
        list->addItem<MISOEntryComponent>(facility);
    }
    playerUIEffect();
}

} // namespace ironshoal
