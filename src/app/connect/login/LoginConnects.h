/// The requests of the login chain, of commander creation, and those that change an account's credentials.
#pragma once

#include "app/connect/BaseConnect.h"

namespace ironshoal {

// Passes on the reply's one integer as it stands, with no failure handling of its own.
class CertifyCodeConnect : public Connect<int> {
public:
    CertifyCodeConnect() : Connect(Port::CERTIFY_CODE_PORT, Wait::NotShowLoading) {}

private:
    int readData(ByteBuffer& reply) override { return reply.readInt(); }
};

// Gets the id that can stand for user and password in `VertifyUserpaswConnect`. A failure is
// reported through the log macro.
class VisitorIDConnect : public ValueConnect<std::string> {
public:
    VisitorIDConnect() : ValueConnect(Port::VISITORID_PORT, Wait::NotShowLoading) {}

private:
    std::string readValue(ByteBuffer& reply) override { return reply.readUTF(); }
    void onFailure(int result, ByteBuffer&) override;
};

// The answer to a credential check. `readData` fills it by position, so the members must stay in
// the order of the reply: two swapped strings would still compile, but each would hold the other's
// value.
struct UserCheck {
    std::string source;
    std::string address;
    std::string certifyCode; ///< The login code.
    int playerId = 0;        ///< 0 for an account without a commander.
    std::string username;
};

/// With neither user nor password, the visitor id stands for both.
class VertifyUserpaswConnect : public Connect<UserCheck> {
public:
    VertifyUserpaswConnect(std::string_view user, std::string_view password, std::string_view visitorID,
                           int certifyCode);

private:
    UserCheck readData(ByteBuffer& reply) override;
};

class VersionConnect : public ValueConnect<std::string> {
public:
    VersionConnect() : ValueConnect(PushRequest::VERSION, Wait::NotShowLoading) {}

private:
    std::string readValue(ByteBuffer& reply) override { return reply.readUTF(); }
    // Replaces the base's handling, so a failed version request passes in silence.
    void onFailure(int, ByteBuffer&) override {}
};

// Hands in the login code. Nothing is read from the reply, so the callback gets no value from it.
class LoginConnect : public Connect<> {
public:
    explicit LoginConnect(std::string_view loginCode) : Connect(Port::LOGIN_PORT, Wait::NotShowLoading) {
        writeData().writeUTF(loginCode);
    }

private:
    void readData(ByteBuffer&) override {}
};

// Loads the player's data straight into the shared `Player`, which is why the callback gets no
// value.
class PlayerLoadingConnect : public Connect<> {
public:
    PlayerLoadingConnect() : Connect(Port::PLAYER_LOADING_PORT, Wait::NotShowLoading) {}

private:
    void readData(ByteBuffer& reply) override;
};

// Creates a commander from a name and a head id. The login code is not a parameter: it is taken
// from the `LoginManager`, which must hold it before this is built.
class NewPalyerConnect : public ResultConnect {
public:
    NewPalyerConnect(std::string_view name, std::string_view headId);

private:
    void onFailure(int result, ByteBuffer& reply) override;
};

// Keeps the default wait setting, while the requests above pass `NotShowLoading`.
class RandomNameConnect : public ValueConnect<std::string> {
public:
    RandomNameConnect() : ValueConnect(Port::RANDOM_NAME) {}

private:
    std::string readValue(ByteBuffer& reply) override { return reply.readUTF(); }
};

/// Binds a visitor's account to a mail address, which is its user from then on.
class MailBindContent : public SuccessConnect {
public:
    MailBindContent(std::string mail, std::string password);

private:
    void onSuccess(ByteBuffer&) override;

    // Both are held until the server accepts them, and then become the stored login.
    std::string mail_;
    std::string password_;
};

// Changes the password of an account. The old one is only written into the request, while the new
// one is kept to be stored on success.
class MailUpdateBindContent : public SuccessConnect {
public:
    MailUpdateBindContent(std::string_view oldPassword, std::string newPassword);

private:
    void onSuccess(ByteBuffer&) override;

    std::string newPassword_;
};

} // namespace ironshoal
