#include "engine/DrawQueue.h"

#include <algorithm>
#include <cmath>

namespace ironshoal {

Rect boundsOf(std::span<const SDL_Vertex> triangles) {
    float left = triangles[0].position.x;
    float right = left;
    float low = triangles[0].position.y;
    float high = low;
    for (const SDL_Vertex& vertex : triangles) {
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
        low = std::min(low, vertex.position.y);
        high = std::max(high, vertex.position.y);
    }
    // A pixel whose centre lies on an edge is drawn by one side or the other.
    left = std::floor(left) - 1;
    low = std::floor(low) - 1;
    return {left, low, std::ceil(right) + 1 - left, std::ceil(high) + 1 - low};
}

std::size_t DrawQueue::joinable(Material material, const SDL_Rect& clip, Rect box) const {
    const std::size_t oldest = used_ > LOOK_BACK ? used_ - LOOK_BACK : 0;
    for (std::size_t index = used_; index-- > oldest;) {
        const Group& group = groups_[index];
        if (group.material == material && sameClip(group.clip, clip)) {
            return index;
        }
        if (group.bounds.intersects(box) &&
            std::ranges::any_of(group.boxes, [&](const Rect& drawn) { return drawn.intersects(box); })) {
            break;
        }
    }
    return used_;
}

void DrawQueue::add(Material material, const SDL_Rect& clip, std::span<const SDL_Vertex> triangles) {
    if (triangles.empty()) {
        return;
    }
    const Rect box = boundsOf(triangles);
    const std::size_t index = joinable(material, clip, box);
    if (index == used_) {
        if (used_ == groups_.size()) {
            groups_.emplace_back();
        }
        Group& fresh = groups_[used_++];
        fresh.material = material;
        fresh.clip = clip;
        fresh.bounds = {};
        fresh.boxes.clear();
        fresh.triangles.clear();
    }
    Group& group = groups_[index];
    group.bounds = group.bounds.united(box);
    // Triangles that follow each other into one group are drawn together anyway, so one box serves them all. Beyond a
    // few boxes, looking through them costs more than the draws it saves: the group's bounds serve for all.
    constexpr std::size_t MOST_BOXES = 32;
    if (index == last_ && !group.boxes.empty()) {
        group.boxes.back() = group.boxes.back().united(box);
    } else if (group.boxes.size() < MOST_BOXES) {
        group.boxes.push_back(box);
    } else {
        group.boxes.assign(1, group.bounds);
    }
    group.triangles.insert(group.triangles.end(), triangles.begin(), triangles.end());
    last_ = index;
}

void DrawQueue::send(const std::function<void(const Draw&)>& draw) {
    for (std::size_t index = 0; index < used_; ++index) {
        const Group& group = groups_[index];
        draw({group.material, group.clip, group.triangles});
    }
    used_ = 0;
    last_ = 0;
}

} // namespace ironshoal
