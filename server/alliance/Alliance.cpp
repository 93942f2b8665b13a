/*
 * Keeps who belongs to, leads and applies to an alliance, ranks the alliances by their members'
 * summed fight values, and writes both out for the client. Joining, leaving and applying change
 * the alliance's record and the commander's Membership together, as each names the other. Two kept
 * indexes, Standings and NameEnds, follow the committed records. Queries lay the running
 * transaction's own changes over them through presentStandings, so that an answer agrees with what
 * the caller has just done. Rankings live in Order, an immutable tree that can be copied cheaply
 * and so remembered for each commander who pages through the list.
 */
#include "server/alliance/Alliance.h"

#include "app/config/GameTables.h"
#include "server/core/Calendar.h"
#include "server/core/EntriesByKey.h"
#include "server/core/Rules.h"
#include "server/core/Words.h"
#include "server/player/Directory.h"
#include "server/player/Profile.h"
#include "server/player/Status.h"
#include "server/social/Chat.h"
#include "server/social/Mail.h"

#include <deque>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>
#include <variant>

namespace ironshoal::server {
namespace {

// Both limits are checked with a plain less-than before the entry is added, so the 50th applicant
// of an alliance and the 10th application of a commander still go in, and the next one is refused.
constexpr std::size_t MAX_APPLICANTS = 50;
constexpr std::size_t MAX_APPLICATIONS = 10;

constexpr int TEXT_ACCEPTED = 618110;
constexpr int TEXT_ACCEPTED_BODY = 618111;

// The applicants are copied first because dropApplication erases from the very list being walked.
// Each application is withdrawn through the applicant's own context, so that their Membership
// forgets the alliance and their client hears of it. The alliance reference must not be used once
// this returns.
void disband(Context& context, Alliance& alliance) {
    for (const int applicant : std::vector(alliance.applicants)) {
        dropApplication(context.as(applicant), alliance);
    }
    context.store().erase<ChatLog>(alliance.id);
    context.store().erase<Alliance>(alliance.id);
}

void writeHeader(ByteBuffer& out, const Alliance& alliance, Standing standing) {
    out.writeInt(alliance.id).writeUTF(alliance.name).writeByte(alliance.level);
    out.writeInt(standing.ranking).writeInt(standing.power).writeByte(static_cast<int>(alliance.joinMode));
    out.writeUTF(alliance.declaration);
}

void writeScience(ByteBuffer& out, const Alliance& alliance, int sid) {
    const Science science = alliance.science(sid);
    out.writeShort(sid).writeByte(science.level).writeInt(science.points);
}

/// Without the fight value, which a card works out.
std::string nameOf(const Context& context, int id) {
    // The computer's commanders are looked up first, since they are found as rivals; whoever is
    // not among them needs a Profile, or the call ends in NoSuchCommander.
    if (const Rival* rival = findRival(context, id)) {
        return rival->name;
    }
    return existing(context.as(id).store().find<Profile>(id), Result::NoSuchCommander).name;
}

/// The computer's commanders were always here a moment ago.
Timestamp lastLoginOf(const Context& context, int id) {
    const Profile* profile = context.store().find<Profile>(id);
    return profile ? profile->lastLogin : context.now();
}

} // namespace

// Gives 0 where no member holds the leader's position, as in a new alliance before foundAlliance
// has promoted its founder.
int Alliance::leaderId() const {
    const auto leader = std::ranges::find(members, Position::Leader, &Member::position);
    return leader != members.end() ? leader->id : 0;
}

Member& Alliance::member(int commanderId) {
    const auto found = std::ranges::find(members, commanderId, &Member::id);
    require(found != members.end(), Result::NoSuchMember);
    return *found;
}

const Alliance* allianceOf(const Context& context) {
    return context.store().find<Alliance>(context.peek<Membership>().allianceId);
}

std::string allianceNameOf(const Context& context) {
    const Alliance* alliance = allianceOf(context);
    return alliance ? alliance->name : "";
}

// The alliance is found by reading and only then opened for editing by its id, so a commander
// without one gets NoAlliance before anything is edited. Positions are compared by the order of
// their enumerators, the leader's being meant to satisfy every minimum.
Alliance& ownAlliance(Context& context, Position least) {
    auto& alliance = context.store().edit<Alliance>(existing(allianceOf(context), Result::NoAlliance).id);
    require(alliance.member(context.id()).position >= least, Result::NoRight);
    return alliance;
}

Alliance& foundAlliance(Context& founder, std::string name, std::string declaration, JoinMode mode) {
    const int id = founder.store().nextNumber(Alliance::KIND);
    auto& alliance = founder.store().edit<Alliance>(id);
    alliance.id = id;
    alliance.name = std::move(name);
    alliance.declaration = std::move(declaration);
    alliance.joinMode = mode;
    // The alliance's level is held twice, as its own field and as the level of this science, and
    // the two have to start out equal.
    alliance.sciences[LEVEL_SCIENCE].level = alliance.level;
    // The founder joins like any newcomer, which also withdraws their applications elsewhere. The
    // promotion has to follow, because member() fails for somebody who is not yet in the list.
    admit(founder, alliance);
    alliance.member(founder.id()).position = Position::Leader;
    return alliance;
}

// Joining ends every open application of the newcomer, so no other alliance can accept them later.
// The applications are copied because dropApplication shortens the original during the loop. The
// membership must be set before pushAllianceName, which reads the name and id back from it.
void admit(Context& newcomer, Alliance& alliance) {
    require(!allianceOf(newcomer), Result::InAllianceAlready);
    require(alliance.room() > 0, Result::AllianceFull);
    for (const int appliedTo : std::vector(newcomer.peek<Membership>().applications)) {
        dropApplication(newcomer, newcomer.store().edit<Alliance>(appliedTo));
    }
    alliance.members.push_back({.id = newcomer.id()});
    newcomer.state<Membership>().allianceId = alliance.id;
    pushAllianceName(newcomer);
    newcomer.announce({DeedKind::JoinedAlliance, alliance.id});
}

void leaveAlliance(Context& context) {
    Alliance& alliance = ownAlliance(context);
    // Has to be asked before the member is erased, since leaderId searches the member list.
    const bool led = alliance.leaderId() == context.id();
    std::erase_if(alliance.members, [&](const Member& member) { return member.id == context.id(); });
    if (alliance.members.empty()) {
        disband(context, alliance);
    } else if (led) {
        // Position counts before contribution: a member of higher position with 10 points succeeds
        // ahead of one of lower position with 900. Where both are equal, the one listed first is
        // taken. The list is not empty here, so max_element has something to point at.
        const auto seniority = [](const Member& member) { return std::pair(member.position, member.contribution); };
        std::ranges::max_element(alliance.members, {}, seniority)->position = Position::Leader;
    }
    // From here on only the commander's own state is touched, because disband may have erased the
    // alliance.
    context.state<Membership>().allianceId = 0;
    pushAllianceName(context);
}

// Every condition is tested before the first change, so a refusal leaves both lists as they were.
// The application is then entered on both sides, in the alliance's applicants and in the
// commander's applications, and dropApplication takes it out of both again.
void fileApplication(Context& applicant, Alliance& alliance) {
    require(!allianceOf(applicant), Result::InAllianceAlready);
    require(alliance.room() > 0, Result::AllianceFull);
    require(std::ranges::count(alliance.applicants, applicant.id()) == 0, Result::AlreadyDone);
    require(alliance.applicants.size() < MAX_APPLICANTS, Result::ListFull);
    auto& membership = applicant.state<Membership>();
    require(membership.applications.size() < MAX_APPLICATIONS, Result::TooManyApplications);
    alliance.applicants.push_back(applicant.id());
    membership.applications.push_back(alliance.id);
    membership.appliedAt = applicant.now();
    pushApplications(applicant);
}

void dropApplication(Context& applicant, Alliance& alliance) {
    // Erasing and checking are one step: if nothing was erased there was no such application, and
    // the commander's side is left alone.
    require(std::erase(alliance.applicants, applicant.id()) > 0, Result::NoSuchApplication);
    std::erase(applicant.state<Membership>().applications, alliance.id);
    pushApplications(applicant);
}

void acceptApplication(Context& applicant, Alliance& alliance) {
    // Must come before admit, which withdraws all the newcomer's applications, this one included;
    // afterwards the call would fail with NoSuchApplication. Coming first, it also refuses to
    // admit somebody who never applied.
    dropApplication(applicant, alliance);
    admit(applicant, alliance);
    postLetter(applicant, {.title = applicant.text(TEXT_ACCEPTED), .body = applicant.text(TEXT_ACCEPTED_BODY)});
}

namespace {

// The sum runs in 64 bits and is capped: three members of 1,000,000,000 each would make
// 3,000,000,000, and 2,147,483,647 is returned. Standings::recount caps in the same way, so that a
// power counted afresh compares fairly with a kept one.
int powerOfMembers(const Context& context, const Alliance& alliance) {
    std::int64_t power = 0;
    for (const Member& member : alliance.members) {
        power += cardOf(context, member.id).power;
    }
    return static_cast<int>(std::min<std::int64_t>(power, std::numeric_limits<int>::max()));
}

/// Each alliance under every end of its folded name, from its last character to all of them: a part of the name is
/// the beginning of one of them, so that a search walks only the ends that begin with what it looks for.
class NameEnds : public EntriesByKey<NameEnds, Alliance, std::map<std::string, KeyEntries<std::monostate>>> {
public:
    using EntriesByKey::EntriesByKey;

