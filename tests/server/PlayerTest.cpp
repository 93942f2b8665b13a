/*
 * Puts one commander's state through an in-memory server and checks result codes, raw push bytes
 * and copied state. A test enters clients, sets the scene by changing state in `arrange` or
 * `server().act`, then sends requests made of a port and a type byte. `arrange` drops the pushes
 * that its work causes, so a test that checks such a push calls `act` and takes the pushes itself.
 * Time passes through `advance`, which is why amounts and times can be compared exactly.
 */
#include "ServerFixture.h"
#include "server/alliance/Alliance.h"
#include "server/buffs/Buffs.h"
#include "server/buildings/Buildings.h"
#include "server/player/Assets.h"
#include "server/player/Directory.h"
#include "server/player/Energy.h"
#include "server/player/Profile.h"
#include "server/player/Status.h"
#include "server/social/Mail.h"

namespace ironshoal::server {
namespace {

using PlayerTest = ServerFixture;

// Turns the `Refusal` that `pay` throws into its result code. It is caught inside the work, so
// `act` sees the work return normally; other exceptions still get out.
Result resultOfPaying(Context& context, const Assets& price) {
    try {
        pay(context, price);
        return Result::Ok;
    } catch (const Refusal& refusal) {
        return refusal.result;
    }
}

TEST_F(PlayerTest, PayingNamesWhatIsShort) {
    RawClient ann = enter();
    // Coin asked for as an item is judged as coin, a negative price is refused instead of paying
    // out, and the last price names one mecha twice, 30 in all.
    const std::vector<std::pair<Assets, Result>> cases{
        {{.resources = {.coin = 1, .ura = 1'000'000}}, Result::NoUranium},
        {{.diamonds = 51}, Result::NoDiamonds},
        {{.diamonds = -1}, Result::Refused},
        {{.energy = 21}, Result::NoEnergy},
        {{.items = {{ITEM_COIN, 1'000'000}}}, Result::NoCoin},
        {{.items = {{ITEM_EQUIP_CORE, 1}}}, Result::NoItems},
        {{.mechas = {{10001, 15}, {10001, 15}}}, Result::NoMechas},
    };
    for (const auto& [price, result] : cases) {
        arrange(ann, [&](Context& context) { EXPECT_EQ(resultOfPaying(context, price), result); });
    }
}

TEST_F(PlayerTest, ExperienceRaisesSeveralLevelsAtOnceUpToTheTop) {
    RawClient ann = enter();
    // Goes through `act` because the level push is read next. From level 1, 90 leads to level 2
    // and 450 more to level 3, which leaves 7.
    server().act(ann.id, [](Context& context) { grant(context, {.experience = 90 + 450 + 7}); });
    // `bytes()` gives the whole push, including the kind byte already read: kind 7, level 3, then
    // the remaining 7 as a four-byte integer, high byte first.
    EXPECT_EQ(lastPush(ann.takePushes(), Push::Level).value().bytes(), (Bytes{7, 3, 0, 0, 0, 7}));
    // The amount is beyond 32 bits, and still the level stops at 60 with the experience held at a
    // fixed top.
    arrange(ann, [](Context& context) { grant(context, {.experience = 9'000'000'000}); });
    EXPECT_EQ(stateOf<Profile>(ann).level, 60);
    EXPECT_EQ(stateOf<Profile>(ann).experience, 189'910'750);
}

TEST_F(PlayerTest, OutputFollowsBuffsAndStopsAtTheCapacity) {
    RawClient ann = enter();
    arrange(ann, [](Context& context) {
        context.state<Buildings>().bySlot[15] = {BUILD_METAIL, 2};
        // Assigning the whole struct sets the other resources to zero, so the amounts checked
        // below are output alone. Oil starts far above what can be stored.
        context.state<Purse>().resources = {.oil = 900'000'000};
        startBuff(context, 9, 10 * MINUTE);
    });
    const ConsumeRow& centre = tables.consume_config.at(701);
    const int perMinute = 12 + centre.produce;

    // Twenty whole minutes count and the 59 seconds do not. The buff covers the first ten minutes,
    // which are worth 15, and the other ten are worth 10; coin gets no such increase and counts
    // 20.
    advance(20 * MINUTE + 59);
    EXPECT_TRUE(lastPush(ann.takePushes(), Push::BuffEnded));
    for (const auto& [port, type] : {std::pair(Port::Build, 13), std::pair(Port::Resources, 1)}) {
        // Sent on the wire with serial 0 instead of through `ask`, so nothing waits for a matching
        // reply. The second request comes at the same moment and must show the same totals, so
        // output is not added twice.
        ann.wire().send(Frame{FrameKind::Request, static_cast<int>(port), 0, body(type).bytes()}.encode());
        const auto pushes = ann.takePushes();
        EXPECT_EQ(lastPush(pushes, Push::Resources).value().readInt(), perMinute * (15 + 10));
        EXPECT_EQ(lastPush(pushes, Push::Coin).value().readInt(), centre.produce * 20);
    }

    // Long enough to fill the stores: metail ends exactly at the capacity, while oil that began
    // above it is neither cut nor increased.
    advance(90 * DAY);
    EXPECT_EQ(stateOf<Purse>(ann).resources.metail, 25200 + centre.capacity);
    EXPECT_EQ(stateOf<Purse>(ann).resources.oil, 900'000'000);
}

TEST_F(PlayerTest, EnergyComesBackAndCanBeBoughtOnceADay) {
    RawClient ann = enter();
    const Timestamp begin = clock.now();
    arrange(ann, [](Context& context) { pay(context, {.energy = 3}); });
    advance(HOUR + 5);
    ByteBuffer pushed = ann.ask(Port::Energy, body(1)).push(Push::Energy).value();
    EXPECT_EQ(pushed.readShort(), 19);
    EXPECT_EQ(pushed.readByte(), 0);
    // The time sent is the full hour and not the current time, which is 5 seconds later.
    EXPECT_EQ(pushed.readInt(), begin + HOUR);

    const Answer bought = ann.ask(Port::Energy, body(2));
    // Kind 23, then 29 points (19 and the 10 bought), one purchase today, and a zero where the
    // time stood before. The purchase takes 5 of the 50 diamonds.
    EXPECT_EQ(bought.push(Push::Energy).value().bytes(), (Bytes{23, 0, 29, 1, 0, 0, 0, 0}));
    EXPECT_EQ(bought.push(Push::Diamonds).value().readInt(), 45);
    EXPECT_EQ(ann.resultOf(Port::Energy, body(2)), Result::DailyLimit);

    advance(DAY);
    const auto overnight = ann.takePushes();
    EXPECT_TRUE(lastPush(overnight, Push::DailyPool) && lastPush(overnight, Push::DailyTasks));
    EXPECT_EQ(ann.resultOf(Port::Energy, body(2)), Result::Ok);
    // 29 and another 10: the day that passed added no points of its own.
    EXPECT_EQ(stateOf<Energy>(ann).points, 39);
}

TEST_F(PlayerTest, OnlineAwardsComeOneWaitAfterAnother) {
    RawClient ann = enter();
    for (int number = 1; const int wait : {300, 900, 2700, 3600}) {
        // For the first wait of 300 seconds, the request at 297 is too early and the one at 298 is
        // accepted, so an award may be taken two seconds ahead. The reply carries the current
        // time, and the next wait is measured from there.
        advance(wait - 3);
        EXPECT_EQ(ann.resultOf(Port::DailyAward, body(2)), Result::NotYet);
        advance(1);
        Answer answer = ann.ask(Port::DailyAward, body(2));
        EXPECT_EQ(answer.body.readByte(), number++);
        EXPECT_EQ(answer.body.readInt(), clock.now());
    }
    advance(HOUR);
    EXPECT_EQ(ann.resultOf(Port::DailyAward, body(2)), Result::DailyLimit);
    EXPECT_EQ(stateOf<Bag>(ann).items.at(42), 3);
}

TEST_F(PlayerTest, GiftsAreGivenOnce) {
    RawClient ann = enter();
    EXPECT_EQ(ann.resultOf(Port::GiftCode, body(1).writeUTF("nonsense")), Result::BadGiftCode);
    EXPECT_EQ(ann.ask(Port::GiftCode, body(1).writeUTF("IronShoal")).push(Push::Diamonds).value().readInt(), 150);
    // The same code in other letters counts as already used, so case makes no difference.
    EXPECT_EQ(ann.resultOf(Port::GiftCode, body(1).writeUTF("IRONSHOAL")), Result::AlreadyTaken);

    EXPECT_EQ(ann.resultOf(Port::Player, body(8)), Result::NoAlliance);
    arrange(ann, [](Context& context) {
        // The alliance lists the commander and the commander's membership names the alliance; both
        // sides are written by hand because no request founds it here.
        context.store().edit<Alliance>(9000) = {.id = 9000, .members = {{context.id(), Position::Leader}}};
        context.state<Membership>().allianceId = 9000;
    });
    EXPECT_EQ(ann.ask(Port::Player, body(8)).push(Push::Item).value().bytes(), (Bytes{8, 0, 18, 0, 0, 0, 2}));
    EXPECT_EQ(ann.resultOf(Port::Player, body(8)), Result::AlreadyTaken);
}

TEST_F(PlayerTest, BuildQueuesNeedTheVipLevelAndCostMoreEachTime) {
    RawClient ann = enter();
    EXPECT_EQ(ann.resultOf(Port::Build, body(18)), Result::VipTooLow);
    arrange(ann, [](Context& context) { addCharge(context, 600'000); });
    // The charge itself brings no diamonds: the balance is still 50, falls by 15 and then by 30,
    // and the 5 left do not pay for a third queue.
    EXPECT_EQ(ann.ask(Port::Build, body(18)).push(Push::Diamonds).value().readInt(), 50 - 15);
    EXPECT_EQ(ann.ask(Port::Build, body(18)).push(Push::Diamonds).value().readInt(), 35 - 30);
    EXPECT_EQ(ann.resultOf(Port::Build, body(18)), Result::NoDiamonds);
    EXPECT_EQ(stateOf<Buildings>(ann).queues, 4);
}

TEST_F(PlayerTest, TheGuideStepIsKeptUnsigned) {
    RawClient ann = enter();
    // 65535 would come back as -1 if the two bytes were read as a signed short.
    for (const int step : {1201, 65535}) {
        ann.ask(Port::Player, body(2).writeShort(step));
        EXPECT_EQ(stateOf<StatusPools>(ann).permanent.at(STATUS_GUIDE_ID), step);
    }
}

TEST_F(PlayerTest, AFullMailboxKeepsItsAttachments) {
    RawClient ann = enter();
    server().act(ann.id, [](Context& context) {
        // Starts from an empty mailbox so that the numbering is known: the parcel is letter 1 and
        // the plain letters are 2 to 51. The 51st letter overfills the box, and letter 2 goes,
        // being the oldest without an attachment. An empty `Assets{}` still counts as an
        // attachment.
        context.state<Mailbox>() = {};
        postLetter(context, {.title = "parcel", .attachment = Assets{}});
        for (int count = 0; count < 50; ++count) {
            postLetter(context, {.title = "words"});
        }
    });
    EXPECT_EQ(lastPush(ann.takePushes(), Push::LettersDeleted).value().bytes(), (Bytes{75, 1, 0, 0, 0, 2}));
    EXPECT_EQ(stateOf<Mailbox>(ann).letters.back().title, "parcel");
}

TEST_F(PlayerTest, TheSeedDecidesTheRivals) {
    const auto rivalsOf = [&](int seed) {
        // The old server has to go first, since `options` are handed over when the next one is
        // started.
        stopServer();
        options.seed = seed;
        return inspect(enter(), rivals);
    };
    const auto first = rivalsOf(1);
    EXPECT_EQ(first[17].name, rivalsOf(1)[17].name);
    EXPECT_NE(first[17].name, rivalsOf(2)[17].name);
    EXPECT_EQ(first.front().level, 60);
    EXPECT_EQ(first.back().level, 1);
    for (const Rival& rival : first) {
        EXPECT_LE(std::ssize(rival.name), MAX_NAME_WIDTH);
        EXPECT_GT(rival.power, 0);
    }
}

/// The numbered name handed out is the lowest that nobody has, after every committed rename and those of the asking
/// transaction itself, whatever case the names were written in, and whatever numbers a longer stem has.
TEST_F(PlayerTest, TheFirstFreeNumberedNameFollowsEveryRename) {
    RawClient ann = enter("Ann");
    RawClient bob = enter("Bob");
    RawClient cid = enter("Cid");
    RawClient dan = enter("Dan");
    const auto rename = [&](RawClient& client, const std::string& name) {
        arrange(client, [&](Context& context) { context.state<Profile>().name = name; });
    };
    const auto firstFree = [&] {
        return inspect(ann, [](const Context& context) { return firstFreeNumbered(context, "Cadet", 20); });
    };
    // 20 and 21 are taken, the second in lower case. "Cadet022" is not number 22 because of its
    // zero, and "Cadets22" has another stem, so 22 is free.
    rename(ann, "Cadet20");
    rename(bob, "cadet21");
    rename(cid, "Cadet022");
    rename(dan, "Cadets22");
    EXPECT_EQ(firstFree(), "Cadet22");
    rename(ann, "Ann");
    EXPECT_EQ(firstFree(), "Cadet20");
    rename(cid, "CADET20");
    EXPECT_EQ(firstFree(), "Cadet22");
    // Each answer here must reflect the name just set in this same transaction, before it is
    // committed. With Bob on 21 and this commander on 22, a search from 21 gives 23, while one
    // from 20 or 19 ends at once.
    arrange(cid, [&](Context& context) {
        context.state<Profile>().name = "Cid";
        EXPECT_EQ(firstFreeNumbered(context, "Cadet", 20), "Cadet20");
        context.state<Profile>().name = "Cadet22";
        EXPECT_EQ(firstFreeNumbered(context, "Cadet", 20), "Cadet20");
        EXPECT_EQ(firstFreeNumbered(context, "Cadet", 21), "Cadet23");
        EXPECT_EQ(firstFreeNumbered(context, "Cadet", 19), "Cadet19");
    });
}

} // namespace
} // namespace ironshoal::server
