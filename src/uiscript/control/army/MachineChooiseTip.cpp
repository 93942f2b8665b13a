/*
 * Works out what the slot may still take, shows it as a grid of offers, and hands one kind with
 * its count to the callback. The offers are computed once, at construction, and init() builds the
 * grid and selects the first. From then on the slider leads: select() sets its range and value,
 * and followSlider() turns its events into chosenCount_ and the labels. Closing or cancelling
 * skips the callback.
 */
#include "uiscript/control/army/MachineChooiseTip.h"

#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/GlobalEnum.h"
#include "framework/display.h"
#include "framework/mComponent/PopupTitle.h"
#include "uiscript/control/RichSlider.h"
#include "uiscript/control/army/armyTeamItem.h"

namespace ironshoal {
namespace {

constexpr int TITLE = 612004;
constexpr Size ROW_SIZE{600, 310};
constexpr std::size_t OFFERS_PER_ROW = 3;

float offerX(std::size_t column) {
    // The three columns start at 8, 213 and 418 in the tall design, and at 10, 200 and 390
    // otherwise.
    return static_cast<float>(isTallDesign() ? 8 + 205 * column : 10 + 190 * column);
}

/// The kind that is in the slot comes first.
MechaList offersFor(const Formation& selection, int slot, MechaPool pool) {
    const island& base = Player::getInstance().island();
    MechaList offers = pool == MechaPool::WithFleets ? base.getAllMecha() : base.getAllUnusedMecha();
    for (const auto& offer : offers) {
        for (int other = 0; other < FORMATION_SLOTS; ++other) {
            // This slot's own stack isn't deducted, since the choice will replace it. Of 500 in
            // the pool, with 200 in another slot and 100 in this one, 300 are on offer.
            if (other != slot && selection[other] && selection[other]->sid == offer->sid) {
                offer->changeCount(-selection[other]->getCount());
            }
        }
    }
    // Has to follow the deductions, which can use a kind up.
    std::erase_if(offers, [](const auto& offer) { return offer->getCount() <= 0; });
    const int currentSid = selection[slot] ? selection[slot]->sid : 0;
    // False sorts before true, so the current kind leads whatever its sort value, and the others
    // follow by theirs.
    std::ranges::sort(offers, {},
                      [=](const auto& offer) { return std::pair(offer->sid != currentSid, offer->row.sort); });
    return offers;
}

} // namespace

MachineChooiseTip::MachineChooiseTip(const Formation& selection, int slot, MechaPool pool,
                                     Callback<void(Ref<macheInfo>)> callback)
    : callback_(std::move(callback)), currentMachine_(selection.at(slot)), machines_(offersFor(selection, slot, pool)) {
}

void MachineChooiseTip::init() {
    baseShowView::init();
    const auto layout = Command::createNodeByjsonName("aramTeam");
    addChild(layout);
    panel_ = layout->getChild("panel");
    addPopupTitle(*panel_, display::trans(TITLE));
    panel_->getChild<Button>("btn_close")->onTap(handler(this, &MachineChooiseTip::close));
    panel_->getChild<Button>("btn_cancel")->onTap(handler(this, &MachineChooiseTip::close));
    panel_->getChild<Button>("btn_sure")->onTap(handler(this, &MachineChooiseTip::confirm));
    panel_->getChild("label_empty")->setVisible(machines_.empty());

    slider_ = panel_->mount<RichSlider>("slider");
    slider_->setMinimumValue(0);
    // Attached before the first select(), which relies on this event to set chosenCount_ and the
    // labels.
    slider_->addEventListenerSlider(handler(this, [this](double) { followSlider(); }));

    addOffers();
    // With no offers selected_ stays null, and confirm() then closes without calling back.
    if (offers_.empty()) {
        // The current kind can only be at the front, so one comparison finds it. It keeps its
        // present count, while another kind starts at the most the slot can take.
        slider_->setMaxValue(0);
    } else if (const auto& first = offers_.front(); currentMachine_ && currentMachine_->sid == first->getData()->sid) {
        select(first, currentMachine_->getCount());
    } else {
        select(first, first->getTroopsMaxCount());
    }
}

void MachineChooiseTip::addOffers() {
    const auto list = panel_->getChild<ListView>("listview_content");
    Ref<Layout> row;
    for (std::size_t index = 0; index < machines_.size(); ++index) {
        // Starts a row at offers 0, 3, 6 and so on, so five offers make two rows.
        if (index % OFFERS_PER_ROW == 0) {
            row = list->addItem<Layout>(ROW_SIZE);
        }
        const auto offer = row->add<armyTeamItem>(machines_[index]);
        offer->setPosition({offerX(index % OFFERS_PER_ROW), (ROW_SIZE.h - offer->getSize().h) / 2});
        offer->onTap(handler(this, [this, index] { tapOffer(index); }));
        offers_.push_back(offer);
    }
}

void MachineChooiseTip::tapOffer(std::size_t index) {
    // A second tap on the selected offer confirms it. Otherwise selected_ can't be null here,
    // because init() selects an offer whenever there is one to tap.
    if (const auto& offer = offers_[index]; offer == selected_) {
        confirm();
    } else {
        selected_->reduction();
        select(offer, offer->getTroopsMaxCount());
    }
}

void MachineChooiseTip::select(const Ref<armyTeamItem>& offer, int count) {
    // Must be set before the slider changes, as followSlider() takes its limit from the selected
    // offer and writes to its labels.
    selected_ = offer;
    offer->selectItem();
    slider_->setMaxValue(offer->getTroopsMaxCount());
    slider_->setPercent(count);
}

void MachineChooiseTip::followSlider() {
    if (selected_) {
        chosenCount_ = std::min(slider_->getPercent(), selected_->getTroopsMaxCount());
        selected_->updateCount(chosenCount_);
        panel_->getChild<Text>("count/label_count")->setString(std::to_string(chosenCount_));
    }
}

void MachineChooiseTip::confirm() {
    if (selected_) {
        // Passes a new stack with the chosen count, not the offer's own, which holds the whole
        // number available.
        callback_(std::make_shared<macheInfo>(selected_->getData()->row, chosenCount_));
    }
    close();
}

} // namespace ironshoal
