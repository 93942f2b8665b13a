/*
 * Shows one series at a time by aiming the same six slots at it, rather than building new ones.
 * init() creates the canvas and the slots once, so it must have run before setSeries(), which
 * places each slot by its plan and draws the wires anew. Series count from 1 and places from 0.
 * What is worn is read from the player's equipment box at each setSeries() and each tap and is not
 * stored here, so a change shows on the page at the next setSeries().
 */
#include "uiscript/window/equipment/MechaEquipmentView.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/equip/EquipConnects.h"
#include "app/data/Attributes.h"
#include "app/data/player/BundleEquip.h"
#include "app/data/player/MacheEquipBox.h"
#include "app/data/player/Player.h"
#include "command/windows/ArmyWindows.h"
#include "engine/Button.h"
#include "engine/DrawNode.h"
#include "framework/Command.h"
#include "framework/display.h"
#include "uiscript/control/EquipItem.h"
#include "uiscript/control/exclamationExtend.h"
#include "uiscript/window/equipment/EquipKit.h"

namespace ironshoal {
namespace {

// The titles of the series have consecutive text ids, so series 3 takes 1330.
constexpr int FIRST_SERIES_TITLE = 1328;
constexpr int PIECES_IN_BAG = 1334;
constexpr int SLOT_LOCKED = 10139;

constexpr float CELL_SCALE = 0.8F;
constexpr float WIRE_WIDTH = 2;
constexpr float WIRE_DOT = 5;

/// What an empty slot is labelled with.
constexpr std::array texttypes{ADD_BLOCK, ADD_ATTACK, ADD_CRITICAL_DAMAGE,
                               ADD_ERUPT, ADD_LIFE,   ADD_REDUCE_CRITICAL_DAMAGE};
// The label table sets the number of slots. Another entry there needs a plan in every series as
// well: a plan left out would have an empty wire, and drawWire() needs at least one point.
constexpr int SLOTS = texttypes.size();

// Where one slot and its parts stand for one series, in the coordinates of the stage.
struct SlotPlan {
    Vec2 cell;
    // Turns the connector, which sits at the first point of the wire, towards the side on which
    // the cell lies.
    float rotation;
    /// From the connector to the mecha; what a wire does not need is left at the origin.
    std::array<Vec2, 3> wire;
    Vec2 label;
    float labelAnchor;
};

// Horizontal anchors for a label: its text starts at the given point, is centred on it or ends
// there, so that a longer name grows away from the wire or the cell.
constexpr float STARTS = 0;
constexpr float MIDDLE = 0.5;
constexpr float ENDS = 1;

constexpr SlotPlan PLANS[SERIES_COUNT][SLOTS] = {
    {{{95, 156}, -90, {{{147, 131}, {207, 131}, {207, 226}}}, {137, 102}, ENDS},
     {{76, 421}, 0, {{{95, 369}, {95, 350}, {130, 315}}}, {77, 366}, ENDS},
     {{243, 459}, 0, {{{265, 406}, {265, 327}}}, {243, 514}, MIDDLE},
     {{401, 492}, 0, {{{424, 440}, {424, 377}, {377, 330}}}, {402, 438}, ENDS},
     {{556, 407}, 90, {{{503, 380}, {476, 380}, {390, 294}}}, {513, 349}, STARTS},
     {{538, 130}, 90, {{{486, 100}, {411, 100}, {392, 119}}}, {495, 76}, STARTS}},
    {{{67, 155}, -90, {{{119, 131}, {145, 131}, {197, 183}}}, {109, 101}, ENDS},
     {{100, 407}, 0, {{{119, 355}, {119, 272}, {161, 230}}}, {101, 352}, ENDS},
     {{253, 463}, 0, {{{230, 410}, {230, 384}, {292, 322}}}, {246, 408}, STARTS},
     {{404, 488}, 0, {{{390, 436}, {390, 375}}}, {405, 434}, STARTS},
     {{543, 418}, 0, {{{520, 366}, {421, 267}, {390, 267}}}, {537, 364}, STARTS},
     {{531, 175}, 90, {{{478, 148}, {415, 148}, {384, 179}}}, {488, 121}, STARTS}},
    {{{78, 156}, -90, {{{131, 131}, {221, 221}}}, {120, 102}, ENDS},
     {{83, 413}, 0, {{{102, 361}, {102, 341}, {155, 288}}}, {84, 358}, ENDS},
     {{250, 504}, 0, {{{227, 451}, {227, 418}, {290, 355}}}, {243, 449}, STARTS},
     {{404, 480}, 0, {{{390, 428}, {390, 356}}}, {405, 426}, STARTS},
     {{544, 407}, 0, {{{521, 355}, {427, 261}, {378, 261}}}, {538, 353}, STARTS},
     {{532, 186}, 90, {{{479, 156}, {441, 156}, {388, 103}}}, {489, 132}, STARTS}},
    {{{59, 144}, -90, {{{110, 171}, {177, 171}, {211, 245}}}, {98, 199}, ENDS},
     {{102, 424}, 0, {{{125, 372}, {125, 349}, {179, 295}}}, {105, 369}, ENDS},
     {{245, 493}, 0, {{{222, 440}, {222, 384}, {274, 332}}}, {198, 493}, ENDS},
     {{397, 493}, 0, {{{422, 441}, {422, 391}, {382, 351}}}, {401, 438}, ENDS},
     {{520, 407}, 0, {{{497, 355}, {497, 304}, {445, 252}}}, {514, 353}, STARTS},
     {{546, 143}, 90, {{{493, 113}, {423, 113}, {362, 174}}}, {503, 89}, STARTS}},
};

const MacheEquipBox& worn() {
    return Player::getInstance().macheEquipBox();
}

void drawWire(DrawNode& canvas, const SlotPlan& plan) {
    // The wire ends before the first point at the origin, so the origin cannot be a real point of
    // a wire. The third slot of the first series has two points, and its dot lands on the second,
    // {265, 327}.
    const std::span wire(plan.wire.begin(), std::ranges::find(plan.wire, Vec2()));
    canvas.drawWireframe(wire, WIRE_WIDTH);
    canvas.drawDot(wire.back(), WIRE_DOT, COLOR_WHITE);
}

} // namespace

/// A cell with its lock, its connector and its label, in the stage's coordinates.
class MechaEquipmentView::Slot : public Layout {
public:
    explicit Slot(int place) : place_(place) {}

