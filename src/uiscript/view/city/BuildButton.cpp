#include "uiscript/view/city/BuildButton.h"

#include "app/data/EventType.h"
#include "app/data/building/Building.h"
#include "app/data/player/Player.h"
#include "command/funguideManager.h"
#include "engine/Action.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "framework/Language.h"
#include "framework/Random.h"
#include "framework/mComponent/MUIProgressBar.h"
#include "uiscript/view/city/BuildShapes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace ironshoal {
namespace {

constexpr int TEXT_LOCKED = 1217;
constexpr double NAME_ZOOM = 0.85;

// On the map.
constexpr int CAPTION_ORDER = 15;
constexpr int BADGE_ORDER = 16;
constexpr int PROGRESS_ORDER = 16;
constexpr int BUBBLE_ORDER = 17;

/// A wider caption would run into those of the neighbours. The longest name of a building in any edition fits in the
/// large one's width, so that no name is set smaller than the others.
struct Lettering {
    float fontSize;
    float maxWidth;
};

constexpr Lettering LARGE_CAPTION{26, 240};
constexpr Lettering SMALL_CAPTION{20, 120};
/// Between the captions of two buildings, on the screen: nearer, they read as a list whose names may be either's.
constexpr float CAPTION_AIR = 12;
/// Between a caption and the buttons over the map, whose pictures may shine a little past their boxes.
constexpr float COVER_AIR = 4;
/// Of the captions, from the building's middle.
constexpr Vec2 NAME_PLACE{0, 50};
constexpr Vec2 LOCK_PLACE{0, 20};

Ref<Text> newLabel(std::string string, float fontSize, Color color) {
    const auto label = create<Text>(std::move(string), fontSize, color);
    label->setBold(true);
    label->enableOutline(COLOR_BLACK);
    return label;
}

/// A text on a dark plate, which keeps it legible over any roof.
Ref<Node> newPlate(std::string string, Lettering lettering, Color color) {
    constexpr Size PADDING{22, 6};
    const auto label = newLabel(std::move(string), lettering.fontSize, color);
    label->setMaxWidth(lettering.maxWidth);
    label->enableShadow(COLOR_BLACK.withAlpha(77), {5, -3});
    const auto plate = create<Sprite>("ui_name_plate.png");
    plate->setSize({label->getSize().w + PADDING.w, lettering.fontSize + PADDING.h});
    plate->enclose(label);
    return plate;
}

/// Of the screen, across.
struct Span {
    float left;
    float right;
};

/// The centre nearest `wanted` at which a caption as wide and as high as `box` stands whole within `span`, clear of
/// every cover, and over its building; none when there is no such place. `narrowest` is the width of its narrowest
/// line, centred in it.
std::optional<float> freeCentre(const Rect& box, float narrowest, float wanted, const Rect& building, Span span,
                                const std::vector<Rect>& covers) {
    const float half = box.w / 2;
    // Three quarters of any line may leave the building, and no more, or it would name a neighbour.
    const float least = std::max(span.left + half, building.x - narrowest / 4);
    const float most = std::min(span.right - half, building.right() + narrowest / 4);
    // A place against a cover's side touches it, whatever the rounding.
    constexpr float TOUCH = 0.01F;
    std::vector<Rect> inTheWay;
    std::ranges::copy_if(covers, std::back_inserter(inTheWay),
                         [&](const Rect& cover) { return cover.y < box.top() - TOUCH && cover.top() > box.y + TOUCH; });
    const auto clear = [&](float centre) {
        return centre >= least && centre <= most && std::ranges::none_of(inTheWay, [&](const Rect& cover) {
                   return centre + half > cover.x + TOUCH && centre - half < cover.right() - TOUCH;
               });
    };
    // The place nearest to the wish is at a bound of the room or against the side of a cover.
    std::vector<float> places{std::min(std::max(wanted, least), most)};
    for (const Rect& cover : inTheWay) {
        places.push_back(cover.x - half);
        places.push_back(cover.right() + half);
    }
    std::optional<float> best;
    for (const float centre : places) {
        if (clear(centre) && (!best || std::abs(centre - wanted) < std::abs(*best - wanted))) {
            best = centre;
        }
    }
    return best;
}

/// How far a caption must move up (or, below zero, down) to stand whole between the bars while it stays over its
/// building; none when it cannot.
std::optional<float> riseBetweenBars(const Rect& box, const Rect& building, float below, float above) {
    if (box.top() > above) {
        const float rise = above - box.top();
        return box.y + rise >= std::max(below, building.y) ? std::optional(rise) : std::nullopt;
    }
    if (box.y < below) {
        const float rise = below - box.y;
        return box.top() + rise <= std::min(above, building.top()) ? std::optional(rise) : std::nullopt;
    }
    return 0.0F;
}

void discard(Ref<Node> node) {
    if (node) {
        node->removeFromParent();
    }
}

/// The base centre is always open, makes nothing, and breathes more slowly.
class BuildCommandCenterButton : public BuildButton {
    bool isLocked() const override { return false; }
    Breath getBreath() const override {
        return {.scale = 1, .shortestRest = 2, .longestRest = 7, .fade = 1.5, .hold = 0.8};
    }
};

/// Its level is the alliance's, so it is never under construction, and has none outside an alliance.
class BuildAllianceButton : public BuildButton {
    void refresh() override { refreshLevel(refreshLock() && getBuilding()->level > 0); }
};

/// The hub has no level and never changes.
class BuildWarButton : public BuildButton {
    void initWithIndex(int slot) override {
        constexpr Vec2 ROTOR{117, 223};
        BuildButton::initWithIndex(slot);
        removeEvent(COMMAND_BUILDING_UPDATE);
        const auto rotor = add<Sprite>();
        rotor->setPosition(ROTOR);
        rotor->setAmbientSteps(Node::CALM_STEPS);
        rotor->runAction(Command::getAnimateByKey("produce_rotate", Command::Repeat::Forever));
    }

