/*
 * Checks the alliance ranking the server gives its clients against one worked out afresh from
 * every member's card. The same comparison runs after founding, power changes, joining, leaving
 * and a restart, and covers the paged list, the name search and each member's own alliance.
 * Replies are decoded into rows of id, place and power, so whole lists can be compared at once. A
 * second test fixes what a client sees when the order changes while it is between two pages.
 */
#include "base/TempFolder.h"
#include "server/ServerFixture.h"
#include "server/alliance/Alliance.h"
#include "server/core/Words.h"
#include "server/player/Assets.h"
#include "server/player/Directory.h"

#include <limits>

namespace ironshoal::server {
namespace {

// The values are the request's first byte: LIST is 3, FIND 4, CREATE 5 and APPLY 6, each counted
// on from OWN_ALLIANCE.
enum Request { OWN_ALLIANCE = 2, LIST, FIND, CREATE, APPLY, LEAVE = 11 };

constexpr int HEAVY = 10005;
constexpr int PAGE = 10;

struct Row {
    int id = 0;
    int ranking = 0;
    int power = 0;
    bool operator==(const Row&) const = default;
};

// GoogleTest prints rows through this when a comparison fails; otherwise it would show raw bytes.
std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << '{' << row.id << " #" << row.ranking << ' ' << row.power << '}';
}

/// Every alliance's place and power worked out from every member's card, strongest first and by id where equal.
std::vector<Row> rankingOfEveryone(Context& context) {
    std::vector<Row> all;
    for (const int id : context.store().ids<Alliance>()) {
        // Summed in 64 bits and capped afterwards, so a total of 3,000,000,000 becomes
        // 2,147,483,647 instead of overflowing. The cap comes before the sort, so alliances beyond
        // it count as equal.
        std::int64_t power = 0;
        for (const Member& member : context.store().read<Alliance>(id).members) {
            power += cardOf(context, member.id).power;
        }
        all.push_back({.id = id, .power = static_cast<int>(std::min<std::int64_t>(power, INT32_MAX))});
    }
    // A stable sort leaves equal powers in the order the store gave their ids.
    std::ranges::stable_sort(all, std::greater(), &Row::power);
    // Equals do not share a place: powers 50, 50 and 20 get places 1, 2 and 3.
    for (int place = 1; Row & row : all) {
        row.ranking = place++;
    }
    return all;
}

// Fields must be read in the order they were sent; the string and the byte between id and ranking
// are read only to move past them.
Row readHeader(ByteBuffer& in) {
    Row row{.id = in.readInt()};
    in.readUTF();
    in.readUnsignedByte();
    row.ranking = in.readInt();
    row.power = in.readInt();
    return row;
}

/// An alliance of the list or of a search.
Row readRow(ByteBuffer& in) {
    const Row row = readHeader(in);
    // The rest of the row is not compared, but must be consumed or the next row would start in the
    // middle of this one.
    in.readUnsignedByte();
    in.readUTF();
    in.readUTF();
    in.readUnsignedByte();
    return row;
}

class AllianceStandings : public ServerFixture {
protected:
    // The folder is a member of this class and so exists before the constructor's body runs. The
    // database lies in it as a file, which the restart step relies on to find the alliances again.
    AllianceStandings() { options.database = folder.path() + "/db"; }

    std::vector<Row> everyone(const RawClient& client) { return inspect(client, rankingOfEveryone); }

    Row own(RawClient& client) {
        Answer answer = client.ask(Port::Alliance, body(OWN_ALLIANCE));
        EXPECT_EQ(answer.result, Result::Ok);
        return readHeader(answer.body);
    }

