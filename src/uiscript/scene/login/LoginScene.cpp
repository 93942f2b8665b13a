/*
 * Shows the login form and turns what the user taps into a call of LoginManager::launch. That
 * takes an account, read from LocalUserdata whenever it is wanted, and a server, held in server_
 * and replaced by the server window. The login button, the account dialog and the visitor button
 * differ only in the strings they hand to the private launch, which refuses to go on without a
 * server. Whatever changes server_ has to call refresh, or the labels keep the old text.
 */
#include "uiscript/scene/login/LoginScene.h"

#include "app/login/LocalUserdata.h"
#include "app/login/LoginManager.h"
#include "command/musicManager.h"
#include "command/windows/SystemWindows.h"
#include "engine/TextField.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Version.h"
#include "framework/display.h"
#include "framework/mComponent/PopOptions.h"
#include "framework/window/WindowManager.h"
#include "platform/SystemManager.h"
#include "platform/net/PortServerInstance.h"
#include "uiscript/scene/login/PgmToolkit.h"

namespace ironshoal {
namespace {

constexpr int ACCOUNT_TITLE = 500;
constexpr int ACCOUNT = 501;
constexpr int SERVER = 502;
constexpr int VISITOR = 505;
constexpr int VERSION = 524;
constexpr int INFORMATION_HEAD = 2393;
constexpr int INFORMATION_BODY = 2394;
constexpr int CREDENTIALS_MISSING = 10021;
constexpr int NO_SERVER = 611010;

constexpr int TOOLKIT_ORDER = 400;
constexpr float TOAST_SIZE = 24;

bool runsOn(Platform platform) {
    return SystemManager::getInstance().getPlatform() == platform;
}

const AccountRecord& account() {
    return LocalUserdata::getInstance().record();
}

// The visitorID decides on the desktop, and the user elsewhere; an empty one reads as a visitor.
// On the desktop, user kim with visitorID 3f puts kim||3f into the text.
std::string accountText() {
    if (runsOn(Platform::Desktop)) {
        return account().visitorID.empty() ? display::trans(VISITOR)
                                           : display::trans(ACCOUNT, account().user + "||" + account().visitorID);
    }
    return account().user.empty() ? display::trans(VISITOR) : display::trans(ACCOUNT, account().user);
}

/// Visitor ids are numbers, in decimal or hexadecimal digits; no mail address is one.
bool isVisitorID(std::string_view text) {
    // An empty text would pass too, so logInAs rules that out first. 12af passes, while an @ or a
    // capital letter fails.
    return text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace

// The server is taken by value and moved into the new scene, so nothing here refers to the
// caller's object once removeAll has run.
void LoginScene::logOut(std::optional<ServerEntry> server) {
    PortServerInstance::getInstance().closeSocket();
    const auto scene = create<LoginScene>(std::move(server));
    WindowManager::getInstance().removeAll();
    display::replaceScene(scene);
}

void LoginScene::showInformation() {
    display::showPop({.info = display::trans(INFORMATION_HEAD) + "\n" + display::trans(INFORMATION_BODY),
                      .flag = PopButtons::None,
                      .htype = ALIGN_LEFT,
                      .mask = true});
}

void LoginScene::init() {
    TitleScene::init();
    musicManager::getInstance().playLogin();
    LoginManager::getInstance().reset();
    addChild(create<PgmToolkit>(), TOOLKIT_ORDER);
    // The record's server only fills a gap: one given to the constructor wins. refresh and launch
    // still check for an empty server_.
    if (!server_) {
        server_ = account().loginserver;
    }

    form_ = Command::createNodeByjsonName("LoginScene");
    uiLayer().addChild(form_);
    form_->getChild<Text>("version_label")->setString(display::trans(VERSION, getVersion()));
    // Reads the record at the tap and not now, so a later change to it counts.
    form_->getChild<Button>("btn_login")->onTap(handler(this, [this] { launch(account().user, account().password); }));
    form_->getChild<Button>("btn_user")->onTap(handler(this, &LoginScene::showCoustomLogin));
    form_->getChild<Button>("btn_server")->onTap(handler(this, &LoginScene::chooseServer));
    form_->getChild<Button>("btn_help")->onTap(handler(this, &LoginScene::showInformation));
    for (const auto* name : {"btn_help", "label_help"}) {
        form_->getChild(name)->setVisible(!runsOn(Platform::Android));
    }
    refresh();
}

void LoginScene::refresh() {
    form_->getChild<Text>("label_user")->setString(accountText());
    form_->getChild<Text>("label_server")
        ->setString(server_ ? display::trans(SERVER, server_->name) : display::trans(NO_SERVER));
}

void LoginScene::chooseServer() {
    const auto chosen = [this](const ServerEntry& server) {
        server_ = server;
        refresh();
    };
    display::showWindow(windows::systemServerWindow, {ServerArguments::Local, handler(this, chosen)});
}

void LoginScene::showCoustomLogin() {
    const auto canvas = Command::createNodeByjsonName("logincoustomCanvas");
    const auto user = canvas->getChild<TextField>("input_account");
    const auto password = canvas->getChild<TextField>("input_password");
    user->setString(account().user);
    password->setString(account().password);
    // The handler holds the two fields, not their present text, so it logs in with what stands in
    // them at the tap.
    const auto confirm = handler(this, [=, this] { logInAs(user->getString(), password->getString()); });
    canvas->getChild<Button>("btn_confirm")->onTap(confirm);
    canvas->getChild<Button>("btn_visitorlogin")->onTap(handler(this, [this] { launch({}, {}, ""); }));
    display::showPop({.info = canvas, .title = ACCOUNT_TITLE, .flag = PopButtons::None});
}

// On the desktop a hexadecimal user such as 3f goes on as the visitorID, with user and password
// left empty; elsewhere the same text is an ordinary user.
void LoginScene::logInAs(const std::string& user, const std::string& password) {
    if (user.empty() || password.empty()) {
        display::showMsg(CREDENTIALS_MISSING, TOAST_SIZE);
    } else if (runsOn(Platform::Desktop) && isVisitorID(user)) {
        launch({}, {}, user);
    } else {
        launch(user, password);
    }
}

void LoginScene::launch(std::string user, std::string password, std::optional<std::string> visitorID) {
    if (server_) {
        // server_ is not moved, unlike the strings, so that a second try still has it.
        LoginManager::getInstance().launch(std::move(user), std::move(password), *server_, std::move(visitorID));
    } else {
        display::showMsg(NO_SERVER);
    }
}

} // namespace ironshoal