    void refresh() override { begainBreathEffect(); }
};

} // namespace

Ref<BuildButton> BuildButton::ofClass(std::string_view uiclass) {
    if (uiclass.ends_with("BuildCommandCenterButton")) {
        return create<BuildCommandCenterButton>();
    }
    if (uiclass.ends_with("BuildAllianceButton")) {
        return create<BuildAllianceButton>();
    }
    if (uiclass.ends_with("BuildWarButton")) {
        return create<BuildWarButton>();
    }
    return create<BuildButton>();
}

void BuildButton::initWithIndex(int slot) {
    building_ = Player::getInstance().getBuildByIndex(slot);
    loadTexture(building_->row.image);
    setPolygon(touchOutlineOf(building_->ptype));
    refreshName();
    keepsName_ = nameWanted_;
    refresh();
    addEvent(COMMAND_BUILDING_UPDATE, handler(this, &BuildButton::handlerEvent));
}

void BuildButton::removeFromMap() {
    for (const auto& part :
         std::initializer_list<Ref<Node>>{nametext_, locktext_, levelicon_, progress_, productBubble_}) {
        discard(part);
    }
    removeFromParent();
}

void BuildButton::setBuilding(const Ref<Building>& building) {
    if (building) {
        building_ = building;
        refresh();
    }
}

void BuildButton::resetName() {
    refreshName();
    keepsName_ = false;
    if (zoom_ > NAME_ZOOM) {
        showName(true);
    }
}

void BuildButton::uiAutoScale(double zoom) {
    zoom_ = zoom;
    if (!std::exchange(keepsName_, false)) {
        showName(zoom > NAME_ZOOM);
    }
}

void BuildButton::keepCaptionsWithin(CaptionRoom room) {
    captionRoom_ = std::move(room);
    if (nametext_) {
        placeCaptions();
        showName(nameWanted_);
    }
    if (levelicon_) {
        const Rect badge = levelicon_->getWorldBox();
        levelClear_ = badge.y >= captionRoom_->below && badge.top() <= captionRoom_->above &&
                      std::ranges::none_of(captionRoom_->covers, [&](Rect cover) { return cover.intersects(badge); });
        showLevel();
    }
}

// The badge stays on its building, so what covers any of it hides it.
void BuildButton::showLevel() {
    levelicon_->setVisible(levelWanted_ && levelClear_);
}

std::vector<Rect> BuildButton::getCaptionBoxes() const {
    std::vector<Rect> boxes;
    for (const auto& caption : {nametext_, locktext_}) {
        if (caption && caption->isVisible()) {
            boxes.push_back(caption->getWorldBox());
        }
    }
    return boxes;
}

std::vector<Rect> BuildButton::getMarkBoxes() const {
    std::vector<Rect> boxes;
    for (const Ref<Node>& mark : std::initializer_list<Ref<Node>>{levelicon_, productBubble_, progress_}) {
        if (mark && mark->isVisible()) {
            boxes.push_back(mark->getWorldBox());
        }
    }
    return boxes;
}

// The lock stands beneath its name wherever the name goes.
void BuildButton::placeCaptions() {
    nameFits_ = placeName();
    if (locktext_) {
        locktext_->setPosition(nametext_->getPosition() + (LOCK_PLACE - NAME_PLACE));
    }
}

