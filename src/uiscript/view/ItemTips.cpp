/*
 * Builds three popups: received awards that fly into a grid, a plain card with icon and
 * description, and an equipment card with optional actions. The static calls at the end each
 * assemble a body and hand it to the popup display, and awards also arrive there through an event.
 * The award body then drives itself, each landing starting the next flight, while the equipment
 * card reports the tapped action through the callback it was given.
 */
#include "uiscript/view/TipsManager.h"

#include "app/data/Attributes.h"
#include "app/data/EventType.h"
#include "app/data/player/Equip.h"
#include "app/data/player/MacheEquipBox.h"
#include "app/data/player/Player.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "uiscript/control/EquipItem.h"
#include "uiscript/control/PropControl.h"

namespace ironshoal {
namespace {

/// The body of the award popup: cells in rows of four, which fly to their places one after the other.
class AwardFlight : public Layout {
public:
    explicit AwardFlight(const AwardList& items) : items_(items) {}

protected:
    void init() override {
        // Rounds up, so a last row that is only partly filled still gets its height: 6 items give
        // (6 + 3) / 4 = 2 rows. The size must be set before the cells are added, because addCell
        // reads it for the starting point.
        const int rows = (count() + COLUMNS - 1) / COLUMNS;
        // Fewer than four items narrow the body to fit them: 3 items make it 420 wide, 4 or more
        // 560.
        setSize({CELL.w * std::min(count(), COLUMNS), CELL.h * rows});
        for (const auto& item : items_) {
            cells_.push_back(addCell(item));
        }
        // fly indexes the cells without a check, so the list must hold at least one item.
        // showAwardTips turns empty lists away before this body is created.
        performWithDelay(handler(this, [this] { fly(0); }), FIRST_DELAY);
    }

private:
    static constexpr int COLUMNS = 4;
    static constexpr Size CELL{140, 170};
    /// Leaves room under each icon for a name of two lines.
    static constexpr float FIRST_ROW_DROP = 66;
    static constexpr float START_HEIGHT = 80;
    static constexpr float HIGHLIGHT_SCALE = 1.6F;
    static constexpr double FIRST_DELAY = 0.2;
    static constexpr double FLIGHT_TIME = 0.3;
    static constexpr double FLIGHT_TURNS = 10;
    static constexpr double PULSE_TIME = 0.1;

    int count() const { return static_cast<int>(items_.size()); }

    // Cells start at scale 0, centred above the upper edge, so they stay invisible until their
    // flight begins. They are stored in item order, and fly, land and placeOf all rely on that
    // shared index.
    Ref<PropControl> addCell(const Ref<AwardItem>& item) {
        auto cell = add<PropControl>(item);
        cell->setAnchorPoint(ANCHOR_CENTER);
        cell->setScale(0);
        cell->setPosition({getSize().w / 2, getSize().h + START_HEIGHT});
        if (item->specily) {
            // The sprite is created without an image; the endlessly repeated animation supplies
            // what it shows.
            const auto highlight = create<Sprite>();
            highlight->setScale(HIGHLIGHT_SCALE);
            highlight->runAction(Command::getAnimateByKey("prop_effect", Command::Repeat::Forever));
            cell->getChild("head")->enclose(highlight);
        }
        return cell;
    }

    // Gives the centre of a cell, with a short last row centred on its own. For index 5 of 6 items
    // the row is 1 and holds 2 cells, the margin is (560 - 280) / 2 = 140, so x is 140 + 140 * 1.5
    // = 350 and y is 340 - 66 - 170 = 104.
    Vec2 placeOf(int index) const {
        const int row = index / COLUMNS;
        const int inRow = std::min(COLUMNS, count() - row * COLUMNS);
        const float margin = (getSize().w - CELL.w * inRow) / 2;
        return {margin + CELL.w * (index % COLUMNS + 0.5), getSize().h - FIRST_ROW_DROP - CELL.h * row};
    }

