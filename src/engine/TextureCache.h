/// The caches of textures, sprite frames and animations.
#pragma once

#include "base/Callback.h"
#include "base/Service.h"
#include "engine/Texture.h"

#include <deque>
#include <map>
#include <string_view>

namespace ironshoal {

enum class Preloading {
    Background, ///< Preloaded images are decoded on a thread of their own.
    Skipped,    ///< They only report back, a frame later, which keeps tests fast and repeatable.
};

/// Keeps textures by their resource path. One that is removed lives on for as long as something shows it.
class TextureCache : public Service<TextureCache> {
public:
    explicit TextureCache(Preloading preloading);
    ~TextureCache();

    /// Null when there is no such image.
    Ref<Texture> addImage(std::string_view path);
    /// Decodes ahead of need. The calls come in the order of asking, never at once, and also for a missing image.
    void addImageAsync(std::string_view path, Callback<> loaded);
    void removeTexture(std::string_view path);
    /// Reads every image anew when it is next wanted, as after an update.
    void reload() { textures_.clear(); }

    /// A line for each cached texture.
    std::string describe() const;

    /// Reports finished background loads; once a frame.
    void poll();
    /// The textures that were decoded since the last call.
    std::vector<Weak<Texture>> takeDecoded() { return std::exchange(decoded_, {}); }

private:
    struct Entry {
        Ref<Texture> kept;
        Weak<Texture> alive;
    };
    struct Load;

    Preloading preloading_;
    std::map<std::string, Entry, std::less<>> textures_;
    std::deque<std::unique_ptr<Load>> loads_;
    std::vector<Weak<Texture>> decoded_;
};

/// Knows the frames of every sheet in "res/sheets" by name, and opens a sheet's texture when a frame is first wanted.
class SpriteFrameCache : public Service<SpriteFrameCache> {
public:
    /// An image name with a slash is a resource path; any other names a frame. Gives an empty frame for an unknown one.
    SpriteFrame find(std::string_view image);
    /// As `find`, for an image that must exist: an unknown one is a fault. An empty name gives an empty frame.
    SpriteFrame get(std::string_view image);

    void addSpriteFrame(std::string name, SpriteFrame frame);
    /// Reads the sheets anew at the next lookup, as after an update.
    void reload();

private:
    struct Cut {
        std::string texture;
        Rect pixels;
        std::optional<Rect> caps;
    };

    void readSheets();

    std::map<std::string, Cut, std::less<>> cuts_;
    std::map<std::string, SpriteFrame, std::less<>> added_;
    bool sheetsRead_ = false;
};

class AnimationCache : public Service<AnimationCache> {
public:
    void addAnimation(std::string name, Animation animation);
    void removeAnimation(std::string_view name);
    /// Null for an unknown name.
    Ref<const Animation> getAnimation(std::string_view name) const;

private:
    std::map<std::string, Ref<const Animation>, std::less<>> animations_;
};

} // namespace ironshoal
