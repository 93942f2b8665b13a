/// Sends the requests, listens on the push channels, and decides what a lost connection means to the player.
#pragma once

#include "app/connect/BaseConnect.h"
#include "app/connect/push/PingTransifPort.h"
#include "base/Ref.h"
#include "platform/NoticeToolkit.h"

#include <tuple>

namespace ironshoal {

class ConnectManager : public Service<ConnectManager>, public Owner {
public:
    ConnectManager();

    /// Builds a request from the arguments and sends it. A handler or callback as the last one gets the outcome:
    ///     ConnectManager::connect<BuildLevelupConnect>(building, handler(this, &BuildPage::refresh));
    template <std::derived_from<BaseConnect> Request, class... Args>
    static void connect(Args&&... args) {
        if constexpr (endsInCallback<typename Request::Done, Args...>()) {
            connectWithCallback<Request>(std::forward_as_tuple(std::forward<Args>(args)...),
                                         std::make_index_sequence<sizeof...(Args) - 1>());
        } else {
            getInstance().send(std::make_shared<Request>(std::forward<Args>(args)...));
        }
    }

    /// The one entry for the platform's notices and for losses that the client finds itself.
    void noticehandler(const LinkNotice& notice);
    /// Closes a connection that has stopped answering, and treats it as lost.
    void giveUp(LinkLoss reason);
    /// Registers the handlers of the push channels; only the first call acts.
    void registorTranmitPort();

    PingTransifPort& keepAlive() { return keepAlive_; }
    /// Calls off the re-login that a loss has scheduled.
    void cancelRelaunch();

    /// The connection was lost in the game a moment ago.
    Signal<> relaunchDue;
    /// The server sent an error text in place of a reply.
    Signal<> errorTextShown;

private:
    template <class Done, class... Args>
    static constexpr bool endsInCallback() {
        bool last = false;
        ((last = std::is_convertible_v<Args, Done>), ...);
        return last;
    }

    template <class Request, class Tuple, std::size_t... Leading>
    static void connectWithCallback(Tuple args, std::index_sequence<Leading...>) {
        const auto request = std::make_shared<Request>(std::get<Leading>(std::move(args))...);
        request->callback_ = std::get<sizeof...(Leading)>(std::move(args));
        getInstance().send(request);
    }

    void send(const Ref<BaseConnect>& request);
    void showErrorText(const std::string& text);
    void handleLoss(LinkLoss reason);

    PingTransifPort keepAlive_;
    Scope relaunchScope_;
    bool channelsRegistered_ = false;
};

} // namespace ironshoal
