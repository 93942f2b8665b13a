/*
 * Implements the system menu and the windows it opens. The menu's buttons lead to two windows of
 * switches, the server list and the account form. The switches write straight to the singletons
 * that own the settings, apart from the server push, which waits for the server's answer. The
 * server window's pages draw from the lists in LocalUserdata and have UpdataManager fetch them
 * when they are absent, then redraw through the same method. The account form chooses between
 * binding and changing a password once, when it is built.
 */
#include "uiscript/window/system/SystemMenu.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/login/LoginConnects.h"
#include "app/connect/system/SystemConnects.h"
#include "app/data/player/Player.h"
#include "app/login/LocalUserdata.h"
#include "app/login/UpdataManager.h"
#include "engine/ListView.h"
#include "engine/TextField.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Keys.h"
#include "framework/Version.h"
#include "framework/display.h"
#include "platform/LocalPushProxy.h"
#include "platform/SoundManager.h"
#include "platform/SystemManager.h"
#include "uiscript/control/exclamationExtend.h"
#include "uiscript/scene/login/LoginScene.h"
#include "uiscript/view/TipsManager.h"

#include <algorithm>

namespace ironshoal {
namespace {

constexpr int VERSION = 524;
constexpr int CONFIRM_SPENDING = 1399;
constexpr int SYSTEM = 2147;
constexpr int GAME_SETTINGS = 2149;
constexpr int SERVERS = 2152;
constexpr int NOTIFICATIONS = 2154;
constexpr int SERVER_NOTICES = 2156;
constexpr int BUILD_NOTICES = 2157;
constexpr int ENERGY_NOTICES = 2158;
constexpr int RECENT_SERVERS = 2159;
constexpr int LOCAL_SERVERS = 2160;
constexpr int MUSIC = 2173;
constexpr int BINDING = 2187;
constexpr int PASSWORDS_DIFFER = 2347;
constexpr int ACCOUNT_BOUND = 2349;
constexpr int SERVER_OPEN = 2407;
constexpr int SERVER_CLOSED = 2408;
constexpr int SERVER_BUSY = 2409;
constexpr int PASSWORD_MISSING = 2514;
constexpr int PASSWORD_CHANGED = 2516;
constexpr int CHANGE_PASSWORD = 2517;
constexpr int REFRESH_TOO_SOON = 10106;
constexpr int WRONG_OLD_PASSWORD = 10141;
constexpr int SOUND_EFFECTS = 611020;
constexpr int SETTINGS_HINT = 611021;
constexpr int NOTIFICATIONS_HINT = 611022;

// Compared with a difference of two Clock::now() values, so it is in that clock's unit.
constexpr int REFRESH_INTERVAL = 20;
constexpr int SERVERS_IN_A_ROW = 2;
constexpr Size SERVER_ROW{640, 100};
constexpr Size SERVER_BUTTON{280, 80};
constexpr float SERVER_TITLE_SIZE = 28;
constexpr Vec2 FIRST_SERVER{165, 40};
// Multiplied by the column: the first button of a row sits at x 165, the second at 165 + 305 =
// 470.
constexpr Vec2 SERVER_STEP{305, 0};
/// The frame's room around its rows, and the least it keeps for the line that says the list is empty.
constexpr float FRAME_ROOM = 14;
constexpr float EMPTY_FRAME = 160;

// Whatever is neither OPEN nor CLOSED counts as busy, so an unknown state gets the grey button and
// the busy text.
Ref<Button> newServerButton(const ServerEntry& server) {
    const bool open = server.isopen == ServerEntry::OPEN;
    const bool closed = server.isopen == ServerEntry::CLOSED;
    const auto button = open     ? display::newBlueButton(SERVER_BUTTON)
                        : closed ? display::newRedButton(SERVER_BUTTON)
                                 : display::newGeryButton(SERVER_BUTTON);
    // The server's number makes the name distinct: server 12 becomes "btn_server_12".
    button->setName("btn_server_" + std::to_string(server.sid));
    button->setTitleFontSize(SERVER_TITLE_SIZE);
    button->setTitleColor(COLOR_WHITE);
    button->setTitleText(server.name + "  " +
                         display::trans(open     ? SERVER_OPEN
                                        : closed ? SERVER_CLOSED
                                                 : SERVER_BUSY));
    return button;
}

// Serves both tabs: recent_ selects the layout, the list to read and whether there is a refresh
// button. A choice is only reported through picked_; what follows from it is the window's affair.
class ServerPage : public Page {
public:
    ServerPage(bool recent, Callback<void(const ServerEntry&)> picked)
        : Page(recent ? "recentServersCanvas" : "localServersCanvas"), recent_(recent), picked_(std::move(picked)) {}

