/*
 * Fills a card with a mecha's name, picture, facts, attribute chips and description, then reveals
 * it piece by piece on a fixed timetable. Everything is put in place first by fill and addChips;
 * reveal then hides or displaces the finished parts and schedules their entrances, each with its
 * own delay, so no step waits for a signal from another.
 */
#include "uiscript/view/mechaShowView.h"

#include "app/data/player/macheInfo.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "platform/SystemManager.h"
#include "uiscript/control/MachineShowItem.h"
#include "uiscript/control/macheAttributeControl.h"

namespace ironshoal {
namespace {

constexpr float PICTURE_SCALE = 2;
constexpr float LATIN_DESCRIPTION_SIZE = 22;

// When each step of the reveal begins, and how long all but the first take.
constexpr double BACKGROUND_TIME = 0.5;
constexpr double TITLE_START = 0.3;
constexpr double PICTURE_START = 0.5;
constexpr double FACTS_START = 0.7;
constexpr double CHIPS_START = 0.9;
constexpr double DESCRIPTION_START = 1.1;
// Equal to the gap between the later starts, so each step begins as the one before it ends: the
// title runs from 0.3 to 0.5, the picture from 0.5 to 0.7, and the last step is over at 1.3. Only
// the title overlaps its predecessor, the background, which runs until 0.5.
constexpr double STEP_TIME = 0.2;

/// Hides the node until `start`, and plays `entrance` from then.
void enterAt(Node& node, double start, Ref<Action> entrance = nullptr) {
    node.setVisible(false);
    // Without an entrance the node simply appears at its start, as the pedestal and the separator
    // do.
    node.runAction(action::sequence({action::delay(start), action::show(), std::move(entrance)}));
}

void slideInAt(Node& node, double start, Vec2 way, Easing easing) {
    // Steps back by the same way that the action later moves forward, so the node ends exactly
    // where the layout put it: with x 300 and a way of 70 it starts at 230 and returns to 300.
    node.setPosition(node.getPosition() - way);
    enterAt(node, start, action::moveBy(STEP_TIME, way, easing));
}

} // namespace

void mechaShowView::init() {
    baseShowView::init();
    const auto layout = Command::createNodeByjsonName("mechaShowView");
    addChild(layout);
    card_ = layout->getChild("card");
    fill();
    addChips();
    // Comes last because it works on whole containers: what fill and addChips have put into them
    // moves and appears along with them.
    reveal();
}

void mechaShowView::fill() {
    card_->getChild<Text>("title/label_name")->setString(mecha_->getName());
    const auto picture =
        card_->mount<MachineShowItem>("picture", mecha_->sid, mecha_->count, MachineShowLook{.animated = true});
    const Size stage = card_->getChild("picture")->getSize();
    picture->scaleToFit(stage);
    // Caps the enlargement: a fitting scale of 3.1 becomes 2, while one of 1.4 stays.
    picture->setScale(std::min(picture->getScale(), PICTURE_SCALE));
    picture->setPosition(stage.center());
    picture->center();

    // With a count of zero the whole entry is hidden, though its text is still written below.
    card_->getChild("facts/count")->setVisible(mecha_->count > 0);
    card_->getChild<Text>("facts/count/label_value")->setString(std::to_string(mecha_->count));
    card_->getChild<Text>("facts/type/label_value")->setString(mecha_->getAttickName());
    card_->getChild<Text>("facts/reach/label_value")->setString(mecha_->getAttickExplain());

    const auto description = card_->getChild<Text>("label_desc");
    // Relies on the order of the enum: English and all editions declared after it get this size.
    if (SystemManager::getInstance().getEdition() >= Edition::English) {
        description->setFontSize(LATIN_DESCRIPTION_SIZE);
    }
    description->setString(mecha_->getDesc());
}

void mechaShowView::addChips() {
    const auto chip = [this](std::string_view slot, MechaAttribute kind, double value, double bonus) {
        card_->getChild("chips")->mount<macheAttributeControl>(slot, macheAttributeControl::Side::Left, kind, value,
                                                               bonus, mecha_->row.attcaktype);
    };
    chip("attack", MechaAttribute::Attack, mecha_->attack, mecha_->getaddAttick());
    chip("hit", MechaAttribute::HitRate, mecha_->precision, mecha_->getaddPrecision());
    chip("crit", MechaAttribute::CriticalHit, mecha_->crit, mecha_->getaddCrit());
    chip("life", MechaAttribute::Life, mecha_->heart, mecha_->getaddHeart());
    chip("dodge", MechaAttribute::Dodge, mecha_->offset, mecha_->getaddOffset());
    chip("tenacity", MechaAttribute::Tenacity, mecha_->tough, mecha_->getaddTough());
}

void mechaShowView::reveal() {
    const auto background = card_->getChild("background");
    // Flat but at full width, so the background unfolds in height alone; the title below does the
    // opposite and grows in width.
    background->setScale(Vec2(1, 0));
    background->runAction(action::scaleTo(BACKGROUND_TIME, 1, ease::sineIn));

    const auto title = card_->getChild("title");
    title->setScale(Vec2(0, 1));
    enterAt(*title, TITLE_START, action::scaleTo(STEP_TIME, 1, ease::exponentialIn));

    enterAt(*card_->getChild("pedestal"), PICTURE_START);
    slideInAt(*card_->getChild("picture"), PICTURE_START, {70, 0}, ease::backOut);
    slideInAt(*card_->getChild("facts"), FACTS_START, {100, 0}, ease::backOut);
    slideInAt(*card_->getChild("chips"), CHIPS_START, {0, 100}, ease::linear);

    enterAt(*card_->getChild("separator"), DESCRIPTION_START);
    const auto description = card_->getChild("label_desc");
    // Becoming visible at its start is not enough: the fade needs to begin from fully transparent.
    description->setOpacity(0);
    enterAt(*description, DESCRIPTION_START, action::fadeIn(STEP_TIME));
}

} // namespace ironshoal
