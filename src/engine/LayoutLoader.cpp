/*
 * Builds trees of widgets from JSON descriptions. Files reads a layout once, folds the styles into
 * it and keeps the result. Builder walks that tree from the root down: it makes a child, sets its
 * properties, pins it against its parent's size, builds its children and only then attaches it.
 * Each widget's values are read through a Keys object, so that a key which nobody asked for ends
 * the load. Errors travel as exceptions up to loadInto, which reports them.
 */
#include "engine/LayoutLoader.h"

#include "base/Log.h"
#include "base/Resources.h"
#include "base/Strings.h"
#include "engine/Director.h"
#include "engine/Slider.h"
#include "engine/TextField.h"
#include "engine/Widgets.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <set>

namespace ironshoal {
namespace {

using Json = nlohmann::json;
using Translator = Callback<std::string(std::string_view)>;

Json parseFile(std::string_view path) {
    const auto content = Resources::getInstance().read(path);
    if (!content) {
        throw std::runtime_error("no such file");
    }
    return Json::parse(*content);
}

/// Folds a widget's styles into it, and its children's into them.
Json styled(const Json& widget, const Json& styles, int depth = 0) {
    // A style that leads back to itself would recurse for ever; the limit turns that into an
    // error. Each style and each level of children adds one to the depth.
    constexpr int MAX_DEPTH = 32;
    if (depth > MAX_DEPTH) {
        throw std::runtime_error("styles or children nest too deeply");
    }
    Json result = Json::object();
    Json children = Json::array();
    // A single name iterates as a list of itself.
    for (const Json& name : widget.value("style", Json::array())) {
        const Json style = styled(styles.at(name.get<std::string>()), styles, depth + 1);
        // Whole keys are replaced, not merged, so of two styles that set the same key the one
        // named later wins.
        result.update(style);
        // Children add up instead, those of the styles before the widget's own. They are gathered
        // apart because update would replace one list with the next.
        children.insert(children.end(), style["children"].begin(), style["children"].end());
    }
    for (const Json& child : widget.value("children", Json::array())) {
        children.push_back(styled(child, styles, depth + 1));
    }
    // The widget's own keys win: with fontSize 20 in its style and 24 in itself, 24 stays. The
    // gathered children must go in after this, as update brings in the widget's unfolded list.
    result.update(widget);
    // Left here, it would count as an unknown key, since no reader asks for it.
    result.erase("style");
    result["children"] = std::move(children);
    return result;
}

/// The keys of one widget. It remembers which were asked for, so that a misspelt one does not pass unnoticed.
class Keys {
public:
    // Keeps references only, so the description and the translator must outlive this object.
    Keys(const Json& widget, const Translator& translator) : widget_(widget), translator_(translator) {}

    template <class T>
    std::optional<T> get(std::string_view key) {
        const auto found = widget_.find(key);
        if (found == widget_.end()) {
            return std::nullopt;
        }
        // The set holds views, not copies, so the text of a key must outlive this object; the
        // callers pass literals.
        asked_.insert(key);
        return convert<T>(*found);
    }

    /// Hands the value to `use` if the widget has the key.
    template <class T, class Use>
    void with(std::string_view key, Use use) {
        if (const auto value = get<T>(key)) {
            use(*value);
        }
    }

    /// Hands the value to a setter if the widget has the key.
    template <class Target, class Base, class T>
    void set(std::string_view key, Target& target, void (Base::*setter)(T)) {
        using Value = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;
        // A setter that takes a view gets one into a string that lives only until the call
        // returns, so it must copy what it keeps.
        with<Value>(key, [&](const Value& value) { (target.*setter)(value); });
    }

    std::string string(std::string_view key) { return get<std::string>(key).value_or(""); }

    std::string text(std::string_view key) {
        const std::string value = string(key);
        return translator_ ? translator_(value) : value;
    }

