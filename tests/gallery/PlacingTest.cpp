/*
 * Checks where things stand on staged pictures, by comparing boxes in screen coordinates. The city
 * test gathers captions and whatever could cover them, then checks their clearance and the spread
 * of their letter sizes. The fight test holds the result's title and panel against the plates
 * around them, and the fighters against the screen's edges. Both replay each entry for two
 * editions and two screen heights, and put the boxes into the failure message through `placeOf`.
 */
#include "gallery/Gallery.h"

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Text.h"
#include "support/SceneQuery.h"
#include "uiscript/view/city/IslandView.h"

#include <gmock/gmock.h>

namespace ironshoal {
namespace {

std::string placeOf(const Rect& box) {
    return fmt::format("({}, {}, {} by {})", box.x, box.y, box.w, box.h);
}

/// Where the node and what it shows of its children are drawn.
Rect pictureOf(const Ref<Node>& node) {
    // The node's own box is only the start: a child may reach beyond it, and the united box then
    // grows to take it in.
    Rect picture = node->getWorldBox();
    for (const auto& part : query::shownBelow(node)) {
        picture = picture.united(part->getWorldBox());
    }
    return picture;
}

bool isWithin(const Node& node, const Node& ancestor) {
    // The walk begins at the parent, so a node is not within itself, and it ends with false at the
    // root, whose parent is null.
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (above == &ancestor) {
            return true;
        }
    }
    return false;
}

/// The captions' plates on the map, and their texts.
std::vector<std::pair<Ref<Node>, Ref<Text>>> captionsOf(const Driver& game) {
    std::vector<std::pair<Ref<Node>, Ref<Text>>> captions;
    for (const auto& node : query::shownBelow(game.find("CityView"))) {
        if (node->getName().ends_with("_name") || node->getName().ends_with("_lock")) {
            // Each text found below a plate makes a pair of its own, so a plate with two texts
            // appears twice.
            for (const auto& part : query::shownBelow(node)) {
                if (auto text = std::dynamic_pointer_cast<Text>(part)) {
                    captions.emplace_back(node, std::move(text));
                }
            }
        }
    }
    return captions;
}

/// The size at which a text's letters are drawn on the screen, from the height of its line.
float drawnSize(const Text& text) {
    const Rect world = text.getWorldBox();
    const float scale = world.h / std::max(text.getSize().h, 1.0F);
    return text.getTextSize().h * scale;
}

TEST(Gallery, CityCaptionsKeepClearOfTheButtonsAndBubblesAndShareTheirSize) {
    // Less than this between a caption and a button reads as one under the other.
    constexpr float MARGIN = 3;
    // A caption may be set one step smaller than the others to fit, but not further.
    constexpr float LARGEST_SPREAD = 1.15F;
    for (const char* entry : {"CityView", "CityView_busy"}) {
        for (const Edition edition : {Edition::English, Edition::French}) {
            for (const Size view : {SHORT_DESIGN, TALL_DESIGN}) {
                SCOPED_TRACE(fmt::format("{} {} {}", entry, editionCode(edition), view.h));
                Driver game({.edition = edition, .view = view, .sample = true});
                gallery::stage(game, entry);
                const auto city = game.find("CityView");
                std::vector<Ref<Node>> inTheWay;
                for (const auto& node : query::shownBelow(Director::getInstance().getRunningScene())) {
                    // Buttons within the city are passed over here; of the nodes on the map, only
                    // those picked by name below are in the way.
                    if (std::dynamic_pointer_cast<Button>(node) && !isWithin(*node, *city)) {
                        inTheWay.push_back(node);
                    }
                }
                // What stands on the map over the buildings: a caption lying under a bubble or a bar is cut by it.
                for (const auto& node : query::shownBelow(city)) {
                    if (node->getName().ends_with("_product") || node->getName().ends_with("_progress")) {
                        inTheWay.push_back(node);
                    }
                }
                const auto captions = captionsOf(game);
                // Guards the loops below, which would check nothing if no captions were found, and
                // ends the test if there are too few.
                ASSERT_GE(captions.size(), 4);
                float smallest = std::numeric_limits<float>::max();
                float largest = 0;
                std::string sizes;
                for (const auto& [plate, text] : captions) {
                    // The margin is added to the plate alone, on its side of the gap: a button 2
                    // away from the plate meets the grown box, one 4 away does not.
                    const Rect room = plate->getWorldBox().grown(MARGIN);
                    for (const auto& button : inTheWay) {
                        // `pictureOf` takes in what the button shows beyond its own box, so an
                        // overhanging badge counts as part of it.
                        EXPECT_FALSE(room.intersects(pictureOf(button)))
                            << text->getString() << " at " << placeOf(plate->getWorldBox()) << " by "
                            << button->getName() << " at " << placeOf(pictureOf(button));
                    }
                    // "Locked" beneath a name is a smaller line of its own.
                    if (!plate->getName().ends_with("_name")) {
                        // Such a plate has already been checked for clearance; only its letter
                        // size stays out of the comparison.
                        continue;
                    }
                    const float size = drawnSize(*text);
                    sizes += fmt::format("{} {}, ", text->getString(), size);
                    smallest = std::min(smallest, size);
                    largest = std::max(largest, size);
                }
                // Comparing the extremes covers every pair of names: with the smallest at 20 the
                // limit is 23, so 22 passes and 24 fails.
                EXPECT_LE(largest, smallest * LARGEST_SPREAD) << sizes;
            }
        }
    }
}

TEST(Gallery, AFightsResultStandsBetweenTheFightsPlatesOverFightersWholeOnTheScreen) {
    // The second name is the node to look for, as two of the entries show the same view in
    // different states.
    for (const auto& [entry, shown] : {std::pair{"fighterVictoryView", "fighterVictoryView"},
                                       {"fighterVictoryView_noAward", "fighterVictoryView"},
                                       {"fighterDefeatedView", "fighterDefeatedView"}}) {
        for (const Edition edition : {Edition::English, Edition::French}) {
            for (const Size view : {SHORT_DESIGN, TALL_DESIGN}) {
                SCOPED_TRACE(fmt::format("{} {} {}", entry, editionCode(edition), view.h));
                Driver game({.edition = edition, .view = view, .sample = true});
                gallery::stage(game, entry);
                const auto result = game.find(shown);
                // The title and the panel under it.
                const Rect parts[] = {result->findDescendant("img_title")->getWorldBox(),
                                      result->findDescendant("plate")->getWorldBox()};
                for (const char* plate : {"round", "right", "left", "btn_quickOver"}) {
                    for (const auto& node : game.findAll(plate)) {
                        // The result may hold nodes of these names itself; they are part of it and
                        // must not be tested against its own title and panel.
                        if (isWithin(*node, *result)) {
                            continue;
                        }
                        for (const Rect& part : parts) {
                            EXPECT_FALSE(part.intersects(node->getWorldBox())) << plate;
                        }
                    }
                }
                for (const char* side : {"fightLeftSprite", "fightRightSprite"}) {
                    for (const auto& fighter : game.findAll(side)) {
                        const Rect hull = fighter->getWorldBox();
                        // `y` runs upwards from the screen's foot, so `top()` is the upper edge. A
                        // box that just touches an edge of the view still passes.
                        EXPECT_TRUE(hull.x >= 0 && hull.y >= 0 && hull.right() <= view.w && hull.top() <= view.h)
                            << side << " at " << placeOf(hull);
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace ironshoal
