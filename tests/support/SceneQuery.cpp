#include "support/SceneQuery.h"

#include "engine/Director.h"
#include "engine/ListView.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "framework/GlobalEnum.h"
#include "framework/Language.h"
#include "framework/mComponent/LabelElement.h"
#include "uiscript/view/city/IslandView.h"

namespace ironshoal::query {
namespace {

void collect(const Ref<Node>& node, Nodes& shown) {
    if (!node->isVisible()) {
        return;
    }
    auto children = node->getChildren();
    std::ranges::stable_sort(children, {}, &Node::getZOrder);
    shown.push_back(node);
    for (const auto& child : children) {
        collect(child, shown);
    }
}

bool isWithin(const Node* node, const Node& ancestor) {
    return node && (node == &ancestor || isWithin(node->getParent(), ancestor));
}

bool isPartOfRichText(const Node& node) {
    const Node* parent = node.getParent();
    return parent && (dynamic_cast<const LabelElement*>(parent) || isPartOfRichText(*parent));
}

std::string textOf(const Node& node) {
    std::string text;
    if (const auto* plain = dynamic_cast<const Text*>(&node)) {
        text = plain->getString();
    } else if (const auto* rich = dynamic_cast<const LabelElement*>(&node)) {
        text = rich->getPlainText();
    }
    // What `literal` puts into a player's text cannot be seen.
    constexpr std::string_view WORD_JOINER = "\u2060";
    for (auto at = text.find(WORD_JOINER); at != text.npos; at = text.find(WORD_JOINER, at)) {
        text.erase(at, WORD_JOINER.size());
    }
    return text;
}

Rect screenBox() {
    return {{}, UI_VSIZE()};
}

Rect visiblePart(const Node& node) {
    auto box = node.getWorldBox().intersection(screenBox());
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (above->isClippingEnabled()) {
            box = box.intersection(above->getWorldBox());
        }
    }
    return box;
}

bool isReachableAt(const Ref<Node>& node, Vec2 point, const Nodes& backToFront) {
    const auto hit = Director::getInstance().getTouches().nodeAt(point);
    if (node->isTouchEnabled() && !node->hitTest(point)) {
        return false;
    }
    return !hit || !hit->swallowsTouches() || isWithin(hit.get(), *node) ||
           std::ranges::find(backToFront, hit) < std::ranges::find(backToFront, node);
}

/// Rows of a list, things on a map and running lines leave the screen by right, along with something that holds them.
template <class Leaves>
bool leavesAlone(const Text& text, Leaves leaves) {
    for (const Node* above = text.getParent(); above; above = above->getParent()) {
        if (leaves(above->getWorldBox()) || (above->isClippingEnabled() && !dynamic_cast<const ScrollView*>(above))) {
            return false;
        }
    }
    return leaves(text.toWorld().apply(text.getTextBox()));
}

bool runsOffScreen(const Text& text) {
    const auto screen = screenBox().grown(1);
    return leavesAlone(text, [&](Rect box) { return box.x < screen.x || box.right() > screen.right(); }) ||
           leavesAlone(text, [&](Rect box) { return box.y < screen.y || box.top() > screen.top(); });
}

/// How strongly a node shows, its ancestors' fading counted.
float opacityOf(const Node& node) {
    constexpr float OPAQUE = 255;
    float opacity = 1;
    for (const Node* at = &node; at; at = at->getParent()) {
        opacity *= static_cast<float>(at->getOpacity()) / OPAQUE;
    }
    return opacity;
}

bool isWithinBox(Rect box, Rect room) {
    return room.grown(1).contains(box.origin()) && room.grown(1).contains(box.origin() + box.size().at({1, 1}));
}

/// Fainter than this, a text is not to be read.
constexpr float LEGIBLE = 0.15F;

/// A sideways row of items cuts their captions at its ends.
bool isCutByRow(const Text& text) {
    for (const Node* above = text.getParent(); above; above = above->getParent()) {
        const auto* row = dynamic_cast<const ListView*>(above);
        if (row && row->getDirection() == Direction::HORIZONTAL) {
            const Rect box = text.toWorld().apply(text.getTextBox());
            const Rect room = row->getWorldBox();
            return !box.intersection(room).empty() && !isWithinBox(box, room);
        }
    }
    return false;
}

/// Something in front that takes touches over the whole screen: what lies behind it is out of play. So is what lies
/// behind the debug console, which is laid over the game rather than part of it.
bool isBehindModalLayer(const Node& node, const Nodes& backToFront) {
    const auto at = std::ranges::find_if(backToFront, [&](const Ref<Node>& shown) { return shown.get() == &node; });
    return std::any_of(at, backToFront.end(), [&](const Ref<Node>& front) {
        const bool modal =
            front->isTouchEnabled() && front->swallowsTouches() && isWithinBox(screenBox(), front->getWorldBox());
        return (modal || front->getClassName() == "DebugUI") && !isWithin(&node, *front);
    });
}

/// What a row or a window sets over its own texts is its own affair; a widget of another layer of the scene, as a bar,
/// a column or a guide's button, is not.
bool isOfAnotherLayer(const Node& text, const Node& widget) {
    const Node* shared = text.getParent();
    while (shared && !isWithin(&widget, *shared)) {
        shared = shared->getParent();
    }
    return !shared || !shared->getParent() || !shared->getParent()->getParent();
}

/// The part of a text's lines that what clips it and the screen leave to be seen.
Rect shownLines(const Text& text) {
    Rect box = text.toWorld().apply(text.getTextBox());
    for (const Node* above = text.getParent(); above; above = above->getParent()) {
        if (above->isClippingEnabled()) {
            box = box.intersection(above->getWorldBox());
        }
    }
    return box.intersection(screenBox());
}

bool isLegible(const Text& text) {
    return !text.getString().empty() && opacityOf(text) > LEGIBLE;
}

/// When the text is the caption of something on an island's map: the plate it stands on, which is what the player
/// reads as the caption.
const Node* captionPlateOf(const Node& text) {
    for (const Node* above = text.getParent(); above; above = above->getParent()) {
        if (dynamic_cast<const IslandView*>(above)) {
            return text.getParent();
        }
    }
    return nullptr;
}

/// Whether two plates are one thing's name and lock, "building_8_name" and "building_8_lock", which stand together. A
/// badge, "building_8_level", stands apart from them.
bool isOneCaption(const Node& plate, const Node& other) {
    const auto owner = [](const Node& node) {
        const std::string_view name = node.getName();
        return name.substr(0, name.rfind('_'));
    };
    const auto isBadge = [](const Node& node) { return node.getName().ends_with("_level"); };
    return owner(plate) == owner(other) && !isBadge(plate) && !isBadge(other);
}

/// A caption of another thing on the map that lies on this one or crowds it, or a widget of another layer that would
/// take a finger from some of it.
std::optional<std::string> crowdingCaption(const Text& text, const Node& plate, const Nodes& backToFront) {
    // Closer than this, the captions of two things read as a list, with a name that may be either's.
    constexpr float AIR = 10;
    const Rect box = visiblePart(plate);
    if (box.empty()) {
        return std::nullopt;
    }
    const auto at = std::ranges::find_if(backToFront, [&](const Ref<Node>& shown) { return shown.get() == &text; });
    for (auto front = std::next(at); front != backToFront.end(); ++front) {
        const auto other = std::dynamic_pointer_cast<Text>(*front);
        const Node* otherPlate = other && isLegible(*other) ? captionPlateOf(*other) : nullptr;
        if (otherPlate && otherPlate != &plate && !isOneCaption(plate, *otherPlate) &&
            visiblePart(*otherPlate).intersects(box.grown(AIR))) {
            return "the caption " + other->getString();
        }
    }
    for (const double across : {0.02, 0.5, 0.98}) {
        for (const double up : {0.05, 0.95}) {
            const auto hit = Director::getInstance().getTouches().nodeAt(box.origin() + box.size().at({across, up}));
            if (hit && std::find(at, backToFront.end(), hit) != backToFront.end() && hit->swallowsTouches() &&
                isOfAnotherLayer(text, *hit)) {
                return hit->getName();
            }
        }
    }
    return std::nullopt;
}

/// The widget in front of the text that would take a finger from some of its box, not all of it.
Ref<Node> partlyCovering(const Text& text, const Nodes& backToFront) {
    const Rect box = shownLines(text);
    if (box.empty()) {
        return nullptr;
    }
    const auto at = std::ranges::find_if(backToFront, [&](const Ref<Node>& shown) { return shown.get() == &text; });
    Ref<Node> cover;
    int covered = 0;
    int points = 0;
    for (const double across : {0.05, 0.5, 0.95}) {
        for (const double up : {0.2, 0.8}) {
            ++points;
            const auto hit = Director::getInstance().getTouches().nodeAt(box.origin() + box.size().at({across, up}));
            if (hit && std::find(at, backToFront.end(), hit) != backToFront.end() && hit->swallowsTouches() &&
                isOfAnotherLayer(text, *hit)) {
                ++covered;
                cover = hit;
            }
        }
    }
    return covered < points ? cover : nullptr;
}

} // namespace