    /// The place of the key's value among `names`, as the enumerator of that place.
    template <class Enum>
    std::optional<Enum> choice(std::string_view key, std::initializer_list<std::string_view> names) {
        const auto value = get<std::string>(key);
        if (!value) {
            return std::nullopt;
        }
        const auto found = std::ranges::find(names, *value);
        if (found == names.end()) {
            throw std::runtime_error(fmt::format("\"{}\" is no {}", *value, key));
        }
        // The names must be listed in the order of the enumerators, counted from zero: "right" in
        // left, center, right is at place 2 and becomes the enumerator of value 2.
        return static_cast<Enum>(found - names.begin());
    }

    bool hasAny(std::initializer_list<std::string_view> keys) const {
        return std::ranges::any_of(keys, [this](std::string_view key) { return widget_.contains(key); });
    }

    const Json& children() {
        asked_.insert("children");
        return widget_.at("children");
    }

    // Call it after every reader has run. It also catches a well-spelt key that the widget's type
    // does not use, such as fontSize on an Image.
    void checkAllAsked() const {
        for (const auto& item : widget_.items()) {
            if (!asked_.contains(item.key())) {
                throw std::runtime_error(
                    fmt::format("unknown key \"{}\" in \"{}\"", item.key(), widget_.value("name", "")));
            }
        }
    }

private:
    template <class T>
    static T convert(const Json& value) {
        if constexpr (std::is_same_v<T, Color>) {
            return parseColor(value.get<std::string>());
        } else if constexpr (std::is_same_v<T, Vec2>) {
            return std::make_from_tuple<Vec2>(value.get<std::array<double, 2>>());
        } else if constexpr (std::is_same_v<T, Rect>) {
            return std::make_from_tuple<Rect>(value.get<std::array<double, 4>>());
        } else {
            return value.get<T>();
        }
    }

    // Without an alpha the colour is opaque: "#ff8000" becomes "#ff8000ff", whose upper 24 bits,
    // 0xff8000, are the colour and whose lowest 8, 255, are the alpha. Any other length is an
    // error.
    static Color parseColor(const std::string& text) {
        const std::string full = text.size() == std::size("#rrggbb") - 1 ? text + "ff" : text;
        const auto rgba = full.size() == std::size("#rrggbbaa") - 1 ? parseInteger(full.substr(1), 16) : std::nullopt;
        if (!rgba) {
            throw std::runtime_error(fmt::format("\"{}\" is no colour", text));
        }
        return Color::hex(static_cast<std::uint32_t>(*rgba >> 8)).withAlpha(static_cast<int>(*rgba & 0xFF));
    }

    const Json& widget_;
    const Translator& translator_;
    std::set<std::string_view> asked_;
};

/// What a widget says about its place along one axis.
struct Pins {
    // The first two are distances from the parent's edges and center is an offset from its middle,
    // while at is the place of the node's anchor itself.
    std::optional<float> start, end, center, at, length;

    bool pinned() const { return start || end || center || at; }

    // A given length wins, then two pinned edges: in a parent of 400, start 10 and end 30 leave
    // 360. A filling widget without pins takes all 400, but a single pin stops the filling.
    std::optional<float> lengthWithin(float parent, bool fills) const {
        if (length) {
            return length;
        }
        if ((start && end) || (fills && !pinned())) {
            return parent - start.value_or(0) - end.value_or(0);
        }
        return std::nullopt;
    }

    /// The anchor from which a text grows away from its pinned edge.
    float growingAnchor() const { return start ? 0 : end ? 1 : 0.5; }

