#include "server/Domains.h"

#include "server/alliance/Alliance.h"
#include "server/army/Campaign.h"
#include "server/army/Strength.h"
#include "server/core/Rules.h"
#include "server/player/Directory.h"
#include "server/player/Profile.h"

namespace ironshoal::server {
namespace {

enum Board { FIGHT_VALUE = 1, STARS, HONOUR };
constexpr std::array BOARDS{FIGHT_VALUE, STARS, HONOUR};

/// A board lists no more than these, but tells everyone their own place.
constexpr int LISTED_PLACES = 100;

int scoreOn(Board board, const Card& card) {
    switch (board) {
    case FIGHT_VALUE: return card.power;
    case STARS: return card.stars;
    case HONOUR: break;
    }
    return card.attackGlory;
}

/// Every commander from the best score down, and by id where scores are equal, kept as the scores change.
class Ladder {
public:
    /// From 1; one past the last for a commander who is not on it.
    int placeOf(int id) const {
        const auto score = scores_.find(id);
        if (score == scores_.end()) {
            return static_cast<int>(order_.size()) + 1;
        }
        return static_cast<int>(std::ranges::lower_bound(order_, keyOf(id, score->second)) - order_.begin()) + 1;
    }

    /// From 1, for that score: after every other of a better one, or of the same and a lower id.
    int placeFor(int id, int score) const {
        const auto key = keyOf(id, score);
        const auto before = std::ranges::lower_bound(order_, key) - order_.begin();
        const auto known = scores_.find(id);
        return static_cast<int>(before) + 1 - (known != scores_.end() && keyOf(id, known->second) < key ? 1 : 0);
    }

    /// The id and the score. Throws beyond the last place.
    std::pair<int, int> at(int place) const {
        const auto& [negated, id] = order_.at(place - 1);
        return {id, -negated};
    }

    void set(int id, int score) {
        const auto [known, isNew] = scores_.try_emplace(id, score);
        if (!isNew) {
            if (known->second == score) {
                return;
            }
            order_.erase(std::ranges::lower_bound(order_, keyOf(id, known->second)));
            known->second = score;
        }
        const auto key = keyOf(id, score);
        order_.insert(std::ranges::lower_bound(order_, key), key);
    }

    void remove(int id) {
        if (const auto known = scores_.find(id); known != scores_.end()) {
            order_.erase(std::ranges::lower_bound(order_, keyOf(id, known->second)));
            scores_.erase(known);
        }
    }

    bool operator==(const Ladder&) const = default;

private:
    static std::pair<int, int> keyOf(int id, int score) { return {-score, id}; }

    /// A sorted vector, so that a place is found by halving rather than by counting.
    std::vector<std::pair<int, int>> order_;
    std::unordered_map<int, int> scores_;
};

/// The three boards. Reading every commander, as they are made, is what they spare each request.
struct Boards {
    explicit Boards(const Context& world) {
        for (const Rival& rival : rivals(world)) {
            enter(rival);
        }
        for (const int id : world.store().ids<Profile>()) {
            update(world, id);
        }
    }

    void enter(const Card& card) {
        for (const Board board : BOARDS) {
            ladders[board - 1].set(card.id, scoreOn(board, card));
        }
    }

    void update(const Context& world, int id) {
        if (const auto card = findCard(world, id)) {
            enter(*card);
        } else {
            for (Ladder& ladder : ladders) {
                ladder.remove(id);
            }
        }
    }

    bool operator==(const Boards&) const = default;

    std::array<Ladder, BOARDS.size()> ladders;
};

/// A person's scores follow from their own records and from their alliance's sciences.
void updateBoards(const Context& world, int changed) {
    Boards* boards = world.keptIfMade<Boards>();
    if (!boards) {
        return;
    }
    if (changed >= FIRST_HUMAN_ID) {
        boards->update(world, changed);
    }
    if (const Alliance* alliance = world.store().find<Alliance>(changed)) {
        for (const Member& member : alliance->members) {
            boards->update(world, member.id);
        }
    }
}

void tellPage(Context& context, Board board) {
    const int first = context.request().readUnsignedByte();
    const int wanted = context.request().readUnsignedByte();
    require(first >= 1);

    const Ladder& ladder = context.kept<Boards>().ladders[board - 1];
    const int count = std::clamp(LISTED_PLACES - first + 1, 0, wanted);
    ByteBuffer& out = context.reply();
    out.writeShort(ladder.placeOf(context.id())).writeByte(count);
    for (int place = first; place < first + count; ++place) {
        const auto [id, score] = ladder.at(place);
        const Rival* rival = findRival(context, id);
        const Profile& profile = context.store().read<Profile>(id);
        out.writeByte(place).writeShort(0).writeInt(id).writeUTF(rival ? rival->name : profile.name);
        out.writeShort(rival ? rival->level : profile.level).writeUTF(allianceNameOf(context.as(id)));
        if (board == STARS) {
            out.writeShort(score);
        } else {
            out.writeInt(score);
        }
    }
    out.writeBoolean(first + count > LISTED_PLACES);
}

} // namespace

int honourPlaceOf(const Context& context) {
    return context.kept<Boards>().ladders[HONOUR - 1].placeFor(context.id(), context.peek<Profile>().attackGlory);
}

void addRankingRules(Rules& rules) {
    for (const Board board : BOARDS) {
        rules.on(Port::Ranking, board, [board](Context& context) { tellPage(context, board); });
    }
    rules.keep<Boards>();
    rules.onCommit(updateBoards);
}

} // namespace ironshoal::server
