/*
 * Builds the mailbox requests and applies what their replies change to the player's
 * `mailContainer`. Each constructor writes its arguments in the order of the message, and the
 * reply is later handled in `readData`, `onSuccess` or `readValue`. State changes are made on the
 * local copy of an entry, found again by the id that the request kept. Deletions are the
 * exception: they change nothing here, and long ones are split into a chain of requests. Replays
 * and shared reports go to the callback and leave the mailbox alone.
 */
#include "app/connect/mail/MailConnects.h"

#include "app/connect/ConnectManager.h"
#include "app/data/RecordList.h"
#include "app/data/fight/FightScene.h"
#include "app/data/mail/mailContainer.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"

#include <algorithm>

namespace ironshoal {
namespace {

/// A batch is counted in a signed byte.
constexpr std::size_t MAX_BATCH = 127;

// Any list but `Received` and `Sent` ends in `DELETE_REPORTS`, so `Arena` is treated like
// `Reports`.
MailRequest deletionType(MailList list) {
    using enum MailRequest;
    return list == MailList::Received ? DELETE_LETTERS : list == MailList::Sent ? DELETE_SENT : DELETE_REPORTS;
}

} // namespace

mailGetListConnect::mailGetListConnect() : Connect(MailRequest::LIST, Wait::NotShowLoading) {}

// The result code comes first and has to be consumed before the container reads on. Any other code
// leaves the mailbox as it was.
void mailGetListConnect::readData(ByteBuffer& reply) {
    if (reply.readUnsignedShort() == RESULT_OK) {
        Player::getInstance().mailContainer().bytesRead(reply);
    }
}

mailAnnexConnect::mailAnnexConnect(int mailId) : SuccessConnect(MailRequest::TAKE_ANNEX), mailId_(mailId) {
    writeData().writeInt(mailId);
}

// The reply is not read: the change is made from the id kept at sending. A letter that has gone in
// the meantime is skipped.
void mailAnnexConnect::onSuccess(ByteBuffer&) {
    if (const auto letter = findRecord(Player::getInstance().mailContainer().mailList, &mailInfo::id, mailId_)) {
        letter->state = MailState::AnnexTaken;
        letter->award.reset();
    }
}

// With 300 ids the messages carry 127, 127 and 46. An empty list still sends one message, with a
// count of 0, and its result reaches `done`.
void mailDeleteConnect::sendAll(MailList list, std::vector<int> ids, Done done) {
    const auto batch = std::span(ids).first(std::min(ids.size(), MAX_BATCH));
    // Copied, because `ids` ends with this call while the next batch waits for a reply.
    const std::vector<int> rest(ids.begin() + std::ssize(batch), ids.end());
    // Bound to the connection, so that the deletion goes on when the caller's window has closed.
    const auto next = handler(&ConnectManager::getInstance(), [list, rest, done](int result) {
        if (result == RESULT_OK && !rest.empty()) {
            sendAll(list, rest, done);
        } else {
            done(result);
        }
    });
    // `batch` only views `ids`, so the connection has to write the ids out while this call still
    // runs, as its constructor does.
    ConnectManager::connect<mailDeleteConnect>(Batch{list, batch}, next);
}

mailDeleteConnect::mailDeleteConnect(Batch batch) : ResultConnect(deletionType(batch.list)) {
    writeData().writeByte(std::ssize(batch.ids));
    for (const int id : batch.ids) {
        writeData().writeInt(id);
    }
}

mailReadConnect::mailReadConnect(MailList list, int mailId)
    : QuietConnect(list == MailList::Received ? MailRequest::READ_LETTER : MailRequest::READ_REPORT), list_(list),
      mailId_(mailId) {
    writeData().writeInt(mailId);
}

void mailReadConnect::onSuccess(ByteBuffer&) {
    auto& mailbox = Player::getInstance().mailContainer();
    // Arena reports share the `READ_REPORT` request with other reports, but their state is set
    // through a method of its own.
    if (list_ == MailList::Arena) {
        mailbox.setJJCstate(mailId_, MailState::Read);
    } else {
        mailbox.setState(list_, mailId_, MailState::Read);
    }
}

mailSendConnect::mailSendConnect(std::string_view receiver, std::string_view title, std::string_view text)
    : ResultConnect(MailRequest::SEND) {
    writeData().writeUTF(receiver).writeUTF(title).writeUTF(text);
}

void mailSendConnect::onFailure(int result, ByteBuffer& reply) {
    showTipsOrRefusedWord(result, reply);
}

Ref<FightScene> ReplayConnect::readValue(ByteBuffer& reply) {
    auto fight = std::make_shared<FightScene>(true);
    fight->bytesRead(reply);
    return fight;
}

mailFightConnect::mailFightConnect(int mailId) : ReplayConnect(MailRequest::OWN_REPLAY) {
    writeData().writeInt(mailId);
}

OtherFightPlaybackConnect::OtherFightPlaybackConnect(int playerId, int reportId)
    : ReplayConnect(MailRequest::SHARED_REPLAY) {
    writeData().writeInt(playerId).writeInt(reportId);
}

OtherFightReportConnect::OtherFightReportConnect(int playerId, int reportId)
    : ValueConnect(MailRequest::SHARED_REPORT), playerId_(playerId) {
    writeData().writeInt(playerId).writeInt(reportId);
}

Ref<mailFightReportInfo> OtherFightReportConnect::readValue(ByteBuffer& reply) {
    // The side is set after reading, from the player id kept at sending.
    auto report = readRecord<mailFightReportInfo>(reply);
    report->setPlayerclubID(playerId_);
    return report;
}

} // namespace ironshoal
