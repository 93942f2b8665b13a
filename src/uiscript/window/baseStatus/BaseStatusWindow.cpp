/*
 * Shows the base on three pages: production with diamonds and protected resources, the fight
 * buffs, and the buildings with their construction. Each page builds its rows in init and then
 * reads the player's data again whenever an event it listens to arrives. The window creates the
 * pages on request and, once its opening effect calls back, starts the guide if the production
 * page exists and its step is due.
 */
#include "uiscript/window/baseStatus/BaseStatusWindow.h"

#include "app/config/GameTables.h"
#include "app/data/buff/Buff.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "command/GuideManager.h"
#include "command/windows/ActivityWindows.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/build/BuildActions.h"
#include "uiscript/control/build/RapidBuildControl.h"
#include "uiscript/control/product/ProductionComponent.h"
#include "uiscript/control/prop/BoostRows.h"
#include "uiscript/window/build/RowsPage.h"

namespace ironshoal {
namespace {

constexpr int TITLE = 1049;
constexpr int OUTPUT = 1050;
constexpr int FIGHT_BUFFS = 1051;
constexpr int CONSTRUCTION = 1052;
constexpr int DIAMONDS = 1055;
constexpr int PROTECTED = 1158;

class ProductionCapacityCanvas : public RowsPage {
public:
    ProductionCapacityCanvas() : RowsPage("ProductionCapacityCanvas") {}

    void updataview() override {
        const Player& player = Player::getInstance();
        // The amount is cut to a whole number before the test, so less than one protected unit
        // leaves the line blank instead of showing zero.
        const auto safe = static_cast<std::int64_t>(player.island().getBuildBox().getCampProtect());
        getChild<Text>("label_protect")->setString(safe > 0 ? display::trans(PROTECTED, moneyFormat(safe)) : "");
        getChild<Text>("listview/diamondlayout/label_diamond")
            ->setString(display::trans(DIAMONDS, thousandsFormat(player.diamond())));
        std::ranges::for_each(rows_, &ProductionComponent::updataview);
    }

    // The list is refreshed before the rectangle is saved, because the guide has to point at the
    // row where it finally stands. The first row is taken for metal, so the table of source buffs
    // must not be empty and must begin with it.
    void pointGuideAtMetal() {
        holdStillForGuide();
        list_->refreshView();
        GuideManager::getInstance().saveStepRectByTarget(GuideSteps::METAL_ROW, *rows_.front());
    }

protected:
    void init() override {
        RowsPage::init();
        mount<IconControl>("listview/diamondlayout/icon", "res/images/icon/icon/item_baoshi_icon.png");
        getChild<Button>("listview/diamondlayout/btn_buy")->onTap(handler(this, [] {
            display::showWindow(windows::rachargeWindow);
        }));
        // The rows keep the order of the table, on which pointGuideAtMetal relies.
        for (const SourceBuff& entry : gameTables().showbuff_config.sourcebuff) {
            rows_.emplace_back(create<ProductionComponent>(entry))->appendTo(list_);
        }
        addEvent(COMMAND_BUFFBOX_UPDATE, handler(this, &ProductionCapacityCanvas::updataview));
        // Diamonds change only the label in the list, but the full redraw also covers the rows and
        // the protected amount.
        addEvent(COMMAND_PLAYER_DIAMOND_CHANGE, handler(this, &ProductionCapacityCanvas::updataview));
        updataview();
    }

private:
    std::vector<Ref<ProductionComponent>> rows_;
};

class FightBuffCanvas : public RowsPage {
public:
    void updataview() override { std::ranges::for_each(rows_, &QuickBuffControl::updataview); }

protected:
    void init() override {
        RowsPage::init();
        for (const int sid : gameTables().showbuff_config.fightbuff) {
            // The buff is made from its sid alone, so the table decides which rows exist, whether
            // or not the player holds the buff.
            rows_.push_back(list_->addItem<QuickBuffControl>(std::make_shared<Buff>(sid)));
        }
        addEvent(COMMAND_BUFFBOX_UPDATE, handler(this, &FightBuffCanvas::updataview));
    }

private:
    std::vector<Ref<QuickBuffControl>> rows_;
};

// The events differ in how much they redraw. A change of the buildings assigns the rows anew, a
// change of resources or of the build center touches only the rows' buttons, and a change of
// charge only the free time.
class BuildStatusCanvas : public RowsPage {
public:
    BuildStatusCanvas() : RowsPage("SourceBuildStatusCanvas") {}