    // A folded name "abc" is put under "abc", "bc" and "c". An alliance that no longer exists
    // counts as an empty name and so gets no entries.
    static void entriesOf(const Context& world, int id, const auto& put) {
        const Alliance* alliance = world.store().find<Alliance>(id);
        const std::string name = alliance ? folded(alliance->name) : std::string();
        for (std::size_t from = 0; from < name.size(); ++from) {
            // A part that is whole UTF-8 begins at the start of a character.
            if ((static_cast<unsigned char>(name[from]) & 0xC0U) != 0x80U) {
                // The mask leaves 0x80 for a continuation byte such as 0xA9, which is passed over,
                // while 0x61 gives 0x40 and the lead byte 0xC3 gives 0xC0, so both begin an entry.
                put(name.substr(from), std::monostate());
            }
        }
    }
};

/// Strongest first, and by id where powers are equal.
using StandingKey = std::pair<int, int>;

// Power is negated so that the ordinary ascending order of pairs puts the strongest first: power
// 500 with id 3 gives (-500, 3), ahead of (-400, 1), while (-500, 2) comes before both. Readers of
// a key must negate it back.
StandingKey keyOf(int allianceId, int power) {
    return {-power, allianceId};
}

/// Keys in order, in a tree whose nodes each version that holds them shares: keeping a version costs nothing, and
/// changing one costs a path from the root. A treap whose priorities follow from the ids, so that a list shown page by
/// page can keep the version of its first page without a copy of every alliance.
class Order {
public:
    Order() = default;

