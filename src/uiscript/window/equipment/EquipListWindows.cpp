/*
 * Fills two scrolling lists of pieces, one of the whole bag and one of the candidates for a slot,
 * and puts pieces on or takes them off from the second. Each window builds its list in init() with
 * one handler that makes a row and another that fills a row by index from equipdatas_.
 * windowUpdata() then loads equipdatas_ and has the list show it, so it depends on init() having
 * run. In the slot's window a tap on a row sends a request, and the answer either refills the rows
 * or closes the window.
 */
#include "uiscript/window/equipment/EquipListWindows.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/equip/EquipConnects.h"
#include "app/data/player/BundleEquip.h"
#include "app/data/player/MacheEquipBox.h"
#include "app/data/player/Player.h"
#include "engine/Button.h"
#include "framework/window/WindowManager.h"
#include "uiscript/window/equipment/EquipKit.h"
#include "uiscript/window/equipment/EquipmentWindow.h"
#include "uiscript/window/equipment/RecycledList.h"

namespace ironshoal {
namespace {

constexpr int BAG_TITLE = 1332;
constexpr int WEAR_TITLE = 1356;
constexpr int BAG_COUNT = 1357;
constexpr int TAKE_OFF = 1361;
constexpr int PUT_ON = 1362;
constexpr int FIRST_SERIES_HEADER = 1364;

constexpr Recycling WEAR_RECYCLING{.pause = 0.5};

// Moves a piece to the front, or adds it there if the list lacks it. Removing by id first keeps it
// from appearing twice, and a null piece leaves the list as it was.
void putFirst(EquipList& pieces, const Ref<Equip>& first) {
    if (first) {
        std::erase_if(pieces, [&](const auto& piece) { return piece->id == first->id; });
        pieces.insert(pieces.begin(), first);
    }
}

} // namespace

class EquipStorageItem : public EquipPanel {
public:
    explicit EquipStorageItem(BaseWindow& window) : EquipPanel("EquipStorageItem", window, EquipCardMode::All) {}

    void show(const Ref<Equip>& equip) {
        setEquip(equip);
        getChild<Text>("label_growth")->setString(equip->getGrowDesc());
    }

protected:
    void init() override {
        EquipPanel::init();
        // The button opens the same card as a tap on the cell, which EquipPanel::init() has
        // already wired.
        getChild<Button>("btn_details")->onTap(handler(this, &EquipStorageItem::showCard));
    }
};

class EquipWearItem : public EquipPanel {
public:
    explicit EquipWearItem(BaseWindow& window) : EquipPanel("EquipWearItem", window, EquipCardMode::NoWear) {}

    Ref<Button> wearBtn() const { return getChild<Button>("wearBtn"); }

    // Text and textures are set in both cases, because a row may have shown a piece in the other
    // state before.
    void show(const Ref<Equip>& equip) {
        setEquip(equip);
        getChild<Text>("label_growth")->setString(equip->getGrowDesc());
        wearBtn()->setTitleText(display::trans(equip->isWorn() ? TAKE_OFF : PUT_ON));
        if (equip->isWorn()) {
            wearBtn()->loadTextures("ui_button_green.png", "ui_button_green_actived.png");
        } else {
            wearBtn()->loadTextures("ui_button_blue.png", "ui_button_blue_actived.png");
        }
    }
};

void EquipStorageWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(BAG_TITLE));
    content_ = addContent("EquipStorageWindow");
    linkEquipSources(*this, *content_->getChild("sources"));
    listview_ = content_->mount<RecycledList<EquipStorageItem>>(
        "list", content_->getChild("list")->getSize(), Recycling{},
        handler(this, [this] { return create<EquipStorageItem>(*this); }),
        handler(this, [this](EquipStorageItem& row, int index) { row.show(equipdatas_[index]); }));
    playerUIEffect();
}

void EquipStorageWindow::windowUpdata() {
    const BundleEquip& bag = Player::getInstance().bundleEquip();
    // The list must be replaced before showFromTop(), as the rows read it by index. The count
    // passed on is the bag's own, so it has to match the number of pieces in equipdatas_.
    equipdatas_ = bag.getAllEquips();
    listview_->showFromTop(bag.getLeng());
    content_->getChild<Text>("label_count")->setString(display::trans(BAG_COUNT, bag.getLeng(), bag.getCapacity()));
    content_->getChild("tiptext")->setVisible(equipdatas_.empty());
}

void EquipWearWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(WEAR_TITLE));
    content_ = addContent("EquipWearWindow");
    linkEquipSources(*this, *content_->getChild("sources"));
    listview_ = content_->mount<RecycledList<EquipWearItem>>(
        "list", content_->getChild("list")->getSize(), WEAR_RECYCLING, handler(this, &EquipWearWindow::makeRow),
        handler(this, [this](EquipWearItem& row, int index) { row.show(equipdatas_[index]); }));
    playerUIEffect();
}

void EquipWearWindow::windowUpdata(const EquipWearArguments& arguments) {
    position_ = arguments.position;
    const Player& player = Player::getInstance();
    equipdatas_ = player.bundleEquip().getEquipsByPosition(position_);
    // The later call wins the front. With A, B and C in the bag, W worn and B handed in, the list
    // becomes W, A, B, C and then B, W, A, C. If the piece handed in is W itself, it simply stays
    // first.
    putFirst(equipdatas_, player.macheEquipBox().getEquip(position_));
    putFirst(equipdatas_, arguments.equip);

    listview_->showFromTop(static_cast<int>(equipdatas_.size()));
    // Series count from 1 and the header texts follow one another, so series 1 takes text 1364 and
    // series 3 takes 1366.
    content_->getChild<Text>("titlelabel")
        ->setString(display::trans(FIRST_SERIES_HEADER + Equip::getIncludeSeries(position_) - 1));
    content_->getChild("tiptext")->setVisible(equipdatas_.empty());
}

Ref<EquipWearItem> EquipWearWindow::makeRow() {
    auto row = create<EquipWearItem>(*this);
    // The piece is asked from the row at the time of the tap, not when the row is made, since a
    // row gets its piece only later and may be given another.
    row->wearBtn()->onTap(handler(this, [this, &row = *row] { putOnOrTakeOff(row.equip()); }));
    return row;
}

// Taking off needs only the slot, while putting on needs the piece as well. The two answers differ
// in type, so the second is reduced to its result code and both end in refreshEquip().
void EquipWearWindow::putOnOrTakeOff(const Ref<Equip>& equip) {
    if (equip->isWorn()) {
        ConnectManager::connect<DetachMacheEquipConnect>(position_, handler(this, &EquipWearWindow::refreshEquip));
    } else {
        ConnectManager::connect<AttachMacheEquipConnect>(
            equip, position_,
            handler(this, [this](const Outcome<Ref<Equip>>& outcome) { refreshEquip(outcome.result); }));
    }
}

void EquipWearWindow::refreshEquip(int result) {
    if (result == RESULT_OK) {
        // equipdatas_ is not loaded again here, so the pieces keep their order while the rows are
        // filled anew and their buttons follow isWorn().
        listview_->refill();
    } else {
        executQuit();
    }
}

void EquipWearWindow::exitClickListener() {
    // If the window found is an EquipmentWindow, it is turned to the series of this slot.
    // Otherwise the cast gives null and nothing is updated.
    if (const auto hub = std::dynamic_pointer_cast<EquipmentWindow>(WindowManager::getInstance().getScendWindow())) {
        hub->windowUpdata({Equip::getIncludeSeries(position_)});
    }
}

} // namespace ironshoal
