/// Looks at the running scene as a player would: what is shown, what it says, and what a finger can reach.
#pragma once

#include "engine/Node.h"

#include <optional>

namespace ironshoal::query {

using Nodes = std::vector<Ref<Node>>;

/// The visible nodes of a subtree from back to front, those that are scrolled out of view among them.
Nodes shownBelow(const Ref<Node>& root);
/// The shown nodes that go by `target`: a widget's name, a class's name, a whole text, or "##" and a text's id.
/// "a/b" is any b at any depth below an a.
Nodes matching(const Ref<Node>& root, std::string_view target);
/// The texts of a subtree from back to front; a rich text is one of them, without its markup.
std::vector<std::string> textsBelow(const Ref<Node>& root);

/// Scrolls every list around the node until it is in view.
void reveal(const Node& node);
/// A point at which nothing in front of the node would take a finger away from it.
std::optional<Vec2> reachablePoint(const Ref<Node>& node);

/// The shown texts that are too long for their box, or run off the screen.
std::vector<std::string> overflowingTexts();
/// The texts that a player can read only in part: cut by the ends of a sideways row, or partly under something in front
/// of them that takes touches. A caption on an island's map reads as its plate, which no widget of another layer may
/// cover any of, and which the caption of another thing on the map may neither cover nor come near. What stands
/// behind a modal layer over the whole screen is left out.
std::vector<std::string> partlyHiddenTexts();

} // namespace ironshoal::query