    // Draws what is already held and asks for the list only when there is none, in which case the
    // answer comes back to this method. A list that is present but empty is drawn as empty and not
    // fetched again.
    void updataview() override {
        const auto& userdata = LocalUserdata::getInstance();
        if (const auto servers = recent_ ? userdata.getLoginServerList() : userdata.getServerList()) {
            fill(*servers);
        } else {
            fetch();
        }
    }

protected:
    void init() override {
        Page::init();
        const auto frame = getChild("frame");
        // Remembers the frame's top edge and full height as laid out. This must happen before
        // updataview, which may fill the page at once and so resize the frame from which they are
        // read.
        frameTop_ = frame->getPosition().y + frame->getSize().h;
        frameHeight_ = frame->getSize().h;
        // Only the local servers' layout is asked for this button.
        if (!recent_) {
            getChild<Button>("btn_refresh")->onTap(handler(this, &ServerPage::refresh));
        }
        updataview();
    }

private:
    // A held test list is left alone without a message. Otherwise a fetch needs REFRESH_INTERVAL
    // since the last one: after 20 it goes ahead, after 19 the player is told to wait.
    void refresh() {
        if (LocalUserdata::getInstance().holdsTestList()) {
            return;
        }
        if (Clock::getInstance().now() - UpdataManager::getInstance().lastListRefresh >= REFRESH_INTERVAL) {
            fetch();
        } else {
            display::showMsg(REFRESH_TOO_SOON);
        }
    }

    void fetch() {
        // Stamped on asking rather than on the answer, so a slow request also holds back the next.
        // As the time lives in UpdataManager, both pages share it and reopening the window does
        // not reset it.
        UpdataManager::getInstance().lastListRefresh = Clock::getInstance().now();
        UpdataManager::getInstance().serverlistAccess(handler(this, &ServerPage::updataview),
                                                      UpdataManager::Overlay::Shown);
    }

    void fill(const std::vector<ServerEntry>& servers) {
        const auto list = getChild<ListView>("servers");
        list->removeAllItems();
        for (int i = 0; const auto& server : servers) {
            // Column 0 opens a new row and column 1 joins the row added last, so five servers take
            // three rows, the third half filled.
            const int column = i++ % SERVERS_IN_A_ROW;
            const auto row = column == 0 ? list->addItem<Node>(SERVER_ROW) : list->getItems().back();
            const auto button = newServerButton(server);
            button->setPosition(FIRST_SERVER + SERVER_STEP * column);
            // Captures the entry by value, because the vector it comes from may be replaced while
            // the button still exists.
            button->onTap(handler(this, [this, server] { picked_(server); }));
            row->addChild(button);
        }
        getChild("label_empty")->setVisible(servers.empty());
        fitFrame(list->getItemCount());
    }

    /// The frame ends under the last row rather than run down the page.
    void fitFrame(int rows) {
        // No rows give 14, raised to 160; two give 2 * 100 + 14 = 214; a long list stops at the
        // laid-out height and is left to scroll. std::clamp requires that the laid-out height is
        // not below EMPTY_FRAME.
        const float height =
            std::clamp(static_cast<float>(rows) * SERVER_ROW.h + FRAME_ROOM, EMPTY_FRAME, frameHeight_);
        const auto frame = getChild("frame");
        frame->setSize({frame->getSize().w, height});
        // The position is that of the lower edge, so it has to move with the height to keep the
        // top edge in place.
        frame->setPositionY(frameTop_ - height);
        getChild("label_empty")->setPositionY(frameTop_ - height / 2);
    }