    // The call to land sits between the flight and the pulse, so the next cell takes off while
    // this one still pulses. Six items have all landed 0.2 + 6 * 0.3 = 2 s after init.
    void fly(int index) {
        using namespace action;
        cells_[index]->runAction(
            sequence({parallel({scaleTo(FLIGHT_TIME, 1), moveTo(FLIGHT_TIME, placeOf(index)),
                                rotateBy(FLIGHT_TIME, 360 * FLIGHT_TURNS)}),
                      call(handler(this, [this, index] { land(index); })), scaleTo(PULSE_TIME, 1.1),
                      scaleTo(PULSE_TIME, 0.9), scaleTo(PULSE_TIME, 1)}));
    }

    void land(int index) {
        // Clears the 3600 degrees that the ten turns have added up.
        cells_[index]->setRotation(0);
        cells_[index]->showName(true);
        cells_[index]->showCount(true);
        // Ends the chain at the last cell; without this test fly would index past the end.
        if (index + 1 < count()) {
            fly(index + 1);
        }
    }

    AwardList items_;
    std::vector<Ref<PropControl>> cells_;
};

// An equipment card in two forms. With a mode it shows the action buttons and no close button;
// without one it is the other way round.
class EquipCard : public Layout {
public:
    EquipCard(Ref<Equip> equip, Callback<void(EquipAction)> chosen, std::optional<EquipCardMode> mode)
        : equip_(std::move(equip)), chosen_(std::move(chosen)), mode_(mode) {}

protected:
    void init() override {
        Command::loadLayout(*this, "equipTips");
        mount<EquipItem>("cell", equip_);
        getChild<Text>("label_name")->setString(equip_->getNameAndSuffix());
        write("label_desc", equip_->getDesc());
        write("label_grow", equip_->getGrowDesc());
        write("label_main", display::trans(MAIN_LINE, equip_->getMainAttributeName(), equip_->row.attributeValue));
        write("label_level", levelLine());
        write("label_enhancement", enhancementLine());
        write("label_growth", display::trans(GROWTH_LINE, growth()));
        // The value is joined on outside the translated line so that it alone takes the colour.
        write("label_extra", display::trans(EXTRA_LINE) + "<span color='ffa836'>" + extraAttribute() + "</span>");

        getChild("actions")->setVisible(mode_.has_value());
        const auto close = getChild<Button>("btn_close_card");
        close->setVisible(!mode_);
        close->onTap(handler(this, &display::closePop));
        offer("actions/btn_levelup", EquipAction::LevelUp, EquipCardMode::NoLevelUp);
        offer("actions/btn_enhance", EquipAction::Enhance, EquipCardMode::NoEnhance);
        // A worn piece counts as taken as well, so its button reads as a replacement and not as a
        // first wearing.
        const bool taken = equip_->isWorn() || slots().getEquip(equip_->row.position);
        offer("actions/btn_wear", EquipAction::Wear, EquipCardMode::NoWear)
            ->setTitleText(display::trans(taken ? REPLACE : WEAR));
    }

private:
    static constexpr int WEAR = 1362;
    static constexpr int ATTRIBUTE_AND_VALUE = 1381;
    static constexpr int EXTRA_LINE = 1383;
    static constexpr int NONE = 1384;
    static constexpr int GROWTH_LINE = 1385;
    static constexpr int ENHANCEMENT_LINE = 1386;
    static constexpr int LEVEL_LINE = 1387;
    static constexpr int AT_TOP = 1388;
    static constexpr int MAIN_LINE = 1389;
    static constexpr int GROWTH = 1390;
    static constexpr int GROWTH_WITH_TOTAL = 1391;
    static constexpr int REPLACE = 1392;
    static constexpr int SLOT_LOCKED = 10139;

    static const MacheEquipBox& slots() { return Player::getInstance().macheEquipBox(); }
    static std::string topMark(bool atTop) { return atTop ? display::trans(AT_TOP) : ""; }

    void write(std::string_view label, std::string_view markup) { getChild<LabelElement>(label)->setString(markup); }

