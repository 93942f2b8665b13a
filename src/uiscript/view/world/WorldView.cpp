/*
 * Ties the coordinate fields, the minimap and the scrolling map to one value, centre_. When the
 * map moves, it reports its centre to followCentre, which stores it and updates the label and the
 * minimap. A search goes the other way, from the fields' text to the map, and gotoPosition takes
 * that same path. Fields and label count cells from 1, the code from 0. init has to run first,
 * since it finds the nodes the other methods use.
 */
#include "uiscript/view/world/WorldView.h"

#include "app/data/EventType.h"
#include "app/data/map/MapData.h"
#include "command/windows/CombatWindows.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Scene.h"
#include "engine/TextField.h"
#include "framework/Command.h"
#include "framework/display.h"
#include "uiscript/view/world/WorldMapView.h"

#include <charconv>
#include <fmt/format.h>

namespace ironshoal {
namespace {

constexpr std::string_view NAME = "world_view";

constexpr Vec2 ARROW_ABOVE_CENTRE{0, 80};
constexpr float ARROW_HOP = 15;
constexpr double ARROW_HOP_TIME = 0.3;

/// The map's square within the minimap's picture.
constexpr double MINIMAP_MARGIN = 4;
constexpr double MINIMAP_SPAN = 193;

// The whole text has to be a number: an empty text, 12a or a value too large for an int gives
// none, while -3 is read as a number.
std::optional<int> numberIn(const TextField& field) {
    const std::string& text = field.getString();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

void keepOnTheMap(TextField& field, TextFieldEvent event) {
    const auto number = numberIn(field);
    // An empty optional compares less than any number, so text without a number is not caught
    // here. It is replaced only on Detach, which lets the field be empty while the player types.
    if (number >= MAP_SIDE) {
        field.setString(std::to_string(MAP_SIDE));
    } else if (!number && event == TextFieldEvent::Detach) {
        field.setString("1");
    }
}

Vec2 onMinimap(Cell position) {
    // Adding 1 puts the last cell on the far border: MAP_SIDE - 1 on both axes gives {197, 4}, the
    // bottom right corner, because y is turned round.
    const auto along = [](int index) { return MINIMAP_SPAN * (index + 1) / MAP_SIDE; };
    return {MINIMAP_MARGIN + along(position.x), MINIMAP_MARGIN + MINIMAP_SPAN - along(position.y)};
}

} // namespace

void WorldView::init() {
    Layout::init();
    setSize(UI_VSIZE());
    Command::loadLayout(*this, "WordlTopbarView");
    setName(std::string(NAME));
    worldmap_ = getChild("map")->add<WorldMapView>();
    worldmap_->addChangeListener(handler(this, &WorldView::followCentre));
    minimap_ = getChild("minimap");
    getChild("bar")->setCachesPicture(true);
    xField_ = setUpField("bar/input_x");
    yField_ = setUpField("bar/input_y");
    centre_ = ownBaseCell();
    fillFields(centre_);

    getChild<Button>("bar/btn_position")->onTap(handler(this, &WorldView::playerLocalExchange));
    getChild<Button>("bar/btn_collect")->onTap(handler(this, [] { display::showWindow(windows::FavoriteWindow); }));
    getChild<Button>("bar/btn_info")->onTap(handler(this, &WorldView::showMinimap));
    getChild<Button>("bar/button_search")->onTap(handler(this, &WorldView::search));
    addEvent(COMMAND_PLAYER_POSITION_CHANGE, handler(this, &WorldView::playerLocalExchange));
}

void WorldView::onExit() {
    MapData::getInstance().reset();
}

void WorldView::show() {
    setVisible(true);
    worldmap_->gotoPosition(centre_);
}

void WorldView::hide() {
    if (isVisible()) {
        setVisible(false);
        // Stopped before the reset, since a map still gliding could ask for areas again through
        // followScroll.
        worldmap_->stopScrolling();
        MapData::getInstance().reset();
    }
}

void WorldView::setNameCovers(std::vector<Weak<Node>> covers) {
    covers.push_back(getChild("bar"));
    covers.push_back(minimap_);
    worldmap_->setNameCovers(std::move(covers));
}

void WorldView::gotoPosition(Cell position) {
    fillFields(position);
    search();
}

Ref<TextField> WorldView::setUpField(std::string_view name) {
    const auto field = getChild<TextField>(name);
    field->addEventListenerTextField(
        handler(field.get(), [&input = *field](TextFieldEvent event) { keepOnTheMap(input, event); }));
    field->onReturn(handler(this, &WorldView::search));
    return field;
}

void WorldView::fillFields(Cell position) {
    xField_->setString(std::to_string(position.x + 1));
    yField_->setString(std::to_string(position.y + 1));
}

void WorldView::search() {
    pointAtCentre();
    // The map view calls followCentre before it returns, so centre_ then holds the cell it stopped
    // on. Entering 1 and 1 asks for {0, 0}, stops at {1, 2} and leaves 2 and 3 in the fields.
    worldmap_->gotoPosition({numberIn(*xField_).value_or(1) - 1, numberIn(*yField_).value_or(1) - 1});
    // Near the map's edges the centre stops short of the cell asked for; the fields name the one it stopped on.
    fillFields(centre_);
}

void WorldView::pointAtCentre() {
    const auto arrow = getChild("map")->add<Sprite>("comm_arrow.png");
    arrow->setPosition(worldmap_->getSize().center() + ARROW_ABOVE_CENTRE);
    arrow->runAction(action::sequence({action::moveBy(ARROW_HOP_TIME, {0, ARROW_HOP}),
                                       action::moveBy(ARROW_HOP_TIME, {0, -ARROW_HOP}), action::removeSelf()}));
}

// Serves both the button and the position event. While the view is hidden, only the stored centre,
// the fields and the minimap change, and show() moves the map later.
void WorldView::playerLocalExchange() {
    centre_ = ownBaseCell();
    fillFields(centre_);
    if (isVisible()) {
        worldmap_->gotoPosition(centre_);
    }
    refreshMinimap();
}

void WorldView::followCentre(Cell centre) {
    centre_ = centre;
    getChild<Text>("plate/label_centre")->setString(fmt::format("{}  ,  {}", centre.x + 1, centre.y + 1));
    refreshMinimap();
}

// No refresh is needed here, as refreshMinimap moves the markers even while the minimap is hidden.
void WorldView::showMinimap() {
    minimap_->setVisible(!minimap_->isVisible());
}

void WorldView::refreshMinimap() {
    minimap_->getChild("centre_marker")->setPosition(onMinimap(centre_));
    minimap_->getChild("base_marker")->setPosition(onMinimap(ownBaseCell()));
}

Ref<WorldView> WorldViewInstance() {
    const auto scene = display::getRunningScene();
    return scene ? std::dynamic_pointer_cast<WorldView>(scene->findDescendant(NAME)) : nullptr;
}

} // namespace ironshoal