    /// One page, and the number of alliances in all.
    std::pair<std::vector<Row>, int> page(RawClient& client, int first) {
        // The offset counts alliances from zero, not pages: the second page starts at 10.
        Answer answer = client.ask(Port::Alliance, body(LIST).writeShort(first).writeByte(PAGE));
        EXPECT_EQ(answer.result, Result::Ok);
        const int total = answer.body.readUnsignedShort();
        std::vector<Row> rows(answer.body.readUnsignedByte());
        for (Row& row : rows) {
            row = readRow(answer.body);
        }
        return {rows, total};
    }

    std::vector<Row> found(RawClient& client, const std::string& part) {
        Answer answer = client.ask(Port::Alliance, body(FIND).writeUTF(part));
        EXPECT_EQ(answer.result, Result::Ok);
        std::vector<Row> rows(answer.body.readUnsignedShort());
        for (Row& row : rows) {
            row = readRow(answer.body);
        }
        return rows;
    }

    /// Every page, as the client asks for them one after another.
    std::vector<Row> list(RawClient& client) {
        std::vector<Row> all;
        // The total starts at 1 only to let the loop begin; the first reply replaces it. With 23
        // alliances the offsets asked for are 0, 10 and 20. An empty page ends the loop, so a
        // total larger than the rows delivered fails the comparison rather than hanging the test.
        for (int total = 1; std::ssize(all) < total;) {
            auto [rows, count] = page(client, static_cast<int>(all.size()));
            total = count;
            if (rows.empty()) {
                break;
            }
            all.insert(all.end(), rows.begin(), rows.end());
        }
        return all;
    }