    bool recent_;
    Callback<void(const ServerEntry&)> picked_;
    float frameTop_ = 0;
    float frameHeight_ = 0;
};

} // namespace

void systemMainWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(SYSTEM));
    const auto menu = addContent("systemMainCanvas");
    // The window parameter is generic, so each descriptor may have its own type. The tap handler
    // copies it, since it runs long after init and this lambda's reference to menu are gone.
    const auto opens = [&](std::string_view button, auto window) {
        menu->getChild<Button>(button)->onTap(handler(this, [window] { display::showWindow(window); }));
    };
    opens("btn_servers", windows::systemServerWindow);
    opens("btn_settings", windows::systemGameWindow);
    opens("btn_notifications", windows::systemNoticeWindow);
    opens("btn_account", windows::systemBindWindow);
    bindButton_ = menu->getChild<Button>("btn_account");
    menu->getChild<Button>("btn_logout")->onTap(handler(this, [] { LoginScene::logOut(); }));

    const auto information = menu->getChild<Button>("btn_information");
    information->onTap(handler(this, &LoginScene::showInformation));
    information->setVisible(SystemManager::getInstance().getPlatform() != Platform::Android);

    menu->getChild<Sprite>("emblem/title")->loadTexture(TitleScene::titleImage());
    menu->getChild<Text>("emblem/version_label")->setString(display::trans(VERSION, getVersion()));
    playerUIEffect();
}

// The binding is read on entering and not in init, so a later entry picks up a change. The button
// keeps its layout's title until the account is bound, and carries the exclamation mark until
// then.
void systemMainWindow::onEnter() {
    baseEmptyWindow::onEnter();
    const bool bound = Player::getInstance().isbind();
    if (bound) {
        bindButton_->setTitleText(display::trans(CHANGE_PASSWORD));
    }
    exclamationExtend::showExclamation(*bindButton_, !bound);
}

// Must run before the first addSwitch, which appends its rows to the list_ found here.
void SwitchesWindow::addList(int title, std::string_view emblem, int hint) {
    setTitle(display::trans(title));
    const auto content = addContent("systemSwitchesCanvas");
    list_ = content->getChild<ListView>("switches");
    content->getChild<Sprite>("note/emblem")->loadTexture(emblem);
    content->getChild<Text>("note/label_hint")->setString(display::trans(hint));
}

Ref<CheckBox> SwitchesWindow::addSwitch(int label, bool on, Callback<void(bool)> flipped) {
    const auto row = Command::createNodeByjsonName("systemSwitchRow");
    list_->pushBackCustomItem(row);
    row->getChild<Text>("label")->setString(display::trans(label));
    auto box = row->getChild<CheckBox>("switch");
    // Set before the callback is attached, so the initial state cannot be taken for a flip by the
    // player.
    box->setSelected(on);
    box->onToggle(std::move(flipped));
    // Returned for callers that must correct the switch later, as systemNoticeWindow does; the
    // others ignore it.
    return box;
}

void systemGameWindow::init() {
    SwitchesWindow::init();
    addList(GAME_SETTINGS, "btn_icon_system.png", SETTINGS_HINT);
    auto& sound = SoundManager::getInstance();
    // The captured reference is to the singleton itself, so it stays valid after init returns.
    addSwitch(MUSIC, sound.getMusicState(), handler(this, [&sound](bool on) { sound.setMusicState(on); }));
    addSwitch(SOUND_EFFECTS, sound.getEffectState(), handler(this, [&sound](bool on) { sound.setEffectState(on); }));
    // The stored key is the opposite of the switch: "true" means that spending is not confirmed.
    // Anything else reads as on, so confirmation is the default.
    addSwitch(CONFIRM_SPENDING, display::getKey(TipsManager::CONSUMER_TIPS) != "true",
              handler(this, [](bool on) { display::saveKey(TipsManager::CONSUMER_TIPS, on ? "false" : "true"); }));
    playerUIEffect();
}

void systemNoticeWindow::init() {
    SwitchesWindow::init();
    addList(NOTIFICATIONS, "btn_icon_email.png", NOTIFICATIONS_HINT);
    // Kept as a member because the answer to a flip decides where this switch ends up.
    serverPush_ = addSwitch(SERVER_NOTICES, Player::getInstance().pushstate() == 1,
                            handler(this, &systemNoticeWindow::switchServerPush));
    auto& notices = LocalPushProxy::getInstance();
    addSwitch(BUILD_NOTICES, notices.getBuildState(),
              handler(this, [&notices](bool on) { notices.setBuildState(on); }));
    addSwitch(ENERGY_NOTICES, notices.getEnergyState(),
              handler(this, [&notices](bool on) { notices.setEnergyState(on); }));
    playerUIEffect();
}

