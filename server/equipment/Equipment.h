/// A commander's pieces of equipment, worn and spare, and the enhancement lines of the universe lab.
#pragma once

#include "app/config/ArmyRows.h"
#include "server/core/Context.h"
#include "server/core/Tally.h"

namespace ironshoal::server {

inline constexpr int EQUIPMENT_BAG_CAPACITY = 200;

struct Piece {
    int sid = 0;
    int id = 0;
    int level = 0;
    int enhancement = 0;
    /// Towards the next enhancement.
    int experience = 0;
    /// In hundredths, as is the extra attribute's value.
    int extraGrowth = 0;
    EffectType extraAttribute = NO_EFFECT;
    int extraValue = 0;
    STORED_FIELDS(sid, id, level, enhancement, experience, extraGrowth, extraAttribute, extraValue)
};

struct Equipment {
    static constexpr auto KIND = "equipment";
    /// By slot, 0 to 39.
    std::map<int, Piece> worn;
    std::vector<Piece> spare;
    int lastId = 0;
    STORED_FIELDS(worn, spare, lastId)
};

/// No push carries them: the client books a line's rise.
struct Enhancements {
    static constexpr auto KIND = "enhancements";
    Tally levels;
    STORED_FIELDS(levels)
};

/// A plain new piece among the spare ones, even beyond the bag's capacity. Pushes nothing.
Piece& addPiece(Context& context, int sid);

/// What the pieces that a series wears add to an attribute.
double wornBonus(const Context& context, int series, EffectType effect);
/// The flat amount that an enhancement line adds to a mecha.
double enhancementBonus(const Context& context, const MechaRow& mecha, EnhanceType type);

/// With its sid.
void writePiece(ByteBuffer& out, const Piece& piece);
void writeWorn(ByteBuffer& out, const Equipment& equipment);
void writeSpare(ByteBuffer& out, const Equipment& equipment);

/// All that is worn, and the whole bag.
void pushEquipment(Context& context);
/// With `Push::NewPiecesShown` they also fly in on the screen.
void pushNewPieces(Context& context, const std::vector<Piece>& pieces, Push kind = Push::NewPieces);

} // namespace ironshoal::server