bool BuildButton::placeName() const {
    Node& caption = *nametext_;
    const Vec2 home = getPosition() + fromCentre(NAME_PLACE);
    if (!captionRoom_) {
        caption.setPosition(home);
        return true;
    }
    const Rect now = caption.getWorldBox();
    const float scale = now.w / std::max(caption.getBoundingBox().w, 1.0F);
    const auto& [width, columns, below, above, covers, neighbours] = *captionRoom_;
    const Rect building = getWorldBox();
    Rect atHome = now.moved((home - caption.getPosition()) * scale);
    float narrowest = atHome.w;
    if (locktext_) {
        const Vec2 lockHome = home + (LOCK_PLACE - NAME_PLACE);
        const Rect lock = locktext_->getWorldBox().moved((lockHome - locktext_->getPosition()) * scale);
        atHome = atHome.united(lock);
        narrowest = std::min(narrowest, lock.w);
    }
    const auto rise = riseBetweenBars(atHome, building, below, above);
    if (!rise) {
        caption.setPosition(home);
        return false;
    }
    std::vector<Rect> inTheWay;
    std::ranges::transform(covers, std::back_inserter(inTheWay), [](Rect box) { return box.grown(COVER_AIR); });
    std::ranges::transform(neighbours, std::back_inserter(inTheWay), [](Rect box) { return box.grown(CAPTION_AIR); });
    const auto centreAt = [&](const Rect& box) {
        auto centre = freeCentre(box, narrowest, box.center().x, building, {columns, width - columns}, inTheWay);
        if (!centre) {
            // Over a building at the screen's edge it may stand in front of a column, between its buttons, as near to
            // the columns' room as it can.
            const float inColumns =
                std::min(std::max(box.center().x, columns + box.w / 2), width - columns - box.w / 2);
            centre = freeCentre(box, narrowest, inColumns, building, {0, width}, inTheWay);
        }
        return centre;
    };
    // Beside the place between the bars, it may stand just over or under a neighbour's caption, over its building.
    std::vector<float> rises{*rise};
    for (const Rect& other : inTheWay) {
        rises.push_back(other.top() - atHome.y);
        rises.push_back(other.y - atHome.top());
    }
    std::optional<Vec2> best;
    for (const float up : rises) {
        const Rect box = atHome.moved({0, up});
        if (box.y < std::max(below, building.y) - 0.5F || box.top() > std::min(above, building.top()) + 0.5F) {
            continue;
        }
        if (const auto centre = centreAt(box)) {
            const Vec2 move{*centre - box.center().x, up};
            if (!best || std::abs(move.x) + std::abs(move.y) < std::abs(best->x) + std::abs(best->y)) {
                best = move;
            }
        }
    }
    caption.setPosition(best ? home + *best / scale : home);
    return best.has_value();
}

void BuildButton::flashEnded() {
    if (isLocked() && !building_->checkOpenAndShowtips()) {
        funguideManager::getInstance().closeRadar(HintChain::Cancel);
    } else {
        listener_(*this);
    }
}

void BuildButton::handlerEvent(const Ref<Building>& changed) {
    if (changed->index == building_->index) {
        setBuilding(changed);
    } else if (changed->index == BUILD_INDEX_0 && locktext_) {
        refresh();
    }
}

void BuildButton::refresh() {
    refreshLevel(refreshLock());
    refreshProgress();
    showProduct();
}

bool BuildButton::isField() const {
    return building_->row.type == BUILD_ON_PRODUCT;
}

bool BuildButton::isLocked() const {
    return !building_->checkOpenAndShowtips(false);
}

BuildButton::Breath BuildButton::getBreath() const {
    return {.scale = 2, .shortestRest = 1, .longestRest = 3, .fade = 1.2, .hold = 0.5};
}

void BuildButton::putOnMap(const Ref<Node>& part, std::string_view role, Vec2 point, int zOrder) const {
    part->setName(getName() + "_" + std::string(role));
    part->setPosition(getPosition() + point);
    getParent()->addChild(part, zOrder);
}

void BuildButton::refreshName() {
    discard(nametext_);
    nametext_ = newPlate(building_->getName(), isField() ? SMALL_CAPTION : LARGE_CAPTION, COLOR_YELLOW);
    putOnMap(nametext_, "name", fromCentre(NAME_PLACE), CAPTION_ORDER);
    placeCaptions();
    showName(!isField());
}

void BuildButton::showName(bool wanted) {
    nameWanted_ = wanted;
    nametext_->setVisible(wanted && nameFits_);
    showLock();
}

// "Locked" says what of the building it names, so it shows only beneath its name.
void BuildButton::showLock() {
    if (locktext_) {
        locktext_->setVisible(nametext_ && nametext_->isVisible());
    }
}

