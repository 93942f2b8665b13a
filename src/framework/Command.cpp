/*
 * Resolves short names through the registry's lists into files, layouts, sounds and animations.
 * Animations are assembled from frames already in the sprite frame cache, so those must be there
 * before `loadAnimation` or the first `getAnimateByKey` for a key. What is built then stays in the
 * animation cache for later requests.
 */
#include "framework/Command.h"

#include "base/Log.h"
#include "engine/Action.h"
#include "engine/LayoutLoader.h"
#include "engine/TextureCache.h"
#include "framework/ArtLists.h"
#include "framework/GlobalEnum.h"
#include "framework/Random.h"
#include "framework/Registry.h"
#include "platform/SoundManager.h"

#include <fmt/format.h>

namespace ironshoal::Command {
namespace {

Animation animationOf(const FrameRange& range, double delay) {
    Animation animation{.delay = delay};
    for (const auto& name : range.names()) {
        // A number without a frame is skipped and leaves no gap: 1 to 4 without 3 makes an
        // animation of three frames.
        if (auto frame = SpriteFrameCache::getInstance().find(name)) {
            animation.frames.push_back(std::move(frame));
        }
    }
    return animation;
}

/// A listed animation that is wanted before `loadAnimation` has run is built on the spot.
Ref<const Animation> findAnimation(std::string_view key) {
    const auto& cache = AnimationCache::getInstance();
    // The list is searched only on a miss. The second lookup below picks up what was just built,
    // and is still null for an unlisted key.
    if (!cache.getAnimation(key)) {
        const auto& listed = getArt().Animations;
        if (const auto entry = std::ranges::find(listed, key, &AnimationEntry::name); entry != listed.end()) {
            addAnimation(*entry);
        }
    }
    return cache.getAnimation(key);
}

} // namespace

const ArtLists& getArt() {
    return Registry::getInstance().getArt();
}

std::string getUIJSON(std::string_view name) {
    // Only the tall design has a variant, and a common layout does without it: "shop" becomes
    // "res/shop_1136.json" there, but "res/shop.json" if it is in `commonLayouts` or the design is
    // short.
    const bool tall = isTallDesign() && std::ranges::count(getArt().commonLayouts, name) == 0;
    return fmt::format("res/{}{}.json", name, tall ? "_1136" : "");
}

Ref<Layout> createNodeByjsonName(std::string_view name) {
    return LayoutLoader::getInstance().load(getUIJSON(name));
}

void loadLayout(Layout& root, std::string_view name) {
    LayoutLoader::getInstance().loadInto(root, getUIJSON(name));
}

std::string getSound(std::string_view key) {
    const auto found = getArt().sounds.find(key);
    return found == getArt().sounds.end() ? "" : found->second.url;
}

void playSound(std::string_view key) {
    SoundManager::getInstance().playEffect(getSound(key));
}

Animation getAnimation(int first, int last, std::string_view stem, std::string_view extension, double delay) {
    return animationOf({std::string(stem), first, last, std::string(extension)}, delay);
}

void addAnimation(const AnimationEntry& entry) {
    AnimationCache::getInstance().addAnimation(entry.name, animationOf(entry.frames, entry.delay));
}

void loadAnimation() {
    std::ranges::for_each(getArt().Animations, addAnimation);
}

Ref<Action> getAnimateByKey(std::string_view key, Repeat repeat, LastFrame lastFrame) {
    if (key.empty()) {
        return nullptr;
    }
    const auto animation = findAnimation(key);
    if (!animation) {
        reportFault(fmt::format("getAnimateByKey is key Does not exist key:{}", key));
        return nullptr;
    }
    const auto once = action::animate(animation, lastFrame == LastFrame::Restore);
    return repeat == Repeat::Forever ? action::forever(once) : once;
}

void loadSpriteFrameCache() {
    auto& frames = SpriteFrameCache::getInstance();
    for (const auto& entry : getArt().spriteFrames) {
        if (!entry.isCache) {
            continue;
        }
        for (const auto& name : entry.frames.names()) {
            // Folder and name are joined as they stand, so `url` must end in a slash. "res/fx/"
            // and "fire01.png" fetch "res/fx/fire01.png" but register it as "fire01.png", the form
            // that `animationOf` looks up.
            frames.addSpriteFrame(name, frames.get(entry.url + name));
        }
    }
}

std::vector<SheetEntry> getLoadResources() {
    // A copy, since the sheets for the design height are appended and the registry's own list must
    // not grow.
    auto entries = getArt().sheets;
    std::ranges::copy(isTallDesign() ? getArt().sheet1136 : getArt().sheet960, std::back_inserter(entries));
    return entries;
}

int random(int highest) {
    return Random::getInstance().draw(highest);
}

} // namespace ironshoal::Command
