/*
 * Gives screens free functions over the director, the window manager, the overlay classes and the
 * widget constructors. The code holds no state of its own: what is running or open is known to the
 * singletons and classes that it forwards to. The longest path is entering a scene, where the
 * registry supplies a maker, the scene is made, the windows are removed, and replaceScene passes
 * it on with a duration that depends on the transition's name. The widget makers return a new
 * object with shared defaults applied, and leave placing it and adding it to a parent to the
 * caller.
 */
#include "framework/display.h"

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/TextField.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Registry.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/MUIAlter.h"
#include "framework/mComponent/MUILoading.h"
#include "framework/mComponent/ScrollScreenMsg.h"
#include "framework/window/WindowManager.h"

#include <fmt/format.h>

#include <cctype>

namespace ironshoal {
namespace {

constexpr auto DISABLED_BUTTON = "button_common_disable.png";

// Entries must be in capitals, because names are upper-cased before they are looked up here. Only
// membership counts: the order has no effect.
constexpr std::string_view SCENE_TRANSITIONS[] = {
    "CROSSFADE", "FADE",      "FADEBL",       "FADEDOWN",        "FADETR",    "FADEUP",   "FLIPANGULAR",
    "FLIPX",     "FLIPY",     "JUMPZOOM",     "MOVEINB",         "MOVEINL",   "MOVEINR",  "MOVEINT",
    "PAGETURN",  "ROTOZOOM",  "SHRINKGROW",   "SLIDEINB",        "SLIDEINL",  "SLIDEINR", "SLIDEINT",
    "SPLITCOLS", "SPLITROWS", "TURNOFFTILES", "ZOOMFLIPANGULAR", "ZOOMFLIPX", "ZOOMFLIPY"};

// Tells whether a scene change takes time. The name is matched without regard to case, so "fade"
// counts as "FADE" and gives true. An empty name and "RANDOM" give false silently, while a name
// missing from the table is reported as a fault and gives false too.
bool fades(std::string transition) {
    // The letter is taken as unsigned char because toupper is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::ranges::transform(transition, transition.begin(), [](unsigned char letter) { return std::toupper(letter); });
    if (transition.empty() || transition == "RANDOM") {
        return false;
    }
    const bool known = std::ranges::count(SCENE_TRANSITIONS, transition) != 0;
    if (!known) {
        reportFault("display.wrapSceneWithTransition() - invalid transitionType " + transition);
    }
    return known;
}

Ref<Button> standardButton(Size size, Color titleColor, std::string_view normal, std::string_view pressed,
                           std::string_view disabled = {}) {
    constexpr float TITLE_SIZE = 30;
    const auto button = create<Button>(normal, pressed, disabled);
    button->setSize(size);
    button->setTitleFontSize(TITLE_SIZE);
    button->setTitleColor(titleColor);
    return button;
}

} // namespace

// Example: a node of 100 by 50 with scale 2, in a parent with scale 0.5, gives a box of 100 by 50
// again. With anchor (0.5, 0) and a world position of (300, 200), its corner is at (250, 200).
Rect getWorldRect(const Node& node) {
    const Node* parent = node.getParent();
    const auto parentScale = parent ? parent->getScaleXY() : Vec2(1, 1);
    const Size size(node.getSize().w * node.getScaleXY().x * parentScale.x,
                    node.getSize().h * node.getScaleXY().y * parentScale.y);
    const auto position = parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
    // An anchor of 0.3 counts as 0.5 here, so a box 100 wide is shifted left by 50, not by 30.
    const auto share = [](float anchor) { return anchor == 0 || anchor == 1 ? anchor : 0.5F; };
    return {position - size.at({share(node.getAnchorPoint().x), share(node.getAnchorPoint().y)}), size};
}

// The targets are absolute, not relative to the node's current scale, and the last one is `scale`
// itself, so beats do not drift. With scale 2 and delay 1, the node waits 1 second, then goes to
// 2.3, 1.7, 2.2 and 2.0 in 0.2 seconds each: a cycle of 1.8 seconds. The wait comes first, so the
// first beat is delayed too.
void global_heartbeatAction(Node& node, double scale, double delay) {
    constexpr double SWING_TIME = 0.2;
    std::vector beat{action::delay(delay)};
    for (const double swing : {1.15, 0.85, 1.1, 1.0}) {
        beat.push_back(action::scaleTo(SWING_TIME, scale * swing));
    }
    node.runAction(action::forever(action::sequence(std::move(beat))));
}

namespace display {

Ref<Scene> getRunningScene() {
    return Director::getInstance().getRunningScene();
}

void replaceScene(Ref<Scene> scene, std::string_view transition, double seconds) {
    // Without a fade the duration is 0, whatever `seconds` says.
    Director::getInstance().replaceScene(std::move(scene), fades(std::string(transition)) ? seconds : 0);
}

// An unregistered key is logged and changes nothing: the running scene and its windows stay.
// Otherwise the switch uses the default transition, which is empty and so takes no time.
void enterScene(SceneKey key) {
    const auto make = Registry::getInstance().getScene(key.name());
    if (!make) {
        ASSERT(fmt::format("<display> no scene is registered as {}", key.path), DEBUG_ERROR);
        return;
    }
    auto scene = make();
    WindowManager::getInstance().removeAll();
    replaceScene(std::move(scene));
}

void showWindowByPath(ScreenPath key, const std::any& arguments) {
    WindowManager::getInstance().showWindow(key, arguments);
}

void showPop(PopOptions options) {
    MUIAlter::show(std::move(options));
}

void closePop() {
    MUIAlter::hide();
}

void showMsg(const TextId& text) {
    ScrollScreenMsg::show(text);
}

void showMsg(const TextId& text, float fontSize) {
    ScrollScreenMsg::show(text, fontSize);
}

void showLoading() {
    MUILoading::show();
}

void closeLoading() {
    MUILoading::hide();
}

// The position is in the parent's coordinates, and neither node's scale is counted. In a parent of
// 400 by 300, a node of 100 by 50 goes to (200, 150) when anchored at its middle, and to (150,
// 125) when anchored at its bottom left.
void center(Node& node, const Node& parent) {
    const auto size = node.getSize();
    node.setPosition(parent.getSize().center() - size.center() + size.at(node.getAnchorPoint()));
}

Ref<Layout> newMask(std::optional<Size> size, int opacity) {
    const auto mask = create<Layout>(size.value_or(UI_VSIZE()), COLOR_BLACK.withAlpha(opacity));
    mask->setTouchEnabled(true);
    return mask;
}

Ref<Layout> newScale9Layout(Size size) {
    const auto panel = create<Layout>(size);
    panel->setBackGroundImage("list_cell_bg.png");
    return panel;
}

Ref<Text> newText(float fontSize, Color color) {
    return newCText({}, fontSize, color);
}

Ref<Text> newCText(std::string text, float fontSize, Color color) {
    return create<Text>(std::move(text), fontSize, color);
}

Ref<LabelElement> newRichText(std::string markup, float fontSize, Color color) {
    return create<LabelElement>(std::move(markup), fontSize, color);
}

Ref<TextField> newInputText(Size size, std::string_view image, std::string_view placeholder, float fontSize) {
    const auto input = create<TextField>(size, fontSize);
    input->setBackGroundImage(image, Rect(1, 1, 1, 1));
    input->setPlaceHolder(placeholder);
    input->setPlaceHolderColor(COLOR_GRAY);
    return input;
}

Ref<Sprite> newImage(std::string_view image) {
    return create<Sprite>(image);
}

Ref<Sprite> newRepeatEffect(std::string_view animationKey, int times) {
    const auto effect = create<Sprite>();
    const auto once = Command::getAnimateByKey(animationKey);
    // The removal must stay last in the sequence, since it takes the sprite out of its parent once
    // the rounds are over.
    effect->runAction(action::sequence({once ? action::repeat(once, times) : nullptr, action::removeSelf()}));
    return effect;
}

Ref<Button> newButton(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    return create<Button>(normal, pressed, disabled);
}

Ref<CheckBox> newCheckBox(std::string_view box, std::string_view pressedBox, std::string_view tick) {
    return create<CheckBox>(box, pressedBox, tick);
}

Ref<Button> newYellowButton(Size size) {
    return standardButton(size, COLOR_YELLOW, "button_buy.png", "button_buy_actived.png", DISABLED_BUTTON);
}

Ref<Button> newBlueButton(Size size) {
    return standardButton(size, COLOR_BLUE, "button_common.png", "button_common_actived.png", DISABLED_BUTTON);
}

Ref<Button> newRedButton(Size size) {
    return standardButton(size, COLOR_RED, "button_red.png", "pop_button_red_actived.png", DISABLED_BUTTON);
}

Ref<Button> newGreenButton(Size size) {
    return standardButton(size, COLOR_GREEN, "button_green.png", "button_green_actived.png");
}

Ref<Button> newGeryButton(Size size) {
    // The disabled picture serves as both the normal and the pressed one, so the look does not
    // depend on the button's state. If touches are enabled again later, it still looks disabled.
    const auto button = standardButton(size, COLOR_GERY, DISABLED_BUTTON, DISABLED_BUTTON);
    button->setTouchEnabled(false);
    return button;
}

Ref<ListView> newListView(float margin, bool bounce) {
    return newListView(Direction::VERTICAL, Gravity::CENTER_HORIZONTAL, margin, bounce);
}

Ref<ListView> newListView(Direction direction, Gravity gravity, float margin, bool bounce) {
    const auto list = create<ListView>(direction);
    list->setGravity(gravity);
    list->setItemsMargin(margin);
    list->setBounceEnabled(bounce);
    return list;
}

Ref<ScrollView> newScrollView(Direction direction, bool bounce) {
    const auto view = create<ScrollView>(direction);
    view->setBounceEnabled(bounce);
    return view;
}

} // namespace display
} // namespace ironshoal