    // Of several pins, at wins over start, start over end, and end over center. In a parent of
    // 400, end 30 with an extent of 100 puts the near edge at 270; an anchor of 0.5 then lies at
    // 320.
    float position(float parent, float extent, float anchor) const {
        if (at) {
            return *at;
        }
        const float edge = start ? *start : end ? parent - *end - extent : (parent - extent) / 2 + center.value_or(0);
        return edge + extent * anchor;
    }
};

void configureLayout(Layout& layout, Keys& keys) {
    keys.set("background", layout, &Layout::setBackGroundColor);
    // The caps are asked for only together with an image, so caps without one are reported as an
    // unknown key.
    keys.with<std::string>("image",
                           [&](const auto& image) { layout.setBackGroundImage(image, keys.get<Rect>("caps")); });
}

void configureSprite(Sprite& sprite, Keys& keys) {
    keys.set("caps", sprite, &Sprite::setCapInsets);
    keys.set("flipX", sprite, &Sprite::setFlippedX);
    keys.set("flipY", sprite, &Sprite::setFlippedY);
    keys.with<bool>("additive", [&](bool additive) { sprite.setBlend(additive ? Blend::Additive : Blend::Normal); });
}

std::optional<HAlign> readAlignment(Keys& keys) {
    return keys.choice<HAlign>("align", {"left", "center", "right"});
}

void configureType(Text& text, Keys& keys) {
    keys.set("fontSize", text, &Text::setFontSize);
    keys.set("bold", text, &Text::setBold);
    keys.set("leading", text, &Text::setLeading);
    // Read apart from the outline, so that a width without an outline still counts as asked for.
    const float outlineWidth = keys.get<float>("outlineWidth").value_or(2);
    keys.with<Color>("outline", [&](Color color) { text.enableOutline(color, outlineWidth); });
    if (keys.get<bool>("shadow").value_or(false)) {
        text.enableShadow();
    }
}

Ref<Node> makeText(Keys& keys) {
    const auto text = create<Text>();
    configureType(*text, keys);
    keys.set("color", *text, &Text::setColor);
    keys.set("maxWidth", *text, &Text::setMaxWidth);
    text->setAlignment(readAlignment(keys).value_or(HAlign::Left),
                       keys.choice<VAlign>("valign", {"top", "center", "bottom"}).value_or(VAlign::Center));
    text->setString(keys.text("text"));
    return text;
}

Ref<Node> makeImage(Keys& keys) {
    const auto image = create<Sprite>(keys.string("image"));
    configureSprite(*image, keys);
    return image;
}

template <class T>
Ref<T> makeButton(Keys& keys) {
    const auto button = create<T>();
    button->loadTextures(keys.string("image"), keys.string("pressed"), keys.string("disabled"));
    configureSprite(*button, keys);
    configureType(*button->getTitle(), keys);
    keys.set("bright", *button, &Button::setBright);
    keys.set("color", *button, &Button::setTitleColor);
    button->setTitleText(keys.text("text"));
    return button;
}

Ref<Node> makeCheckBox(Keys& keys) {
    const auto box = makeButton<CheckBox>(keys);
    keys.set("tick", *box, &CheckBox::loadTick);
    keys.set("selected", *box, &CheckBox::setSelected);
    return box;
}

Ref<Node> makeSlider(Keys& keys) {
    return create<Slider>(keys.string("image"), keys.string("fill"), keys.string("thumb"));
}

Ref<Node> makeTextField(Keys& keys) {
    const auto field = create<TextField>();
    configureLayout(*field, keys);
    keys.set("fontSize", *field, &TextField::setFontSize);
    keys.set("color", *field, &TextField::setColor);
    keys.set("padding", *field, &TextField::setPadding);
    keys.set("maxLength", *field, &TextField::setMaxLength);
    keys.set("password", *field, &TextField::setPasswordEnabled);
    keys.set("digits", *field, &TextField::setDigitsOnly);
    keys.set("multiLine", *field, &TextField::setMultiLine);
    field->setAlignment(readAlignment(keys).value_or(HAlign::Left));
    field->setPlaceHolder(keys.text("placeholder"));
    return field;
}

template <class T>
Ref<T> makeScrollView(Keys& keys) {
    const auto view = create<T>();
    configureLayout(*view, keys);
    keys.set("bounce", *view, &ScrollView::setBounceEnabled);
    view->setDirection(
        keys.choice<Direction>("direction", {"horizontal", "vertical", "both"}).value_or(view->getDirection()));
    return view;
}

Ref<Node> makeListView(Keys& keys) {
    const auto list = makeScrollView<ListView>(keys);
    keys.set("gap", *list, &ListView::setItemsMargin);
    return list;
}

Ref<Node> makeLayout(Keys& keys) {
    const auto layout = create<Layout>();
    configureLayout(*layout, keys);
    return layout;
}

Ref<Node> makeWidget(Keys& keys) {
    // RichText is not among the types, since it needs the loader's maker and its parent's width;
    // Builder handles it before it gets here.
    static const std::map<std::string, std::function<Ref<Node>(Keys&)>> MAKERS{
        {"Layout", makeLayout},       {"Image", makeImage},
        {"Text", makeText},           {"Button", makeButton<Button>},
        {"CheckBox", makeCheckBox},   {"Slider", makeSlider},
        {"TextField", makeTextField}, {"ScrollView", makeScrollView<ScrollView>},
        {"ListView", makeListView},   {"PageView", makeScrollView<PageView>}};
    const std::string type = keys.get<std::string>("type").value_or("Layout");
    if (!MAKERS.contains(type)) {
        throw std::runtime_error(fmt::format("\"{}\" is no type", type));
    }
    return MAKERS.at(type)(keys);
}

void configureNode(Node& node, Keys& keys) {
    keys.set("name", node, &Node::setName);
    keys.set("rotation", node, &Node::setRotation);
    keys.set("z", node, &Node::setZOrder);
    keys.set("visible", node, &Node::setVisible);
    keys.set("opacity", node, &Node::setOpacity);
    keys.set("tint", node, &Node::setTint);
    keys.set("touch", node, &Node::setTouchEnabled);
    keys.set("swallow", node, &Node::setSwallowTouches);
    keys.set("clip", node, &Node::setClippingEnabled);
    // pin measures the node as scaled, so the scale has to be set before it runs.
    keys.with<double>("scale", [&](double scale) { node.setScale(scale); });
}

// The names must follow the order in which the fields of Pins are declared.
Pins readPins(Keys& keys, const std::array<std::string_view, 5>& names) {
    return std::apply([&](auto... name) { return Pins{keys.get<float>(name)...}; }, names);
}

Pins pinsAcross(Keys& keys) {
    return readPins(keys, {"left", "right", "centerX", "x", "width"});
}

// Asking also marks the type as known, which matters for the root, as makeWidget never reads its
// keys.
bool isRichText(Keys& keys) {
    return keys.string("type") == "RichText";
}

void pin(Node& node, Keys& keys, Size parent) {
    const Pins across = pinsAcross(keys);
    const Pins upward = readPins(keys, {"bottom", "top", "centerY", "y", "height"});

    // A text field is a Layout as well, but without pins it keeps its own size.
    const bool fills = dynamic_cast<Layout*>(&node) && !dynamic_cast<TextField*>(&node);
    const auto width = across.lengthWithin(parent.w, fills);
    const auto height = upward.lengthWithin(parent.h, fills);
    const Size size{width.value_or(node.getSize().w), height.value_or(node.getSize().h)};
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (isRichText(keys)) {
        node.setAnchorPoint({across.growingAnchor(), upward.growingAnchor()});
    } else if (dynamic_cast<Text*>(&node)) {
        node.setSize({width.value_or(0), height.value_or(0)});
        // An axis with a fixed length is anchored in its middle. An open one is anchored at the
        // pinned edge, so that a text with only "right" keeps that edge when its string grows.
        node.setAnchorPoint({width ? 0.5 : across.growingAnchor(), height ? 0.5 : upward.growingAnchor()});
    } else if (sprite && keys.get<bool>("fit").value_or(false)) {
        sprite->fitInto(size);
    } else if (width || height) {
        node.setSize(size);
    }
    // This replaces the anchor chosen above, and must come before the position is worked out from
    // it.
    keys.set("anchor", node, &Node::setAnchorPoint);

    // Pins apply to the node as scaled: 100 wide at scale 2, with right 10 in a parent of 400, it
    // has its left edge at 190. Rotation is not counted.
    const Size extent = node.getSize() * node.getScale();
    const Vec2 anchor = node.getAnchorPoint();
    node.setPosition({across.position(parent.w, extent.w, anchor.x), upward.position(parent.h, extent.h, anchor.y)});
}

} // namespace

class LayoutLoader::Builder {
public:
    explicit Builder(const LayoutLoader& loader) : loader_(loader) {}

