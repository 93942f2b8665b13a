/*
 * Finds textures, sprite frames and animations by name and shares one copy among their users.
 * Texture headers are read at once, while pixels can be decoded ahead in a queue that poll drives:
 * it reports finished loads from the front, then starts waiting ones. Sprite frames come from
 * resource paths, frames added by hand or the sheets, and reach their textures through
 * TextureCache.
 */
#include "engine/TextureCache.h"

#include "base/Log.h"
#include "base/Resources.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <future>
#include <malloc.h>

namespace ironshoal {
namespace {

constexpr std::string_view SHEET_FOLDER = "res/sheets";
/// Enough to keep a few cores busy without holding many whole images in memory.
constexpr std::size_t LOADS_AT_ONCE = 3;

// A missing or non-numeric entry throws a json exception, which readSheets catches and reports.
Rect toRect(const nlohmann::json& numbers) {
    return {numbers.at(0).get<double>(), numbers.at(1).get<double>(), numbers.at(2).get<double>(),
            numbers.at(3).get<double>()};
}

} // namespace

struct TextureCache::Load {
    Ref<Texture> texture; ///< Null when there is nothing to decode.
    Callback<> loaded;
    std::future<Bitmap> bitmap;

    // Harmless to call again on a running load, which poll relies on. The async policy matters: a
    // deferred task would never become ready in done.
    void start() {
        if (texture && !bitmap.valid()) {
            bitmap = std::async(std::launch::async, Bitmap::load, texture->file);
        }
    }

    bool done() const {
        return !texture || (bitmap.valid() && bitmap.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    }
};

TextureCache::TextureCache(Preloading preloading) : preloading_(preloading) {
    // Left to itself, the allocator would keep the memory of decoded images long after they have gone to the device.
    constexpr int OWN_MAPPING_FROM = 1 << 20;
    // Blocks from 1 MiB up, such as a 512 x 512 bitmap, get a mapping of their own that goes back
    // to the system when freed. The setting holds for the whole process.
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_FROM);
}

// Defined here because deleting a Load needs its full type. It waits for decodes still running, as
// futures from std::async block when destroyed.
TextureCache::~TextureCache() = default;

Ref<Texture> TextureCache::addImage(std::string_view path) {
    if (const auto known = textures_.find(path); known != textures_.end()) {
        // A removed texture that something still shows is taken back, so that one path does not
        // get a second copy. If it has died, the file is opened again.
        if ((known->second.kept = known->second.alive.lock())) {
            return known->second.kept;
        }
    }
    const auto file = Resources::getInstance().find(path);
    auto texture = file ? Texture::open(*file) : nullptr;
    if (texture) {
        textures_[std::string(path)] = {texture, texture};
    }
    return texture;
}

void TextureCache::addImageAsync(std::string_view path, Callback<> loaded) {
    const auto texture = addImage(path);
    if (!texture) {
        reportFault(fmt::format("<TextureCache> no image {}", path));
    }
    // A texture that has its pixels already, or had them taken by a renderer, is not decoded
    // again. It still joins the queue, so its callback keeps its turn and runs from poll.
    const bool decodes = preloading_ == Preloading::Background && texture && !texture->drawn && !texture->decoded;
    loads_.push_back(std::make_unique<Load>(Load{decodes ? texture : nullptr, std::move(loaded)}));
}

void TextureCache::removeTexture(std::string_view path) {
    if (const auto known = textures_.find(path); known != textures_.end()) {
        known->second.kept.reset();
    }
}

std::string TextureCache::describe() const {
    std::string lines;
    for (const auto& [path, entry] : textures_) {
        if (const auto texture = entry.alive.lock()) {
            lines += fmt::format("{} {}x{} at {}x\n", path, texture->size.w, texture->size.h, texture->density);
        }
    }
    return lines;
}

void TextureCache::poll() {
    // The count is fixed up front, so loads that callbacks add wait for a later poll. An
    // unfinished front load holds back finished ones behind it, which keeps the order of asking.
    for (auto due = loads_.size(); due > 0 && loads_.front()->done(); --due) {
        const auto load = std::move(loads_.front());
        // Taken off the queue before the callback runs, since that may add to the queue.
        loads_.pop_front();
        if (load->texture) {
            load->texture->decoded = load->bitmap.get();
            decoded_.push_back(load->texture);
        }
        isolated(load->loaded);
    }
    // With five loads waiting, the first three run; the fourth starts once the first has been
    // reported.
    for (std::size_t index = 0; index < std::min(LOADS_AT_ONCE, loads_.size()); ++index) {
        loads_[index]->start();
    }
}

SpriteFrame SpriteFrameCache::find(std::string_view image) {
    auto& textures = TextureCache::getInstance();
    if (image.find('/') != image.npos) {
        return SpriteFrame::whole(textures.addImage(image));
    }
    if (const auto added = added_.find(image); added != added_.end()) {
        return added->second;
    }
    // Marked as read beforehand, so a broken sheet is reported once and not at each lookup, until
    // reload clears the mark.
    if (!std::exchange(sheetsRead_, true)) {
        readSheets();
    }
    const auto cut = cuts_.find(image);
    const auto texture = cut == cuts_.end() ? nullptr : textures.addImage(cut->second.texture);
    if (!texture) {
        return {};
    }
    const Rect& pixels = cut->second.pixels;
    // Sheets give `rect` in pixels: an origin of 128, 64 at density 2 becomes 64, 32. The caps are
    // passed on unscaled.
    return {texture, {pixels.origin() / texture->density, pixels.size() * (1.0 / texture->density)}, cut->second.caps};
}

SpriteFrame SpriteFrameCache::get(std::string_view image) {
    if (image.empty()) {
        return {};
    }
    auto frame = find(image);
    if (!frame) {
        reportFault(fmt::format("<SpriteFrameCache> no image {}", image));
    }
    return frame;
}

void SpriteFrameCache::addSpriteFrame(std::string name, SpriteFrame frame) {
    added_[std::move(name)] = std::move(frame);
}

void SpriteFrameCache::reload() {
    cuts_.clear();
    sheetsRead_ = false;
}

void SpriteFrameCache::readSheets() {
    const auto& resources = Resources::getInstance();
    for (const auto& path : resources.list(SHEET_FOLDER, ".sheet")) {
        // Caught sheet by sheet, so a broken one does not stop the rest; its frames read before
        // the error stay. Where two sheets share a frame name, the later one wins.
        try {
            const auto sheet = nlohmann::json::parse(resources.read(path).value_or(""));
            const auto texture = fmt::format("{}/{}", SHEET_FOLDER, sheet.at("image").get<std::string>());
            for (const auto& [name, frame] : sheet.at("frames").items()) {
                const auto caps = frame.contains("caps") ? std::optional(toRect(frame["caps"])) : std::nullopt;
                cuts_[name] = {texture, toRect(frame.at("rect")), caps};
            }
        } catch (const nlohmann::json::exception& error) {
            reportFault(fmt::format("<SpriteFrameCache> {}: {}", path, error.what()));
        }
    }
}

void AnimationCache::addAnimation(std::string name, Animation animation) {
    // Replacing an animation swaps the pointer, so whoever holds the old one keeps it unchanged.
    animations_[std::move(name)] = std::make_shared<const Animation>(std::move(animation));
}

void AnimationCache::removeAnimation(std::string_view name) {
    animations_.erase(std::string(name));
}

Ref<const Animation> AnimationCache::getAnimation(std::string_view name) const {
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second;
}

} // namespace ironshoal
