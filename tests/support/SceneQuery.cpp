#include "support/SceneQuery.h"

#include "engine/Director.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "framework/GlobalEnum.h"
#include "framework/Language.h"
#include "framework/mComponent/LabelElement.h"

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

} // namespace ironshoal::query
