/*
 * Shows one piece with its level, main attribute and chance, and sends a request to raise it, paid
 * in one of two ways. The PAYMENTS table drives the panels, the prices and the check before a
 * request, so these agree on what is owned and what it costs. init() builds the layout and ticks a
 * payment, and onEnter() fills in the values through refresh(). After a successful request
 * refresh() runs again on the same piece; a failed one closes the window.
 */
#include "uiscript/window/equipment/EquipLevelupWindow.h"

#include "app/connect/ConnectManager.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "command/windows/ActivityWindows.h"
#include "engine/Button.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "uiscript/window/equipment/EquipKit.h"

#include <fmt/format.h>

namespace ironshoal {
namespace {

constexpr int TITLE = 1394;
constexpr int TOP_ATTRIBUTE = 1374;
constexpr int NEXT_ATTRIBUTE = 1375;
constexpr int TOP_LEVEL = 1376;
constexpr int NEXT_LEVEL = 1377;
constexpr int ENHANCEMENT = 1378;
constexpr int CHANCE = 1379;
constexpr int PRICE = 1380;
constexpr int AT_THE_TOP = 10132;

// One way to pay, with the panel that offers it and the text for a shortage. owned() and cost()
// branch on the same aid, so covers() compares amounts of one currency.
struct Payment {
    LevelupAid aid;
    const char* panel;
    const char* icon;
    int shortageText;

    int owned() const {
        const Player& player = Player::getInstance();
        return aid == LevelupAid::Cores ? player.bundle().getPropCount(ITEM_EQUIP_CORE) : player.coin();
    }
    int cost(const Equip& equip) const { return aid == LevelupAid::Cores ? equip.getCoreCost() : equip.getCost(); }
    bool covers(const Equip& equip) const { return owned() >= cost(equip); }
};

// Each value that payment_ can take needs a row here, as attempt() looks its row up by aid. The
// checkbox handlers keep references to these rows, which is sound because the table lives as long
// as the program.
constexpr std::array PAYMENTS{Payment{LevelupAid::None, "pay_coin", "resources_icon_coins", 10146},
                              Payment{LevelupAid::Cores, "pay_cores", "resources_icon_equipcore", 10147}};

} // namespace

void EquipLevelupWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(TITLE));
    content_ = addContent("EquipLevelupWindow");
    head_ = content_->mount<EquipPanel>("head", "EquipLevelupHead", *this, EquipCardMode::NoLevelUp);
    content_->getChild<Sprite>("machepic")->loadTexture(seriesPicture(equip_->getIncludeSeries()));
    for (const Payment& payment : PAYMENTS) {
        content_->getChild(payment.panel)->getChild<CheckBox>("checkbox")->onToggle(handler(this, [this, &payment] {
            payWith(payment.aid);
        }));
    }
    // Brings both boxes in line with the starting payment, before any of them has been touched.
    payWith(payment_);
    content_->getChild<Button>("bar/btn_attempt")->onTap(handler(this, &EquipLevelupWindow::attempt));
    playerUIEffect();
}

void EquipLevelupWindow::onEnter() {
    baseEmptyWindow::onEnter();
    refresh();
}

void EquipLevelupWindow::refresh() {
    const Equip& equip = *equip_;
    const bool top = equip.isMaxLevel();
    // These lines belong to the head's layout, whereas the button, the hint and the payment panels
    // are children of content_.
    const auto write = [this](std::string_view name, const std::string& text) {
        head_->getChild<LabelElement>(name)->setString(text);
    };
    head_->setEquip(equip_);
    write("line_enhancement", display::trans(ENHANCEMENT, equip.enhancementLevel));
    write("line_level", display::trans(top ? TOP_LEVEL : NEXT_LEVEL, equip.level));
    // At the top level the text takes only the name and the present value. Below it a third value
    // is added, the sum of row.coefficient and addCoefficient.
    write("line_attribute",
          top ? display::trans(TOP_ATTRIBUTE, equip.getMainAttributeName(), equip.getAttributeValue())
              : display::trans(NEXT_ATTRIBUTE, equip.getMainAttributeName(), equip.getAttributeValue(),
                               equip.row.coefficient + equip.addCoefficient));
    head_->getChild<Text>("label_chance")->setString(display::trans(CHANCE, equip.getscuccedRate()));
    content_->getChild<Button>("bar/btn_attempt")->setEnabled(!top);
    content_->getChild("label_hint")->setVisible(!top);
    refreshPrices();
}

void EquipLevelupWindow::refreshPrices() {
    for (const Payment& payment : PAYMENTS) {
        const auto panel = content_->getChild(payment.panel);
        // Owning exactly the cost is enough: 500 against a cost of 500 is written in 60e334, 499
        // in fa493c. The coloured cost is then put into the price text as one argument.
        const std::string cost = fmt::format("<span color={}>{}</span>", payment.covers(*equip_) ? "60e334" : "fa493c",
                                             thousandsFormat(payment.cost(*equip_)));
        panel->getChild<LabelElement>("line_price")
            ->setString(display::trans(PRICE, payment.icon, thousandsFormat(payment.owned()), cost));
        panel->setVisible(!equip_->isMaxLevel());
    }
}

void EquipLevelupWindow::payWith(LevelupAid aid) {
    payment_ = aid;
    for (const Payment& payment : PAYMENTS) {
        const auto box = content_->getChild(payment.panel)->getChild<CheckBox>("checkbox");
        // The boxes act as radio buttons. The chosen one takes no touch, so a second tap cannot
        // untick it and leave no payment selected.
        box->setSelected(payment.aid == aid);
        box->setTouchEnabled(payment.aid != aid);
    }
}

void EquipLevelupWindow::attempt() {
    // The search cannot miss, since payment_ starts as None and is otherwise set only from a row
    // of the table.
    const Payment& payment = *std::ranges::find(PAYMENTS, payment_, &Payment::aid);
    // The top level is checked before the price, so a finished piece never leads to the offer to
    // visit the shop.
    if (equip_->isMaxLevel()) {
        display::showMsg(AT_THE_TOP);
    } else if (!payment.covers(*equip_)) {
        const auto openShop = [] { display::showWindow(windows::propMainWindow, {PropArguments::Shop}); };
        display::showPop(
            {.info = payment.shortageText, .flag = PopButtons::Both, .onConfirm = handler(this, openShop)});
    } else {
        ConnectManager::connect<EquipLevelupConnect>(equip_, payment_,
                                                     handler(this, [this](const Outcome<bool>& outcome) {
                                                         // The outcome's bool is not read here; refresh()
                                                         // takes the new values from the piece itself.
                                                         if (outcome.ok()) {
                                                             refresh();
                                                         } else {
                                                             executQuit();
                                                         }
                                                     }));
    }
}

} // namespace ironshoal
