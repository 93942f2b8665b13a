/*
 * Checks letters, reports, chat, leadership and skills, mostly between several clients on one
 * server. A request from one client causes pushes to others, and those are collected with
 * `takePushes`, which also empties them for the next check. Alliances, levels and items are
 * written straight into the state, so that each test meets only the rule it is about.
 */
#include "ServerFixture.h"

#include "app/config/GameConstants.h"
#include "server/alliance/Alliance.h"
#include "server/core/Calendar.h"
#include "server/player/Directory.h"
#include "server/player/Profile.h"
#include "server/player/Skills.h"
#include "server/social/Chat.h"
#include "server/social/Mail.h"

namespace ironshoal::server {
namespace {

class Social : public ServerFixture {
protected:
    static Result write(RawClient& from, const std::string& to, const std::string& text) {
        return from.resultOf(Port::Mail, body(7).writeUTF(to).writeUTF("").writeUTF(text));
    }

    // The closing false says that no report is attached; a message that shares one writes true and
    // then the report's id. A private message has the recipient's name added after it.
    static ByteBuffer line(ChatChannel channel, const std::string& text = "Ahoy") {
        return body(static_cast<int>(channel)).writeUTF(text).writeBoolean(false);
    }

    static auto linesIn(const std::vector<Frame>& pushes) {
        return std::ranges::count(pushes, static_cast<int>(Channel::Chat), &Frame::port);
    }

