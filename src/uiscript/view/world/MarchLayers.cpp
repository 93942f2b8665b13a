/*
 * Draws marches as trails of pooled footprints and as gliding attack icons, both kept by march id.
 * When a march crosses into another block, the old layer's removeAttackIcon releases its point and
 * the new layer's refreshAttackIcon awaits it; the shared IconHandover joins the two in either
 * order, so the icon seems to glide across the border.
 */
#include "uiscript/view/world/MarchLayers.h"

#include "engine/Action.h"
#include "engine/Sprite.h"

namespace ironshoal {
namespace {

constexpr std::size_t MAX_SPARE_FOOTPRINTS = 40;
constexpr double ICON_STEP_TIME = 1;

void glide(Node& icon, Vec2 point) {
    // A new step may come before the last glide is over, and two moves at once would pull the icon
    // apart.
    icon.stopAllActions();
    icon.runAction(action::moveTo(ICON_STEP_TIME, point));
}

} // namespace

Ref<Node> FootprintPool::take() {
    if (spare_.empty()) {
        spare_.push_back(create<Sprite>("footprint_icon.png"));
        spare_.back()->setName("footprint");
    }
    Ref<Node> footprint = std::move(spare_.back());
    spare_.pop_back();
    return footprint;
}

void FootprintPool::giveBack(const Ref<Node>& footprint) {
    footprint->detach();
    // At 40 spares, a returned footprint is not kept by the pool.
    if (spare_.size() < MAX_SPARE_FOOTPRINTS) {
        spare_.push_back(footprint);
    }
}

void ArmyRouteLayout::addRoute(std::span<const Vec2> points, double rotation, int id) {
    removeRoute(id);
    for (const Vec2 point : points) {
        // The entry is made inside the loop, so a route without points leaves none behind.
        const auto& footprint = route_[id].emplace_back(pool_->take());
        footprint->setPosition(point);
        footprint->setRotation(rotation);
        addChild(footprint);
    }
}

void ArmyRouteLayout::removeRoute(int id) {
    if (const auto route = route_.extract(id)) {
        for (const auto& footprint : route.mapped()) {
            pool_->giveBack(footprint);
        }
    }
}

void ArmyRouteLayout::clear() {
    while (!route_.empty()) {
        removeRoute(route_.begin()->first);
    }
}

void ArmyRouteLayout::onCleanup() {
    pool_->clearCache();
    route_.clear();
}

void IconHandover::release(int id, Vec2 point) {
    entries_[id].released = point;
    match(id);
}

void IconHandover::await(int id, Callback<void(Vec2)> place) {
    entries_[id].waiting = std::move(place);
    match(id);
}

void IconHandover::match(int id) {
    if (const Entry& entry = entries_.at(id); entry.released && entry.waiting) {
        (*entry.waiting)(*entry.released);
        entries_.erase(id);
    } else if (!hasActions()) {
        // One clearing serves all ids: while it is pending, further unmatched calls schedule no
        // other.
        performWithDelay(handler(this, [this] { entries_.clear(); }));
    }
}

void ArmyAttackIconLayout::refreshAttackIcon(Vec2 point, int id) {
    auto& [image, target] = attacks_[id];
    target = point;
    if (image) {
        glide(*image, point);
        return;
    }
    image = add<Sprite>("footprint_attack_icon.png");
    image->setName("attack_icon");
    image->setPosition(point);
    const auto comeFrom = [icon = image.get(), point](Vec2 released) {
        // The icon may have been taken off its layer before the release arrives.
        if (icon->getParent()) {
            icon->setPosition(icon->getParent()->convertToNodeSpace(released));
            glide(*icon, point);
        }
    };
    handover_->await(id, handler(image.get(), comeFrom));
}

void ArmyAttackIconLayout::removeAttackIcon(int id) {
    if (const auto icon = attacks_.find(id); icon != attacks_.end()) {
        // Hands over the point that the icon was heading for, even if it is still on its way
        // there. It is read before destoryIcon erases the entry.
        handover_->release(id, convertToWorldSpace(icon->second.target));
        destoryIcon(id);
    }
}

void ArmyAttackIconLayout::destoryIcon(int id) {
    if (const auto icon = attacks_.extract(id)) {
        icon.mapped().image->removeFromParent();
    }
}

void ArmyAttackIconLayout::clear() {
    // Releases nothing, so cleared icons are not handed to another layer.
    attacks_.clear();
    removeAllChildren();
}

} // namespace ironshoal
