/// Layouts, sounds and animations by the short names that screens know them by.
#pragma once

#include "base/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace ironshoal {

class Action;
class Layout;
struct Animation;
struct AnimationEntry;
struct ArtLists;
struct SheetEntry;

namespace Command {

/// The file of a layout, in the variant for the design height.
std::string getUIJSON(std::string_view name);
Ref<Layout> createNodeByjsonName(std::string_view name);
/// Makes `root` the named layout's root, so that a class can be its own layout. Call it from `init`.
void loadLayout(Layout& root, std::string_view name);

/// The file of a sound; empty for an unknown key.
std::string getSound(std::string_view key);
/// Plays the effect of that key.
void playSound(std::string_view key);

enum class Repeat { Once, Forever };
enum class LastFrame { Keep, Restore };

/// The frames `stem` + number + `extension`, without those that do not exist.
Animation getAnimation(int first, int last, std::string_view stem, std::string_view extension, double delay);
/// Builds an entry and puts it into the animation cache.
void addAnimation(const AnimationEntry& entry);
/// Does so for the whole list `Animations`.
void loadAnimation();
/// An action for a sprite. Null for an empty key, and for an unknown one, which is a fault.
Ref<Action> getAnimateByKey(std::string_view key, Repeat repeat = Repeat::Once, LastFrame lastFrame = LastFrame::Keep);

void loadSpriteFrameCache();
/// What the loading scene preloads at this design height.
std::vector<SheetEntry> getLoadResources();
const ArtLists& getArt();

/// From 1 to `highest`.
int random(int highest);

} // namespace Command
} // namespace ironshoal
