#include "uiscript/view/city/IslandView.h"

#include "app/data/EventType.h"
#include "app/data/building/Building.h"
#include "app/data/player/Player.h"
#include "command/GuideManager.h"
#include "engine/Renderer.h"
#include "framework/DynamicImage.h"
#include "framework/GlobalEnum.h"
#include "uiscript/view/TouchCovers.h"
#include "uiscript/view/city/BuildButton.h"
#include "uiscript/view/city/MapMemory.h"

#include <algorithm>
#include <iterator>

namespace ironshoal {
namespace {

constexpr float TOP_MARGIN = 110;
constexpr float BOTTOM_MARGIN = 117;
/// The tool columns stand this wide at the two edges of the screen, over the map.
constexpr float COLUMN_WIDTH = 94;
/// How often the captions look whether what stands over the map has moved, shown or hidden, in seconds.
constexpr double COVER_GLANCE = 0.1;

/// The bar's box on the screen, where it is shown across the whole width and nothing makes it see-through.
std::optional<Rect> solidBox(const Weak<Node>& cover) {
    const auto bar = cover.lock();
    if (!bar || !bar->isShown()) {
        return std::nullopt;
    }
    for (const Node* node = bar.get(); node; node = node->getParent()) {
        if (node->getOpacity() != 255) {
            return std::nullopt;
        }
    }
    const Rect box = bar->getWorldBox();
    if (box.x > 0 || box.right() < UI_VSIZE().w) {
        return std::nullopt;
    }
    return box;
}

/// At the least zoom the two limits meet, and rounding may cross them.
float keepBetween(float value, float least, float most) {
    return std::min(std::max(value, least), most);
}

} // namespace

IslandView::IslandView(std::string_view mapImage, double maxZoom, MapCamera& camera)
    : mapImage_(mapImage), maxZoom_(maxZoom), camera_(camera) {}

void IslandView::init() {
    TouchesScrollView::init();
    citymapTop_ = add<Sprite>("res/images/city_append_top.png");
    citymapTop_->setAnchorPoint(ANCHOR_BOTTOM_CENTER);
    citymapBottom_ = add<Sprite>("res/images/city_append_bottom.png");
    citymapBottom_->setAnchorPoint(ANCHOR_TOP_CENTER);
    container = add<DynamicImage>(mapImage_);
    // Under a drag the map moves as a whole, and most of what stands on it keeps still.
    setCachesPicture(true);
    // No zoom has been applied to this view yet, whichever one is remembered.
    setCurrentScale(0);
    addEvent(COMMAND_GUIDE_OVER, handler(this, [this] { setTouchEnabled(true); }));
    // Columns fold and unfold, and their buttons come and go, each in its own way: watching the boxes sees them all.
    schedule(handler(this,
                     [this] {
                         if (captionRoom().covers != placedUnder_) {
                             placeCaptions();
                         }
                     }),
             COVER_GLANCE);
}

void IslandView::restoreCamera(Vec2 firstPosition) {
    // The guide's targets must be in view, wherever an earlier commander left the map.
    const MapCamera camera = GuideManager::getInstance().isover() ? camera_ : MapCamera{};
    excuteScale(camera.zoom);
    excuteMove(camera.position.value_or(firstPosition));
}

void IslandView::excuteScale(double scale) {
    const Size map = container->getSize();
    const double minZoom = std::max(UI_VSIZE().w / map.w, UI_VSIZE().h / map.h);
    const double zoom = std::min(std::max(scale, minZoom), maxZoom_);
    if (zoom == getCurrentScale()) {
        return;
    }
    setCurrentScale(zoom);
    camera_.zoom = zoom;
    container->setScale(zoom);
    citymapTop_->setPositionY(map.h * zoom / 2);
    citymapTop_->setScale({zoom, 1});
    citymapBottom_->setPositionY(-map.h * zoom / 2);
    citymapBottom_->setScale({zoom, 1});
    for (const auto& [slot, button] : buildbuttons_) {
        button->uiAutoScale(zoom);
    }
}

void IslandView::excuteMove(Vec2 position) {
    const Size screen = UI_VSIZE();
    const Vec2 half = (container->getSize() * getCurrentScale()).center();
    setPosition({keepBetween(position.x, screen.w - half.x, half.x),
                 keepBetween(position.y, screen.h - half.y - TOP_MARGIN, half.y + BOTTOM_MARGIN)});
    camera_.position = getPosition();
    // What covers the map stands on the screen, not on the map, so a drag leaves the room as it was; the glance at
    // the covers sees any change.
    if (lastRoom_) {
        placeCaptions(*lastRoom_);
    } else {
        placeCaptions();
    }
}

void IslandView::setCaptionCovers(std::vector<Weak<Node>> covers) {
    captionCovers_ = std::move(covers);
    placeCaptions();
}

void IslandView::addCaptionCover(const Ref<Node>& cover) {
    ownCaptionCovers_.push_back(cover);
    placeCaptions();
}

void IslandView::placeCaptions() {
    placeCaptions(captionRoom());
}

void IslandView::placeCaptions(const CaptionRoom& room) {
    placedUnder_ = room.covers;
    lastRoom_ = room;
    for (const auto& [slot, button] : buildbuttons_) {
        button->keepCaptionsWithin(room);
    }
    // Badges, product bubbles and construction bars stay on their buildings, its own among them. Then each building in
    // turn, from the back of the map to its front, places its captions clear of those and of the captions placed before
    // its own.
    std::vector<BuildButton*> order;
    for (const auto& [slot, button] : buildbuttons_) {
        order.push_back(button.get());
    }
    std::ranges::stable_sort(order, {}, &Node::getZOrder);
    std::vector<Rect> placed;
    for (BuildButton* button : order) {
        CaptionRoom crowded = room;
        crowded.neighbours = placed;
        for (BuildButton* other : order) {
            std::ranges::copy(other->getMarkBoxes(), std::back_inserter(crowded.neighbours));
        }
        button->keepCaptionsWithin(std::move(crowded));
        std::ranges::copy(button->getCaptionBoxes(), std::back_inserter(placed));
    }
}

CaptionRoom IslandView::captionRoom() const {
    const auto bottom = solidBox(bottomCover_.bar);
    const auto top = solidBox(topCover_.bar);
    CaptionRoom room{.width = UI_VSIZE().w,
                     .columns = COLUMN_WIDTH,
                     .below = bottom ? bottom->top() : 0,
                     .above = top ? top->y : UI_VSIZE().h,
                     .covers = {}};
    for (const auto& covers : {std::cref(captionCovers_), std::cref(ownCaptionCovers_)}) {
        for (const auto& cover : covers.get()) {
            if (const auto node = cover.lock(); node && node->isShown()) {
                addTouchableBoxes(*node, {{}, UI_VSIZE()}, room.covers);
            }
        }
    }
    return room;
}

void IslandView::setCovers(const Ref<Node>& top, float topDepth, const Ref<Node>& bottom, float bottomDepth) {
    topCover_ = {top, topDepth};
    bottomCover_ = {bottom, bottomDepth};
}

void IslandView::visit(Renderer& renderer, const DrawState& parent) {
    float from = 0;
    float to = UI_VSIZE().h;
    if (const auto box = solidBox(bottomCover_.bar)) {
        from = std::max(from, box->y + std::min(bottomCover_.depth, box->h));
    }
    if (const auto box = solidBox(topCover_.bar)) {
        to = std::min(to, box->top() - std::min(topCover_.depth, box->h));
    }
    renderer.clipped({0, from, UI_VSIZE().w, std::max(0.0F, to - from)},
                     [&] { TouchesScrollView::visit(renderer, parent); });
}

void IslandView::addBuildButton(int slot, Vec2 position, int zOrder) {
    const auto button = BuildButton::ofClass(Player::getInstance().getBuildByIndex(slot)->row.uiclass);
    button->setName("building_" + std::to_string(slot));
    button->setPosition(position);
    button->addClickListener(handler(this, &IslandView::buildHandler));
    container->addChild(button, zOrder);
    button->initWithIndex(slot);
    button->keepCaptionsWithin(captionRoom());
    buildbuttons_[slot] = button;
}

} // namespace ironshoal
