/*
 * Loads the bottom strip from its layout, fills the button row in code and keeps its badges and
 * chat line current. init() depends on its order: the row is found, its buttons are added, and
 * only then do the badge and guide steps look those buttons up by name. After that, events drive
 * the strip: mail, fleet and account changes lead to refreshBadges(), chat messages to
 * showChatLine(), and the guides to holdRow(). The badge on the chat button doubles as state,
 * since openChat() reads it to choose a page.
 */
#include "uiscript/view/main/BottombarView.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/system/SystemConnects.h"
#include "app/data/EventType.h"
#include "app/data/chat/ChatCache.h"
#include "app/data/mail/mailContainer.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "command/GuideManager.h"
#include "command/funguideManager.h"
#include "command/windows/ActivityWindows.h"
#include "command/windows/ArmyWindows.h"
#include "command/windows/CombatWindows.h"
#include "command/windows/SocialWindows.h"
#include "command/windows/SystemWindows.h"
#include "engine/ListView.h"
#include "engine/TextField.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Flags.h"
#include "framework/ScreenMask.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/PopOptions.h"
#include "uiscript/control/RichButton.h"
#include "uiscript/control/exclamationExtend.h"

namespace ironshoal {
namespace {

using exclamationExtend::showExclamation;

// Text ids. createButton() puts the captions through display::trans(), while the title and confirm
// label of the gift code pop-up are handed over as numbers.
constexpr int CAMPAIGN = 1009;
constexpr int ARMY = 1011;
constexpr int EQUIPMENT = 1012;
constexpr int SHOP = 1013;
constexpr int GIFT_CODE = 1014;
constexpr int MAIL = 1015;
constexpr int HELP = 1016;
constexpr int SYSTEM = 1017;
constexpr int BAG = 1018;
constexpr int RANKINGS = 1167;
constexpr int GIFT_CODE_TITLE = 2225;
constexpr int REDEEM = 2226;

constexpr float CAPTION_SIZE = 20;
constexpr double CAMPAIGN_MASK_TIME = 0.02;

} // namespace

void BottombarView::init() {
    Layout::init();
    Command::loadLayout(*this, "BottombarView");
    row_ = getChild<ListView>("main_buttons");
    addButtons();
    initChat();
    followBadges();
    followGuides();
}

void BottombarView::addButtons() {
    // The window and its arguments are captured by value, because a click comes after addButtons()
    // has returned.
    const auto opens = [this](auto window, auto... arguments) {
        return handler(this, [=] { display::showWindow(window, arguments...); });
    };
    createButton("quest", CAMPAIGN, handler(this, &BottombarView::openCampaign));
    createButton("army", ARMY, opens(windows::armyScene));
    createButton("equip", EQUIPMENT, opens(windows::EquipmentWindow));
    createButton("bundle", BAG, opens(windows::propMainWindow, PropArguments{PropArguments::Bag}));
    createButton("shop", SHOP, opens(windows::propMainWindow, PropArguments{PropArguments::Shop}));
    createButton("email", MAIL, opens(windows::mailMainWindow));
    createButton("rank", RANKINGS, opens(windows::rankMainWindow));
    // The row is one button shorter in test mode, so a button should be found by its name and not
    // by its position.
    if (!Flags::getInstance().TEST_MODE) {
        createButton("convert", GIFT_CODE, handler(this, &BottombarView::askForGiftCode));
    }
    createButton("help", HELP, opens(windows::HelpsystemWindow));
    createButton("system", SYSTEM, opens(windows::systemMainWindow));
    // The row is refreshed before the first fade, which measures the buttons' boxes. Later fades
    // follow the row's moved event.
    row_->refreshView();
    row_->moved.addEventListener(handler(this, &BottombarView::fadeCutTabs));
    fadeCutTabs();
}

// The row is not a whole number of buttons wide, so one that its ends cut fades out before its caption is cut: at rest
// the row shows only whole buttons, and a drag brings the next in as it comes whole.
void BottombarView::fadeCutTabs() {
    constexpr float GONE_BELOW = 0.9F;
    constexpr float OPAQUE = 255;
    const float offset = row_->getInnerPosition().x;
    const float width = row_->getSize().w;
    for (const auto& tab : row_->getItems()) {
        // The boxes are relative to the row's scrolled content. Adding the scroll offset puts them
        // in the row's own coordinates, where 0 to width is the visible span.
        const Rect box = tab->getBoundingBox().moved({offset, 0});
        // The share of the button's width inside the row. A button 100 wide that starts at x -5
        // shows 0.95 of itself and gets about half opacity; at x -15 it shows 0.85 and is gone.
        // One wholly outside would give a negative share, hence the clamp.
        const float shown = std::clamp((std::min(box.right(), width) - std::max(box.x, 0.0F)) / box.w, 0.0F, 1.0F);
        const float opacity = std::clamp((shown - GONE_BELOW) / (1 - GONE_BELOW), 0.0F, 1.0F);
        tab->setOpacity(static_cast<int>(std::lround(opacity * OPAQUE)));
        // What cannot be seen cannot be tapped.
        tab->setTouchEnabled(opacity > 0);
    }
}

// For "quest" the name is btn_icon_quest and the images are btn_icon_quest.png and
// btn_icon_quest_actived.png. refreshBadges() and followGuides() look buttons up by this name, so
// renaming an icon means changing them too.
void BottombarView::createButton(std::string_view icon, int caption, Callback<> clicked) {
    const auto name = "btn_icon_" + std::string(icon);
    const auto button = row_->addItem<RichButton>(name + ".png", name + "_actived.png", "", display::trans(caption));
    button->setName(name);
    button->setFontSize(CAPTION_SIZE);
    button->addClickListener(std::move(clicked));
}

void BottombarView::initChat() {
    // A message one line long is cut at its last word that fits, not at the edge of the strip.
    getChild<LabelElement>("chat_clip/chat_line")->setLineLimit(1);
    getChild<Widget>("chat_ticker")->onTap(handler(this, &BottombarView::openChat));
    getChild<Button>("main_chatbtn")->onTap(handler(this, &BottombarView::openChat));
    // Fills the strip before the first chat event. If the cache gives null, showChatLine() leaves
    // the text as it stands.
    showChatLine(ChatCache::getInstance().getLasetWorld());
    addEvent(COMMAND_CHAT_UPDATE, handler(this, &BottombarView::showChatLine));
    addEvent(COMMAND_CHAT_RESET, handler(this, &BottombarView::showChatLine));
    addEvent(COMMAND_PRIVATE_MESSAGE_REC, handler(this, [this] { showExclamation(*getChild("main_chatbtn"), true); }));
}

void BottombarView::followBadges() {
    const auto& player = Player::getInstance();
    // One handler serves every source, because refreshBadges() works out its badges afresh from
    // the player's data and takes nothing from the event.
    const auto refresh = handler(this, &BottombarView::refreshBadges);
    player.mailContainer().UPDATE_MAILLIST.addEventListener(refresh);
    player.mailContainer().MAIL_STATE.addEventListener(refresh);
    player.island().UPDATE_HURTMECHA.addEventListener(refresh);
    addEvent(COMMAND_FLEET_UPDATA, refresh);
    addEvent(COMMAND_PLAYER_USER_BIND, refresh);
    refreshBadges();
}

// The guides point at fixed places, so the row must hold still for them.
void BottombarView::followGuides() {
    auto& guide = GuideManager::getInstance();
    guide.saveStepRectByTarget(GuideSteps::CAMPAIGN, *row_->getChild("btn_icon_quest"));
    holdRow(false);
    addEvent(COMMAND_GUIDE_OVER, handler(this, [this] { row_->setLocked(false); }));
    funguideManager::getInstance().MOVE_BOTTOM_LEFT.addEventListener(handler(this, &BottombarView::holdRow));
}

// The row stays locked while either guide needs it: holdRow(false) during the main guide still
// locks, which is why followGuides() can call it with false at the start. A hold first scrolls
// back to the beginning, so that the buttons stand where the guide expects them.
void BottombarView::holdRow(bool held) {
    if (held) {
        row_->scrollToPercent(0);
    }
    row_->setLocked(held || !GuideManager::getInstance().isover());
}

void BottombarView::refreshBadges() {
    const auto& player = Player::getInstance();
    showExclamation(*row_->getChild("btn_icon_email"), player.mailContainer().isReadMail());
    showExclamation(*row_->getChild("btn_icon_army"), player.island().isHurtMecha() || player.island().isFleet());
    showExclamation(*row_->getChild("btn_icon_system"), !player.isbind());
}

void BottombarView::showChatLine(const Ref<ChatElement>& message) {
    if (message) {
        getChild<LabelElement>("chat_clip/chat_line")->setString(message->getFormatWorld());
    }
}

void BottombarView::openCampaign() {
    GuideManager::getInstance().finishStep(GuideSteps::CAMPAIGN);
    // The mask lies over the strip while the campaign window is being opened, and the delayed call
    // takes it off again.
    ScreenMask::show(*this);
    display::showWindow(windows::campaignScene);
    performWithDelay(handler(this, &ScreenMask::hide), CAMPAIGN_MASK_TIME);
}

void BottombarView::openChat() {
    funguideManager::getInstance().checkNext();
    const auto button = getChild("main_chatbtn");
    ChatArguments arguments;
    // The badge has to be read before it is cleared: it is the only sign here that a private
    // message came in. With it the chat opens on the private page, without it on the page that
    // ChatArguments holds by default.
    if (exclamationExtend::getExclamationStatus(*button)) {
        showExclamation(*button, false);
        arguments.page = ChatArguments::Private;
    }
    display::showWindow(windows::ChatWindow, arguments);
}

void BottombarView::askForGiftCode() {
    const auto form = Command::createNodeByjsonName("exchangeWindow");
    // The lambda keeps the field, so the text is read at the moment of confirming. An empty field
    // sends no request.
    const auto redeem = [field = form->getChild<TextField>("input_code")] {
        if (!field->getString().empty()) {
            ConnectManager::connect<exchangeGiftContent>(field->getString());
        }
    };
    display::showPop({.info = form,
                      .title = GIFT_CODE_TITLE,
                      .flag = PopButtons::Confirm,
                      .confirmtext = REDEEM,
                      .confirtype = PopColor::Blue,
                      .infoflag = PopContent::Scrolling,
                      .onConfirm = handler(this, redeem)});
}

} // namespace ironshoal
