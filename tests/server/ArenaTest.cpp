/*
 * Tests the arena through its requests: who may be challenged, what a fight changes, how often one
 * may fight and what the daily rollover pays. Fighters are entered with a known level and army and
 * then swapped into chosen places on the ladder, so the outcome of a fight and its rank change are
 * predictable. The later tests turn to the ranking boards, which are kept up to date as scores
 * change. They compare each board with one computed by reading every commander.
 */
#include "ServerFixture.h"

#include "server/alliance/Alliance.h"
#include "server/arena/Arena.h"
#include "server/army/Campaign.h"
#include "server/player/Directory.h"
#include "server/player/Profile.h"
#include "server/social/Mail.h"

namespace ironshoal::server {
namespace {

// Only STANDING has a number, so the rest follow in order: FIGHT is 3, FORMATION 5 and AWARD 6.
// Reordering them would change the requests sent.
enum Type { STANDING = 1, OPPONENTS, FIGHT, RANKING, FORMATION, AWARD, END_WAIT };

// A challenge names both id and rank, so a pair remembered from before a rank change no longer
// matches the ladder.
struct Opponent {
    int id = 0;
    int rank = 0;
};

class Arena : public ServerFixture {
protected:
    static Result saveFormation(RawClient& client, int count) {
        return client.resultOf(Port::Arena,
                               body(FORMATION).writeByte(1).writeShort(10005).writeShort(count).writeByte(0));
    }

    // The home army is replaced, not added to, so the commander holds exactly this many mechas.
    // With 9 held, a formation of 10 must be refused and one of 9 accepted. Level 8 also decides
    // what a victory over this commander pays.
    RawClient enterArena(const std::string& name, int mechas) {
        RawClient client = enter(name);
        arrange(client, [&](Context& context) {
            context.state<Profile>().level = 8;
            context.state<Army>().home = {{10005, mechas}};
        });
        EXPECT_EQ(saveFormation(client, mechas + 1), Result::NoMechas);
        EXPECT_EQ(saveFormation(client, mechas), Result::Ok);
        return client;
    }

    void place(RawClient& client, int rank) {
        arrange(client, [&](Context& context) {
            auto& ladder = context.store().edit<Ladder>();
            // Ranks count from 1 and the ladder from 0, hence the subtraction. Swapping keeps
            // everybody on the ladder exactly once; overwriting would lose one commander and list
            // another twice.
            std::swap(ladder.commanders[ladder.rankOf(client.id) - 1], ladder.commanders[rank - 1]);
        });
    }

    int rankOf(const RawClient& client) {
        return inspect(client, [](Context& context) { return context.store().read<Ladder>().rankOf(context.id()); });
    }

    static std::array<Opponent, 4> opponentsOf(RawClient& client) {
        ByteBuffer in = client.ask(Port::Arena, body(OPPONENTS)).body;
        std::array<Opponent, 4> opponents;
        for (Opponent& opponent : opponents) {
            opponent.id = in.readInt();
            in.readUTF();
            opponent.rank = in.readInt();
            in.readByte();
        }
        // Nothing left over proves that the reply held four opponents and no more.
        EXPECT_EQ(in.remaining(), 0U);
        return opponents;
    }