    // The bonus shown is the total for the level, not the step: a coefficient of 5 at level 3
    // shows 15. The mark for the top level is appended only once it is reached.
    std::string levelLine() const {
        return display::trans(LEVEL_LINE, equip_->level, equip_->row.coefficient * equip_->level) +
               topMark(equip_->isMaxLevel());
    }

    std::string enhancementLine() const {
        return display::trans(ENHANCEMENT_LINE, equip_->enhancementLevel, equip_->getEnhancementLevelAdd()) +
               topMark(equip_->isMaxEnlevel());
    }

    // A maximum of zero or less means the piece has no growth. At level 0 the total would be zero
    // and is left out; at level 4 with 1.5 for each level, the text also gets the total of 6.
    std::string growth() const {
        const double most = equip_->row.maxCoefficient;
        if (most <= 0) {
            return display::trans(NONE);
        }
        const double each = equip_->addCoefficient;
        return equip_->level > 0 ? display::trans(GROWTH_WITH_TOTAL, each, most, each * equip_->level)
                                 : display::trans(GROWTH, each, most);
    }

    std::string extraAttribute() const {
        return equip_->addAttributeType == NO_EFFECT
                   ? display::trans(NONE)
                   : display::trans(ATTRIBUTE_AND_VALUE, GetAttributeName(equip_->addAttributeType),
                                    equip_->addAttributeValue);
    }

    // Each mode other than All withholds exactly one action, so a single comparison is enough. All
    // equals none of the values passed here and leaves every button enabled.
    Ref<Button> offer(std::string_view name, EquipAction action, EquipCardMode withheldIn) {
        auto button = getChild<Button>(name);
        button->onTap(handler(this, [this, action] { choose(action); }));
        button->setEnabled(mode_ != withheldIn);
        return button;
    }

    // The card is closed first, so that closePop does not meet a popup opened by the callback. A
    // locked slot stops only the wearing of a piece that is not yet worn; every other choice goes
    // to the callback.
    void choose(EquipAction action) {
        display::closePop();
        const int slot = equip_->row.position;
        if (action == EquipAction::Wear && !equip_->isWorn() && !slots().checkIsOpen(slot)) {
            display::showMsg(display::trans(SLOT_LOCKED, slots().getLimitLevel(slot)));
        } else {
            chosen_(action);
        }
    }

    Ref<Equip> equip_;
    Callback<void(EquipAction)> chosen_;
    std::optional<EquipCardMode> mode_;
};

} // namespace

TipsManager::TipsManager() {
    addEvent(COMMAND_AWARDS_RECEIVED, handler(this, [](const AwardList& items) { showAwardTips(items); }));
}

void TipsManager::showAwardTips(const AwardList& items, TextId title) {
    if (!items.empty()) {
        display::showPop({.info = create<AwardFlight>(items), .title = std::move(title), .mask = true});
    }
}

void TipsManager::showPropTips(const std::string& name, std::string_view icon, std::string_view description) {
    const auto card = Command::createNodeByjsonName("propTips");
    const auto text = card->getChild<LabelElement>("label_desc");
    text->setString(description);
    // The new text has to be laid out at once, because the next line reads its height.
    text->updataViewRightNow();
    // A long description makes the card grow about its middle.
    card->setSize({card->getSize().w, std::max(card->getSize().h, text->getSize().h)});
    // Text and icon are placed again from the final height. If the layout is 120 high and the text
    // 200, the card becomes 200 and the text sits at 100. A short text leaves the card at its
    // layout height.
    text->setPositionY(card->getSize().h / 2);
    card->getChild("icon")->setPositionY((card->getSize().h - IconControl::SIZE.h) / 2);
    card->mount<IconControl>("icon", icon);
    display::showPop({.info = card, .title = name, .mask = true});
}

void TipsManager::equipTips(const Ref<Equip>& equip, Callback<void(EquipAction)> chosen,
                            std::optional<EquipCardMode> mode) {
    constexpr int SERIES_TITLES = 1327;
    display::showPop({.info = create<EquipCard>(equip, std::move(chosen), mode),
                      .title = SERIES_TITLES + equip->getIncludeSeries(),
                      .flag = PopButtons::None});
}

} // namespace ironshoal