    int size() const { return sizeOf(root_); }

    // Returns a new version and leaves this one as it was. The key must not be in the order
    // already, or it would stand there twice; callers take an alliance's old key out first.
    Order with(StandingKey key) const {
        auto [before, after] = split(root_, key, false);
        return Order(merge(merge(before, make(key, nullptr, nullptr)), after));
    }

    // Splits twice, first before the key and then just after it, and joins the outer parts. A key
    // that is not held changes nothing, so the caller must pass exactly the power under which the
    // alliance was filed.
    Order without(StandingKey key) const {
        auto [before, rest] = split(root_, key, false);
        return Order(merge(before, split(rest, key, true).second));
    }

    /// How many keys come before it.
    int countBefore(StandingKey key) const {
        // The key itself need not be in the order. Whenever the search turns right, the node and
        // its whole left subtree come before the key, and their number is known from the stored
        // sizes without visiting them.
        int count = 0;
        for (const Node* node = root_.get(); node;) {
            if (node->key < key) {
                count += sizeOf(node->left) + 1;
                node = node->right.get();
            } else {
                node = node->left.get();
            }
        }
        return count;
    }

    /// From 0; throws beyond the last.
    StandingKey at(int index) const {
        if (index < 0 || index >= size()) {
            throw std::out_of_range("no such place among the alliances");
        }
        for (const Node* node = root_.get();;) {
            const int left = sizeOf(node->left);
            if (index == left) {
                return node->key;
            }
            if (index < left) {
                node = node->left.get();
            } else {
                // Skips the left subtree and this node: looking for index 5 where 3 keys lie to
                // the left, the search goes on to the right for index 1.
                index -= left + 1;
                node = node->right.get();
            }
        }
    }