    void build(Node& node, Keys& keys, Size parent) const {
        configureNode(node, keys);
        // The size must be settled before the loop, since the children are pinned against it.
        pin(node, keys, parent);
        for (const Json& description : keys.children()) {
            Keys childKeys(description, loader_.translator_);
            const auto child = isRichText(childKeys) ? makeRichText(childKeys, node.getSize()) : makeWidget(childKeys);
            // The child is built before it is attached, so a list receives a finished item, and a
            // child that throws is never attached.
            build(*child, childKeys, node.getSize());
            if (auto* list = dynamic_cast<ListView*>(&node)) {
                list->pushBackCustomItem(child);
            } else {
                node.addChild(child);
            }
        }
        keys.checkAllAsked();
    }

private:
    Ref<Node> makeRichText(Keys& keys, Size parent) const {
        // The maker gets a width only from width itself, or from left and right together.
        auto text = loader_.richTextMaker_(
            {keys.text("text"), keys.get<float>("fontSize").value_or(FontStyle{}.size),
             keys.get<Color>("color").value_or(DEFAULT_COLOR), readAlignment(keys).value_or(HAlign::Left),
             keys.get<float>("leading").value_or(0), pinsAcross(keys).lengthWithin(parent.w, false)});
        if (!text) {
            throw std::runtime_error("nobody makes rich texts");
        }
        return text;
    }