    // Rank goes before id here, the reverse of the order in which the struct holds them.
    static Result fight(RawClient& client, Opponent opponent) {
        return client.resultOf(Port::Arena, body(FIGHT).writeInt(opponent.rank).writeInt(opponent.id));
    }
};

TEST_F(Arena, OffersFourOthersAtEveryRankAndLetsNobodyElseBeChallenged) {
    RawClient ann = enterArena("Ann", 2);
    // Taken at the place Ann had on entering, before she is moved; once she stands at 150 this
    // opponent is no longer on offer.
    const Opponent farAbove = opponentsOf(ann).front();
    for (const int rank : {1, 2, 4, 5, 6, 33, 150}) {
        place(ann, rank);
        // Her own rank is put in first, so five distinct ranks mean four different opponents, none
        // of them at her place.
        std::set<int> ranks{rank};
        for (const Opponent& opponent : opponentsOf(ann)) {
            ranks.insert(opponent.rank);
        }
        EXPECT_EQ(ranks.size(), 5U) << rank;
        // From rank 5 down the page nobody below her is offered. Higher up there are too few
        // above, so at rank 4 the others are 1, 2, 3 and 5, and at rank 1 they are 2 to 5.
        EXPECT_EQ(*ranks.rbegin(), std::max(rank, 5));
    }
    // Besides the outdated opponent, Ann may not fight herself or a rank off either end of the
    // ladder.
    for (const Opponent stranger : {farAbove, {ann.id, 150}, {1, 0}, {1, 9999}}) {
        EXPECT_EQ(fight(ann, stranger), Result::NotFound);
    }
}

TEST_F(Arena, TheWinnerTakesThePlaceAndBothGetAReportButLoseNoMechas) {
    RawClient ann = enterArena("Ann", 1);
    RawClient bob = enterArena("Bob", 9);
    place(ann, 9);
    place(bob, 10);
    // Bob, with nine mechas against one, wins from tenth place and the two swap. Ann then attacks
    // from tenth and loses, which moves nobody. Each has thus attacked once and defended once.
    ASSERT_EQ(fight(bob, {ann.id, 9}), Result::Ok);
    EXPECT_EQ(std::pair(rankOf(bob), rankOf(ann)), std::pair(9, 10));
    ASSERT_EQ(fight(ann, {bob.id, 9}), Result::Ok);
    EXPECT_EQ(rankOf(ann), 10);

    const auto reports = stateOf<Mailbox>(ann).reports;
    ASSERT_EQ(reports.size(), 2U);
    // Reports stand newest first: Ann's own lost attack comes before her earlier defence.
    EXPECT_EQ(reports[0].kind, ReportKind::ArenaAttack);
    EXPECT_EQ(reports[1].kind, ReportKind::ArenaDefence);
    // The cell's x holds the contested place counted from zero, so ninth place is stored as 8.
    EXPECT_EQ(reports[1].defender.cell.x + 1, 9);
    EXPECT_EQ(stateOf<Army>(ann).home, (Tally{{10005, 1}}));

    // Only the won challenge names what it paid: the lost one and both defences name nothing.
    EXPECT_FALSE(reports[0].award.has_value());
    EXPECT_FALSE(reports[1].award.has_value());
    const auto bobs = stateOf<Mailbox>(bob).reports;
    ASSERT_EQ(bobs.size(), 2U);
    EXPECT_FALSE(bobs[0].award.has_value());
    ASSERT_EQ(bobs[1].kind, ReportKind::ArenaAttack);
    ASSERT_TRUE(bobs[1].award.has_value());
    EXPECT_EQ(bobs[1].award->resources.coin, 800) << "100 for each of the loser's 8 levels";
}

TEST_F(Arena, TheWaitsGrowAndTheDayHasTwelveFights) {
    RawClient ann = enterArena("Ann", 1);
    // Opponents are asked for anew each time, since a win moves Ann and changes who is on offer.
    const auto fightNext = [&] { return fight(ann, opponentsOf(ann).front()); };
    // One entry for each of the day's twelve fights, giving the wait before it; the first two need
    // none. For 300 the fight is refused after 290 and allowed after 10 more, which also shows
    // that a refused attempt does not start the wait again.
    for (const int wait : {0, 0, 300, 360, 480, 600, 720, 840, 960, 1080, 1200, 1320}) {
        if (wait > 0) {
            advance(wait - 10);
            EXPECT_EQ(fightNext(), Result::NotYet) << wait;
            advance(10);
        }
        EXPECT_EQ(fightNext(), Result::Ok) << wait;
    }
    // Waiting no longer helps after the twelfth fight; only the new day allows another.
    advance(HOUR);
    EXPECT_EQ(fightNext(), Result::DailyLimit);
    advance(12 * HOUR);
    EXPECT_EQ(fightNext(), Result::Ok);
}

TEST_F(Arena, EachRolloverEarnsOneAward) {
    RawClient ann = enterArena("Ann", 1);
    const auto claim = [&] { return ann.resultOf(Port::Arena, body(AWARD)); };
    place(ann, 40);
    // The rollover falls twelve hours after the test's start, so this stops one minute short of
    // it.
    advance(12 * HOUR - MINUTE);
    EXPECT_EQ(claim(), Result::NotEarned);
    advance(MINUTE);
    EXPECT_EQ(stateOf<ArenaEntry>(ann).yesterdayRank, 40);
    EXPECT_EQ(rankOf(ann), 41) << "the one below has beaten her";
    EXPECT_EQ(claim(), Result::Ok);
    EXPECT_EQ(stateOf<Bag>(ann).items[200], 1);
    // One minute before the second rollover the first award is still the latest one, and it has
    // been taken.
    advance(DAY - MINUTE);
    EXPECT_EQ(claim(), Result::AlreadyTaken);
    advance(MINUTE);
    EXPECT_EQ(claim(), Result::Ok);
}

/// With the least slice of timed work, each turn does one piece: the world's part of the rollover, then each person's.
TEST_F(Arena, TheRolloverComesInPiecesBetweenTurns) {
    // Set before the test first calls server().
    options.timedWorkSlice = std::chrono::microseconds(1);
    int wakes = 0;
    server().setWaker([&] { ++wakes; });
    const auto turnsUntilDone = [&] {
        int turns = 0;
        // Counts polls until one of them asks for no further waking, and that last quiet poll is
        // counted too. Starting at -1, which the counter never holds, makes the loop run at least
        // once.
        for (int woken = -1; woken != wakes; ++turns) {
            woken = wakes;
            server().poll();
        }
        return turns;
    };
    std::vector<RawClient> entrants;
    for (const int rank : {40, 50, 60}) {
        entrants.push_back(enterArena(fmt::format("Entrant{}", rank), 1));
        place(entrants.back(), rank);
    }
    // The clock is moved and the server polled by hand so that the turns can be counted. Work
    // already due is finished first, or it would swell the count of the rollover's own turns.
    clock.advance(12 * HOUR - MINUTE);
    turnsUntilDone();
    clock.advance(MINUTE);
    EXPECT_GE(turnsUntilDone(), 4) << "the world's part and three others";
    for (int index = 0; const int rank : {40, 50, 60}) {
        EXPECT_EQ(stateOf<ArenaEntry>(entrants[index]).yesterdayRank, rank);
        // The index moves on only here, after both checks have used it.
        EXPECT_EQ(rankOf(entrants[index++]), rank + 1) << "the one below has beaten them";
    }
}

TEST_F(Arena, ABoardIsSortedAndTellsThePlayersOwnPlace) {
    constexpr int HONOUR = 3;
    RawClient ann = enter();
    const auto page = [&](int first) {
        return ann.ask(Port::Ranking, body(HONOUR).writeByte(first).writeByte(10)).body;
    };
    EXPECT_GT(page(1).readUnsignedShort(), 100);
    // Enough glory for first place, so every page asked for below must open with 1 as her own
    // place.
    arrange(ann, [](Context& context) { context.state<Profile>().attackGlory = 1000000; });

    // The board ends at place 100: a page from 95 holds the six places 95 to 100, and one from 200
    // is empty but still tells the asker's place.
    for (const auto& [first, count, isLast] : {std::tuple{1, 10, false}, {95, 6, true}, {200, 0, true}}) {
        ByteBuffer in = page(first);
        EXPECT_EQ(in.readUnsignedShort(), 1);
        ASSERT_EQ(in.readUnsignedByte(), count);
        for (int place = first, above = 1000000; place < first + count; ++place) {
            EXPECT_EQ(in.readUnsignedByte(), place);
            in.readUnsignedShort();
            EXPECT_EQ(in.readInt() == ann.id, place == 1);
            in.readUTF();
            in.readUnsignedShort();
            in.readUTF();
            const int glory = in.readInt();
            // The exchange keeps the glory just read as the bound for the next row, so the scores
            // may never rise down the page.
            EXPECT_LE(glory, std::exchange(above, glory));
        }
        EXPECT_EQ(in.readUnsignedByte() == 1, isLast);
    }
}

/// The first hundred of a board, by id, and the asker's own place.
using Standing = std::pair<std::vector<int>, int>;

Standing boardOf(RawClient& client, int board) {
    ByteBuffer in = client.ask(Port::Ranking, body(board).writeByte(1).writeByte(100)).body;
    Standing standing{{}, in.readUnsignedShort()};
    for (int count = in.readUnsignedByte(); count > 0; --count) {
        in.readUnsignedByte();
        in.readUnsignedShort();
        standing.first.push_back(in.readInt());
        in.readUTF();
        in.readUnsignedShort();
        in.readUTF();
        // The stars of board 2 are sent as a short and the other scores as an int. The value is
        // dropped, but a wrong width would garble every later row.
        board == 2 ? in.readUnsignedShort() : in.readInt();
    }
    return standing;
}

/// As a board stood when every request read every commander: by score, and by id where scores are equal.
Standing boardByReadingEveryone(const Context& context, int board) {
    std::vector<Card> cards;
    for (const int id : allCommanders(context)) {
        cards.push_back(cardOf(context, id));
    }
    const auto score = [board](const Card& card) {
        return board == 1 ? card.power : board == 2 ? card.stars : card.attackGlory;
    };
    // Stable, so commanders with equal scores stay in the order in which allCommanders lists them.
    std::ranges::stable_sort(cards, std::greater(), score);
    // The own place is sought among everyone, before the cut to a hundred, so an asker in 140th
    // place still gets 140.
    Standing standing{{}, static_cast<int>(std::ranges::find(cards, context.id(), &Card::id) - cards.begin()) + 1};
    for (const Card& card : cards | std::views::take(100)) {
        standing.first.push_back(card.id);
    }
    return standing;
}

/// The boards are kept as scores change, rather than read anew, and must still agree with a reading of everyone.
TEST_F(Arena, TheBoardsKeepTheirOrderAsScoresChange) {
    RawClient ann = enter("Ann");
    RawClient bo = enter("Bo");
    RawClient cy = enter("Cy");
    const int rivalStars = inspect(ann, [](Context& context) { return cardOf(context, 1).stars; });
    const int rivalGlory = inspect(ann, [](Context& context) { return cardOf(context, 1).attackGlory; });
    int allianceId = 0;
    // The changes are applied in turn and build on one another: the alliance founded in one of
    // them supplies the id whose sciences a later one raises.
    const std::vector<std::pair<RawClient*, std::function<void(Context&)>>> changes{
        {&bo, [](Context& context) { context.state<Profile>().attackGlory = 5'000'000; }},
        // Level with the best of the computer's commanders, and with each other: ids then decide.
        {&cy, [&](Context& context) { context.state<Profile>().attackGlory = rivalGlory; }},
        {&ann, [&](Context& context) { context.state<Profile>().attackGlory = rivalGlory; }},
        {&bo, [](Context& context) { context.state<Profile>().attackGlory = 0; }},
        {&cy,
         [](Context& context) {
             context.state<Army>().home = {{10005, 6 * stackLimit(context)}};
         }},
        {&ann,
         [](Context& context) {
             context.state<Army>().home = {{10005, 5 * stackLimit(context)}};
         }},
        {&ann,
         [&](Context& context) {
             context.state<Campaign>().stars = {{1, rivalStars}};
         }},
        {&ann, [&](Context& context) { allianceId = foundAlliance(context, "Harbour", "", JoinMode::Open).id; }},
        // Only the alliance changes here, but its sciences lift Ann above Cy.
        {&bo,
         [&](Context& context) {
             // Made in Bo's name, though it is Ann's power that rises: the board must notice a
             // score that changed without a request from its owner.
             for (const int sid : {4, 5, 6}) {
                 context.store().edit<Alliance>(allianceId).sciences[sid].level = 30;
             }
         }},
    };
    // Agreement before any change, so a later mismatch can be laid to the step named in its
    // message.
    for (const int board : {1, 2, 3}) {
        EXPECT_EQ(boardOf(ann, board),
                  inspect(ann, [&](Context& context) { return boardByReadingEveryone(context, board); }));
    }
    for (int step = 0; const auto& [client, change] : changes) {
        arrange(*client, change);
        for (const int board : {1, 2, 3}) {
            // Cy first, since a request changes its asker, whose scores are then read again anyway.
            for (RawClient* asker : {&cy, &ann}) {
                const Standing expected =
                    inspect(*asker, [&](Context& context) { return boardByReadingEveryone(context, board); });
                EXPECT_EQ(boardOf(*asker, board), expected) << "board " << board << " after change " << step;
            }
        }
        // The daily medals go by the honour ranking's place, with equals in the order of their ids.
        for (RawClient* asker : {&ann, &bo, &cy}) {
            EXPECT_EQ(inspect(*asker, honourPlaceOf),
                      inspect(*asker,
                              [](Context& context) {
                                  const int own = context.peek<Profile>().attackGlory;
                                  int place = 1;
                                  for (const int id : allCommanders(context)) {
                                      const int glory = cardOf(context, id).attackGlory;
                                      // The place is one more than the number who stand ahead.
                                      // With glory 50 and id 7, a rival with 60 and an equal with
                                      // id 3 count, but an equal with id 9 does not, which gives
                                      // place 3.
                                      place += glory > own || (glory == own && id < context.id()) ? 1 : 0;
                                  }
                                  return place;
                              }))
                << "after change " << step;
        }
        ++step;
    }
}

} // namespace
} // namespace ironshoal::server