    /// In order, until `visit` returns false.
    void walk(const std::function<bool(StandingKey)>& visit) const { walk(root_.get(), visit); }

    // Compares the keys in sequence and not the nodes, so two orders built by different steps are
    // equal if they list the same alliances with the same powers. The comma in each visitor makes
    // it return true, so the walk goes on to the end.
    bool operator==(const Order& other) const {
        std::vector<StandingKey> mine;
        std::vector<StandingKey> theirs;
        walk([&](StandingKey key) { return mine.push_back(key), true; });
        other.walk([&](StandingKey key) { return theirs.push_back(key), true; });
        return mine == theirs;
    }

private:
    struct Node;
    using Link = std::shared_ptr<const Node>;
    // Nodes are never changed once made, since several versions may share them. The size counts
    // the node and everything below it, and has to be right for at and countBefore to work.
    struct Node {
        StandingKey key;
        std::uint32_t priority;
        int size;
        Link left;
        Link right;
    };

    explicit Order(Link root) : root_(std::move(root)) {}

    static int sizeOf(const Link& node) { return node ? node->size : 0; }

    // Depends on the id alone, so an alliance keeps its priority when its power changes. The
    // mixing keeps ids handed out in sequence from giving priorities in sequence, which could
    // stretch the tree into a chain. The arithmetic is unsigned and wraps by definition.
    static std::uint32_t priorityOf(int id) {
        auto mixed = static_cast<std::uint32_t>(id) * 0x9E3779B1U;
        mixed ^= mixed >> 16;
        return mixed * 0x85EBCA6BU;
    }

    static Link make(StandingKey key, Link left, Link right) {
        // Worked out before the links are moved into the node, after which they would be empty.
        const int size = sizeOf(left) + sizeOf(right) + 1;
        return std::make_shared<const Node>(Node{key, priorityOf(key.second), size, std::move(left), std::move(right)});
    }

    /// Those before the key, or up to it too, and the rest.
    static std::pair<Link, Link> split(const Link& node, StandingKey key, bool withKey) {
        if (!node) {
            return {};
        }
        // This node and all to its left belong to the first part, so only its right subtree still
        // needs splitting. The node is made anew with what remains of that side, and the untouched
        // left subtree is shared with the old version.
        if (node->key < key || (withKey && node->key == key)) {
            auto [before, after] = split(node->right, key, withKey);
            return {make(node->key, node->left, std::move(before)), std::move(after)};
        }
        auto [before, after] = split(node->left, key, withKey);
        return {std::move(before), make(node->key, std::move(after), node->right)};
    }

    /// Every key of the first before every key of the second.
    static Link merge(const Link& first, const Link& second) {
        if (!first || !second) {
            return first ? first : second;
        }
        // The node of higher priority becomes the root, which keeps every parent at or above its
        // children and the tree shallow on average. Only the path where the two trees meet is
        // rebuilt.
        if (first->priority >= second->priority) {
            return make(first->key, first->left, merge(first->right, second));
        }
        return make(second->key, merge(first, second->left), second->right);
    }