Nodes shownBelow(const Ref<Node>& root) {
    Nodes shown;
    collect(root, shown);
    return shown;
}

Nodes matching(const Ref<Node>& root, std::string_view target) {
    const auto slash = target.find('/');
    const auto text = slash == target.npos ? display::trans(target) : std::string(target);
    Nodes found;
    std::ranges::copy_if(shownBelow(root), std::back_inserter(found), [&](const Ref<Node>& node) {
        return node->getName() == target || textOf(*node) == text || node->getClassName() == target;
    });
    if (!found.empty() || slash == target.npos) {
        return found;
    }
    for (const auto& outer : matching(root, target.substr(0, slash))) {
        for (const auto& inner : matching(outer, target.substr(slash + 1))) {
            if (std::ranges::count(found, inner) == 0) {
                found.push_back(inner);
            }
        }
    }
    return found;
}

std::vector<std::string> textsBelow(const Ref<Node>& root) {
    std::vector<std::string> texts;
    for (const auto& node : shownBelow(root)) {
        if (auto text = textOf(*node); !text.empty() && !isPartOfRichText(*node)) {
            texts.push_back(std::move(text));
        }
    }
    return texts;
}

void reveal(const Node& node) {
    for (Node* above = node.getParent(); above; above = above->getParent()) {
        auto* view = dynamic_cast<ScrollView*>(above);
        if (view && !view->isLocked() && !view->getWorldBox().contains(node.getWorldBox().center())) {
            view->scrollIntoView(node);
        }
    }
}

