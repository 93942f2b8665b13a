/*
 * Sends requests over the shared connection, routes their replies back to them, and reacts to what
 * the connection reports. A request shows the busy overlay if it asks for it, and the reply closes
 * the overlay before the request reads its data. Pushes arrive through channels that are
 * registered once. A lost connection is handled according to the running stage: a toast, an alert
 * that leads to the login, or a delayed relaunch event.
 */
#include "app/connect/ConnectManager.h"

#include "app/Presenter.h"
#include "app/connect/push/TransifPorts.h"
#include "base/Log.h"
#include "base/TypeName.h"
#include "engine/Scheduler.h"
#include "platform/net/PortServerInstance.h"

namespace ironshoal {
namespace {

constexpr int TEXT_CONNECTION_FAILED = 996;
constexpr int TEXT_CONNECTION_LOST = 997;
constexpr double RELAUNCH_DELAY = 0.5;

void listenOn(Channel channel, PortServerInstance::PushHandler handler) {
    PortServerInstance::getInstance().registerChannel(static_cast<int>(channel), std::move(handler));
}

} // namespace

ConnectManager::ConnectManager() {
    NoticeToolkit::getInstance().setNoticeHandler(handler(this, &ConnectManager::noticehandler));
}

// Without a connection the request is dropped, and its callback is not called, so callers must not
// rely on hearing back.
void ConnectManager::send(const Ref<BaseConnect>& request) {
    const int port = static_cast<int>(request->port_);
    const BaseConnect& sent = *request;
    // Applied to a reference to a polymorphic object, `typeid` yields the concrete request's type,
    // not `BaseConnect`.
    const auto log = [name = typeName(typeid(sent)), port, type = request->type_](std::string_view what) {
        ASSERT(fmt::format("<{}> {},port:{},type:{}", name, what, port, type ? std::to_string(*type) : "null"));
    };
    auto& connection = PortServerInstance::getInstance();
    if (!connection.isOpen()) {
        // An overlay would only time out, and so start a re-login after a logout or a kick-out.
        log("not sent, no connection");
        return;
    }
    if (request->wait_ == Wait::IsNotice) {
        connection.send(FrameKind::Request, port, request->body_);
        log("not callback access had send");
        return;
    }
    if (request->wait_ == Wait::ShowLoading) {
        Presenter::getInstance().showLoading(Busy::Request);
    }
    // The lambda holds its own `Ref`, so the request is still there when the reply comes, even if
    // the sender has let go of it.
    connection.send(FrameKind::Request, port, request->body_, [request, log](ByteBuffer& reply) {
        log("had receive server call back");
        if (request->wait_ == Wait::ShowLoading) {
            // Closed before `callFun`, so that an overlay opened by the request's callback, for
            // example for a follow-up request, is not the one closed here.
            Presenter::getInstance().closeLoading();
        }
        request->callFun(reply);
    });
    log("had send");
}

void ConnectManager::registorTranmitPort() {
    // The flag is set in the same step as it is tested, so a repeated call registers nothing
    // twice.
    if (std::exchange(channelsRegistered_, true)) {
        return;
    }
    listenOn(Channel::PING_CHANNEL, handler(this, [this](ByteBuffer& push) { keepAlive_.readEcho(push); }));
    listenOn(Channel::CUSTOM_RETURN_CHANNEL, handler(this, GeneralTransifPort));
    listenOn(Channel::CHAT_TRANS_CHANNEL, handler(this, ChatTransifPort));
    listenOn(Channel::ACTIVITY_TRANS_CHANNEL, handler(this, ActivityTransifPort));
    listenOn(Channel::SYSTEM_TRANS_CHANNEL, handler(this, SystemTransifPort));
}

void ConnectManager::noticehandler(const LinkNotice& notice) {
    if (const auto* reason = std::get_if<LinkLoss>(&notice)) {
        handleLoss(*reason);
    } else if (const auto* error = std::get_if<ErrorText>(&notice)) {
        showErrorText(error->text);
    } else {
        // The text is the last alternative left. A further kind of notice needs its own branch
        // above, as `std::get` would throw for it.
        ASSERT("<ConnectManager> " + std::get<std::string>(notice), DEBUG_WARN);
    }
}

void ConnectManager::giveUp(LinkLoss reason) {
    PortServerInstance::getInstance().closeSocket();
    // Takes the same path as a loss that the connection reports itself.
    noticehandler(reason);
}

void ConnectManager::cancelRelaunch() {
    relaunchScope_.dropCallbacks();
}

void ConnectManager::showErrorText(const std::string& text) {
    auto& presenter = Presenter::getInstance();
    presenter.closeLoading();
    presenter.showMsg(Message::literal(text));
    ASSERT("errorMSG:" + text, DEBUG_WARN);
    // On the login stage an error text also ends the connection; on other stages it stays open.
    if (presenter.runningStage() == Stage::Login) {
        PortServerInstance::getInstance().closeSocket();
    }
    errorTextShown.dispatchEvent();
}

void ConnectManager::handleLoss(LinkLoss reason) {
    ASSERT(fmt::format("<ConnectManager> connection notice {}", static_cast<int>(reason)), DEBUG_WARN);
    if (reason == LinkLoss::None) {
        return;
    }
    auto& presenter = Presenter::getInstance();
    presenter.closeLoading();
    keepAlive_.stop();
    // A second loss within the half second replaces the pending relaunch, so `relaunchDue` fires
    // once for both.
    cancelRelaunch();
    switch (presenter.runningStage()) {
    case Stage::Login: showToast(TEXT_CONNECTION_FAILED); break;
    case Stage::NewPlayer:
        presenter.showPop({Message::of(TEXT_CONNECTION_LOST),
                           handler(this, [] { Presenter::getInstance().enter(Stage::Login); }), Alert::Style::Loss});
        break;
    default:
        presenter.showLoading(Busy::Reconnecting);
        // Bound to `relaunchScope_` and not to the manager, so `cancelRelaunch` can drop it
        // without touching the other handlers.
        Scheduler::getInstance().performWithDelay(handler(&relaunchScope_, [this] { relaunchDue.dispatchEvent(); }),
                                                  RELAUNCH_DELAY);
    }
}

} // namespace ironshoal