    static bool walk(const Node* node, const std::function<bool(StandingKey)>& visit) {
        // Once the visitor returns false, the chain of conditions stops the walk at every level
        // above as well.
        return !node || (walk(node->left.get(), visit) && visit(node->key) && walk(node->right.get(), visit));
    }

    Link root_;
};

/// Every alliance's power, as its members' records were last committed, in order of standing, kept as alliances and
/// their members change: each member's fight value is worked out again when their own records change, and every
/// member's when the alliance's do, since its sciences are in theirs. Beside it, the order that each commander's list
/// was first shown in, for its later pages.
class Standings {
public:
    explicit Standings(const Context& world) {
        for (const int id : world.store().ids<Alliance>()) {
            recount(world, id, std::nullopt);
        }
    }

    void hear(const Context& world, int changed) {
        // A disbanded alliance is no longer in the store but still in teams_, and has to be
        // recounted too so that it leaves the order.
        if (world.store().find<Alliance>(changed) || teams_.contains(changed)) {
            recount(world, changed, std::nullopt);
        }
        // Covers a commander whose fight value changed or who has left; only their value is worked
        // out again. The alliance's id is passed by value, as recount erases the entry that the
        // iterator points to.
        if (const auto counted = countedIn_.find(changed); counted != countedIn_.end() && counted->second != changed) {
            recount(world, counted->second, changed);
        }
        const Membership* membership = world.store().find<Membership>(changed);
        // Covers a commander who has joined an alliance that does not count them yet. If the
        // recount above or one for the alliance itself has already entered them, the ids match and
        // the work is not done twice.
        if (const int joined = membership ? membership->allianceId : 0;
            joined != 0 && joined != changed && allianceCounting(changed) != joined) {
            recount(world, joined, changed);
        }
    }

    const Order& order() const { return order_; }

    /// As last committed; nothing for an alliance that it does not hold.
    std::optional<int> powerOf(int allianceId) const {
        const auto team = teams_.find(allianceId);
        return team != teams_.end() ? std::optional(team->second.power) : std::nullopt;
    }

    std::optional<int> allianceCounting(int commanderId) const {
        const auto counted = countedIn_.find(commanderId);
        return counted != countedIn_.end() ? std::optional(counted->second) : std::nullopt;
    }

    void remember(int commanderId, const Order& shown, Timestamp now) {
        constexpr Timestamp KEPT_FOR = 10 * MINUTE;
        for (; !shownAt_.empty() && shownAt_.front().first + KEPT_FOR < now; shownAt_.pop_front()) {
            // An entry in the queue may be out of date because the list was shown again since.
            // Shown at minute 0 and again at minute 8, the first entry expires after minute 10,
            // but the times differ and the newer list stays; it goes with its own entry.
            if (const auto old = shown_.find(shownAt_.front().second);
                old != shown_.end() && old->second.second == shownAt_.front().first) {
                shown_.erase(old);
            }
        }
        shown_.insert_or_assign(commanderId, std::pair(shown, now));
        shownAt_.emplace_back(now, commanderId);
    }

    const Order* shownTo(int commanderId) const {
        const auto shown = shown_.find(commanderId);
        return shown != shown_.end() ? &shown->second.first : nullptr;
    }

    void forget(int commanderId) { shown_.erase(commanderId); }

    /// What was shown to whom is not the world's.
    bool operator==(const Standings& other) const {
        return teams_ == other.teams_ && countedIn_ == other.countedIn_ && order_ == other.order_;
    }

private:
    struct Team {
        /// Each member's id and fight value.
        std::vector<std::pair<int, int>> members;
        int power = 0;
        bool operator==(const Team&) const = default;
    };

