/*
 * Tests combat at two levels. The first tests call the simulation directly with sides built from
 * formations, and check targets, the fight's log, the weight of each attribute and the rule for
 * stalemates. The others play campaign battles through client requests, where a won fight gets an
 * id and its reward must be claimed with a second request. They follow energy, pay, experience,
 * losses and repairs, and the reasons for refusal.
 */
#include "ServerFixture.h"
#include "server/army/Army.h"
#include "server/army/Campaign.h"
#include "server/army/Spoils.h"
#include "server/player/Energy.h"
#include "server/player/Profile.h"

#include <cmath>

namespace ironshoal::server {
namespace {

constexpr int FIRST_BATTLE = 10001;

class Combat : public ServerFixture {
protected:
    Side side(const Formation& formation) const { return plainSide(tables, "Side", 1, formation); }
    // Left is the attacker. Both sides are taken by value, so a caller can use the same side
    // again, or even pass it as both opponents.
    Fight fight(Side left, Side right) { return simulate(tables, dice, FightKind::March, left, right); }

    static ByteBuffer battleRequest(int sid, const Formation& formation) {
        ByteBuffer request = body(1).writeShort(sid);
        writeFormation(request, formation);
        return request;
    }

    // GoogleTest builds a new fixture for each test, so every test starts with dice made from the
    // same number, whichever tests ran before.
    Dice dice{7};
};

TEST_F(Combat, EachWeaponStrikesItsPattern) {
    // Each stack is given as sid, count and slot. Slots 0 to 2 form the front row and 3 to 5 the
    // one behind.
    const Formation full{{10005, 9, 0}, {10005, 9, 1}, {10005, 9, 2}, {10005, 9, 3}, {10005, 9, 4}, {10005, 9, 5}};
    const Formation gapped{{10005, 9, 2}, {10005, 9, 3}, {10005, 9, 4}};
    // Each case gives striker, enemy and slots struck. 10022 strikes a column: from slot 3 it hits
    // 0 and 3 in a full formation. Against the gapped one, slot 2 is the only one manned in front
    // and has nobody behind it, so it alone is struck.
    const std::vector<std::tuple<Stack, Formation, std::vector<int>>> cases{
        {{10001, 1, 1}, full, {1}},         {{10002, 1, 1}, full, {0, 1, 2}},
        {{10012, 1, 5}, full, {2}},         {{10022, 1, 3}, full, {0, 3}},
        {{10012, 1, 0}, gapped, {2}},       {{10022, 1, 0}, gapped, {2}},
        {{10032, 1, 0}, gapped, {2, 3, 4}}, {{10002, 1, 0}, {gapped[1], gapped[2]}, {3, 4}},
    };
    for (const auto& [striker, enemy, expected] : cases) {
        const Fight played = fight(side({striker}), side(enemy));
        std::vector<int> struck;
        // The left side's single striker opens the first round, so its wounds are the very first
        // attack.
        std::ranges::transform(played.rounds.at(0).at(0).wounds, std::back_inserter(struck), &Wound::slot);
        EXPECT_EQ(struck, expected) << striker.sid;
    }
}

TEST_F(Combat, LogsNameOnlyTheLivingAndAddUpToTheLosses) {
    const auto& battles = tables.battle_config.rows();
    for (std::size_t index = 1; index < battles.size(); ++index) {
        // Neighbouring battles of the table are set against each other, so the log is checked with
        // many real formations.
        const Fight played =
            fight(side(formationOf(battles[index].armytroops)), side(formationOf(battles[index - 1].armytroops)));
        std::map<std::pair<bool, int>, int> life;
        for (const Side* camp : {&played.left, &played.right}) {
            for (const Fighter& fighter : camp->fighters) {
                // Replays the log from full strength: the count is still the starting number after
                // the fight, while standing tells how many are left. The key is the camp and the
                // slot.
                life[{camp == &played.left, fighter.stack.slot}] = fighter.stack.count * int(fighter.strength.life);
            }
        }
        for (const Attack& attack : played.rounds | std::views::join) {
            // An unmanned slot reads as zero life from the map, so an attack by one fails here as
            // surely as an attack by the dead.
            ASSERT_GT((life[{attack.byLeft, attack.slot}]), 0);
            ASSERT_FALSE(attack.wounds.empty());
            for (const Wound& wound : attack.wounds) {
                int& left = life[{!attack.byLeft, wound.slot}];
                ASSERT_GT(left, 0);
                left -= wound.damage;
                // A blow is logged as a kill exactly when it takes the last of the stack's life.
                ASSERT_EQ(left == 0, wound.blow == Blow::Kill || wound.blow == Blow::CriticalKill);
            }
        }
        for (const Fighter& fighter : played.left.fighters) {
            // A part-wounded mecha still stands: 250 life left at 100 each makes three.
            EXPECT_EQ(fighter.standing, std::ceil(life[{true, fighter.stack.slot}] / fighter.strength.life));
        }
        EXPECT_EQ(played.leftWon, played.right.survivors().empty());
    }
}

TEST_F(Combat, EveryAttributeTellsInAnEvenFight) {
    // Fights 200 times with fresh sides and counts the left's wins. The tilt comes after the
    // common setup, so it adds to these values.
    const auto victories = [&](const std::function<void(Side&, Side&)>& tilt) {
        int won = 0;
        for (int attempt = 0; attempt < 200; ++attempt) {
            Side left = side({{10011, 100, 0}});
            Side right = side({{10011, 108, 0}});
            right.fighters[0].strength.dodge = right.fighters[0].strength.critical = 20;
            tilt(left, right);
            won += fight(left, right).leftWon;
        }
        return won;
    };
    const int even = victories([](Side&, Side&) {});
    for (const auto attribute : {&Strength::attack, &Strength::life, &Strength::hit, &Strength::dodge,
                                 &Strength::critical, &Strength::block}) {
        // The margin keeps luck with the dice from passing as an effect: if the even fight is won
        // 90 times, the tilted one must be won at least 106 times.
        EXPECT_GT(victories([&](Side& left, Side&) { left.fighters[0].strength.*attribute += 30; }), even + 15);
    }
    EXPECT_GT(victories([](Side& left, Side&) { left.fury = 20; }), even + 15);
    EXPECT_LT(victories([](Side&, Side& right) { right.armour = 20; }), even - 15);
}

TEST_F(Combat, AnEmptySideLosesAndAStalemateGoesToTheDefender) {
    const Fight walkover = fight(side({{10001, 1, 0}}), side({}));
    EXPECT_TRUE(walkover.leftWon && walkover.rounds.empty());

    Side stubborn = side({{10001, 1, 0}});
    // So much life that neither side can fall before the rounds run out.
    stubborn.fighters[0].strength.life = 1e6;
    const Fight endless = fight(stubborn, stubborn);
    EXPECT_FALSE(endless.leftWon);
    EXPECT_EQ(std::ssize(endless.rounds), MAX_ROUNDS);
}

TEST_F(Combat, TheFirstBattleIsWonWithTheStartingTroopsAndPaidOnce) {
    RawClient ann = enter();
    const Formation army = inspect(ann, [](Context& it) { return strongestFormation(it, it.peek<Army>().home); });
    const int energy = stateOf<Energy>(ann).points;
    const auto coin = [&] { return stateOf<Purse>(ann).resources.coin; };
    const auto before = coin();

    Answer won = ann.ask(Port::Campaign, battleRequest(FIRST_BATTLE, army));
    ASSERT_EQ(won.result, Result::Ok);
    const int id = won.body.readInt();
    EXPECT_EQ(stateOf<Energy>(ann).points, energy - 1);
    EXPECT_TRUE(stateOf<Army>(ann).damaged.empty());
    // Only the id handed out with the victory can be claimed, and the victory itself has paid
    // nothing yet.
    EXPECT_EQ(ann.resultOf(Port::Fight, body(3).writeInt(id + 1)), Result::NotEarned);
    EXPECT_EQ(coin(), before);

    EXPECT_EQ(ann.resultOf(Port::Fight, body(3).writeInt(id)), Result::Ok);
    const auto paid = coin();
    EXPECT_GT(paid, before);
    EXPECT_EQ(stateOf<Campaign>(ann).stars, (Tally{{FIRST_BATTLE, 3}}));
    // A second claim of the same fight must add nothing.
    ann.ask(Port::Fight, body(3).writeInt(id));
    EXPECT_EQ(coin(), paid);

    // A victory that was never claimed counts at the next login.
    ann.ask(Port::Campaign, battleRequest(FIRST_BATTLE + 1, army));
    // Entering again without a name returns to the same commander, whose unclaimed victory has now
    // been counted.
    EXPECT_TRUE(stateOf<Campaign>(enter()).stars.contains(FIRST_BATTLE + 1));
}

TEST_F(Combat, ExperienceIsDoubledWhileItsActivityRuns) {
    const auto earnedBy = [&](RawClient client) {
        const Formation army =
            inspect(client, [](Context& it) { return strongestFormation(it, it.peek<Army>().home); });
        // The level is raised only after the formation was chosen, so both commanders field what a
        // beginner would.
        arrange(client, [](Context& context) { context.state<Profile>().level = 30; });
        const int id = client.ask(Port::Campaign, battleRequest(FIRST_BATTLE, army)).body.readInt();
        client.ask(Port::Fight, body(3).writeInt(id));
        return stateOf<Profile>(client).experience;
    };
    const auto plain = earnedBy(enter("Ann"));
    advance(3 * DAY);
    // Without this the doubling would also hold for zero experience.
    EXPECT_GT(plain, 0);
    EXPECT_EQ(earnedBy(enter("Bob")), 2 * plain);
}

TEST_F(Combat, BelowVipTwoAShareOfTheCampaignsFallenIsBeyondRepair) {
    const int battle = tables.battle_config.rows().back().sid;
    constexpr int HELD = 5000;
    for (const auto& [name, vipLevel, percentLost] : {std::tuple{"Ann", 0, 5}, {"Bob", 1, 5}, {"Cid", 2, 0}}) {
        RawClient client = enter(name);
        // Prepares the account and returns the formation in one go: every earlier battle gets a
        // star so that the last one is open, and all six slots are filled to the limit.
        const Formation army = inspect(client, [&](Context& context) {
            context.state<Profile>().vipLevel = vipLevel;
            context.state<Profile>().level = 30;
            context.state<Army>().home = {{10001, HELD}};
            for (int sid = FIRST_BATTLE; sid < battle; ++sid) {
                context.state<Campaign>().stars[sid] = 1;
            }
            Formation full;
            for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
                full.push_back({10001, stackLimit(context), slot});
            }
            return full;
        });
        ASSERT_EQ(client.resultOf(Port::Campaign, battleRequest(battle, army)), Result::Ok) << name;
        const Army after = stateOf<Army>(client);
        // Everyone missing from home has fallen, whether damaged or lost for good.
        const int fallen = HELD - numberIn(after.home, 10001);
        // With few fallen the share would round away: 5 percent of 8 is 0.4, which gives none.
        EXPECT_GT(fallen, 100) << name;
        // What fell but is not among the damaged is beyond repair: of 1000 fallen at 5 percent,
        // 950 can be mended and 50 are gone.
        EXPECT_EQ(fallen - numberIn(after.damaged, 10001), std::lround(fallen * percentLost / 100.0)) << name;
    }
}

TEST_F(Combat, ABattleIsRefusedWithoutItsPredecessorMechasOrEnergy) {
    RawClient ann = enter();
    const auto attempt = [&](int sid, const Formation& army) {
        return ann.resultOf(Port::Campaign, battleRequest(sid, army));
    };
    EXPECT_EQ(attempt(FIRST_BATTLE + 1, {{10001, 5, 0}}), Result::NotOpen);
    EXPECT_EQ(attempt(1, {{10001, 5, 0}}), Result::NotFound);
    EXPECT_EQ(attempt(FIRST_BATTLE, {}), Result::BadFormation);
    EXPECT_EQ(attempt(FIRST_BATTLE, {{10005, 1, 0}}), Result::NoMechas);
    // Energy is emptied last, so none of the refusals above can be due to it.
    arrange(ann, [](Context& context) { setEnergy(context, 0); });
    EXPECT_EQ(attempt(FIRST_BATTLE, {{10001, 5, 0}}), Result::NoEnergy);
}

TEST_F(Combat, ARepairThatCannotBePaidMendsNothing) {
    RawClient ann = enter();
    // Far more damaged mechas than a new commander can pay for, in coin or in diamonds.
    arrange(ann, [](Context& context) { context.state<Army>().damaged = {{10005, 100'000}}; });
    EXPECT_EQ(ann.resultOf(Port::Army, body(1).writeByte(1)), Result::NoCoin);
    EXPECT_EQ(ann.resultOf(Port::Army, body(2).writeShort(10005).writeByte(2)), Result::NoDiamonds);
    EXPECT_EQ(ann.resultOf(Port::Army, body(2).writeShort(10001).writeByte(1)), Result::NotFound);
    // No part of the stack may come home when the whole repair cannot be paid.
    EXPECT_EQ(numberIn(stateOf<Army>(ann).home, 10005), 0);
}

TEST_F(Combat, TheGuideFightIsAWonReplay) {
    Answer answer = enter().ask(Port::Fight, body(1));
    // The reads follow the order of the reply, which opens with two bytes before the flag for a
    // victory.
    EXPECT_EQ(answer.body.readUnsignedByte(), 10);
    EXPECT_EQ(answer.body.readUnsignedByte(), MAX_ROUNDS);
    EXPECT_TRUE(answer.body.readBoolen());
}

} // namespace
} // namespace ironshoal::server
