/*
 * Carries out the larger steps of login and account care: it encodes the credentials, loads the
 * player, creates a commander and changes the stored login. The binding requests keep what they
 * sent and pass it to the `LoginManager` only on success, so a refusal leaves the stored login as
 * it was.
 */
#include "app/connect/login/LoginConnects.h"

#include "app/Presenter.h"
#include "app/data/player/Player.h"
#include "app/login/LoginManager.h"
#include "base/Log.h"
#include "platform/net/PortServerInstance.h"

namespace ironshoal {
namespace {

constexpr int RESULT_REFUSED_WORD = 2;
constexpr int TEXT_REFUSED_WORD = 512;

} // namespace

void VisitorIDConnect::onFailure(int result, ByteBuffer&) {
    ASSERT(fmt::format("<VisitorIDConnect>:request Visitorid failed,result code is :{}", result), DEBUG_WARN);
}

VertifyUserpaswConnect::VertifyUserpaswConnect(std::string_view user, std::string_view password,
                                               std::string_view visitorID, int certifyCode)
    : Connect(Port::VERIFY_USER_PORT, Wait::NotShowLoading) {
    // Only if both are empty is the visitor form used, with the id on both sides of the colon:
    // visitor 55 gives `@uid@55:55`. User `u` with password `p` gives `u|udid:p`.
    const std::string credential = user.empty() && password.empty() ? fmt::format("@uid@{0}:{0}", visitorID)
                                                                    : fmt::format("{}|udid:{}", user, password);
    PortServerInstance::getInstance().encode(writeData(), credential, certifyCode);
}

UserCheck VertifyUserpaswConnect::readData(ByteBuffer& reply) {
    // The braces matter: they evaluate their elements from left to right, so the reads follow the
    // reply's order. Arguments of an ordinary call would not guarantee that.
    return {reply.readUTF(), reply.readUTF(), reply.readUTF(), reply.readInt(), reply.readUTF()};
}

void PlayerLoadingConnect::readData(ByteBuffer& reply) {
    Player& player = Player::getInstance();
    // `init()` has to run before the read, or it would act on the values just loaded.
    player.init();
    player.bytesRead(reply);
}

NewPalyerConnect::NewPalyerConnect(std::string_view name, std::string_view headId)
    : ResultConnect(Port::NEWPLAYER, Wait::NotShowLoading) {
    writeData().writeUTF(LoginManager::getInstance().getCertifycode()).writeUTF(name).writeUTF(headId);
}

void NewPalyerConnect::onFailure(int result, ByteBuffer& reply) {
    // Only this result has a text behind it to read, which the toast shows.
    result == RESULT_REFUSED_WORD ? showToast(TEXT_REFUSED_WORD, reply.readUTF()) : showTips(result);
}

MailBindContent::MailBindContent(std::string mail, std::string password)
    : SuccessConnect(BindingRequest::BIND), mail_(std::move(mail)), password_(std::move(password)) {
    writeData().writeUTF(mail_).writeUTF(password_);
}

void MailBindContent::onSuccess(ByteBuffer&) {
    LoginManager::getInstance().setUserPassword(mail_, password_);
    Player::getInstance().setisbind(true);
}

MailUpdateBindContent::MailUpdateBindContent(std::string_view oldPassword, std::string newPassword)
    : SuccessConnect(BindingRequest::CHANGE_PASSWORD), newPassword_(std::move(newPassword)) {
    writeData().writeUTF(oldPassword).writeUTF(newPassword_);
}

void MailUpdateBindContent::onSuccess(ByteBuffer&) {
    // No user is passed, as only the password has changed.
    LoginManager::getInstance().setUserPassword(std::nullopt, newPassword_);
}

} // namespace ironshoal