    /// Works every member's fight value out afresh, or only that of `only` where the others are known.
    void recount(const Context& world, int allianceId, std::optional<int> only) {
        Team old;
        if (const auto known = teams_.find(allianceId); known != teams_.end()) {
            old = std::move(known->second);
            teams_.erase(known);
            // The old power is needed here to rebuild the key under which the alliance was filed;
            // with any other, the old key would stay and the alliance would be ranked twice.
            order_ = order_.without(keyOf(allianceId, old.power));
            for (const auto& [member, power] : old.members) {
                // A member who has moved may already be counted by the new alliance, and that
                // entry must survive.
                if (allianceCounting(member) == allianceId) {
                    countedIn_.erase(member);
                }
            }
        }
        const Alliance* alliance = world.store().find<Alliance>(allianceId);
        // An alliance that is gone has been taken out above and is simply not put back.
        if (!alliance) {
            return;
        }
        Team team;
        std::int64_t power = 0;
        for (const Member& member : alliance->members) {
            const auto known = std::ranges::find(old.members, member.id, &std::pair<int, int>::first);
            int value = 0;
            // Known values are reused for everyone but the one who changed. A member missing from
            // the old team is worked out even so, and one for whom no card is found counts as 0.
            if (only && member.id != *only && known != old.members.end()) {
                value = known->second;
            } else if (const auto card = findCard(world, member.id)) {
                value = card->power;
            }
            team.members.emplace_back(member.id, value);
            power += value;
            countedIn_[member.id] = allianceId;
        }
        team.power = static_cast<int>(std::min<std::int64_t>(power, std::numeric_limits<int>::max()));
        order_ = order_.with(keyOf(allianceId, team.power));
        teams_.emplace(allianceId, std::move(team));
    }

