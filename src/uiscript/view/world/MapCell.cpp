/*
 * Draws one map position, with a picture, a plate holding a name or level, an alliance badge and a
 * shield, and turns a tap into a move offer or a look at what stands there. setData drives the
 * display: it places the picture first, then the plate, badge and shield relative to it. After
 * raiseName the plate, label and badge live in layers outside the cell, so their visibility and
 * coordinates are handled separately from display_. Taps flash first and are answered after a
 * delay, using the record held at the time of the tap.
 */
#include "uiscript/view/world/MapCell.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/map/MapConnects.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "command/Jump.h"
#include "engine/Action.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "framework/ScreenMask.h"
#include "framework/display.h"
#include "uiscript/view/TipsManager.h"

#include <fmt/format.h>

namespace ironshoal {

// A cell keeps a pointer to its style and recognises it by address, so a style must outlive the
// cells and exist just once, as the static constants in setData do.
struct MapCell::PlateStyle {
    std::string_view image;
    double scale;
    /// From the picture's corner.
    Vec2 centre;
    /// These three in the plate's own units.
    Vec2 labelCentre;
    float labelWidth;
    float fontSize;
};

namespace {

constexpr int FLEETS_ARE_OUT = 10093;
constexpr int MOVE_WITH_ITEM = 10094;
constexpr int MOVE_WITH_DIAMONDS = 10095;
constexpr int BASE_IS_SHIELDED = 10100;

enum Order { PICTURE_ORDER, SHIELD_ORDER, PLATE_ORDER };

/// The time of each half of a tap's feedback.
constexpr double FLASH_TIME = 0.15;
constexpr Size FRAME_SIZE{175, 165};
constexpr float BADGE_GAP = 15;
constexpr Color LABEL_OUTLINE = Color::hex(0x06121e);

Ref<Sprite> addStanding(Node& parent, std::string_view image, Order order) {
    const auto sprite = create<Sprite>(image);
    sprite->setAnchorPoint({});
    parent.addChild(sprite, order);
    return sprite;
}

} // namespace

void MapCell::init() {
    Layout::init();
    display_ = add<Node>(getSize());
    display_->setVisible(false);
    picture_ = addStanding(*display_, {}, PICTURE_ORDER);
    plate_ = display_->add<Sprite>();
    plate_->setZOrder(PLATE_ORDER);
    label_ = plate_->add<Text>();
    label_->setColor(COLOR_WHITE);
    label_->setBold(true);
    label_->enableOutline(LABEL_OUTLINE);
    badge_ = plate_->add<Sprite>("alliance_type_icon.png");
    badge_->setName("badge");
    onTap(handler(this, &MapCell::tapped));
}

void MapCell::raiseName(Node& plates, Node& labels) {
    nameRaised_ = true;
    // Every badge over every plate.
    constexpr int PLATE = 0;
    constexpr int BADGE = 1;
    for (const auto& [part, order] :
         {std::pair{Ref<Node>(plate_), PLATE}, {Ref<Node>(badge_), BADGE}, {Ref<Node>(label_), 0}}) {
        // Each part has to leave its old parent before it can join a layer; the cell's own
        // references keep it alive in between.
        part->removeFromParent();
        (part == label_ ? labels : plates).addChild(part, order);
        // Stays hidden until showRaisedName finds that there is a node and that the plate is in
        // the open.
        part->setVisible(false);
    }
}

void MapCell::setData(std::optional<Record> record) {
    static constexpr PlateStyle BASE{"map_text_bg_1.png", 0.7, {60, 20}, {88, 19}, 164, 26};
    static constexpr PlateStyle RICH_ISLAND{"build_level_bg_new.png", 1, {80, 20}, {25, 25}, 34, 20};
    static constexpr PlateStyle ISLAND{"build_level_bg.png", 1, {80, 20}, {23, 23}, 34, 20};

    record_ = std::move(record);
    setName(record_ ? fmt::format("cell_{}_{}", record_->position.x, record_->position.y) : "");
    // A raised name stands elsewhere, and tells its cell by its own.
    label_->setName(record_ && nameRaised_ ? getName() + "_name" : "");
    // Null both without a record and for open sea. The two look alike, but open sea keeps its
    // record and so still answers taps.
    const MapNode* node = record_ ? record_->mapnode.get() : nullptr;
    display_->setVisible(node != nullptr);
    hasNode_ = node != nullptr;
    badgeWanted_ = false;
    // Must run before the early return: raised parts are no longer under display_, so hiding that
    // would leave the previous name standing.
    showRaisedName();
    if (!node) {
        return;
    }
    const bool isBase = node->type == MAPNODE_PLAYER;
    picture_->loadTexture(node->icon);
    // The plate and the shield take their places from the picture, so this comes before both.
    picture_->setPosition(getInnerFixPosition(node->cell(), node->type));
    if (isBase) {
        showPlate(BASE, node->name);
    } else {
        showPlate(node->strength > 0 ? RICH_ISLAND : ISLAND, std::to_string(node->level));
    }
    showBadge(isBase && node->isSameAlliance());
    showShield(isBase && node->atpower);
}

void MapCell::showPlate(const PlateStyle& style, const std::string& text) {
    // Refilling a cell with the same kind of node skips the texture and font setup; only the place
    // and the text change.
    if (std::exchange(plateStyle_, &style) != &style) {
        plate_->loadTexture(style.image);
        plate_->setScale(style.scale);
        label_->setFontSize(style.fontSize);
        label_->setMaxWidth(style.labelWidth);
    }
    const Vec2 centre = picture_->getPosition() + style.centre;
    // The name layers share the block's origin, not the cell's. A raised plate therefore adds the
    // cell's position: a cell at (350, 165) with a centre of (90, 60) puts it at (440, 225).
    plate_->setPosition(nameRaised_ ? getPosition() + centre : centre);
    label_->setString(text);
}

void MapCell::showBadge(bool shown) {
    badgeWanted_ = shown;
    if (nameRaised_) {
        showRaisedName();
    } else {
        badge_->setVisible(shown);
    }
    // Needs the style and the text that showPlate has set, since the badge stands left of the text
    // by half its width.
    placeOnPlate();
}

void MapCell::keepNameWithin(const std::function<bool(const Rect&)>& isOpen) {
    if (nameRaised_ && hasNode_) {
        // The answer is kept, and applies to later nodes in this cell until the next call.
        nameInTheOpen_ = isOpen(plate_->getWorldBox());
        showRaisedName();
    }
}

void MapCell::showRaisedName() {
    if (!nameRaised_) {
        return;
    }
    const bool shown = hasNode_ && nameInTheOpen_;
    plate_->setVisible(shown);
    label_->setVisible(shown);
    badge_->setVisible(shown && badgeWanted_);
}

void MapCell::placeOnPlate() {
    const Vec2 labelCentre = plateStyle_->labelCentre;
    // For a base whose name is 100 wide, x is 88 - 50 - 15 = 23.
    const Vec2 badgeCentre = labelCentre - Vec2(label_->getTextSize().w / 2 + BADGE_GAP, 0);
    if (!nameRaised_) {
        label_->setPosition(labelCentre);
        badge_->setPosition(badgeCentre);
        return;
    }
    // Raised parts no longer inherit the plate's transform, so their places are converted by hand
    // and its scale is copied to them. The plate must already be placed and scaled.
    const Transform onPlate = plate_->toParent();
    for (const auto& [part, centre] : {std::pair{Ref<Node>(label_), labelCentre}, {Ref<Node>(badge_), badgeCentre}}) {
        part->setPosition(onPlate.apply(centre));
        part->setScale(plateStyle_->scale);
    }
}

void MapCell::showShield(bool shown) {
    if (shown) {
        if (!shield_) {
            shield_ = addStanding(*display_, "map_base_itpower.png", SHIELD_ORDER);
            shield_->setName("shield");
        }
        shield_->setPosition(picture_->getPosition());
    } else if (shield_) {
        // Clears the member as well, so that the next shielded base makes a new sprite.
        std::exchange(shield_, nullptr)->removeFromParent();
    }
}

void MapCell::tapped() {
    if (!record_) {
        return;
    }
    // Stays up during the flash; the delayed answer takes it down before it opens anything.
    ScreenMask::show(*this);
    if (record_->mapnode) {
        picture_->runAction(
            action::sequence({action::tintTo(FLASH_TIME, COLOR_BLACK), action::tintTo(FLASH_TIME, COLOR_WHITE)}));
    } else {
        flashFrame();
    }
    // The cell may show another position by then.
    const auto answer = [this, record = *record_] {
        ScreenMask::hide();
        record.mapnode ? inspect(record.mapnode) : offerMove(record.position);
    };
    // Two halves of 0.15 make 0.3 seconds, just as long as the flash.
    performWithDelay(handler(this, answer), 2 * FLASH_TIME);
}

void MapCell::flashFrame() {
    const auto frame = create<Sprite>("comm_select_ui.png");
    frame->setSize(FRAME_SIZE);
    frame->setOpacity(0);
    enclose(frame);
    frame->runAction(action::sequence({action::fadeIn(FLASH_TIME), action::fadeOut(FLASH_TIME), action::removeSelf()}));
}

void MapCell::offerMove(Cell position) {
    auto& player = Player::getInstance();
    if (player.island().isFleet()) {
        display::showMsg(FLEETS_ARE_OUT);
        return;
    }
    // Read once and captured by the confirmation, so the payment sent is the one that the question
    // named, even if the bundle changes while the popup is open.
    const bool hasItem = player.bundle().getPropCount(ITEM_RELOCATION) > 0;
    const auto move = [=] {
        ConnectManager::connect<MoveAppointConnect>(position, hasItem ? MovePayment::Item : MovePayment::Diamonds);
    };
    const int question = hasItem ? MOVE_WITH_ITEM : MOVE_WITH_DIAMONDS;
    display::showPop({.info = display::trans(question, position.x + 1, position.y + 1),
                      .flag = PopButtons::Both,
                      .confirtype = hasItem ? PopColor::Blue : PopColor::Yellow,
                      .onConfirm = handler(this, move)});
}

void MapCell::inspect(const Ref<MapNode>& node) {
    if (node->type != MAPNODE_PLAYER) {
        TipsManager::peekNpc(node);
    } else if (node->checkIsself()) {
        // Tested before the shield, so that a player's own shielded base still leads to the city.
        Command::returnToMap(MainView::City);
    } else if (node->atpower) {
        display::showMsg(BASE_IS_SHIELDED);
    } else {
        ConnectManager::connect<MapNodePlayerConnect>(*node, handler(this, [](const Outcome<Ref<MapNode>>& details) {
            if (details.ok()) {
                TipsManager::peekNpc(details.value);
            }
        }));
    }
}

} // namespace ironshoal
