/// The requests of the mailbox, and of the reports and replays that other players share.
#pragma once

#include "app/connect/BaseConnect.h"
#include "app/data/mail/mailContainer.h"

#include <span>

namespace ironshoal {

class FightScene;

/// Refills the mailbox. A failure shows nothing.
class mailGetListConnect : public Connect<> {
public:
    mailGetListConnect();

private:
    void readData(ByteBuffer& reply) override;
};

/// Takes a letter's attachment, which the letter has lost by the time of the callback. A failure shows nothing.
class mailAnnexConnect : public SuccessConnect {
public:
    explicit mailAnnexConnect(int mailId);

private:
    void onSuccess(ByteBuffer& reply) override;
    void onFailure(int, ByteBuffer&) override {}

    int mailId_;
};

/// Deletes entries of one list; they leave it when the server pushes their deletion. Send it with `sendAll`.
class mailDeleteConnect : public ResultConnect {
public:
    /// As many ids as one message holds.
    struct Batch {
        MailList list;
        std::span<const int> ids;
    };

    /// Deletes any number of entries, batch after batch, and calls back once: after the last, or the first refusal.
    static void sendAll(MailList list, std::vector<int> ids, Done done = {});

    explicit mailDeleteConnect(Batch batch);
};

/// Marks a letter, a report or an arena report as read. A failure shows nothing.
class mailReadConnect : public QuietConnect {
public:
    mailReadConnect(MailList list, int mailId);

private:
    void onSuccess(ByteBuffer& reply) override;

    MailList list_;
    int mailId_;
};

class mailSendConnect : public ResultConnect {
public:
    mailSendConnect(std::string_view receiver, std::string_view title, std::string_view text);

private:
    void onFailure(int result, ByteBuffer& reply) override;
};

/// The base of the two requests whose callback gets a fight to replay.
class ReplayConnect : public ValueConnect<Ref<FightScene>> {
protected:
    explicit ReplayConnect(MailRequest type) : ValueConnect(type) {}

private:
    Ref<FightScene> readValue(ByteBuffer& reply) override;
};

/// The fight of one of the player's own reports.
struct mailFightConnect : ReplayConnect {
    explicit mailFightConnect(int mailId);
};

/// The fight of a report that another player shared.
struct OtherFightPlaybackConnect : ReplayConnect {
    OtherFightPlaybackConnect(int playerId, int reportId);
};

/// Fetches a report that another player shared, turned to that player's side. The caller opens its window.
class OtherFightReportConnect : public ValueConnect<Ref<mailFightReportInfo>> {
public:
    OtherFightReportConnect(int playerId, int reportId);

private:
    Ref<mailFightReportInfo> readValue(ByteBuffer& reply) override;

    int playerId_;
};

} // namespace ironshoal
