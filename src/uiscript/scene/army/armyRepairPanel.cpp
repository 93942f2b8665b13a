/*
 * Lists the damaged mechas by kind, each row with a price in resources and one in diamonds, and
 * offers two totals that repair everything at once. Every button carries a RepairOffer, and a tap
 * passes it to accept, which checks or confirms the payment before the repair request goes out.
 * Sending changes nothing on the page itself: the rows and totals are rebuilt when the island
 * raises UPDATE_HURTMECHA.
 */
#include "uiscript/scene/army/armyRepairPanel.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/mecha/MechaConnects.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "uiscript/control/army/macheImage.h"
#include "uiscript/view/TipsManager.h"

#include <cmath>

namespace ironshoal {
namespace {

constexpr int DAMAGED_COUNT = 2022;

/// What one button repairs: the mechas of one kind, or without a sid all.
struct RepairOffer {
    RepairPayment payment;
    std::int64_t price = 0;
    std::optional<int> sid;
};

// Diamonds are spent only after the confirmation tip, while resources are checked and spent on the
// tap itself. An offer priced at zero or less ends here, before any request or dialog.
void accept(const RepairOffer& offer, const Owner* page) {
    if (offer.price <= 0) {
        return;
    }
    // Holds the offer by value, because the diamond tip may run it after this function has
    // returned.
    const auto send = [offer] { ConnectManager::connect<mechaRepairConnect>(offer.payment, offer.sid); };
    if (offer.payment == RepairPayment::Diamonds) {
        TipsManager::diamondTip(offer.price, handler(page, send));
    } else if (Player::getInstance().checkResource({.coin = offer.price})) {
        send();
    }
}

/// The tap belongs to the page, which outlives the rows while a confirmation is open.
void showOffer(Widget& button, std::string_view label, const RepairOffer& offer, const Owner* page) {
    button.getChild<Text>(label)->setString(moneyFormat(offer.price));
    button.onTap(handler(page, [offer, page] { accept(offer, page); }));
}

/// A total of nothing does nothing when tapped, and looks so.
void showTotal(Button& panel, std::string_view label, const RepairOffer& offer, const Owner* page) {
    showOffer(panel, label, offer, page);
    panel.setBright(offer.price > 0);
}

class armyRepairItem : public Layout {
public:
    armyRepairItem(Ref<macheInfo> stack, const Owner* page) : stack_(std::move(stack)), page_(page) {}

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "armyRepairItem");
        mount<macheImage>("portrait", stack_->sid);
        getChild<Text>("label_name")->setString(stack_->getName());
        getChild<Text>("label_count")->setString(display::trans(DAMAGED_COUNT, stack_->getCount()));
        showPrice("coins/btn_coins", RepairPayment::Resources, stack_->row.repairm);
        showPrice("diamonds/btn_diamonds", RepairPayment::Diamonds, stack_->row.repairg);
    }

private:
    void showPrice(std::string_view button, RepairPayment payment, double each) {
        // Rounds the product up, not the price of one mecha: three at 0.5 make 1.5 and cost 2,
        // where rounding each first would cost 3.
        const auto price = static_cast<std::int64_t>(std::ceil(stack_->getCount() * each));
        showOffer(*getChild<Button>(button), "label_price", {payment, price, stack_->sid}, page_);
    }

    Ref<macheInfo> stack_;
    const Owner* page_;
};

} // namespace

void armyRepairPanel::init() {
    Page::init();
    Player::getInstance().island().UPDATE_HURTMECHA.addEventListener(handler(this, &armyRepairPanel::refresh));
    refresh();
}

void armyRepairPanel::refresh() {
    const island& base = Player::getInstance().island();
    const auto list = getChild<ListView>("listview_content");
    // This runs again on each change of the damaged mechas, so the old rows must go first or they
    // would be listed twice.
    list->removeAllItems();
    for (const auto& stack : base.getHurtsTroop()) {
        list->addItem<armyRepairItem>(stack, this);
    }
    list->scrollToTop();
    getChild("label_prompt")->setVisible(showsPrompt_ && base.getHurtsTroop().empty());
    getChild("empty")->setVisible(base.getHurtsTroop().empty());

    // Without a sid the offer covers all kinds. Mind the getters: getHurtsGold gives the total in
    // resources, getHurtsMoney the one in diamonds.
    showTotal(*getChild<Button>("panel_moneyAll"), "label_moneyCount", {RepairPayment::Resources, base.getHurtsGold()},
              this);
    showTotal(*getChild<Button>("panel_glodAll"), "label_goldCount", {RepairPayment::Diamonds, base.getHurtsMoney()},
              this);
}

} // namespace ironshoal
