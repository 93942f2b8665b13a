/// The facade through which screens enter scenes, open windows, show overlays and make widgets with the game's
/// defaults. It only declares the widgets: include the ones that you use.
#pragma once

#include "base/Ref.h"
#include "framework/GlobalEnum.h"
#include "framework/Keys.h"
#include "framework/Language.h"
#include "framework/ScreenKey.h"

#include <optional>

namespace ironshoal {

class Button;
class CheckBox;
class LabelElement;
class Layout;
class ListView;
class Node;
class Scene;
class ScrollView;
class Sprite;
class Text;
class TextField;
enum class Direction;
enum class Gravity;
struct PopOptions;

/// The node's box on the screen as the guides reckon it: under its own and its parent's scale only, and centred on its
/// position along an axis whose anchor is not exactly at an edge.
Rect getWorldRect(const Node& node);
/// Makes an icon pulse about `scale` for ever, resting for `delay` seconds between beats.
void global_heartbeatAction(Node& node, double scale, double delay);

namespace display {

Ref<Scene> getRunningScene();
/// Any named transition is a fade; "RANDOM" is none.
void replaceScene(Ref<Scene> scene, std::string_view transition = {}, double seconds = 0.2);

void showPop(PopOptions options);
void closePop();
/// A toast of a text id or of markup.
void showMsg(const TextId& text);
void showMsg(const TextId& text, float fontSize);
/// The busy overlay with its spinner; `MUILoading` has the other forms.
void showLoading();
void closeLoading();

/// Puts the node's box in the middle of the parent's.
void center(Node& node, const Node& parent);

/// A black veil that swallows touches, of the design size unless given another.
Ref<Layout> newMask(std::optional<Size> size = std::nullopt, int opacity = 100);
/// A panel with the background of a list's cell.
Ref<Layout> newScale9Layout(Size size = {});

Ref<Text> newText(float fontSize = DEFAULT_SIZE, Color color = DEFAULT_COLOR);
Ref<Text> newCText(std::string text, float fontSize = DEFAULT_SIZE, Color color = DEFAULT_COLOR);
Ref<LabelElement> newRichText(std::string markup, float fontSize = DEFAULT_SIZE, Color color = DEFAULT_COLOR);
Ref<TextField> newInputText(Size size, std::string_view image, std::string_view placeholder = {},
                            float fontSize = DEFAULT_SIZE);

Ref<Sprite> newImage(std::string_view image = {});
/// Plays an animation `times` times, and then removes itself.
Ref<Sprite> newRepeatEffect(std::string_view animationKey, int times = 1);

Ref<Button> newButton(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
Ref<CheckBox> newCheckBox(std::string_view box, std::string_view pressedBox, std::string_view tick);
Ref<Button> newYellowButton(Size size);
Ref<Button> newBlueButton(Size size);
Ref<Button> newRedButton(Size size);
Ref<Button> newGreenButton(Size size);
/// Takes no touches.
Ref<Button> newGeryButton(Size size);

/// Vertical, with its items centred.
Ref<ListView> newListView(float margin = 0, bool bounce = false);
Ref<ListView> newListView(Direction direction, Gravity gravity, float margin = 0, bool bounce = false);
Ref<ScrollView> newScrollView(Direction direction, bool bounce = false);

} // namespace display
} // namespace ironshoal