std::optional<Vec2> reachablePoint(const Ref<Node>& node) {
    const auto box = visiblePart(*node);
    if (box.empty()) {
        return std::nullopt;
    }
    const auto backToFront = shownBelow(Director::getInstance().getRunningScene());
    for (const double across : {0.5, 0.25, 0.75}) {
        for (const double up : {0.5, 0.25, 0.75}) {
            if (const auto point = box.origin() + box.size().at({across, up});
                isReachableAt(node, point, backToFront)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> overflowingTexts() {
    std::vector<std::string> found;
    for (const auto& node : shownBelow(Director::getInstance().getRunningScene())) {
        const auto text = std::dynamic_pointer_cast<Text>(node);
        if (text && !text->getString().empty() && (text->overflows() || runsOffScreen(*text))) {
            found.push_back(text->getName() + ": " + text->getString());
        }
    }
    return found;
}

std::vector<std::string> partlyHiddenTexts() {
    std::vector<std::string> found;
    const auto backToFront = shownBelow(Director::getInstance().getRunningScene());
    for (const auto& node : backToFront) {
        const auto text = std::dynamic_pointer_cast<Text>(node);
        if (!text || !isLegible(*text) || isBehindModalLayer(*text, backToFront)) {
            continue;
        }
        if (isCutByRow(*text)) {
            found.push_back(text->getString() + " cut by its row");
        } else if (const auto cover = partlyCovering(*text, backToFront)) {
            found.push_back(text->getString() + " partly under " + cover->getName());
        } else if (const Node* plate = captionPlateOf(*text)) {
            if (const auto crowd = crowdingCaption(*text, *plate, backToFront)) {
                found.push_back(text->getString() + " on the map, partly under " + *crowd);
            }
        }
    }
    return found;
}

} // namespace ironshoal::query
