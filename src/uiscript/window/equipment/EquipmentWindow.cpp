/*
 * Shows the equipment of one mecha series at a time, with the totals its pieces add to six
 * attributes, and lets the player turn endlessly through the series. Only two page views exist;
 * turn() swaps them and refills the one out of sight, so that there is always a page to scroll to.
 * series_ is the state that the pages and totals follow. windowUpdata() sets it from the arguments
 * and turn() moves it on by one.
 */
#include "uiscript/window/equipment/EquipmentWindow.h"

#include "app/data/Attributes.h"
#include "app/data/EventType.h"
#include "app/data/player/MacheEquipBox.h"
#include "app/data/player/Player.h"
#include "app/data/player/macheInfo.h"
#include "engine/Button.h"
#include "framework/Command.h"
#include "platform/SystemManager.h"
#include "uiscript/window/equipment/EquipKit.h"
#include "uiscript/window/equipment/MechaEquipmentView.h"

namespace ironshoal {
namespace {

constexpr int TITLE = 1356;
constexpr int ATTACK = 1105;
constexpr int BONUS = 1336;

// The page view's indices begin at 1 here, not 0.
constexpr int LEFT_PAGE = 1;
constexpr int RIGHT_PAGE = 2;

// The order decides the place on screen, since the entry at index 0 goes to the layout's "total0",
// the next to "total1" and so on.
constexpr std::array TOTALS{ADD_ATTACK, ADD_CRITICAL_DAMAGE,        ADD_ERUPT,
                            ADD_LIFE,   ADD_REDUCE_CRITICAL_DAMAGE, ADD_BLOCK};

// Series run from 1 to SERIES_COUNT and wrap at both ends. They are shifted to start at 0 for the
// remainder and back again: right of the last is 1, and left of 1 is (0 + SERIES_COUNT - 1) %
// SERIES_COUNT + 1, the last.
int neighbourOf(int series, PageTurn side) {
    return (series - 1 + (side == PageTurn::Right ? 1 : SERIES_COUNT - 1)) % SERIES_COUNT + 1;
}

} // namespace

/// What a series' pieces add to one attribute.
class MacheEquipAttributeShow : public Layout {
public:
    explicit MacheEquipAttributeShow(EffectType attribute) : attribute_(attribute) {}

    void setSeries(int series) {
        // Attack is the one attribute whose icon depends on the series, and outside the English
        // edition its name does too.
        getChild<Sprite>("icon")->loadTexture(attribute_ == ADD_ATTACK ? macheInfo::getAttackIcon(series)
                                                                       : GetAttributeIcon(attribute_));
        getChild<Text>("label_name")->setString(nameFor(series));

        const double sum = Player::getInstance().macheEquipBox().getAttributeValue(series, attribute_);
        const auto value = getChild<Text>("label_value");
        // A sum of zero is written as a bare number in the default colour, without the bonus text.
        value->setString(sum > 0 ? display::trans(BONUS, sum) : TextArgument(sum).text);
        value->setColor(sum > 0 ? COLOR_GRASS_GREEN : DEFAULT_COLOR);
    }

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "MacheEquipAttributeShow");
    }

private:
    std::string nameFor(int series) const {
        if (attribute_ != ADD_ATTACK) {
            return GetAttributeName(attribute_);
        }
        const bool english = SystemManager::getInstance().getEdition() == Edition::English;
        return english ? display::trans(ATTACK) : macheInfo::getAttickName(series);
    }

    EffectType attribute_;
};

void EquipmentWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(TITLE));
    const auto content = addContent("EquipmentWindow");
    initInfoPanel(*content->getChild("totals"));

    const Size pageSize = content->getChild("pages")->getSize();
    pages_ = content->mount<MUIPageView>("pages", pageSize);
    // The totals are refreshed by the page view's scroll event and not by turn() itself, which has
    // set series_ before it starts to scroll.
    pages_->addScrollEvent(handler(this, &EquipmentWindow::refreshAttribute));
    for (const auto& [name, side] : {std::pair{"btn_previous", PageTurn::Left}, {"btn_next", PageTurn::Right}}) {
        const auto arrow = content->getChild<Button>(name);
        arrow->onTap(handler(this, [this, towards = side] { turn(towards); }));
        pulseArrow(*arrow, side);
        // The loop runs once for each arrow and so also creates the two pages that the rest of the
        // window counts on.
        pages_->pushChild(create<MechaEquipmentView>(pageSize));
    }
    // The finger and the turn are opposite: drawing a page to the left brings in the one on its
    // right.
    onSwipe(*pages_, handler(this, [this](PageTurn finger) {
        turn(finger == PageTurn::Left ? PageTurn::Right : PageTurn::Left);
    }));

    addEvent(COMMAND_MACHE_EQUIP_UPDATA, handler(this, &EquipmentWindow::reshow));
    playerUIEffect();
}

void EquipmentWindow::initInfoPanel(Node& panel) {
    for (const EffectType attribute : TOTALS) {
        totals_.push_back(panel.mount<MacheEquipAttributeShow>("total" + std::to_string(totals_.size()), attribute));
    }
}

void EquipmentWindow::windowUpdata(const EquipmentArguments& arguments) {
    // Without a series in the arguments the window stays on the one it last showed.
    series_ = arguments.series.value_or(series_);
    showOnPage(LEFT_PAGE, series_);
    showOnPage(RIGHT_PAGE, neighbourOf(series_, PageTurn::Right));
    pages_->jumpToPage(LEFT_PAGE);
    refreshAttribute();
}

void EquipmentWindow::refreshAttribute() {
    for (const auto& total : totals_) {
        total->setSeries(series_);
    }
}

void EquipmentWindow::turn(PageTurn towards) {
    // A second turn during a scroll would move series_ on and refill a page that is still in view.
    if (pages_->isTurning()) {
        return;
    }
    const bool forward = towards == PageTurn::Right;
    const int target = forward ? RIGHT_PAGE : LEFT_PAGE;
    // With the target page already in view there is nothing to scroll to, so the views trade
    // places and the jump keeps the same one in sight. Going forward from series 1 on page 2, its
    // view moves to page 1, page 2 is filled with series 2, and the scroll runs from 1 to 2.
    if (pages_->getCurrentIndex() == target) {
        pages_->exchangePage(LEFT_PAGE, RIGHT_PAGE);
        pages_->jumpToPage(forward ? LEFT_PAGE : RIGHT_PAGE);
    }
    series_ = neighbourOf(series_, towards);
    // Must come after the exchange, because until then the target index may still hold the view
    // that the player sees.
    showOnPage(target, series_);
    if (forward) {
        pages_->scrollNextPage();
    } else {
        pages_->scrollUpPage();
    }
}

void EquipmentWindow::showOnPage(int page, int series) {
    pages_->getPage(page)->sharedAs<MechaEquipmentView>()->setSeries(series);
}

} // namespace ironshoal