bool BuildButton::refreshLock() {
    discard(std::exchange(locktext_, nullptr));
    if (!isLocked()) {
        begainBreathEffect();
        return true;
    }
    stopBreathEffect();
    locktext_ = newPlate(display::trans(TEXT_LOCKED), SMALL_CAPTION, COLOR_RED);
    putOnMap(locktext_, "lock", fromCentre(LOCK_PLACE), CAPTION_ORDER);
    if (nametext_) {
        placeCaptions();
    }
    showLock();
    return false;
}

void BuildButton::refreshLevel(bool shown) {
    if (!levelicon_) {
        levelicon_ = create<Sprite>("build_level_bg_new.png");
        levelicon_->setAnchorPoint(isField() ? ANCHOR_TOP_CENTER : ANCHOR_CENTER);
        putOnMap(levelicon_, "level", fromCentre({0, isField() ? -20.0 : -40.0}), BADGE_ORDER);
        const auto number = newLabel("", 22, COLOR_WHITE);
        number->setName("label_level");
        number->setPosition({25, 27});
        levelicon_->addChild(number);
    }
    levelWanted_ = shown;
    showLevel();
    levelicon_->getChild<Text>("label_level")->setString(std::to_string(building_->level));
}

void BuildButton::refreshProgress() {
    if (!building_->isbuild()) {
        removeEvent(COMMAND_SERVER_DATE);
        discard(std::exchange(progress_, nullptr));
        return;
    }
    if (!progress_) {
        addProgressBar();
    }
    progress_->setPercent(percentBuilt());
    addEvent(COMMAND_SERVER_DATE, handler(this, &BuildButton::advanceProgress));
}

void BuildButton::addProgressBar() {
    constexpr double SHARE_OF_WIDTH = 0.6;
    constexpr float HEIGHT = 6;
    constexpr float BORDER = 2;
    constexpr float BELOW_TOP = 20;
    // On a low building that would be across its name.
    const float clearOfName = nametext_->getBoundingBox().top() - getPosition().y + HEIGHT;
    progress_ = create<MUIProgressBar>("progress_building.png", "progress_building_bg.png");
    progress_->setSize({getSize().w * SHARE_OF_WIDTH, HEIGHT});
    progress_->setBorder(BORDER, BORDER, BORDER, BORDER);
    progress_->setAnchorPoint(ANCHOR_CENTER);
    putOnMap(progress_, "progress", {getSize().w / 2, std::max(getSize().h - BELOW_TOP, clearOfName)}, PROGRESS_ORDER);
}

// A bar that is sent backwards would run a whole lap, as it might after the clock has been put right.
void BuildButton::advanceProgress() {
    if (const double percent = percentBuilt(); percent > progress_->getPercent()) {
        progress_->percentFrom(percent);
    } else {
        progress_->setPercent(percent);
    }
}

double BuildButton::percentBuilt() const {
    const double all = building_->alltime;
    return all > 0 ? (all - building_->getSurplustime()) / all * 100 : 100;
}

void BuildButton::showProduct() {
    constexpr Vec2 BUBBLE_TIP{0, 70};
    constexpr Vec2 ICON_CENTRE{56, 65};
    constexpr double FRAME_SCALE = 0.6;
    constexpr double FILE_SCALE = 0.65;
    discard(std::exchange(productBubble_, nullptr));
    const auto product = building_->getProducting();
    if (!product) {
        return;
    }
    productBubble_ = create<Sprite>("product_icon_bg.png");
    productBubble_->setAnchorPoint(ANCHOR_BOTTOM_CENTER);
    putOnMap(productBubble_, "product", fromCentre(BUBBLE_TIP), BUBBLE_ORDER);

    const auto icon = productBubble_->add<Sprite>(product->getIcon());
    icon->setPosition(ICON_CENTRE);
    icon->setScale(icon->getImageName().find('/') == std::string::npos ? FRAME_SCALE : FILE_SCALE);
}

void BuildButton::begainBreathEffect() {
    if (effectimage_ || building_->row.effect.empty()) {
        return;
    }
    const Breath breath = getBreath();
    const double rest = Random::getInstance().between(breath.shortestRest, breath.longestRest);
    effectimage_ = add<Sprite>(building_->row.effect);
    effectimage_->setName("glow");
    effectimage_->setAmbientSteps(Node::CALM_STEPS);
    effectimage_->setPosition(glowPointOf(building_->ptype));
    effectimage_->setScale(breath.scale);
    effectimage_->setOpacity(0);
    effectimage_->runAction(action::forever(action::sequence(
        {action::delay(rest), action::fadeIn(breath.fade), action::delay(breath.hold), action::fadeOut(breath.fade)})));
}

void BuildButton::stopBreathEffect() {
    discard(std::exchange(effectimage_, nullptr));
}

} // namespace ironshoal