    // Can be called again and again: it sets each part for the new series, whatever the slot
    // showed before.
    void setSeries(int series, const SlotPlan& plan) {
        // Positions run through all series in one sequence, with MACHE_EQUIP_CAPACITY of them to a
        // series. Place 3 of series 2 is MACHE_EQUIP_CAPACITY + 3.
        position_ = (series - 1) * MACHE_EQUIP_CAPACITY + place_;
        const auto equip = worn().getEquip(position_);
        const bool open = worn().checkIsOpen(position_);
        cell_->setPosition(plan.cell);
        cell_->setEquip(equip);
        // The mark needs all three: the slot is open, nothing is worn in it, and the bag passes
        // checkHasEquip() for this position.
        exclamationExtend::showExclamation(*cell_, open && !equip &&
                                                       Player::getInstance().bundleEquip().checkHasEquip(position_));

        getChild("lockicon")->setPosition(plan.cell);
        getChild("lockicon")->setVisible(!open);
        getChild("connector")->setPosition(plan.wire.front());
        getChild("connector")->setRotation(plan.rotation);

        const auto label = getChild<Text>("label_attribute");
        // A worn piece is labelled with its own attribute, which need not be the one that the
        // table gives for the empty place.
        label->setString(GetAttributeName(equip ? equip->row.attributeType : texttypes[place_]));
        label->setAnchorPoint({plan.labelAnchor, 0.5});
        label->setPosition(plan.label);
    }

protected:
    void init() override {
        Layout::init();
        cell_ = add<EquipItem>();
        cell_->setName("equip_slot" + std::to_string(place_));
        cell_->setScale(CELL_SCALE);
        cell_->onTap(handler(this, &Slot::choose));
        Command::loadLayout(*this, "MechaEquipmentSlot");
    }

private:
    void choose() {
        // The lock is tested first, so a locked slot answers with its level limit and opens no
        // window.
        if (!worn().checkIsOpen(position_)) {
            display::showMsg(display::trans(SLOT_LOCKED, worn().getLimitLevel(position_)));
        } else if (const auto equip = worn().getEquip(position_)) {
            showCard(equip);
        } else {
            display::showWindow(windows::EquipWearWindow, {position_, nullptr});
        }
    }

    void showCard(const Ref<Equip>& equip) {
        // The lambda holds its own reference to the piece, because the action is chosen on the
        // card after showCard() has returned.
        const auto follow = [equip](EquipAction action) {
            if (action == EquipAction::Wear) {
                // The position is the piece's own, so it stays right even if setSeries() has moved
                // this slot to another series meanwhile.
                display::showWindow(windows::EquipWearWindow, {equip->row.position, nullptr});
            } else {
                followEquipAction(action, equip);
            }
        };
        TipsManager::equipTips(equip, handler(this, follow), EquipCardMode::All);
    }

    int place_;
    int position_ = 0;
    Ref<EquipItem> cell_;
};

void MechaEquipmentView::init() {
    Layout::init();
    Command::loadLayout(*this, "MechaEquipmentView");
    const auto stage = getChild("stage");
    drawnode_ = stage->add<DrawNode>();
    // The order matters: a slot's index in slots_ is its place, by which setSeries() pairs it with
    // its plan.
    for (int place = 0; place < SLOTS; ++place) {
        slots_.push_back(stage->add<Slot>(place));
    }
    getChild<Button>("btn_bag")->onTap(handler(this, [] { display::showWindow(windows::EquipStorageWindow); }));
    getChild<Button>("btn_best")->onTap(handler(this, &MechaEquipmentView::wearTheBest));
}

void MechaEquipmentView::setSeries(int series) {
    // Kept for wearTheBest(), which runs later, on a tap.
    series_ = series;
    getChild<Text>("titlelabel")->setString(display::trans(FIRST_SERIES_TITLE + series - 1));
    getChild<Text>("stage/tiplabel")
        ->setString(display::trans(PIECES_IN_BAG, Player::getInstance().bundleEquip().getLeng()));
    getChild<Sprite>("stage/machepic")->loadTexture(seriesPicture(series));
    // All wires share one canvas, so those of the series shown before must go first.
    drawnode_->clear();
    for (int place = 0; const SlotPlan& plan : PLANS[series - 1]) {
        slots_[place++]->setSeries(series, plan);
        drawWire(*drawnode_, plan);
    }
}

void MechaEquipmentView::wearTheBest() const {
    // An empty result sends no request.
    if (const auto best = Player::getInstance().bundleEquip().getBestEquip(series_); !best.empty()) {
        ConnectManager::connect<BatchAttachMacheEquipConnect>(series_, best);
    }
}

} // namespace ironshoal