    std::unordered_map<int, Team> teams_;
    /// Each member, by the alliance whose power counts them.
    std::unordered_map<int, int> countedIn_;
    Order order_;
    std::unordered_map<int, std::pair<Order, Timestamp>> shown_;
    /// In the order in which they were shown, so that lists that nobody pages on are let go.
    std::deque<std::pair<Timestamp, int>> shownAt_;
};

/// The order as it stands in the transaction: the kept one, with every alliance that the transaction has changed, or
/// whose members it has, counted afresh.
struct Present {
    Order order;
    /// Of those counted afresh.
    std::unordered_map<int, int> powers;
};

// Starts from the committed order and replaces only what the transaction touched, leaving the kept
// Standings unchanged. When a commander moves from alliance 7 to alliance 9, 7 is found through
// allianceCounting and 9 through their Membership, so both are recounted.
Present presentStandings(const Context& context) {
    const Standings& standings = context.kept<Standings>();
    std::set<int> changed;
    for (const int id : context.store().touchedIds()) {
        if (id == WORLD) {
            continue;
        }
        if (standings.powerOf(id) || context.store().find<Alliance>(id)) {
            changed.insert(id);
        }
        if (const auto counted = standings.allianceCounting(id)) {
            changed.insert(*counted);
        }
        if (const Membership* membership = context.store().find<Membership>(id); membership && membership->allianceId) {
            changed.insert(membership->allianceId);
        }
    }
    Present present{standings.order()};
    for (const int id : changed) {
        // A newly founded alliance has no kept power and so no old key to remove; a disbanded one
        // loses its key here and gets no new one below.
        if (const auto power = standings.powerOf(id)) {
            present.order = present.order.without(keyOf(id, *power));
        }
        if (const Alliance* alliance = context.store().find<Alliance>(id)) {
            const int power = powerOfMembers(context, *alliance);
            present.powers[id] = power;
            present.order = present.order.with(keyOf(id, power));
        }
    }
    return present;
}

// Rankings and powers are those of the given order, which may be some minutes old, while the
// alliance's other data is current. With first 20, wanted 10 and 25 alliances, indexes 20 to 24
// are shown as rankings 21 to 25. An alliance disbanded since then is left out, but the others
// keep their places and the total still counts it.
StandingsPage pageOf(const Context& context, const Order& order, int first, int wanted) {
    StandingsPage page{.total = order.size()};
    for (int index = first; index < std::min(first + wanted, order.size()); ++index) {
        const auto [negated, id] = order.at(index);
        if (const Alliance* alliance = context.store().find<Alliance>(id)) {
            page.rows.emplace_back(alliance, Standing{.ranking = index + 1, .power = -negated});
        }
    }
    return page;
}

} // namespace

Standing standingOf(const Context& context, const Alliance& alliance) {
    // Its members are seen as their cards are written, so that their due work is done by the time the answer counts.
    const Present present = presentStandings(context);
    const auto fresh = present.powers.find(alliance.id);
    // The power must be the one under which the order files the alliance, or the count of those
    // before it would be off; hence the fresh value first and the kept one only where nothing was
    // recounted.
    const int power =
        fresh != present.powers.end() ? fresh->second : context.kept<Standings>().powerOf(alliance.id).value_or(0);
    return {.ranking = present.order.countBefore(keyOf(alliance.id, power)) + 1, .power = power};
}

StandingsPage listFrom(const Context& context, int first, int wanted, bool isFirstPage) {
    Standings& standings = context.kept<Standings>();
    // A later page continues in the order kept from the first, so that no alliance is repeated or
    // skipped when powers shift in between. If none is kept any more, because it expired or the
    // commander logged in again, the present order is taken and kept instead.
    const Order* shown = isFirstPage ? nullptr : standings.shownTo(context.id());
    if (!shown) {
        standings.remember(context.id(), presentStandings(context).order, context.now());
        shown = standings.shownTo(context.id());
    }
    return pageOf(context, *shown, first, wanted);
}

StandingsPage findAlliances(const Context& context, const std::string& part, std::size_t most) {
    const Present present = presentStandings(context);
    const int total = present.order.size();
    StandingsPage page{.total = total};
    // The names are folded here but the part is not, so the caller has to hand it over folded
    // already.
    const auto passes = [&](const Alliance& alliance) { return folded(alliance.name).find(part) != std::string::npos; };
    // Those that held it as last committed, until there are so many that the first of them in order are soon met.
    std::set<int> found;
    bool isDense = part.empty();
    const auto& byEnd = context.kept<NameEnds>().byKey();
    // The ends that begin with the part lie side by side in the sorted map, starting at its lower
    // bound. A name may hold the part more than once, as "anna" holds "n" under "nna" and "na";
    // the set keeps its alliance only once.
    for (auto end = byEnd.lower_bound(part); !isDense && end != byEnd.end() && end->first.starts_with(part); ++end) {
        for (auto entry = end->second.begin(); !isDense && entry != end->second.end(); ++entry) {
            found.insert(entry->first);
            // With most 10 and 1000 alliances, the 101st find tips it, as 101 times 101 exceeds
            // 10,000. About one alliance in ten then matches, so a walk from the strongest should
            // meet ten of them after some hundred steps, which is cheaper than collecting and
            // sorting them all.
            isDense = found.size() * found.size() > most * static_cast<std::size_t>(total);
        }
    }
    if (isDense) {
        int index = 0;
        present.order.walk([&](StandingKey key) {
            const Alliance* alliance = context.store().find<Alliance>(key.second);
            if (alliance && passes(*alliance)) {
                page.rows.emplace_back(alliance, Standing{.ranking = index + 1, .power = -key.first});
            }
            // Counts the alliances that do not match as well, so that the ranking is the place
            // among all and not among the finds.
            ++index;
            return page.rows.size() < most;
        });
        return page;
    }
    // The alliances that the transaction has changed are looked at afresh.
    for (const int id : context.store().touchedIds()) {
        const Alliance* alliance = context.store().find<Alliance>(id);
        if (alliance && passes(*alliance)) {
            found.insert(id);
        } else {
            // Takes out an alliance that the transaction has renamed or disbanded, for which the
            // kept index still holds the old name.
            found.erase(id);
        }
    }
    const Standings& standings = context.kept<Standings>();
    std::vector<StandingKey> keys;
    for (const int id : found) {
        const auto fresh = present.powers.find(id);
        if (const auto power = fresh != present.powers.end() ? std::optional(fresh->second) : standings.powerOf(id)) {
            keys.push_back(keyOf(id, *power));
        }
    }
    // Only the rows to be returned are put in order; the rest of the finds stay unsorted behind
    // them.
    const auto last = keys.begin() + static_cast<std::ptrdiff_t>(std::min(most, keys.size()));
    std::ranges::partial_sort(keys, last);
    for (const StandingKey& key : std::ranges::subrange(keys.begin(), last)) {
        page.rows.emplace_back(&context.store().read<Alliance>(key.second),
                               Standing{.ranking = present.order.countBefore(key) + 1, .power = -key.first});
    }
    return page;
}

void keepAllianceStandings(Rules& rules) {
    rules.keep<Standings>();
    rules.onCommit([](const Context& world, int changed) {
        // Standings that nobody has asked for yet need no news, since their constructor counts
        // every alliance from the store.
        if (Standings* standings = world.keptIfMade<Standings>()) {
            standings->hear(world, changed);
        }
    });
    rules.onLogin([](Context& context) { context.kept<Standings>().forget(context.id()); });
    rules.keep<NameEnds>();
}

void writeAllianceSummary(ByteBuffer& out, const Context& context, const Alliance& alliance, Standing standing) {
    writeHeader(out, alliance, standing);
    // Uses nameOf because a full card would work out the leader's fight value, which a summary
    // does not show.
    out.writeUTF(nameOf(context, alliance.leaderId())).writeByte(alliance.members.size());
}

void writeAlliance(ByteBuffer& out, const Context& context, const Alliance& alliance) {
    const Card leader = cardOf(context, alliance.leaderId());
    writeHeader(out, alliance, standingOf(context, alliance));
    out.writeUTF(alliance.announcement).writeInt(leader.id).writeUTF(leader.name);
    writePool(out, {}); // Lasting values, of which the client reads none.
    writePool(out, alliance.daily);
    writeList(out, alliance.members, [&](ByteBuffer& out, const Member& member) {
        const Card card = cardOf(context, member.id);
        out.writeUTF(card.name).writeInt(card.id).writeInt(static_cast<int>(member.position)).writeInt(card.level);
        out.writeInt(card.power).writeInt(member.contribution).writeInt(lastLoginOf(context, card.id));
    });
    writeList(out, alliance.applicants, [&](ByteBuffer& out, int id) {
        const Card card = cardOf(context, id);
        out.writeInt(id).writeUTF(card.name).writeInt(card.level).writeInt(card.power);
    });
    writeSciences(out, context, alliance);
}

void writeSciences(ByteBuffer& out, const Context& context, const Alliance& alliance) {
    // Goes by the table and not by the alliance's own sciences, so the entries keep the table's
    // order. No count is written ahead of them.
    for (const TeamScienceRow& row : context.tables().teamScience_config) {
        writeScience(out, alliance, row.sid);
    }
}

void writeDonations(ByteBuffer& out, const Membership& membership) {
    for (const int count : membership.donations) {
        out.writeByte(count);
    }
}

void pushAllianceName(Context& context) {
    // Reads the membership as it stands, so it belongs after the change; a commander without an
    // alliance is sent an empty name and 0.
    context.push(Push::AllianceName).writeUTF(allianceNameOf(context)).writeInt(context.peek<Membership>().allianceId);
}

void pushApplications(Context& context) {
    // Sends the whole list each time, so the client can replace its own instead of tracking single
    // changes.
    writeList(context.push(Push::Applications), context.peek<Membership>().applications, writeId);
}

void pushDonations(Context& context) {
    writeDonations(context.push(Push::Donations), context.peek<Membership>());
}

void pushScience(Context& context, const Alliance& alliance, int sid) {
    writeScience(context.push(Push::Science), alliance, sid);
}

} // namespace ironshoal::server
