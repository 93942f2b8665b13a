/*
 * Offers two tabs, one with the list of alliances and one with the form that founds a new one. The
 * form first settles how the founding is paid, then checks the name and the declaration, and then
 * sends the request. A positive answer closes the running window.
 */
#include "uiscript/window/team/teamJoinWindow.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/team/TeamConnects.h"
#include "app/data/player/Player.h"
#include "app/data/team/teamBox.h"
#include "engine/TextField.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Language.h"
#include "framework/display.h"
#include "framework/window/WindowManager.h"
#include "uiscript/control/radioboxManager.h"
#include "uiscript/control/resourcesControl.h"
#include "uiscript/view/TipsManager.h"
#include "uiscript/window/team/TeamListPanel.h"

namespace ironshoal {
namespace {

constexpr int TEXT_TITLE = 2128;
constexpr int TEXT_LIST = 2129;
constexpr int TEXT_CREATE = 2130;
constexpr int TEXT_FOUNDED = 2311;
constexpr int TEXT_NO_NAME = 2355;
constexpr int TEXT_NO_DECLARATION = 2356;

constexpr int RESOURCE_PRICE = 500'000;
constexpr int DIAMOND_PRICE = 50;

class teamCreatePanel : public Page {
public:
    teamCreatePanel() : Page("teamCreatePanel") {}

protected:
    void init() override {
        Page::init();
        // One box of each pair is kept as a field; submit and settlePayment read its being
        // unselected as the choice of the other.
        open_ = getChild<CheckBox>("rule/checkbox_condition1");
        withDiamonds_ = getChild<CheckBox>("payment/checkBox_need2");
        rule_.emplace(std::vector{open_, getChild<CheckBox>("rule/checkbox_condition2")});
        payment_.emplace(std::vector{getChild<CheckBox>("payment/checkBox_need1"), withDiamonds_});
        // The four resources share one price, and slot numbers their places from cost0 to cost3.
        for (int slot = 0;
             const auto kind : {RewardKind::Metal, RewardKind::Oil, RewardKind::Titanium, RewardKind::Uranium}) {
            mount<resourcesControl>("payment/cost" + std::to_string(slot++), kind, RESOURCE_PRICE);
        }
        mount<resourcesControl>("payment/cost_diamonds", RewardKind::Diamond, diamonds_);
        getChild<Button>("btn_create")->onTap(handler(this, &teamCreatePanel::settlePayment));
    }

private:
    void settlePayment() {
        constexpr int EACH = RESOURCE_PRICE;
        if (!withDiamonds_->isSelected()) {
            // Asks for 500,000 of each of the four together; if the check fails, nothing is sent.
            if (Player::getInstance().checkResource({.metail = EACH, .oil = EACH, .ti = EACH, .ura = EACH})) {
                submit();
            }
        } else if (diamonds_ > 0) {
            // With a price to pay, submit is left to the tip as its callback; a price of 0 skips
            // the tip.
            TipsManager::diamondTip(diamonds_, handler(this, &teamCreatePanel::submit));
        } else {
            submit();
        }
    }

    void submit() {
        const std::string name = getChild<TextField>("input_name")->getString();
        const std::string declaration = getChild<TextField>("input_declaration")->getString();
        // The name is looked at first, so with both fields empty the message is about the name.
        if (name.empty() || declaration.empty()) {
            display::showMsg(name.empty() ? TEXT_NO_NAME : TEXT_NO_DECLARATION);
            return;
        }
        // The request says which way of paying was chosen, but carries no amount.
        ConnectManager::connect<teamCreateConnect>(
            name, declaration, open_->isSelected() ? JoinMode::Open : JoinMode::Approval, withDiamonds_->isSelected(),
            handler(this, &teamCreatePanel::onAnswer));
    }

    void onAnswer(bool founded) {
        if (founded) {
            display::showMsg(TEXT_FOUNDED);
            WindowManager::getInstance().getRunningWindow()->executQuit();
        }
    }

    // Fixed when the page is built, so the price on show and the one in the tip are the same: 0
    // from VIP level 1 upwards, otherwise 50.
    const int diamonds_ = Player::getInstance().vipLevel() > 0 ? 0 : DIAMOND_PRICE;
    Ref<CheckBox> open_;
    Ref<CheckBox> withDiamonds_;
    // Empty until init, because a radioboxManager is made from check boxes that exist only once
    // the layout is loaded. The same holds for payment_.
    std::optional<radioboxManager> rule_;
    std::optional<radioboxManager> payment_;
};

} // namespace

void teamJoinWindow::init() {
    baseTwoMenuWindow::init();
    setTitle(display::trans(TEXT_TITLE));
    setMenuTitlebyIndex(TeamJoinArguments::List, display::trans(TEXT_LIST));
    setMenuTitlebyIndex(TeamJoinArguments::Create, display::trans(TEXT_CREATE));
    turnPage(firstPage_);
    playerUIEffect();
    Command::playSound("build_alliance");
}

Ref<Page> teamJoinWindow::createPageByIndex(int tab) {
    // Any index other than Create gives the list.
    if (tab == TeamJoinArguments::Create) {
        return create<teamCreatePanel>();
    }
    return create<teamJoinListPanel>();
}

} // namespace ironshoal
