/*
 * Runs the login as a chain in which the handler of each reply sends the next request. The order
 * is certify code, visitor id if one is needed, user check, version, login, player data, and then
 * a burst of requests whose last reply leads to complete(). What later steps need is kept in
 * members, which also let relaunch() repeat the last login. While relaunching_ is set, the chain
 * is a re-login, and complete() leaves the player on the current screen. Failures go through
 * fail(), whose dialog by default leads back to the login scene.
 */
#include "app/login/LoginManager.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/activity/ActivityConnects.h"
#include "app/connect/chat/ChatConnects.h"
#include "app/connect/login/LoginConnects.h"
#include "app/connect/mail/MailConnects.h"
#include "app/connect/notice/NoticeConnects.h"
#include "app/connect/system/SystemConnects.h"
#include "app/connect/team/TeamConnects.h"
#include "app/data/ServerTimer.h"
#include "app/data/award/OnlineAwardBox.h"
#include "app/data/chat/ChatCache.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "app/data/shop/shopContainer.h"
#include "app/login/LocalUserdata.h"
#include "app/login/UpdataManager.h"
#include "base/Log.h"
#include "framework/api/NoticeCenter.h"
#include "platform/ServerPushProxy.h"
#include "platform/SystemManager.h"
#include "platform/net/PortServerInstance.h"