    int itemsOf(const RawClient& client, int sid) { return numberIn(stateOf<Bag>(client).items, sid); }
};

TEST_F(Social, ALetterArrivesUnlessSomethingStandsInItsWay) {
    auto ann = enter("Ann");
    auto bob = enter("Bob");
    // The recipient is found although the name is written in lower case.
    EXPECT_EQ(write(ann, "bob", "Hello"), Result::Ok);
    EXPECT_TRUE(lastPush(bob.takePushes(), Push::Letter));
    EXPECT_EQ(stateOf<Mailbox>(bob).letters.front().correspondent, "Ann");

    EXPECT_EQ(write(ann, "Nobody", "Hello"), Result::NoSuchCommander);
    EXPECT_EQ(write(ann, "Ann", "Hello"), Result::Oneself);
    EXPECT_EQ(write(ann, "Bob", ""), Result::NothingWritten);
    EXPECT_EQ(write(ann, "Bob", "you idiot"), Result::RefusedWord);
    EXPECT_EQ(write(ann, "Bob", std::string(101, 'a')), Result::TextTooLong);
    // Bob blocks Ann, and from then on her letters to him are refused.
    ASSERT_EQ(bob.resultOf(Port::Friend, body(3).writeInt(ann.id)), Result::Ok);
    EXPECT_EQ(write(ann, "Bob", "Hello"), Result::Blocked);
    // Only the first letter was kept as sent; the refused ones left no trace there.
    EXPECT_EQ(stateOf<Mailbox>(ann).sent.size(), 1);
}

TEST_F(Social, AnAttachmentIsPaidOnce) {
    auto ann = enter();
    // The last letter in the list is the oldest, here one that a new commander already has, with
    // an attachment.
    const auto claim = body(4).writeInt(stateOf<Mailbox>(ann).letters.back().id);
    const int before = itemsOf(ann, ITEM_LUCKY_COIN);
    EXPECT_EQ(ann.resultOf(Port::Mail, claim), Result::Ok);
    EXPECT_EQ(ann.resultOf(Port::Mail, claim), Result::AlreadyTaken);
    EXPECT_EQ(itemsOf(ann, ITEM_LUCKY_COIN), before + 1);
}

TEST_F(Social, AReportIsPrivateUntilItIsShared) {
    auto ann = enter("Ann");
    auto bob = enter("Bob");
    arrange(ann, [](Context& context) { postReport(context, {.replay = {1, 2}}); });
    const int id = stateOf<Mailbox>(ann).reports.front().id;
    const auto share = body(10).writeUTF("Look").writeBoolean(true).writeInt(id);
    // Bob cannot share a report of Ann's, even with its right id.
    EXPECT_EQ(bob.resultOf(Port::Chat, share), Result::NotFound);
    // The first pass asks before Ann has shared the report and the second after it, because the
    // sharing comes at the end of the pass. Both ways of asking must change together.
    for (const Result expected : {Result::NotFound, Result::Ok}) {
        EXPECT_EQ(bob.resultOf(Port::Mail, body(10).writeInt(ann.id).writeInt(id)), expected);
        EXPECT_EQ(bob.resultOf(Port::Mail, body(11).writeInt(ann.id).writeInt(id)), expected);
        ASSERT_EQ(ann.resultOf(Port::Chat, share), Result::Ok);
    }
}

TEST_F(Social, EachChannelReachesItsOwnAudience) {
    auto ann = enter("Ann");
    auto bob = enter("Bob");
    auto eve = enter("Eve");
    const auto heardBy = [&](const ByteBuffer& message) {
        // The sender's own copy comes before the reply, so it is found in the answer's pushes. The
        // others are read only after that, when the message has been delivered.
        const auto own = linesIn(ann.ask(Port::Chat, message).pushes);
        return std::vector{own, linesIn(bob.takePushes()), linesIn(eve.takePushes())};
    };
    using Counts = std::vector<std::ptrdiff_t>;
    EXPECT_EQ(heardBy(line(ChatChannel::World)), (Counts{1, 1, 1}));
    // The sender of a private message gets no chat push of it.
    EXPECT_EQ(heardBy(line(ChatChannel::Private).writeUTF("Bob")), (Counts{0, 1, 0}));
    EXPECT_EQ(ann.resultOf(Port::Chat, line(ChatChannel::Notice)), Result::NoRight);
    EXPECT_EQ(ann.resultOf(Port::Chat, line(ChatChannel::Alliance)), Result::NoAlliance);

    arrange(ann, [&](Context& context) {
        constexpr int ID = 9000;
        context.store().edit<Alliance>(ID) = {.id = ID, .members = {{ann.id, Position::Leader}, {eve.id}}};
        context.state<Membership>().allianceId = ID;
        // Eve's membership is changed in the same transaction as Ann's. Bob stays outside, so he
        // must hear nothing on the alliance channel.
        context.as(eve.id).state<Membership>().allianceId = ID;
    });
    EXPECT_EQ(heardBy(line(ChatChannel::Alliance)), (Counts{1, 0, 1}));
}

TEST_F(Social, ALeadershipAttemptCostsItsMedalWhetherOrNotItSucceeds) {
    auto ann = enter();
    arrange(ann, [](Context& context) {
        context.state<Profile>().level = 56;
        context.state<Profile>().leadership = 53;
        context.state<Bag>().items[ITEM_LEADER_MEDAL] = 2;
    });
    // Two medals allow two attempts, each answered with `Ok` whatever its outcome, and the third
    // fails for lack of a medal.
    for (const Result expected : {Result::Ok, Result::Ok, Result::NoItems}) {
        EXPECT_EQ(ann.resultOf(Port::Player, body(3)), expected);
    }
    // Two successes would bring 53 to 55, so this holds only if at least one attempt failed and
    // still used up its medal.
    EXPECT_LT(stateOf<Profile>(ann).leadership, 55);
    // Leadership equal to the level of 56 cannot be raised further.
    arrange(ann, [](Context& context) { context.state<Profile>().leadership = 56; });
    EXPECT_EQ(ann.resultOf(Port::Player, body(6)), Result::LevelTooLow);
}

TEST_F(Social, ASkillStopsAtTheCommandersLevel) {
    auto ann = enter();
    // Plenty of medals, so that the level is what stops the second step: at commander level 1 the
    // skill reaches 1 and no more.
    arrange(ann, [](Context& context) { grant(context, {.items = {{ITEM_SKILL_MEDAL, 9}}}); });
    EXPECT_EQ(ann.resultOf(Port::Skill, body(1).writeShort(1)), Result::Ok);
    EXPECT_EQ(ann.resultOf(Port::Skill, body(2).writeShort(1)), Result::LevelTooLow);
    EXPECT_EQ(ann.resultOf(Port::Skill, body(1).writeShort(99)), Result::NotFound);
}

} // namespace
} // namespace ironshoal::server