    void updataview() override {
        refreshBuildList();
        autoBuild_->updataview();
        refreshFreeTime();
    }

protected:
    void init() override {
        RowsPage::init();
        // The band must be mounted before the first updataview, which calls it.
        autoBuild_ = mount<AutoBuildBand>("bottomlayout");
        addEvent(COMMAND_PLAYER_SOURCE_CHANGE, handler(this, &BuildStatusCanvas::refreshButtons));
        addEvent(COMMAND_BUILD_CENTER_UPDATE, handler(this, &BuildStatusCanvas::refreshButtons));
        addEvent(COMMAND_BUILDINGBOX_UPDATE, handler(this, &BuildStatusCanvas::refreshBuildList));
        addEvent(COMMAND_PLAYER_CHARGE_CHANGE, handler(this, &BuildStatusCanvas::refreshFreeTime));
        updataview();
    }

private:
    void refreshBuildList() {
        const BuildingList buildings = Player::getInstance().island().getBuildBox().getBuilds();
        // The row count is matched to the buildings first, or the index below could run past the
        // rows after a building was added. Rows are reused by place: if the second of four
        // buildings goes, three rows remain and the second now shows the former third.
        resizeRows(rows_, buildings.size());
        for (std::size_t place = 0; place < buildings.size(); ++place) {
            rows_[place]->setBuilding(buildings[place]);
        }
    }

    void refreshButtons() { std::ranges::for_each(rows_, &RapidBuildControl::refreshButtonLevelupStatus); }
    void refreshFreeTime() { getChild<Text>("freetime_label")->setString(BuildActions::freeTimeText()); }

    std::vector<Ref<RapidBuildControl>> rows_;
    Ref<AutoBuildBand> autoBuild_;
};

} // namespace

void BaseStatusWindow::init() {
    baseThreeMenuWindow::init();
    setTitle(display::trans(TITLE));
    setMenuTitlebyIndex(BaseStatusArguments::Capacity, display::trans(OUTPUT));
    setMenuTitlebyIndex(BaseStatusArguments::FightBuffs, display::trans(FIGHT_BUFFS));
    setMenuTitlebyIndex(BaseStatusArguments::BuildStatus, display::trans(CONSTRUCTION));
    // The guide saves where nodes stand on the screen, so its start is left to the effect's
    // callback instead of being called while the window is still being set up.
    playerUIEffect(handler(this, &BaseStatusWindow::startGuide));
}

Ref<Page> BaseStatusWindow::createPageByIndex(int tab) {
    switch (tab) {
    case BaseStatusArguments::Capacity: return create<ProductionCapacityCanvas>();
    case BaseStatusArguments::FightBuffs: return create<FightBuffCanvas>();
    default: return create<BuildStatusCanvas>();
    }
}

void BaseStatusWindow::exitClickListener() {
    // This runs at a tap on close whether or not a guide is under way; there is no check here as
    // there is in startGuide.
    GuideManager::getInstance().finishStep(GuideSteps::STATUS_CLOSE, NextStep::Launch);
}

void BaseStatusWindow::startGuide() {
    auto& guide = GuideManager::getInstance();
    const auto page = getPage<ProductionCapacityCanvas>(BaseStatusArguments::Capacity);
    // The page is null if the window was opened on another tab and production has not been
    // created; the guide then does not start.
    if (page && guide.check(GuideSteps::METAL_ROW)) {
        page->pointGuideAtMetal();
        // Both targets are saved before the launch, so the step on the close button has its
        // rectangle by the time the metal step is done.
        guide.saveStepRectByTarget(GuideSteps::STATUS_CLOSE, *backButton());
        guide.launchStep();
    }
}

} // namespace ironshoal