namespace ironshoal {
namespace {

constexpr int TEXT_NEW_INSTALLATION = 516;
constexpr int TEXT_UPDATE_DUE = 525;
constexpr int TEXT_SERVER_CLOSED = 526;
constexpr int TEXT_VERSION_REFUSED = 529;
constexpr int TEXT_CONNECTION_LOST = 997;

Presenter& presenter() {
    return Presenter::getInstance();
}

// Changes the record and stores it at once, since setKey() alone touches only memory.
void remember(const AccountChange& change) {
    auto& userdata = LocalUserdata::getInstance();
    userdata.setKey(change);
    userdata.save();
}

const std::string& storedVisitorID() {
    return LocalUserdata::getInstance().record().visitorID;
}

} // namespace

LoginManager::LoginManager() {
    auto& connection = ConnectManager::getInstance();
    connection.relaunchDue.addEventListener(handler(this, &LoginManager::relaunch));
    // An error text takes the place of a reply, so the chain would wait for ever behind a frozen screen.
    connection.errorTextShown.addEventListener(handler(this, [this] {
        if (relaunching_) {
            abandonRelaunch();
        }
    }));
}

void LoginManager::launch(std::string user, std::string password, ServerEntry server,
                          std::optional<std::string> visitorID) {
    // Checked before anything else, so a closed server leaves the members and the connection as
    // they were.
    if (server.isopen == ServerEntry::CLOSED) {
        presenter().showPop({server.closedesc.empty() ? Message::of(TEXT_SERVER_CLOSED) : Message::literal(server.desc),
                             {},
                             Alert::Style::Spaced});
        return;
    }
    // Notices stay asleep until complete() or abandonRelaunch() wakes them.
    NoticeCenter::getInstance().sleep();
    presenter().showLoading(relaunching_ ? Busy::Reconnecting : Busy::Spinner);
    // The parameters are copies, which is why relaunch() can pass these very members and have them
    // moved back.
    user_ = std::move(user);
    password_ = std::move(password);
    server_ = std::move(server);
    // Unset on other platforms and in a re-login, which then goes by the stored id.
    typedVisitorID_ = SystemManager::getInstance().getPlatform() == Platform::Desktop ? visitorID : std::nullopt;
    PortServerInstance::getInstance().openSocket(server_.address);
    ConnectManager::connect<CertifyCodeConnect>(handler(this, &LoginManager::onCertifyCode));
}

void LoginManager::onCertifyCode(int code) {
    certifyCode_ = code;
    // An unset id is not equal to an empty text, so without a typed id a new one is requested only
    // when none is stored.
    if (typedVisitorID_ == "" || storedVisitorID().empty()) {
        ConnectManager::connect<VisitorIDConnect>(handler(this, &LoginManager::onVisitorID));
        return;
    }
    if (typedVisitorID_) {
        // Has to happen before checkUser(), which reads the id from the stored record.
        remember({.visitorID = *typedVisitorID_});
    }
    checkUser();
}

void LoginManager::onVisitorID(const Outcome<std::string>& visitorID) {
    if (!visitorID.ok()) {
        fail(Message::literal("User id request failed"));
        return;
    }
    remember({.visitorID = visitorID.value});
    checkUser();
}

void LoginManager::checkUser() {
    // User and password come from launch(), the visitor id from the stored record and the code
    // from the first reply.
    ConnectManager::connect<VertifyUserpaswConnect>(user_, password_, storedVisitorID(), certifyCode_,
                                                    handler(this, &LoginManager::onUserChecked));
}

void LoginManager::onUserChecked(const UserCheck& check) {
    // Stored only now that the check has been answered. Empty fields, as a visitor has them, leave
    // the stored ones alone, while the server moves to the front of the history.
    remember({.user = user_, .password = password_, .loginserver = server_});
    // This second code is the one for LoginConnect; certifyCode_ served only for the user check.
    loginCode_ = check.certifyCode;
    // Player id 0 means that the account has no commander on this server yet.
    hasCommander_ = check.playerId != 0;
    ConnectManager::connect<VersionConnect>(handler(this, &LoginManager::onVersion));
}

void LoginManager::onVersion(const Outcome<std::string>& version) {
    const auto openStore = [this] {
        UpdataManager::getInstance().openStorePage();
        returnToLogin();
    };
    // Only a restart passes through the start scene, which fetches the update.
    const auto leave = [this] {
        presenter().runningStage() == Stage::Login ? presenter().exitProgram() : returnToLogin();
    };

    // A failed request and a version that gives no verdict end alike, as a refused version.
    const auto verdict = version.ok() ? UpdataManager::checkVersion(version.value) : std::nullopt;
    if (!verdict) {
        fail(Message::of(TEXT_VERSION_REFUSED));
    } else if (verdict == VersionVerdict::VERSION_DOWNLOAD) {
        fail(Message::of(TEXT_NEW_INSTALLATION), Alert::Style::Plain, handler(this, openStore));
    } else if (verdict == VersionVerdict::VERSION_UPDATE) {
        fail(Message::of(TEXT_UPDATE_DUE), Alert::Style::Plain, handler(this, leave));
    } else if (hasCommander_) {
        continueLogin();
    } else {
        relaunching_ = false; // The screen that a re-login would stay on belonged to a commander who is no more.
        presenter().closeLoading();
        // The chain pauses here with the connection still open, until continueLogin() takes it up
        // again.
        presenter().enter(Stage::NewPlayer);
    }
}

void LoginManager::continueLogin() {
    // Depends on loginCode_ from the user check, so it cannot be the start of a login.
    ConnectManager::connect<LoginConnect>(loginCode_, handler(this, &LoginManager::loadPlayer));
}

void LoginManager::loadPlayer() {
    Player::getInstance().setServerSid(std::to_string(server_.sid));
    ConnectManager::connect<PlayerLoadingConnect>(handler(this, &LoginManager::sendStartBurst));
}

void LoginManager::sendStartBurst() {
    // The player's data has been loaded by now, which isTeam() and id() below rely on.
    const Player& player = Player::getInstance();
    ConnectManager::connect<ServerZoonConnect>();
    ConnectManager::connect<ServerTimeConnect>();
    ConnectManager::connect<mailGetListConnect>();
    player.shop().requestAllGoods();
    ConnectManager::connect<AllActivitiesInfoConnect>();
    ConnectManager::connect<getMailBindContent>();
    ConnectManager::connect<noticeAttackConnect>();
    ConnectManager::connect<SystemNoticeConnect>(Wait::NotShowLoading);
    if (player.isTeam()) {
        ConnectManager::connect<teamGetSelfTeamConnect>(Wait::NotShowLoading);
    }
    ServerPushProxy::beginContent();
    ChatCache::getInstance().reset();
    // The only request of the burst with a handler, so its reply alone leads to complete(). The
    // others are sent without waiting for one another.
    ConnectManager::connect<ChatCacheConnect>(handler(this, &LoginManager::complete));
    playerLoaded.dispatchEvent(player.id());
}

void LoginManager::complete() {
    const Player& player = Player::getInstance();
    if (player.isTeam()) {
        ConnectManager::connect<AllianceChatCacheConnect>();
    }
    ConnectManager::getInstance().registorTranmitPort();
    // Started only once the login is through; reset() is the counterpart that stops it.
    ConnectManager::getInstance().keepAlive().loop();
    ServerTimer::getInstance().setGingerTime(player.getStatus(STATUS_ENERGYTIME));
    OnlineAwardBox::getInstance().init();
    presenter().closeLoading();
    NoticeCenter::getInstance().awake();
    // Reads the flag and clears it in one step, so the next loss can start a fresh re-login. After
    // a first login, guide status 0 leads to the intro and any other to the main stage.
    if (std::exchange(relaunching_, false)) {
        ASSERT("<LoginManager> logged in again", DEBUG_WARN);
    } else {
        presenter().enter(player.getStatus(STATUS_GUIDE_ID) == 0 ? Stage::Intro : Stage::Main);
    }
    completed.dispatchEvent(player.island().getFightCount());
}

void LoginManager::relaunch() {
    // A re-login is still under way, so a second loss ends the attempt instead of starting
    // another.
    if (relaunching_) {
        abandonRelaunch();
        return;
    }
    reset();
    // Set after reset(), which clears it, and before launch(), which picks the loading display by
    // it.
    relaunching_ = true;
    launch(user_, password_, server_);
}

void LoginManager::abandonRelaunch() {
    fail(Message::of(TEXT_CONNECTION_LOST), Alert::Style::Loss);
    // launch() put the notices to sleep, and complete() will not be reached to wake them.
    NoticeCenter::getInstance().awake();
}

void LoginManager::reset() {
    relaunching_ = false;
    ServerTimer::getInstance().stop();
    ConnectManager::getInstance().keepAlive().stop();
    // Also withdraws a re-login that the connection has due but has not yet started.
    ConnectManager::getInstance().cancelRelaunch();
}

void LoginManager::kickOut(int textId) {
    // Comes first, so that no re-login starts while the dialog gives the reason.
    reset();
    fail(Message::of(textId), Alert::Style::KickOut);
}

void LoginManager::setUserPassword(const std::optional<std::string>& user, const std::string& password) {
    // No user given keeps the current one, and the password changes either way.
    user_ = user.value_or(user_);
    password_ = password;
    // A bound account may be logged in by its visitor id, and a password alone would make its next login fail.
    if (user_.empty()) {
        user_ = LocalUserdata::getInstance().record().user;
    }
    remember({.user = user_, .password = password_});
}

void LoginManager::fail(Message why, Alert::Style style, Callback<> action) {
    PortServerInstance::getInstance().closeSocket();
    presenter().closeLoading();
    // Without an action of its own, the dialog leads to returnToLogin(), which also ends a
    // re-login.
    presenter().showPop({std::move(why), action ? action : handler(this, &LoginManager::returnToLogin), style});
}

void LoginManager::returnToLogin() {
    relaunching_ = false;
    // When the login scene is already running, it is not entered a second time.
    if (presenter().runningStage() != Stage::Login) {
        presenter().enter(Stage::Login);
    }
}

} // namespace ironshoal
