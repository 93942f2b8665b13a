#include "ServerFixture.h"
#include "base/Strings.h"
#include "base/TempFolder.h"
#include "base/TextTable.h"
#include "server/core/Database.h"
#include "server/core/EntriesByKey.h"
#include "server/core/Game.h"

#include <sqlite3.h>

#include <filesystem>

namespace ironshoal::server {
namespace {

struct Inner {
    std::string text;
    std::optional<double> real;
    STORED_FIELDS(text, real)

    bool operator==(const Inner&) const = default;
};

struct Older {
    static constexpr auto KIND = "note";
    std::int64_t number = 0;
    std::string dropped;
    std::map<int, std::vector<Inner>> nested;
    std::array<int, 3> fixed{};
    STORED_FIELDS(number, dropped, nested, fixed)
};

struct Newer {
    static constexpr auto KIND = "note";
    std::array<int, 2> fixed{};
    int added = 7;
    std::map<int, std::vector<Inner>> nested;
    std::int64_t number = 0;
    STORED_FIELDS(fixed, added, nested, number)
};

TEST(StoreTest, RecordsOutliveARestartAndAChangeOfTheirFields) {
    const TempFolder folder;
    const std::string file = folder.path() + "/db";
    const Older older{-40'000'000'000, "gone", {{-3, {{std::string(300, 'x'), 0.1}, {}}}}, {1, 2, 3}};
    {
        Store store(file);
        store.edit<Older>(5) = older;
        store.edit<Older>(6).number = 1;
        store.commit();
        store.erase<Older>(6);
        store.commit();
        store.edit<Older>(5).number = 2;
        EXPECT_THROW(Store second(file), std::runtime_error);
    }
    const Store store(file);
    const auto& newer = store.read<Newer>(5);
    EXPECT_EQ(newer.number, older.number);
    EXPECT_EQ(newer.nested, older.nested);
    EXPECT_EQ(newer.fixed, (std::array{1, 2}));
    EXPECT_EQ(newer.added, 7);
    store.read<Newer>(9);
    EXPECT_EQ(store.ids<Newer>(), std::vector{5});
}

/// Files of older servers keep the key that led with the kind.
TEST(StoreTest, AFileWithTheKeyByKindFirstIsReadAndWritten) {
    const TempFolder folder;
    const std::string file = folder.path() + "/db";
    sqlite3* older = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &older), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(older,
                           "CREATE TABLE records (kind BLOB, id INTEGER, bytes BLOB NOT NULL, PRIMARY KEY (kind, id));",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(older);
    {
        Store store(file);
        store.edit<Older>(5).number = 3;
        store.edit<Older>(6).number = 4;
        store.commit();
        store.erase<Older>(5);
        store.commit();
    }
    {
        Store store(file);
        EXPECT_EQ(store.ids<Older>(), std::vector{6});
        store.edit<Older>(6).number = 5;
        store.commit();
    }
    const Store store(file);
    EXPECT_EQ(store.ids<Older>(), std::vector{6});
    EXPECT_EQ(store.read<Older>(6).number, 5);
}

struct Badge {
    static constexpr auto KIND = "badge";
    std::string holder;
    STORED_FIELDS(holder)
};

TEST(StoreTest, IdsComeInAscendingOrder) {
    Store store("");
    for (const int id : {300, 100'002, 5, 100'001, 1'000'000, 64}) {
        store.edit<Badge>(id).holder = "ann";
    }
    store.commit();
    EXPECT_EQ(store.ids<Badge>(), (std::vector{5, 64, 300, 100'001, 100'002, 1'000'000}));
}

/// The index serves the saved records, and what the transaction has changed is looked at on top of it.
/// Once it holds the lock, a file that it then cannot use must not stay locked, nor its descriptor open.
TEST(DatabaseTest, AFileThatIsNoDatabaseIsRefusedAndLeftAsItWas) {
    const TempFolder folder;
    const std::string file = folder.path() + "/world.db";
    ASSERT_TRUE(writeFile(file, std::string(4096, 'x')));
    const auto descriptors = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    const auto before = descriptors();
    for (int tries = 0; tries < 2; ++tries) {
        try {
            const Database refused(file);
            ADD_FAILURE() << "opened";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()).find("in use"), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(descriptors(), before);
}

TEST(StoreTest, ALookupByKeySeesTheTransactionAndSurvivesRollbacks) {
    const TempFolder folder;
    const std::string file = folder.path() + "/db";
    {
        Store store(file);
        store.edit<Badge>(1).holder = "ann";
        store.edit<Badge>(2).holder = "bo";
        store.edit<Badge>(3).holder = "ann";
        store.commit();
        EXPECT_EQ(store.idsWhere<&Badge::holder>("ann"), (std::vector{1, 3}));

        store.edit<Badge>(1).holder = "cy";
        store.erase<Badge>(3);
        store.edit<Badge>(4).holder = "ann";
        EXPECT_EQ(store.idsWhere<&Badge::holder>("ann"), std::vector{4});
        EXPECT_EQ(store.idsWhere<&Badge::holder>("cy"), std::vector{1});
        store.rollback();
        EXPECT_EQ(store.idsWhere<&Badge::holder>("ann"), (std::vector{1, 3}));
        EXPECT_TRUE(store.idsWhere<&Badge::holder>("cy").empty());

        store.edit<Badge>(2).holder = "ann";
        store.erase<Badge>(1);
        store.commit();
        EXPECT_EQ(store.idsWhere<&Badge::holder>("ann"), (std::vector{2, 3}));
        EXPECT_TRUE(store.idsWhere<&Badge::holder>("bo").empty());
    }
    const Store store(file);
    EXPECT_EQ(store.idsWhere<&Badge::holder>("ann"), (std::vector{2, 3}));
}

struct Crew {
    static constexpr auto KIND = "crew";
    std::vector<std::string> names;
    STORED_FIELDS(names)
};

TEST(StoreTest, AListKeyFindsARecordByEachOfItsElements) {
    Store store("");
    store.edit<Crew>(1).names = {"ann", "bo"};
    store.edit<Crew>(2).names = {"bo"};
    store.commit();
    EXPECT_EQ(store.idsWhere<&Crew::names>("bo"), (std::vector{1, 2}));
    store.edit<Crew>(1).names = {"cy"};
    EXPECT_EQ(store.idsWhere<&Crew::names>("bo"), std::vector{2});
    store.commit();
    EXPECT_TRUE(store.idsWhere<&Crew::names>("ann").empty());
    EXPECT_EQ(store.idsWhere<&Crew::names>("cy"), std::vector{1});
}

struct Diary {
    static constexpr auto KIND = "diary";
    std::vector<Timestamp> alarms;
    std::vector<std::string> lines;
    STORED_FIELDS(alarms, lines)
};

/// The machinery alone, under rules that each test makes up.
class GameTest : public ServerFixture {
protected:
    void start() {
        game.reset();
        game.emplace(tables, clock, options, rules);
    }

    int addCommander() {
        int id = 0;
        game->run(WORLD, [&](Context& world) { id = game->addCommander(world, [](Context&) {}); });
        return id;
    }

    void catchUp() {
        while (game->runDueWork()) {
        }
    }

    const Diary& diaryOf(int id) { return game->store().read<Diary>(id); }

    Rules rules;
    std::optional<Game> game;
};

TEST_F(GameTest, ARefusalUndoesEverythingButWhatWasAskedForIt) {
    rules.onDeed([](Context& context, const Deed&) { context.state<Diary>().lines.push_back("heard"); });
    rules.on(Port::Item, 1, [](Context& context) {
        context.onRefusal([](Context& context) { context.push(Push::Bag); });
        context.state<Diary>().lines.push_back("done");
        context.store().erase<Diary>(WORLD);
        context.bookedByClient([&] { context.push(Push::Item); });
        context.push(Push::Coin);
        context.announce({DeedKind::UsedItem});
        context.reply().writeByte(9);
        require(context.request().readBoolen(), Result::NoItems);
    });
    rules.onNewWorld([](Context& world) { world.state<Diary>().lines = {"kept"}; });
    start();
    const int id = addCommander();

    const Outcome refused = game->answer(id, Port::Item, body(1).writeBoolean(false)).value();
    EXPECT_EQ(refused.reply.bytes(), (Bytes{0, 27}));
    ASSERT_EQ(refused.beforeReply.size(), 1u);
    EXPECT_EQ(refused.beforeReply[0].body.bytes(), Bytes{3});
    EXPECT_TRUE(refused.afterReply.empty());
    EXPECT_THROW(game->answer(id, Port::Item, body(1)), WireError);
    EXPECT_EQ(game->store().find<Diary>(id), nullptr);
    EXPECT_EQ(diaryOf(WORLD).lines.size(), 1u);

    const Outcome granted = game->answer(id, Port::Item, body(1).writeBoolean(true)).value();
    EXPECT_EQ(granted.reply.bytes(), (Bytes{0, 0, 9}));
    EXPECT_EQ(granted.beforeReply.at(0).body.bytes(), Bytes{13});
    EXPECT_EQ(granted.afterReply.at(0).body.bytes(), Bytes{8});
    EXPECT_EQ(diaryOf(id).lines, (std::vector<std::string>{"done", "heard"}));
}

/// An index of the world's lines, kept as they are committed.
struct LineCount {
    explicit LineCount(const Context& world) : count(std::ssize(world.store().read<Diary>(WORLD).lines)) {}

    bool operator==(const LineCount&) const = default;

    std::ptrdiff_t count;
};

/// However a transaction first asks for a kept index, the index holds what was committed and not what it has changed.
TEST_F(GameTest, AKeptIndexHoldsWhatWasCommitted) {
    rules.onNewWorld([](Context& world) { world.state<Diary>().lines = {"founded"}; });
    rules.onCommit([](const Context& world, int changed) {
        if (LineCount* kept = world.keptIfMade<LineCount>(); kept && changed == WORLD) {
            *kept = LineCount(world);
        }
    });
    rules.on(Port::Item, 1, [](Context& context) {
        context.store().edit<Diary>(WORLD).lines.push_back("written");
        context.reply().writeByte(static_cast<int>(context.kept<LineCount>().count));
        require(context.request().readBoolen(), Result::NoItems);
    });
    start();
    const int id = addCommander();
    for (const bool kept : {false, true, true}) {
        const Outcome outcome = game->answer(id, Port::Item, body(1).writeBoolean(kept)).value();
        const auto lines = std::ssize(diaryOf(WORLD).lines);
        EXPECT_EQ(ByteBuffer(outcome.reply).readUnsignedShort() == 0, kept);
        EXPECT_EQ(game->run(id, [](Context& context) { context.reply().writeByte(context.kept<LineCount>().count); })
                      .reply.bytes(),
                  Bytes{static_cast<std::uint8_t>(lines)});
    }
}

TEST_F(GameTest, WorkThatFellDueWhileItWasOffRunsInTheOrderOfTime) {
    const Timestamp begin = clock.now();
    const auto note = [begin](const std::string& what) {
        return [=](Context& context) {
            const auto line = fmt::format("{} {} at {}", what, context.id() % 10, (context.now() - begin) / HOUR);
            context.store().edit<Diary>(WORLD).lines.push_back(line);
        };
    };
    rules.onTimer(
        [](const Context& context) {
            const auto& alarms = context.peek<Diary>().alarms;
            return alarms.empty() ? Due() : alarms.back();
        },
        [&](Context& context) {
            context.state<Diary>().alarms.pop_back();
            note("alarm")(context);
        });
    rules.onNewDay(note("day"));
    rules.onNewWorldDay(note("day"));
    const TempFolder folder;
    options.database = folder.path() + "/db";
    start();
    const int first = addCommander();
    const int second = addCommander();
    game->run(first, [&](Context& context) {
        context.state<Diary>().alarms = {begin + 30 * HOUR, begin + 20 * HOUR, begin + HOUR};
        context.as(second).state<Diary>().alarms = {begin + 2 * HOUR};
    });

    clock.advance(DAY);
    start();
    catchUp();
    EXPECT_EQ(diaryOf(WORLD).lines, (std::vector<std::string>{"alarm 1 at 1", "alarm 2 at 2", "day 0 at 14",
                                                              "day 1 at 14", "day 2 at 14", "alarm 1 at 20"}));
}

/// A start on a stored world does what fell due while the server was off and makes the kept indexes before it answers
/// anything, and each is then kept as what a new one made from the store would be.
TEST_F(GameTest, AStartDoesTheDueWorkAndMakesTheKeptIndexesBeforeAnyRequest) {
    rules.onNewWorld([](Context& world) { world.state<Diary>().lines = {"founded"}; });
    rules.onTimer(
        [](const Context& context) {
            const auto& alarms = context.peek<Diary>().alarms;
            return alarms.empty() ? Due() : alarms.back();
        },
        [](Context& context) {
            context.state<Diary>().alarms.pop_back();
            context.store().edit<Diary>(WORLD).lines.push_back("rang");
        });
    rules.keep<LineCount>();
    rules.onCommit([](const Context& world, int changed) {
        if (LineCount* kept = world.keptIfMade<LineCount>(); kept && changed == WORLD) {
            *kept = LineCount(world);
        }
    });
    std::vector<std::size_t> linesAtStart;
    rules.onStart([&](const Context& world) { linesAtStart.push_back(world.store().read<Diary>(WORLD).lines.size()); });
    const TempFolder folder;
    options.database = folder.path() + "/db";
    start();
    const int id = addCommander();
    game->run(id, [&](Context& context) {
        context.state<Diary>().alarms = {context.now() + 2 * HOUR, context.now() + HOUR};
    });

    clock.advance(DAY);
    start();
    EXPECT_FALSE(game->hasDueWork());
    EXPECT_EQ(diaryOf(WORLD).lines, (std::vector<std::string>{"founded", "rang", "rang"}));
    EXPECT_EQ(linesAtStart, (std::vector<std::size_t>{1, 3}));
    const auto* kept = std::any_cast<LineCount>(&game->keptSlot(typeid(LineCount)));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->count, 3);
    EXPECT_TRUE(game->keepsTrueIndexes());
    game->run(WORLD, [](Context& world) { world.state<Diary>().lines.push_back("written"); });
    EXPECT_EQ(kept->count, 4);
    EXPECT_TRUE(game->keepsTrueIndexes());
    std::any_cast<LineCount>(&game->keptSlot(typeid(LineCount)))->count = 0;
    EXPECT_FALSE(game->keepsTrueIndexes());
}

/// Each line of a commander's diary under its text, beside its place in the diary.
struct LinesWritten : EntriesByKey<LinesWritten, Diary, std::map<std::string, KeyEntries<int>>> {
    using EntriesByKey::EntriesByKey;

    static void entriesOf(const Context& world, int id, const auto& put) {
        if (const Diary* diary = world.store().find<Diary>(id)) {
            for (int place = 0; place < std::ssize(diary->lines); ++place) {
                put(diary->lines[place], place);
            }
        }
    }
};

/// After each commit, an index of entries by key that `Rules::keep` alone keeps up to date holds what a new one made
/// from the store would, which sees the ids in ascending order, whatever it held before and in whichever order the ids
/// changed.
TEST_F(GameTest, AnIndexOfEntriesByKeyIsWhatANewOneWouldBeAfterEachCommit) {
    rules.keep<LinesWritten>();
    /// The first commander or the second, and the lines written, or none for a diary erased.
    using Write = std::pair<int, std::optional<std::vector<std::string>>>;
    /// Each text's entries: the commander, the first or the second, and the place.
    using Held = std::map<std::string, std::vector<std::pair<int, int>>>;
    const struct {
        const char* name;
        std::vector<Write> writes;
        Held held;
    } cases[] = {
        {"several under one key, then fewer", {{0, {{"a", "b", "a"}}}, {0, {{"a"}}}}, {{"a", {{0, 0}}}}},
        {"several under a key that another shares, then none",
         {{0, {{"a", "a"}}}, {1, {{"a"}}}, {0, std::nullopt}},
         {{"a", {{1, 0}}}}},
        {"one that moves from a key to another", {{0, {{"a"}}}, {0, {{"b"}}}}, {{"b", {{0, 0}}}}},
        {"the later id first", {{1, {{"a", "a"}}}, {0, {{"a"}}}}, {{"a", {{0, 0}, {1, 0}, {1, 1}}}}},
        {"the earlier id again after the later",
         {{0, {{"a"}}}, {1, {{"a"}}}, {0, {{"b", "a"}}}},
         {{"a", {{0, 1}, {1, 0}}}, {"b", {{0, 0}}}}},
    };
    for (const auto& [name, writes, held] : cases) {
        SCOPED_TRACE(name);
        start();
        const std::array ids{addCommander(), addCommander()};
        for (const auto& [who, lines] : writes) {
            game->run(ids.at(who), [&](Context& context) {
                if (lines) {
                    context.state<Diary>().lines = *lines;
                } else {
                    context.store().erase<Diary>(context.id());
                }
            });
            EXPECT_TRUE(game->keepsTrueIndexes());
        }
        std::map<std::string, KeyEntries<int>> expected;
        for (const auto& [text, entries] : held) {
            for (const auto& [who, place] : entries) {
                expected[text].emplace_back(ids.at(who), place);
            }
        }
        EXPECT_EQ(std::any_cast<const LinesWritten&>(game->keptSlot(typeid(LinesWritten))).byKey(), expected);
    }
}

/// The same, but a line "!" cannot be indexed: `entriesOf` throws there, having put in the lines before it.
struct LinesUpToAFault : EntriesByKey<LinesUpToAFault, Diary, std::map<std::string, KeyEntries<int>>> {
    using EntriesByKey::EntriesByKey;

    static void entriesOf(const Context& world, int id, const auto& put) {
        if (const Diary* diary = world.store().find<Diary>(id)) {
            for (int place = 0; place < std::ssize(diary->lines); ++place) {
                if (diary->lines[place] == "!") {
                    throw std::runtime_error("cannot be indexed");
                }
                put(diary->lines[place], place);
            }
        }
    }
};

/// An update that throws leaves the id with none of its entries, rather than with some that no later update takes out.
TEST_F(GameTest, AnIndexOfEntriesByKeyKeepsNothingOfAnUpdateThatThrows) {
    start();
    const int id = addCommander();
    using Held = std::map<std::string, KeyEntries<int>>;
    game->run(id, [&](Context& commander) {
        commander.state<Diary>().lines = {"a"};
        LinesUpToAFault index(commander);
        EXPECT_EQ(index.byKey().at("a"), (KeyEntries<int>{{id, 0}}));
        commander.state<Diary>().lines = {"b", "c", "!"};
        EXPECT_THROW(index.update(commander, id), std::runtime_error);
        EXPECT_FALSE(index.byKey().contains("a") || index.byKey().contains("b") || index.byKey().contains("c"));
        commander.state<Diary>().lines = {"d"};
        index.update(commander, id);
        Held expected{{"d", {{id, 0}}}};
        if (const auto world = index.byKey().find("founded"); world != index.byKey().end()) {
            expected.insert(*world);
        }
        EXPECT_EQ(index.byKey(), expected);
    });
}

/// Four commanders, each with an alarm that rang an hour ago and pushes when its work is done. A request of OWN tells
/// how often the asker's rang, and one of OTHERS the same for each commander that it names, up to a 0.
class DueWorkTest : public GameTest {
protected:
    static constexpr int OWN = 1;
    static constexpr int OTHERS = 2;

    void SetUp() override {
        rules.onTimer(
            [](const Context& context) {
                const auto& alarms = context.peek<Diary>().alarms;
                return alarms.empty() ? Due() : alarms.back();
            },
            [](Context& context) {
                context.state<Diary>().alarms.pop_back();
                context.state<Diary>().lines.push_back("rang");
                context.push(Push::Coin);
            });
        const auto linesOf = [](const Context& context) {
            return static_cast<int>(context.peek<Diary>().lines.size());
        };
        rules.on(Port::Item, OWN, [=](Context& context) { context.reply().writeByte(linesOf(context)); });
        rules.on(Port::Item, OTHERS, [=](Context& context) {
            for (int id = context.request().readInt(); id != 0; id = context.request().readInt()) {
                context.reply().writeByte(linesOf(context.as(id)));
            }
        });
        start();
        for (int count = 0; count < 4; ++count) {
            ids.push_back(addCommander());
            game->run(ids.back(), [&](Context& context) { context.state<Diary>().alarms = {clock.now() + HOUR}; });
        }
        clock.advance(2 * HOUR);
    }

    static std::vector<int> addressees(const std::deque<PendingPush>& pushes) {
        std::vector<int> ids;
        std::ranges::transform(pushes, std::back_inserter(ids), &PendingPush::commanderId);
        return ids;
    }

    std::vector<int> ids;
};

/// Timed work may lag behind the clock, but never where a request can see it.
TEST_F(DueWorkTest, ARequestFindsTheDueWorkOfThoseItSeesDoneAndNoOneElses) {
    const Outcome own = game->answer(ids[0], Port::Item, body(OWN)).value();
    EXPECT_EQ(own.reply.bytes(), (Bytes{0, 0, 1}));
    EXPECT_EQ(addressees(own.beforeReply), std::vector{ids[0]}) << "the timed work's push comes before the reply";

    const Outcome seen =
        game->answer(ids[1], Port::Item, body(OTHERS).writeInt(ids[2]).writeInt(ids[0]).writeInt(0)).value();
    EXPECT_EQ(seen.reply.bytes(), (Bytes{0, 0, 1, 1}));
    EXPECT_EQ(addressees(seen.beforeReply), (std::vector{ids[1], ids[2]}));
    EXPECT_TRUE(diaryOf(ids[3]).lines.empty()) << "nothing saw the fourth";
    EXPECT_TRUE(game->hasDueWork());
    catchUp();
    EXPECT_EQ(diaryOf(ids[3]).lines.size(), 1u);
}

/// With the least slice, a request that sees two commanders whose work is due does one's and waits for the other's,
/// and what it answers at last finds both done.
class SlicedDueWorkTest : public DueWorkTest {
protected:
    SlicedDueWorkTest() { options.timedWorkSlice = std::chrono::microseconds(1); }
};

TEST_F(SlicedDueWorkTest, ARequestThatSeesMoreDueWorkThanASliceWaitsForIt) {
    const ByteBuffer both = body(OTHERS).writeInt(ids[2]).writeInt(ids[3]).writeInt(0);
    EXPECT_FALSE(game->answer(ids[1], Port::Item, both).has_value());
    EXPECT_EQ(diaryOf(ids[2]).lines.size() + diaryOf(ids[3]).lines.size(), 1u) << "the rest is left for later";
    EXPECT_EQ(addressees(game->runDueWork().value().beforeReply).size(), 2u) << "the asker's own and one other's";
    const auto answered = game->answer(ids[1], Port::Item, both);
    ASSERT_TRUE(answered.has_value());
    EXPECT_EQ(answered->reply.bytes(), (Bytes{0, 0, 1, 1}));
    EXPECT_EQ(addressees(answered->beforeReply).size(), 1u);
}

/// The time of the last alarm in the commander's diary, if any.
Due lastAlarm(const Context& context) {
    const auto& alarms = context.peek<Diary>().alarms;
    return alarms.empty() ? Due() : alarms.back();
}

/// Holds the thread for that long, as a costly rule does.
void spin(std::chrono::steady_clock::duration duration) {
    for (const auto end = std::chrono::steady_clock::now() + duration; std::chrono::steady_clock::now() < end;) {
    }
}

/// A request that goes on from one commander to the next only once the first one's alarm has rung, so that each run of
/// it finds one more whose work is due, and that takes a slice to run: each run again counts against its slice, so
/// that it does one commander's work an attempt, however cheap that work, rather than holding the thread for all.
class CostlyRunsTest : public DueWorkTest {
protected:
    static constexpr int FOLLOW = 3;
    static constexpr auto SLICE = std::chrono::milliseconds(10);

    void SetUp() override {
        options.timedWorkSlice = SLICE;
        rules.on(Port::Item, FOLLOW, [](Context& context) {
            spin(SLICE);
            for (int id = context.request().readInt(); id != 0 && !context.as(id).peek<Diary>().lines.empty();) {
                id = context.request().readInt();
            }
        });
        DueWorkTest::SetUp();
    }
};

TEST_F(CostlyRunsTest, EachRunOfAWaitingRequestCountsAgainstItsSlice) {
    const ByteBuffer chain = body(FOLLOW).writeInt(ids[0]).writeInt(ids[2]).writeInt(ids[3]).writeInt(0);
    int attempts = 1;
    for (; !game->answer(ids[1], Port::Item, chain) && attempts < 5; ++attempts) {
    }
    EXPECT_EQ(attempts, 3) << "one commander's work at each";
}

/// Commanders whose timed work, a millisecond long, falls due again every minute, and requests that each see a group
/// of them: however many others share its turns, each request is answered once its own group's work takes less than
/// a slice, and is not left to catch up one commander a turn while the rest of its group falls due again.
TEST_F(GameTest, ARequestAmongManyThatWaitIsAnsweredWhileWorkFallsDueAgain) {
    constexpr int PERIOD = 60;
    constexpr int GROUP = 4;
    constexpr int CROWD = 10;
    options.timedWorkSlice = std::chrono::milliseconds(20);
    rules.onTimer(lastAlarm, [](Context& context) {
        spin(std::chrono::milliseconds(1));
        context.state<Diary>().alarms = {context.now() + PERIOD};
    });
    rules.on(Port::Item, 1, [](Context& context) {
        for (int id = context.request().readInt(); id != 0; id = context.request().readInt()) {
            context.reply().writeByte(static_cast<int>(context.as(id).peek<Diary>().alarms.size()));
        }
    });
    start();
    std::vector<std::vector<int>> groups(CROWD + 1);
    for (auto& group : groups) {
        for (int member = 0; member < GROUP; ++member) {
            group.push_back(addCommander());
            game->run(group.back(), [&](Context& context) { context.state<Diary>().alarms = {clock.now() + PERIOD}; });
        }
    }
    const auto ask = [&](const std::vector<int>& group) {
        ByteBuffer request = body(1);
        for (const int id : group) {
            request.writeInt(id);
        }
        return game->answer(group.front(), Port::Item, request.writeInt(0)).has_value();
    };
    // The crowd is asked first in each turn, and the player's request last, when the crowd's work has taken a slice.
    int turns = 0;
    for (bool answered = false; !answered && turns < 6; ++turns) {
        clock.advance(PERIOD);
        for (int member = 0; member < CROWD; ++member) {
            ask(groups[member]);
        }
        answered = ask(groups.back());
    }
    EXPECT_LE(turns, 2);
}

/// A read of many that takes a slice to run, while the work of one more of them falls due during each run: it waits
/// only for what fell due before it was first asked, rather than finding someone newly due at every run, doing that
/// one's work and running again, for as long as their work falls due. Two are due when it is asked, and the work of
/// each takes a slice, so that it is asked again, later than it was first asked.
TEST_F(GameTest, ARequestThatTakesLongToRunWaitsOnlyForWhatFellDueBeforeItWasFirstAsked) {
    constexpr int MANY = 8;
    static constexpr auto SLICE = std::chrono::milliseconds(10);
    options.timedWorkSlice = SLICE;
    rules.onTimer(lastAlarm, [](Context& context) {
        spin(SLICE);
        context.state<Diary>().alarms.clear();
    });
    rules.on(Port::Item, 1, [&](Context& context) {
        spin(SLICE);
        for (int id = context.request().readInt(); id != 0; id = context.request().readInt()) {
            context.as(id).peek<Diary>();
        }
        clock.advance(1);
    });
    start();
    ByteBuffer request = body(1);
    const Timestamp asked = clock.now();
    std::vector<int> many;
    for (int index = 0; index < MANY; ++index) {
        many.push_back(addCommander());
        game->run(many.back(),
                  [&](Context& context) { context.state<Diary>().alarms = {asked + std::max(0, index - 1)}; });
        request.writeInt(many.back());
    }
    request.writeInt(0);
    const int asker = addCommander();
    Waiting waiting;
    int attempts = 1;
    for (; !game->answer(asker, Port::Item, request, waiting) && attempts < MANY; ++attempts) {
    }
    EXPECT_LE(attempts, 2) << "each run found one more whose work fell due while it ran";
    EXPECT_FALSE(waiting.firstAsked.has_value());
}

/// A request that reads two commanders whose alarms rang, waits for the work of one of them, and meanwhile the alarm of
/// a third falls due, whom it then reads, or changes too: asked again, it may read the third as they were when it was
/// first asked, but a change waits until their alarm has rung, as it would have, had every alarm rung on time.
class AskedAgainTest : public SlicedDueWorkTest {
protected:
    static constexpr int NOTE = 4;

    void SetUp() override {
        rules.on(Port::Item, NOTE, [](Context& context) {
            const bool changes = context.request().readBoolen();
            for (int id = context.request().readInt(); id != 0; id = context.request().readInt()) {
                context.as(id).peek<Diary>();
            }
            Context& third = context.as(context.request().readInt());
            context.reply().writeByte(static_cast<int>(third.peek<Diary>().lines.size()));
            if (changes) {
                third.state<Diary>().lines.push_back("noted");
            }
        });
        SlicedDueWorkTest::SetUp();
    }
};

TEST_F(AskedAgainTest, ARequestAskedAgainReadsAsWhenFirstAskedButChangesNobodyWhoseWorkIsDue) {
    for (const bool changes : {false, true}) {
        SCOPED_TRACE(changes ? "a change" : "a read");
        const auto ringAt = [&](int id, Timestamp time) {
            game->run(id, [&](Context& context) { context.state<Diary>().alarms = {time}; });
        };
        ringAt(ids[2], clock.now());
        ringAt(ids[3], clock.now());
        const int third = addCommander();
        ringAt(third, clock.now() + MINUTE);
        const ByteBuffer request =
            body(NOTE).writeBoolean(changes).writeInt(ids[2]).writeInt(ids[3]).writeInt(0).writeInt(third);
        Waiting waiting;
        ASSERT_FALSE(game->answer(ids[1], Port::Item, request, waiting).has_value());
        clock.advance(MINUTE);
        std::optional<Outcome> answered;
        int attempts = 2;
        for (; !(answered = game->answer(ids[1], Port::Item, request, waiting)) && attempts < 5; ++attempts) {
        }
        ASSERT_TRUE(answered.has_value());
        if (changes) {
            EXPECT_EQ(answered->reply.bytes(), (Bytes{0, 0, 1}));
        } else {
            EXPECT_EQ(attempts, 2) << "a read waits only for what fell due before it was first asked";
            EXPECT_EQ(answered->reply.bytes(), (Bytes{0, 0, 0}));
        }
        catchUp();
        const std::vector<std::string> inOrder =
            changes ? std::vector<std::string>{"rang", "noted"} : std::vector<std::string>{"rang"};
        std::vector<std::string> lines;
        game->run(third, [&](Context& context) { lines = context.peek<Diary>().lines; });
        EXPECT_EQ(lines, inOrder);
    }
}

/// A read of many that takes a slice to run, and finds many of them with due work: the work that one run found is done
/// before it runs again, rather than a few of them at each attempt with a run each time.
TEST_F(GameTest, AWaitingRequestDoesTheWorkItsLastRunFoundBeforeItRunsAgain) {
    constexpr int MANY = 24;
    static constexpr auto SLICE = std::chrono::milliseconds(12);
    options.timedWorkSlice = SLICE;
    int rung = 0;
    rules.onTimer(lastAlarm, [&](Context& context) {
        ++rung;
        spin(SLICE / 4);
        context.state<Diary>().alarms.clear();
    });
    int runs = 0;
    rules.on(Port::Item, 1, [&](Context& context) {
        ++runs;
        spin(SLICE);
        for (int id = context.request().readInt(); id != 0; id = context.request().readInt()) {
            context.as(id).peek<Diary>();
        }
    });
    start();
    ByteBuffer request = body(1);
    for (int index = 0; index < MANY; ++index) {
        const int id = addCommander();
        game->run(id, [&](Context& context) { context.state<Diary>().alarms = {clock.now()}; });
        request.writeInt(id);
    }
    request.writeInt(0);
    const int asker = addCommander();
    Waiting waiting;
    // Nor does it do all of that work at once, which would hold the thread for many slices.
    int mostRung = 0;
    for (int attempts = 1; attempts < 2 * MANY; ++attempts) {
        const int before = rung;
        const bool answered = game->answer(asker, Port::Item, request, waiting).has_value();
        mostRung = std::max(mostRung, rung - before);
        if (answered) {
            break;
        }
    }
    EXPECT_TRUE(waiting.overdue.empty());
    EXPECT_LE(runs, 3) << "it ran again after each few of them";
    EXPECT_LE(mostRung, 4) << "a slice holds four of them";
}

/// The timed work that a request does on its way is committed whatever becomes of the request.
TEST_F(DueWorkTest, ThePushesOfDueWorkGoOutWhenTheRequestThatDidItFails) {
    const ByteBuffer cutShort = body(OTHERS).writeInt(ids[2]);
    EXPECT_THROW(game->answer(ids[1], Port::Item, cutShort), WireError);
    EXPECT_EQ(diaryOf(ids[2]).lines.size(), 1u);
    ASSERT_TRUE(game->hasDueWork());
    const auto left = game->runDueWork();
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(addressees(left->beforeReply), (std::vector{ids[1], ids[2]}));

    EXPECT_THROW(game->run(ids[3], [](Context& context) { context.request().readInt(); }), WireError);
    EXPECT_EQ(addressees(game->runDueWork().value().beforeReply), std::vector{ids[3]});
}

using SliceTest = ServerFixture;

/// With the least slice, each turn does one piece of the new day and asks for another turn until none is left.
TEST_F(SliceTest, ANewDayComesInPiecesBetweenTurns) {
    options.timedWorkSlice = std::chrono::microseconds(1);
    int wakes = 0;
    server().setWaker([&] { ++wakes; });
    RawClient ann = enter("Ann");
    enter("Bo");
    enter("Cy");
    clock.advance(DAY);
    int turns = 0;
    for (int woken = -1; woken != wakes; ++turns) {
        woken = wakes;
        server().poll();
    }
    // The world's new day and each commander's, at the least.
    EXPECT_GE(turns, 4);
    EXPECT_EQ(ann.resultOf(Port::Binding, body(2)), Result::Ok);
    server().poll();
    EXPECT_EQ(wakes, turns - 1) << "nothing is left";
}

/// Timed work runs in the order of its times, also for the time that the server was off: a world of sample bases that
/// was stopped for a day and an hour, across two midnights, is caught up as it starts to what a server that ran all
/// along made of it, record for record.
TEST_F(SliceTest, AWorldCaughtUpAfterADayOffIsTheOneThatRanAllAlong) {
    const TempFolder folder;
    const std::string ranAlong = folder.path() + "/along.db";
    const std::string caughtUp = folder.path() + "/off.db";
    options.database = ranAlong;
    { const std::array clients{enterSample(), enter("Bo"), enter("Cy")}; }
    stopServer();
    const std::vector<std::filesystem::directory_entry> stored(std::filesystem::directory_iterator(folder.path()), {});
    for (const auto& file : stored) {
        const std::string name = file.path().filename().string();
        std::filesystem::copy_file(file.path(), caughtUp + name.substr(std::string("along.db").size()));
    }
    const Timestamp stopped = clock.now();
    constexpr int STEPS = 25 * 6;
    for (int step = 0; step < STEPS; ++step) {
        advance(10 * MINUTE);
    }
    stopServer();
    ServerOptions off = options;
    off.database = caughtUp;
    const ManualClock later(stopped + STEPS * 10 * MINUTE);
    std::make_unique<Server>(tables, later, off).reset();
    const auto rowsOf = [](const std::string& file) {
        std::map<std::pair<std::string, int>, std::optional<std::string>> rows;
        for (Database::Row& row : Database(file).readAll()) {
            rows.emplace(std::pair(row.kind, row.id), std::move(row.bytes));
        }
        return rows;
    };
    const auto along = rowsOf(ranAlong);
    const auto afterOff = rowsOf(caughtUp);
    EXPECT_GT(along.size(), 100u);
    for (const auto& [key, bytes] : along) {
        const auto found = afterOff.find(key);
        EXPECT_TRUE(found != afterOff.end() && found->second == bytes) << key.first << " of " << key.second;
    }
    EXPECT_EQ(along.size(), afterOff.size());
}

/// In the builds for tests, a rule that reads a commander from the store without seeing them is a fault, since their
/// due work would not have been done first; the same read after `see` is not.
TEST_F(GameTest, ARuleThatReadsACommanderItDidNotSeeIsAFault) {
    if (!Store::notesReads()) {
        GTEST_SKIP() << "only the builds for tests note reads";
    }
    enum { UNSEEN = 1, SEEN };
    std::vector<std::string> faults;
    options.onFault = [&](const std::string& fault) { faults.push_back(fault); };
    const auto readOther = [](bool sees) {
        return [sees](Context& context) {
            const int other = context.request().readInt();
            if (sees) {
                context.see(other);
            }
            context.reply().writeByte(static_cast<int>(context.store().read<Diary>(other).lines.size()));
        };
    };
    rules.on(Port::Item, UNSEEN, readOther(false));
    rules.on(Port::Item, SEEN, readOther(true));
    start();
    const int ann = addCommander();
    const int bo = addCommander();
    EXPECT_EQ(game->answer(ann, Port::Item, body(SEEN).writeInt(bo)).value().reply.bytes(), (Bytes{0, 0, 0}));
    EXPECT_TRUE(faults.empty());
    EXPECT_EQ(game->answer(ann, Port::Item, body(UNSEEN).writeInt(bo)).value().reply.bytes(),
              (Bytes{0, static_cast<std::uint8_t>(Result::ServerFault)}));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find(std::to_string(bo)), std::string::npos) << faults[0];
    EXPECT_THROW(game->run(ann, [&](Context& context) { context.store().read<Diary>(bo); }), std::logic_error);
}

TEST_F(GameTest, FaultyRulesAreReportedAndStopNothingElse) {
    int faults = 0;
    options.onFault = [&](const std::string&) { ++faults; };
    rules.onTimer([](const Context&) { return Due(1); }, [](Context& context) { context.dice().fraction(); });
    rules.on(Port::Item, 1, [](Context& context) { context.tables().mecha_config.at(0); });
    start();
    const int id = addCommander();
    catchUp();
    EXPECT_EQ(faults, 1);
    EXPECT_EQ(game->answer(id, Port::Item, body(1)).value().reply.bytes(), (Bytes{0, 3}));
    EXPECT_EQ(faults, 2);
}

TEST_F(GameTest, EveryResultCodeHasAText) {
    const TextTable texts(resources, Edition::French);
    const std::string header = readFile(PROJECT_FOLDER "/server/core/Result.h").value();
    for (const std::string& line : split(header, "\n")) {
        if (const auto numbers = findnmb(line); line.ends_with(',') && !numbers.empty() && numbers.back() != 0) {
            EXPECT_NE(texts.find(RESULT_TEXTS + numbers.back()), nullptr) << line;
        }
    }
}

} // namespace
} // namespace ironshoal::server