    const LayoutLoader& loader_;
};

struct LayoutLoader::Files {
    const Json& get(std::string_view path) {
        // Null means not read yet. An empty object takes its place at once, so having no style
        // files counts as read too.
        if (styles.is_null()) {
            styles = Json::object();
            for (const auto& file : Resources::getInstance().list("res/styles", ".json")) {
                styles.update(parseFile(file));
            }
        }
        const auto known = layouts.find(path);
        // The right side is evaluated first, so a file that fails to parse leaves no entry behind,
        // and the next load tries it again.
        return known != layouts.end() ? known->second : layouts[std::string(path)] = styled(parseFile(path), styles);
    }

    Json styles;
    std::map<std::string, Json, std::less<>> layouts;
};

LayoutLoader::LayoutLoader() : files_(std::make_unique<Files>()) {}

LayoutLoader::~LayoutLoader() = default;

// A failed load still returns the root, with as much as was built before the error.
Ref<Layout> LayoutLoader::load(std::string_view path) {
    auto root = create<Layout>();
    loadInto(*root, path);
    return root;
}

void LayoutLoader::loadInto(Layout& root, std::string_view path) {
    try {
        Keys keys(files_->get(path), translator_);
        configureLayout(root, keys);
        // A root that has a size is measured against that size, so without pins it keeps it; an
        // empty one fills the design size.
        const Size parent = root.getSize().empty() ? Director::getInstance().getDesignSize() : root.getSize();
        const Vec2 position = root.getPosition();
        Builder(*this).build(root, keys, parent);
        // A row or a card has a size but no place of its own: whoever made it puts it somewhere.
        if (!keys.hasAny({"left", "right", "centerX", "x", "bottom", "top", "centerY", "y"})) {
            root.setPosition(position);
        }
    } catch (const std::exception& error) {
        reportFault(fmt::format("<LayoutLoader> {}: {}", path, error.what()));
    }
}

// Nodes already built stay as they are; only later loads read the files anew. Do not call it
// during loadInto, whose Keys refer into the kept trees.
void LayoutLoader::reload() {
    *files_ = {};
}

} // namespace ironshoal
