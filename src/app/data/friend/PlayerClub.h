/// The summary of another player. Each kind of message fills only some of its fields.
#pragma once

#include <optional>
#include <string>

namespace ironshoal {

class ByteBuffer;

enum class Relation { None, Friend, Blacklisted };

struct PlayerClub {
    /// The honour ranking's place of a player who is not on it.
    static constexpr int UNRANKED = 9999;

    PlayerClub() = default;
    /// The subject of a search or a request.
    explicit PlayerClub(std::string name, int id = 0) : id(id), name(std::move(name)) {}

    int id = 0;
    std::string name;
    std::string icon; ///< The portrait.
    int level = 0;
    int fighting = 0; ///< The fight value, from a search.
    std::string alliancename;
    int rank = 0;  ///< The place in the arena or the honour ranking.
    int power = 0; ///< The fight value, from the arena ranking.
    int honour = 0;
    Relation clientStatus = Relation::None; ///< Set by the friend box.

    const std::string& getName() const { return name; }
    /// The alliance's name, or the word for none.
    std::string getAlliance() const;
    /// No message carries another player's military rank, so this is empty.
    std::string getMilitaryRank() const { return {}; }
    /// Makes this the player's own row of the honour ranking.
    void initSelfByHonour(int place = UNRANKED);

    void bytesRead(ByteBuffer& data);
    void bytesReadInfo(ByteBuffer& data);
    void bytesReadInfoNoId(ByteBuffer& data);
    void bytesReadByPvp(ByteBuffer& data);
    void pvpRankBytesRead(ByteBuffer& data);
    void honourRankBytesRead(ByteBuffer& data);
    void byteWrite(ByteBuffer& data) const;
    void byteWriteByName(ByteBuffer& data) const;
};

/// An alliance's name as cards and reports show it: the word for none in place of an empty one.
std::string allianceOrNone(const std::string& allianceName);

} // namespace ironshoal
