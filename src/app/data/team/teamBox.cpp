/*
 * Holds the player's alliance, which a full read replaces as a whole and which pushes and the
 * player's own actions then adjust piece by piece. The full read builds a separate OwnAlliance and
 * moves it over the base part, so the signal, the donation counts and the applications live on. A
 * donation goes through bookDonation, which finds its points from the count so far and then
 * credits the member, the player's status and the science. The reads follow the order of the
 * message's fields, so their statements must not be reordered.
 */
#include "app/data/team/teamBox.h"

#include "app/config/GameTables.h"
#include "app/data/RecordList.h"
#include "app/data/activity/ActivityBox.h"
#include "app/data/building/Building.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"

#include <algorithm>

namespace ironshoal {
namespace {

constexpr int SCIENCE_COUNT = 7;
/// What follows a science's sid: its level and its points.
constexpr std::size_t SCIENCE_BYTES = 5;

std::map<int, int> readStates(ByteBuffer& data) {
    std::map<int, int> states;
    for (int left = data.readUnsignedShort(); left > 0; --left) {
        // The key needs a statement of its own. In a single assignment the right side is evaluated
        // first, so the value would be read before the key. If a key comes twice, the last value
        // wins.
        const int key = data.readUnsignedShort();
        states[key] = data.readInt();
    }
    return states;
}

// The message carries no count: there are always SCIENCE_COUNT entries, and the result is shorter
// when a sid is unknown.
std::vector<Ref<teamScienceInfo>> readSciences(ByteBuffer& data) {
    std::vector<Ref<teamScienceInfo>> sciences;
    for (int i = 0; i < SCIENCE_COUNT; ++i) {
        if (const auto science = ConfigManager::getTeamScience(data.readUnsignedShort())) {
            science->bytesRead(data);
            sciences.push_back(science);
        } else {
            // Skips just what teamScienceInfo::bytesRead would take, one byte and one int, so that
            // the next sid is read from the right place. The two must change together.
            data.readBytes(SCIENCE_BYTES);
        }
    }
    return sciences;
}

// Key is deduced from the map alone, which lets an AllianceDailyKey be looked up in a map of ints.
// Unlike the map's operator[], find adds no entry for a missing key.
template <class Key>
int valueOrZero(const std::map<Key, int>& values, std::type_identity_t<Key> key) {
    const auto found = values.find(key);
    return found == values.end() ? 0 : found->second;
}

// Sorts a copy, taken by value, so memberList keeps its own order. Members with equal values stay
// in the order they had there.
template <class Field>
std::vector<Ref<teamMemberInfo>> highestFirst(std::vector<Ref<teamMemberInfo>> members, Field field) {
    std::ranges::stable_sort(members, std::greater(), field);
    return members;
}

} // namespace

void OwnAlliance::readRecord(ByteBuffer& data) {
    OwnAlliance next;
    next.readHeader(data);
    next.announcement = data.readUTF();
    next.leaderid = data.readInt();
    next.leaderName = data.readUTF();
    next.states = readStates(data);
    next.dailystates = readStates(data);
    next.memberList = readRecords<teamMemberInfo>(data, data.readUnsignedByte());
    next.applyMemberList = readRecords<teamapplyInfo>(data, data.readUnsignedByte());
    next.sciences = readSciences(data);
    *this = std::move(next);
}

void teamBox::bytesRead(ByteBuffer& data) {
    readRecord(data);
    if (const auto building = Player::getInstance().getBuildByIndex(BUILD_INDEX_6)) {
        building->setLevelSendEvent(level);
    }
}

void teamBox::clear() {
    // The qualified call assigns an empty alliance to the base part only: the id goes back to 0
    // and the lists become empty, while the box's own members are untouched.
    OwnAlliance::operator=({});
}

void teamBox::edit(std::string newAnnouncement, std::string newDeclaration, JoinMode mode) {
    announcement = std::move(newAnnouncement);
    declaration = std::move(newDeclaration);
    state = mode;
}

int teamBox::getStates(int key) const {
    return valueOrZero(states, key);
}

int teamBox::getDailyStates(AllianceDailyKey key) const {
    return valueOrZero(dailystates, key);
}

Ref<teamMemberInfo> teamBox::getSelfMember() const {
    return getMemberByid(Player::getInstance().id());
}

Ref<teamMemberInfo> teamBox::getMemberByid(int playerId) const {
    return findRecord(memberList, &teamMemberInfo::id, playerId);
}

std::vector<Ref<teamMemberInfo>> teamBox::getfightSortMemberList() const {
    return highestFirst(memberList, &teamMemberInfo::fightValue);
}

std::vector<Ref<teamMemberInfo>> teamBox::getcnSortMemberList() const {
    return highestFirst(memberList, &teamMemberInfo::contribution);
}

void teamBox::removeApplyMember(int playerId) {
    eraseFirst(applyMemberList, &teamapplyInfo::id, playerId);
}

void teamBox::bytesScience(ByteBuffer& data) {
    sciences = readSciences(data);
}

void teamBox::updateSceienceInfo(ByteBuffer& data) {
    // A push for a science that is not held changes nothing and sends no signal.
    if (const auto science = getScience(data.readUnsignedShort())) {
        science->bytesRead(data);
        UPDATE_SCEIENCE.dispatchEvent(std::nullopt);
    }
}

bool teamBox::addSceiencePoint(int sid, int points) {
    const auto science = getScience(sid);
    if (!science) {
        return false;
    }
    science->addPoint(points);
    UPDATE_SCEIENCE.dispatchEvent(sid);
    return true;
}

Ref<teamScienceInfo> teamBox::getScience(int sid) const {
    return findRecord(sciences, &teamScienceInfo::sid, sid);
}

int teamBox::getScienceBuff(EffectType effect) const {
    // The box may still hold an alliance that the player has left, so its id must match the
    // player's current one. The test for NO_EFFECT keeps a science without an effect from being
    // matched.
    if (effect == NO_EFFECT || id != Player::getInstance().teamid()) {
        return 0;
    }
    const auto science = findRecord(sciences, [effect](const auto& each) { return each->row.bufftype == effect; });
    return science ? science->level : 0;
}

void teamBox::bytesContributeRead(ByteBuffer& data) {
    std::map<Resource, int> counts;
    // One byte for each resource, in the order of ALL_RESOURCES, which is thus part of the
    // message's format.
    for (const Resource resource : ALL_RESOURCES) {
        counts[resource] = data.readUnsignedByte();
    }
    contrbute = std::move(counts);
}

int teamBox::getContrbuteCount(Resource resource) const {
    // With nothing donated yet the tier is 1, and after two donations it is 3. The cap keeps
    // further donations at the last tier, which matters because bookDonation looks the tier up in
    // a table.
    return std::min(valueOrZero(contrbute, resource) + 1, Player::TEAM_DONATION_COUNT);
}

void teamBox::bookDonation(int scienceSid, Resource resource, bool withDiamonds) {
    auto& player = Player::getInstance();
    const double ratio = withDiamonds ? player.activitybox().getService(ALLIANCE_DONATE_ACTIVITY).value_or(1) : 1;
    // Must come before the count is raised below, or the donation would be booked at the tier of
    // the one after it.
    const auto& tier = gameTables().teamContribution_config.at(getContrbuteCount(resource));
    // Fractions are cut off: 15 points at a ratio of 1.5 give 22. Without diamonds, or without a
    // running activity, the ratio is 1.
    const int points = static_cast<int>(tier.improvepoints * ratio);

    ++contrbute[resource];
    // Null when the member list does not hold the player; the status and the science are still
    // credited.
    if (const auto self = getSelfMember()) {
        self->modifiContribution(points);
    }
    player.setStatus(LEGION_CONTRIBUTION, player.getStatus(LEGION_CONTRIBUTION) + points);
    // Last, since its listeners show the rest too.
    addSceiencePoint(scienceSid, points);
}

void teamBox::bytesLegionApplysRead(ByteBuffer& data) {
    applys_ = readInts(data, data.readUnsignedByte());
}

void teamBox::cancelApplys(int allianceId) {
    eraseFirst(applys_, std::identity(), allianceId);
}

bool teamBox::isApply(int allianceId) const {
    return std::ranges::count(applys_, allianceId) > 0;
}

} // namespace ironshoal
