/*
 * Shows what one resource yields, how full its store is and how long its boost still runs, and
 * unfolds the items that boost it. The labels are painted once at the end of the setup and again
 * on events: a change of the stock repaints output and store, while a change of the matching buff
 * repaints the time too, since a boost can alter the output. The remaining time follows the server
 * clock, which is listened to while the buff is found running.
 */
#include "uiscript/control/product/ProductionComponent.h"

#include "app/data/EventType.h"
#include "app/data/buff/BuffBox.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "command/GuideManager.h"
#include "engine/Text.h"
#include "framework/Format.h"
#include "framework/GlobalEnum.h"
#include "framework/Language.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/MUIRichProgressBar.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/prop/BoostRows.h"

namespace ironshoal {
namespace {

constexpr int OUTPUT = 1059;
constexpr int STORE = 1060;
constexpr double NEARLY_FULL = 0.8;
constexpr float SLOT_HEIGHT = 190;
constexpr float TALL_SLOT_HEIGHT = 247;
/// The place among the boost items at which the guide offers its own.
constexpr std::size_t GUIDE_PLACE = 1;

// The cast drops the fraction, and each figure is cut on its own. Parts of 50.6 and 50.6 beside a
// total of 101.2 therefore read 50, 50 and 101.
std::string amountText(double amount) {
    return moneyFormat(static_cast<std::int64_t>(amount));
}

// A total of 120 made of 100 and an appended 20 reads 120(100+20), with the last part coloured.
// Without an appended part the total stands alone.
std::string outputText(const SourceOutput& output) {
    std::string text = amountText(output.totalProduct);
    if (output.appendProduct != 0) {
        text += "(" + amountText(output.baseProduct) + "<span color='60e334'>+" + amountText(output.appendProduct) +
                "</span>)";
    }
    return display::trans(OUTPUT, text);
}

} // namespace

void ProductionComponent::init() {
    FoldingRow::init();
    mount<IconControl>("icon", entry_.icon);
    getChild<Text>("label_name")->setString(display::trans(entry_.name));
    // Has to be filled before the first updataview, which sets its percentage.
    store_ = MUIRichProgressBar::fill(*this, "bar", BarLook::Energy);
    if (entry_.type == BUILD_COINFACTORY) {
        addEvent(COMMAND_PLAYER_COIN_CHANGE, handler(this, &ProductionComponent::updataSource));
    } else {
        addEvent(COMMAND_PLAYER_SOURCE_CHANGE, handler(this, &ProductionComponent::updataSource));
    }
    addEvent(COMMAND_SINGLE_BUFF_UPDATE, handler(this, [this](const Ref<Buff>& buff) {
                 if (buff->sid == entry_.buffsid) {
                     updataview();
                 }
             }));
    updataview();
}

void ProductionComponent::updataview() {
    updataBuff();
    updataSource();
}

void ProductionComponent::updataBuff() {
    const auto showTime = [this] { getChild<Text>("label_buff")->setString(buffTimeText(entry_.buffsid)); };
    showTime();
    // Each pass drops the old clock listener before it may add one, so repeated updates do not
    // pile up listeners, and a buff that has ended stops the ticking at the next update.
    removeEvent(COMMAND_SERVER_DATE);
    if (Player::getInstance().buffBox().getBuffBySid(entry_.buffsid)) {
        addEvent(COMMAND_SERVER_DATE, handler(this, showTime));
    }
}

void ProductionComponent::updataSource() {
    const Player& player = Player::getInstance();
    const BuildingBox& buildings = player.island().getBuildBox();
    getChild<LabelElement>("label_output")->setString(outputText(buildings.getSourceProduct(entry_.type)));

    const int own = player.getSourceBytype(entry_.type);
    const double capacity = buildings.getSourceCapacity(entry_.type);
    // A capacity of 0 counts as full, which avoids the division and shows red. Otherwise 850 of
    // 1000 gives 0.85, hence yellow, and 1000 of 1000 gives 1, hence red.
    const double share = capacity > 0 ? own / capacity : 1;
    const auto label = getChild<Text>("label_store");
    label->setString(display::trans(STORE, moneyFormat(own), amountText(capacity)));
    label->setColor(share >= 1 ? COLOR_RED : share >= NEARLY_FULL ? COLOR_YELLOW : DEFAULT_COLOR);
    store_->setPercent(share * 100);
}

Ref<Node> ProductionComponent::createDetail() {
    std::vector<int> items = entry_.propsid;
    if (entry_.type == BUILD_METAIL && GuideManager::getInstance().check(GuideSteps::METAL_ROW)) {
        // Changes the local copy, so the entry keeps its own items. The list needs at least two of
        // them here, or at() throws.
        items.at(GUIDE_PLACE) = GUIDE_BOOST_ITEM;
    }
    const Size slot{getSize().w, isTallDesign() ? TALL_SLOT_HEIGHT : SLOT_HEIGHT};
    const auto panel = create<Layout>(Size(slot.w, slot.h * items.size()));
    panel->setBackGroundImage("canva_background_1.png");
    for (std::size_t place = 0; place < items.size(); ++place) {
        const float top = panel->getSize().h - slot.h * place;
        const auto row = panel->add<QuickPropControl>(items[place]);
        // Centres the row in its slot, counting from the bottom. With three slots of 190 the panel
        // is 570 high and the second slot starts at 380, so a row 150 high goes to 210, with 20
        // free on either side.
        row->setPositionY(top - (slot.h + row->getSize().h) / 2);
        if (place > 0) {
            panel->add<Sprite>("list_class_line.png")->setPosition({slot.w / 2, top});
        }
        if (place == GUIDE_PLACE) {
            guideTo(row->getButton(), {GuideSteps::METAL_ROW, GuideSteps::METAL_ROW_OPENING, GuideSteps::BOOST_USE});
        }
    }
    return panel;
}

} // namespace ironshoal