void systemNoticeWindow::switchServerPush(bool on) {
    // The box has already flipped when the request goes out. Accepted, it stays at on; refused, it
    // goes back: switching on and being refused sets it to off.
    const auto answered = [this, on](bool accepted) { serverPush_->setSelected(accepted ? on : !on); };
    ConnectManager::connect<serverPushConnect>(on ? ServerPush::On : ServerPush::Off, handler(this, answered));
}

void systemServerWindow::init() {
    baseTwoMenuWindow::init();
    setTitle(display::trans(SERVERS));
    setMenuTitlebyIndex(ServerArguments::Recent, display::trans(RECENT_SERVERS));
    setMenuTitlebyIndex(ServerArguments::Local, display::trans(LOCAL_SERVERS));
    playerUIEffect();
}

void systemServerWindow::windowUpdata(const ServerArguments& arguments) {
    // Stored before the page is turned, so the callback is in place when the page appears.
    picked_ = arguments.callback;
    turnPage(arguments.page);
}

void systemServerWindow::onExit() {
    baseTwoMenuWindow::onExit();
    UpdataManager::getInstance().close();
}

// The page is given pick and not picked_ itself, so an existing page follows a callback that a
// later windowUpdata sets.
Ref<Page> systemServerWindow::createPageByIndex(int tab) {
    return create<ServerPage>(tab == ServerArguments::Recent, handler(this, &systemServerWindow::pick));
}

void systemServerWindow::pick(const ServerEntry& server) {
    if (picked_) {
        picked_(server);
        // Comes after the callback, which is a member of this window and should not be running
        // while the window goes away.
        executQuit();
    } else {
        LoginScene::logOut(server);
    }
}

void systemBindWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(BINDING));
    // Read once, so that the layout and the button's action match: the password form has
    // input_old, the binding form input_mail, and each action reads its own field.
    const bool bound = Player::getInstance().isbind();
    form_ = addContent(bound ? "systemPasswordWindow" : "systemBindWindow");
    if (bound) {
        form_->getChild<Text>("label_account")->setString(LocalUserdata::getInstance().record().user);
    }
    form_->getChild<Button>("footer/btn_bind")
        ->onTap(handler(this, bound ? &systemBindWindow::changePassword : &systemBindWindow::bind));
    form_->getChild<Button>("footer/btn_cancel")->onTap(handler(this, &BaseWindow::executQuit));
    playerUIEffect();
}

// Reads the field at the moment of the call, so the actions see what stands in the form when the
// button is tapped.
std::string systemBindWindow::typed(std::string_view field) const {
    return form_->getChild<TextField>(field)->getString();
}

bool systemBindWindow::checkPasswords(const std::string& password, const std::string& repeated) {
    // Tested before the comparison, since two empty fields would otherwise count as equal and
    // pass.
    if (password.empty() || repeated.empty()) {
        display::showMsg(PASSWORD_MISSING);
    } else if (password != repeated) {
        display::showMsg(PASSWORDS_DIFFER);
    } else {
        return true;
    }
    return false;
}

void systemBindWindow::bind() {
    if (checkPasswords(typed("input_password"), typed("input_repeat"))) {
        ConnectManager::connect<MailBindContent>(typed("input_mail"), typed("input_password"),
                                                 closeWithToast(ACCOUNT_BOUND));
    }
}

// Checks the new password first, then the old one against the local record. Either failure ends
// with a message and without a request.
void systemBindWindow::changePassword() {
    if (!checkPasswords(typed("input_password"), typed("input_repeat"))) {
        return;
    }
    if (typed("input_old") != LocalUserdata::getInstance().record().password) {
        display::showMsg(WRONG_OLD_PASSWORD);
        return;
    }
    ConnectManager::connect<MailUpdateBindContent>(typed("input_old"), typed("input_password"),
                                                   closeWithToast(PASSWORD_CHANGED));
}

// Shared by both requests, which differ only in the text shown. A refusal leaves the window open
// with the input still in it.
Callback<void(const bool&)> systemBindWindow::closeWithToast(int text) {
    return handler(this, [this, text](bool accepted) {
        if (accepted) {
            display::showMsg(text);
            executQuit();
        }
    });
}

} // namespace ironshoal
