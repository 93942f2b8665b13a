/// The registry's lists of sounds, animations and images to preload. Each file in "res/registry" adds to any of them.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace ironshoal {

enum class SoundKind { Music, Effect };

struct SoundEntry {
    std::string url;
    SoundKind loadtype = SoundKind::Effect;
};

/// Images named by a stem, a number of at least two digits and an extension.
struct FrameRange {
    std::string photoname;
    int begnum = 1;
    int endnum = 1;
    std::string Format = ".png";

    std::vector<std::string> names() const;
};

struct AnimationEntry {
    std::string name;
    FrameRange frames;
    double delay = 0.1;
};

/// Single files in the folder `url` that go by their bare names, as the frames of a sheet do.
struct SpriteFramesEntry {
    std::string url;
    FrameRange frames;
    bool isCache = true;
};

struct SheetEntry {
    std::string imgurl;
    /// Stays in memory for the whole run.
    bool retain = false;
    /// In bytes; the largest load first.
    int size = 4 * 1024 * 1024;
};

struct ArtLists {
    /// A malformed file is a fault, and adds nothing more.
    static ArtLists load();

    std::map<std::string, SoundEntry, std::less<>> sounds;
    std::vector<SpriteFramesEntry> spriteFrames;
    std::vector<AnimationEntry> Animations;
    std::vector<AnimationEntry> fightAnimations;
    std::vector<SheetEntry> sheets;
    std::vector<SheetEntry> sheet960;
    std::vector<SheetEntry> sheet1136;
    std::vector<SheetEntry> fightsheets;
    /// The layouts whose one file serves both design heights.
    std::vector<std::string> commonLayouts;
};

} // namespace ironshoal
