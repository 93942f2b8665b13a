/*
 * Keeps at most one chat page and replaces it only when the chosen tab needs the other kind of
 * canvas. `turnChannel` does no more than move the button group, whose listener `showTab` then
 * brings in the page and fills it. A name given on opening waits in `privatename_` until the
 * private tab is shown.
 */
#include "uiscript/window/chat/ChatWindow.h"

#include "app/data/EventType.h"
#include "app/data/player/Player.h"
#include "engine/Button.h"
#include "framework/display.h"
#include "framework/mComponent/PopOptions.h"
#include "framework/window/OpeningEffect.h"
#include "uiscript/control/exclamationExtend.h"
#include "uiscript/window/chat/ChatCanvas.h"

namespace ironshoal {
namespace {

/// The tabs' titles follow it.
constexpr int TEXT_TITLE = 1119;
constexpr int TEXT_NO_ALLIANCE = 10047;

constexpr int TAB_COUNT = 3;

} // namespace

void ChatWindow::init() {
    BaseWindow::init();
    setBackGroundImage(windowBackground());
    getChild<Text>("label_title")->setString(display::trans(TEXT_TITLE));
    // Tab numbers start at 1 and serve as text offsets too: tab 1 takes text 1120 and tab 3 takes
    // 1122.
    for (int tab = 1; tab <= TAB_COUNT; ++tab) {
        const auto button = getChild<Button>("button_page_" + std::to_string(tab));
        button->setTitleText(display::trans(TEXT_TITLE + tab));
        buttongroup_.addButton(button);
    }
    buttongroup_.addGroupListener(handler(this, &ChatWindow::showTab));

    const auto blacklist = add<Button>("button_shield.png", "button_shield_actived.png");
    blacklist->setName("btn_blacks");
    const Rect close = backButton()->getBoundingBox();
    // Mirrors the back button across the window: with a width of 640 and a back button centred at
    // 600, this one is centred at 40.
    blacklist->setPosition({getSize().w - close.center().x, close.center().y});
    blacklist->onTap(handler(this, [] {
        display::showWindow(windows::PlayerInfoWindow, {PlayerInfoArguments::Society, PlayerInfoArguments::Blacklist});
    }));

    addEvent(COMMAND_PRIVATE_MESSAGE_REC, handler(this, [this] {
                 exclamationExtend::showExclamation(*buttongroup_.getButton(ChatArguments::Private), true);
             }));
    // The current index is passed on because an empty argument would move to the next tab.
    addEvent(COMMAND_CHAT_RESET,
             handler(this, [this](const Ref<ChatElement>&) { turnChannel(buttongroup_.getCurrentIndex()); }));
}

void ChatWindow::windowUpdata(const ChatArguments& arguments) {
    // Must be stored before the tab is turned, since `showTab` takes it from here.
    privatename_ = arguments.name;
    turnChannel(arguments.page.value_or(ChatArguments::World));
}

void ChatWindow::turnChannel(std::optional<int> tab) {
    // Without a tab, 1 leads to 2, and 3 wraps round to 1 (3 % 3 + 1); with none chosen yet, the 0
    // gives 1.
    buttongroup_.setCurrentButtonByIndex(tab.value_or(buttongroup_.getCurrentIndex().value_or(0) % TAB_COUNT + 1));
}

template <class Canvas>
Canvas& ChatWindow::usePage() {
    // The cast also fails while there is no page, so the first one is made here as well. World and
    // alliance share a canvas and keep it between them.
    if (!std::dynamic_pointer_cast<Canvas>(page_)) {
        if (page_) {
            page_->removeFromParent();
        }
        page_ = add<Canvas>();
        page_->channelTapped.addEventListener(handler(this, [this] { turnChannel(); }));
    }
    return static_cast<Canvas&>(*page_);
}

void ChatWindow::showTab(int tab) {
    if (tab == ChatArguments::Private) {
        exclamationExtend::showExclamation(*buttongroup_.getButton(tab), false);
        // Taking the name out leaves it empty, so a later visit to the tab falls back on the one
        // addressed last.
        usePage<ChatPrivateCanvas>().setPrivateName(std::exchange(privatename_, {}));
        page_->updataview();
    } else if (tab == ChatArguments::Alliance && !Player::getInstance().isTeam()) {
        usePage<ChatNormalCanvas>().updataview();
        offerAlliance();
    } else {
        usePage<ChatNormalCanvas>().setChannel(tab == ChatArguments::World ? CHANNEL_WORLD : CHANNEL_ALLIANCE);
    }
}

void ChatWindow::offerAlliance() {
    display::showPop({.info = TEXT_NO_ALLIANCE,
                      .flag = PopButtons::Confirm,
                      .confirtype = PopColor::Blue,
                      .mask = true,
                      .callback = handler(this, [this](PopFlag) { turnChannel(ChatArguments::World); }),
                      .onConfirm = handler(this, [] { display::showWindow(windows::teamJoinWindow, {}); })});
}

} // namespace ironshoal
