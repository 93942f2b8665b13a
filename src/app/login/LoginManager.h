/// Turns an account and a server into a running game, one request after the other, and does so again after a loss.
#pragma once

#include "app/Presenter.h"
#include "app/login/ServerEntry.h"
#include "base/Signal.h"

namespace ironshoal {

struct UserCheck;
template <class Value>
struct Outcome;

class LoginManager : public Service<LoginManager>, public Owner {
public:
    LoginManager();

    /// A visitor has neither user nor password. Only the desktop build heeds `visitorID`; an empty one asks for a new.
    void launch(std::string user, std::string password, ServerEntry server,
                std::optional<std::string> visitorID = std::nullopt);
    /// Goes on with a login that stopped for commander creation.
    void continueLogin();
    /// Logs in again as last time, staying on the screen. A second call before that is done gives up.
    void relaunch();
    /// Stops the server's clock, the keep-alive and any re-login.
    void reset();
    /// The server has sent the player away, for the reason that the text gives.
    void kickOut(int textId);

    const std::string& getCertifycode() const { return loginCode_; }
    /// Takes over the credentials that the server has accepted, also into the stored record.
    void setUserPassword(const std::optional<std::string>& user, const std::string& password);

    /// The login record of this player id has been read. The purchase service then loads its verification data.
    Signal<int> playerLoaded;
    /// A login or re-login is complete, with this fight value, which its display takes as the one to count from.
    Signal<std::int64_t> completed;

private:
    void onCertifyCode(int code);
    void onVisitorID(const Outcome<std::string>& visitorID);
    void checkUser();
    void onUserChecked(const UserCheck& check);
    void onVersion(const Outcome<std::string>& version);
    void loadPlayer();
    void sendStartBurst();
    void complete();
    void abandonRelaunch();
    /// Closes the connection and tells why. Closing the dialog leads to the login scene, unless `action` is given.
    void fail(Message why, Alert::Style style = Alert::Style::Plain, Callback<> action = {});
    void returnToLogin();

    std::string user_;
    std::string password_;
    std::optional<std::string> typedVisitorID_;
    ServerEntry server_;
    int certifyCode_ = 0;
    std::string loginCode_;
    bool hasCommander_ = false;
    bool relaunching_ = false;
};

} // namespace ironshoal