    const TempFolder folder;
};

TEST_F(AllianceStandings, OwnAllianceAndTheListAreThoseOfARankingOfEveryone) {
    const std::array names{"Ann", "Bo", "Cyd", "Dee", "Eve"};
    std::vector<RawClient> people;
    for (const char* name : names) {
        people.push_back(enter(name));
    }
    // These references are taken after the last push_back, since a growing vector would leave them
    // dangling. The restart step assigns new clients into the same elements, so they stay valid
    // there too.
    RawClient& ann = people[0];
    RawClient& bo = people[1];
    RawClient& cyd = people[2];
    RawClient& dee = people[3];
    RawClient& eve = people[4];
    const auto arm = [&](RawClient& client, int heavies) {
        arrange(client, [&](Context& context) { grant(context, {.mechas = {{HEAVY, heavies}}}); });
    };
    // Ann and Cyd share Harbour and Bo has Reef alone, while Dee and Eve stay outside for the
    // later steps to join and found.
    arrange(ann, [&](Context& context) {
        Alliance& harbour = foundAlliance(context, "Harbour", "", JoinMode::Open);
        admit(context.as(cyd.id), harbour);
        foundAlliance(context.as(bo.id), "Reef", "", JoinMode::Open);
    });
    // Compares every view with one fresh ranking; the trace names the step after which a failure
    // arose.
    const auto check = [&](const std::string& after) {
        SCOPED_TRACE(after);
        const auto all = everyone(ann);
        // More than 20 alliances means at least three pages. The assertion leaves only this
        // lambda, not the whole test.
        ASSERT_GT(all.size(), static_cast<std::size_t>(2 * PAGE)) << "the rivals' alliances fill several pages";
        EXPECT_EQ(list(ann), all);
        // A search finds the first 50 whose name holds the part, in the same order.
        const auto names = inspect(ann, [](const Context& context) {
            std::map<int, std::string> names;
            for (const int id : context.store().ids<Alliance>()) {
                names[id] = folded(context.store().read<Alliance>(id).name);
            }
            return names;
        });
        for (const std::string part : {"", "a", "harbour", "R", "ee", "\u00e9", "nowhere"}) {
            std::vector<Row> holders;
            std::ranges::copy_if(all, std::back_inserter(holders), [&](const Row& row) {
                // Both name and part are folded, so "harbour" and "R" must match without regard to
                // case.
                return names.at(row.id).find(folded(part)) != std::string::npos;
            });
            // Rows keep their place in the whole ranking, so a hit in 37th place is still expected
            // as 37 in the search result.
            holders.resize(std::min<std::size_t>(holders.size(), 50));
            EXPECT_EQ(found(ann, part), holders) << part;
        }
        for (RawClient* member : {&ann, &bo, &cyd, &dee, &eve}) {
            if (stateOf<Membership>(*member).allianceId != 0) {
                const Row row = own(*member);
                EXPECT_EQ(row, *std::ranges::find(all, row.id, &Row::id));
            }
        }
    };
    check("founding");
    // The steps build on one another and must keep their order: Eve can be the last member to
    // leave only once she has founded Shoal.
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"a member's power rises to the top", [&] { arm(cyd, 400); }},
        {"another's, to a tie", [&] { arm(bo, 400); }},
        {"a join by request",
         [&] {
             const int reef = stateOf<Membership>(bo).allianceId;
             ASSERT_EQ(dee.resultOf(Port::Alliance, body(APPLY).writeInt(reef)), Result::Ok);
         }},
        {"a leave by request", [&] { ASSERT_EQ(cyd.resultOf(Port::Alliance, body(LEAVE)), Result::Ok); }},
        {"a founding by request",
         [&] {
             arrange(eve, [](Context& context) { grant(context, {.diamonds = 100}); });
             const auto found = body(CREATE).writeUTF("Shoal").writeUTF("").writeByte(2).writeBoolean(true);
             Answer answer = eve.ask(Port::Alliance, found);
             ASSERT_EQ(answer.result, Result::Ok);
             // The reply to a founding opens with the same header as a request for one's own
             // alliance, and must already carry the right place and power.
             const Row row = readHeader(answer.body);
             const auto all = everyone(eve);
             EXPECT_EQ(row, *std::ranges::find(all, row.id, &Row::id));
         }},
        {"the last member leaves", [&] { ASSERT_EQ(eve.resultOf(Port::Alliance, body(LEAVE)), Result::Ok); }},
        {"a restart",
         [&] {
             stopServer();
             // Everybody enters again under the same name, as the old clients belonged to the
             // stopped server.
             for (std::size_t index = 0; index < names.size(); ++index) {
                 people[index] = enter(names[index]);
             }
         }},
        {"a power change after the restart", [&] { arm(ann, 900); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        check(name);
    }
}

TEST_F(AllianceStandings, LaterPagesKeepTheOrderOfTheFirst) {
    RawClient ann = enter("Ann");
    RawClient bo = enter("Bo");
    arrange(bo, [](Context& context) { foundAlliance(context, "Reef", "", JoinMode::Open); });
    const auto shown = everyone(ann);
    auto [first, total] = page(ann, 0);
    EXPECT_EQ(first, std::vector(shown.begin(), shown.begin() + PAGE));
    arrange(bo, [](Context& context) { grant(context, {.mechas = {{HEAVY, 900}}}); });
    // Had the grant left the ranking as it was, old and new pages would be equal and the checks
    // below would prove nothing.
    ASSERT_NE(everyone(ann), shown);

    // Bo's list begins anew, and Ann's goes on as she was shown it until she asks for its first page again.
    const auto now = everyone(ann);
    EXPECT_EQ(page(bo, 0).first, std::vector(now.begin(), now.begin() + PAGE));
    // Offset 10 still comes from the order Ann was shown; mixing it with the new one could repeat
    // or skip alliances. Only her request for offset 0 takes up the new order.
    EXPECT_EQ(page(ann, PAGE).first, std::vector(shown.begin() + PAGE, shown.begin() + 2 * PAGE));
    EXPECT_EQ(page(ann, 0).first, std::vector(now.begin(), now.begin() + PAGE));
    EXPECT_EQ(page(ann, PAGE).first, std::vector(now.begin() + PAGE, now.begin() + 2 * PAGE));
    EXPECT_EQ(total, static_cast<int>(shown.size()));
}

} // namespace
} // namespace ironshoal::server
