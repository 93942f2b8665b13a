/*
 * Handles the requests that move pieces between the bag and the slots, raise their levels, and
 * feed spare pieces to another for enhancement. Pieces are found by id, and a worn one also by its
 * slot, so a request that no longer fits the state is refused. Putting on and taking off move a
 * whole piece between the spare list and the worn map, so it keeps its id and its progress. Levels
 * are a paid gamble, while enhancement uses up its materials and always counts.
 */
#include "server/Domains.h"

#include "app/config/Balance.h"
#include "app/config/GameTables.h"
#include "server/core/Rules.h"
#include "server/equipment/Equipment.h"
#include "server/player/Assets.h"
#include "server/player/Profile.h"

#include <cmath>

namespace ironshoal::server {
namespace {

enum Request { PUT_ON = 1, TAKE_OFF, PUT_ON_SEVERAL, LEVEL_UP, ENHANCE };

/// Each level makes the experience that a piece has gathered worth this much more as a material.
constexpr double MATERIAL_GAIN_PER_LEVEL = 0.001;

const EquipRow& rowOf(const Context& context, const Piece& piece) {
    return context.tables().equip_config.at(piece.sid);
}

Piece& sparePiece(Context& context, int id) {
    auto& spare = context.state<Equipment>().spare;
    const auto found = std::ranges::find(spare, id, &Piece::id);
    require(found != spare.end(), Result::NotFound);
    return *found;
}

// The piece is copied out before it is erased, since a reference into the list would not outlive
// that.
Piece takeSpare(Context& context, int id) {
    const Piece piece = sparePiece(context, id);
    std::erase_if(context.state<Equipment>().spare, [id](const Piece& other) { return other.id == id; });
    return piece;
}

/// 0 for an empty slot.
int wornId(const Context& context, int slot) {
    const auto& worn = context.peek<Equipment>().worn;
    return worn.contains(slot) ? worn.at(slot).id : 0;
}

/// How a request names a piece that may be worn or spare.
struct Reference {
    bool isSpare;
    int id;
    int slot;

    // Braces evaluate their parts from left to right, so the fields are read in the order of the
    // request.
    static Reference read(ByteBuffer& in) { return {in.readBoolen(), in.readInt(), in.readUnsignedByte()}; }

    Piece& find(Context& context) const {
        if (isSpare) {
            return sparePiece(context, id);
        }
        // An empty slot reports id 0, so without the first test a request for piece 0 would get as
        // far as a slot that holds nothing.
        require(id != 0 && wornId(context, slot) == id, Result::NotFound);
        return context.state<Equipment>().worn.at(slot);
    }
};

// Does nothing for an empty slot. It does not look at the bag's capacity: its callers have checked
// that, or have just taken a piece out.
void vacate(Context& context, int slot) {
    auto& equipment = context.state<Equipment>();
    if (const auto taken = equipment.worn.extract(slot)) {
        equipment.spare.push_back(taken.mapped());
    }
}

/// Gives the slot that the piece fits.
int wear(Context& context, int id) {
    const Piece piece = takeSpare(context, id);
    const int slot = rowOf(context, piece).position;
    require(context.peek<Profile>().level >= equipSlotLevel(slot), Result::LevelTooLow);
    vacate(context, slot);
    context.state<Equipment>().worn[slot] = piece;
    context.announce({DeedKind::WoreEquipment});
    return slot;
}

// The client books all of these itself, and its open lists hold on to its pieces: none of them pushes a piece.

void putOn(Context& context) {
    const int id = context.request().readInt();
    const int replaced = context.request().readInt();
    const int slot = context.request().readUnsignedByte();
    // The client names the piece that it believes it replaces, 0 for an empty slot, so a request
    // made from an outdated view is refused.
    require(wornId(context, slot) == replaced, Result::NotFound);
    require(wear(context, id) == slot);
}

void takeOff(Context& context) {
    const int id = context.request().readInt();
    const int slot = context.request().readUnsignedByte();
    require(id != 0 && wornId(context, slot) == id, Result::NotFound);
    require(std::ssize(context.peek<Equipment>().spare) < EQUIPMENT_BAG_CAPACITY, Result::EquipmentBagFull);
    vacate(context, slot);
}

void putOnSeveral(Context& context) {
    const int series = context.request().readUnsignedByte();
    for (int count = context.request().readUnsignedByte(); count > 0; --count) {
        // If a series had 5 slots, slot 7 would belong to series 7 / 5 + 1 = 2.
        require(wear(context, context.request().readInt()) / MACHE_EQUIP_CAPACITY + 1 == series);
    }
}

/// An attempt that fails is no refusal: it is paid for all the same.
void levelUp(Context& context) {
    Piece& piece = Reference::read(context.request()).find(context);
    const bool withCores = context.request().readBoolen();
    require(piece.level < MAX_EQUIP_LEVEL, Result::TopLevel);
    // Price and chance are those of the level to be reached, not of the present one.
    const int next = piece.level + 1;
    if (withCores) {
        context.bookedByClient([&] { pay(context, {.items = {{ITEM_EQUIP_CORE, equipLevelCores(next)}}}); });
    } else {
        pay(context, {.resources = {.coin = equipLevelCoin(rowOf(context, piece).quality, next)}});
    }
    const bool raised = context.dice().chance(equipLevelChance(next));
    context.reply().writeBoolean(raised);
    if (raised) {
        piece.level = next;
        context.reply().writeByte(next);
        context.announce({DeedKind::ImprovedEquipment});
    }
}

// Counts what the past enhancements took as well as what is gathered towards the next. With 50
// gathered at level 10 and a base worth of 20, that is 20 + 50 * 1.01 = 70.5, rounded up to 71.
std::int64_t worthAsMaterial(const Piece& piece, EquipQuality quality) {
    double gathered = piece.experience;
    for (int step = 1; step <= piece.enhancement; ++step) {
        gathered += equipEnhancementExp(quality, step);
    }
    return std::llround(std::ceil(equipMaterialExp(quality) + gathered * (1 + MATERIAL_GAIN_PER_LEVEL * piece.level)));
}

/// What goes beyond the top is lost.
void feed(Piece& piece, EquipQuality quality, std::int64_t experience) {
    experience += piece.experience;
    while (piece.enhancement < MAX_EQUIP_ENHANCEMENT &&
           experience >= equipEnhancementExp(quality, piece.enhancement + 1)) {
        // The increment comes first, so the cost is that of the step just gained. If the first
        // steps cost 100 and 200 and the third more than 50, a piece at 0 with 350 ends at 2 with
        // 50 left.
        experience -= equipEnhancementExp(quality, ++piece.enhancement);
    }
    piece.experience = piece.enhancement < MAX_EQUIP_ENHANCEMENT ? static_cast<int>(experience) : 0;
}

void enhance(Context& context) {
    const Reference target = Reference::read(context.request());
    std::int64_t experience = 0;
    for (int count = context.request().readUnsignedShort(); count > 0; --count) {
        // Each material leaves the bag as it is counted, so an id given twice is not found the
        // second time.
        const Piece material = takeSpare(context, context.request().readInt());
        experience += worthAsMaterial(material, rowOf(context, material).quality);
    }
    // An empty list of materials ends here.
    require(experience > 0);
    // Looked up only now, so a piece that was fed to itself is not found.
    Piece& piece = target.find(context);
    require(piece.enhancement < MAX_EQUIP_ENHANCEMENT, Result::TopLevel);
    feed(piece, rowOf(context, piece).quality, experience);
    writePiece(context.reply(), piece);
    context.announce({DeedKind::ImprovedEquipment});
}

/// Every fourth piece of the table, so that all qualities and series turn up; the first for each open slot is worn.
void developSample(Context& context) {
    auto& equipment = context.state<Equipment>();
    for (const EquipRow& row : context.tables().equip_config) {
        if (row.sid % 4 != 3) {
            continue;
        }
        Piece& piece = addPiece(context, row.sid);
        if (equipSlotLevel(row.position) <= context.peek<Profile>().level && !equipment.worn.contains(row.position) &&
            row.sid % 3 != 1) {
            // Sid 11 gives level 4 and enhancement 2.
            piece.level = 2 + row.sid % 9;
            piece.enhancement = row.sid % 3;
            // The copy must come before the removal, because the reference points to the last
            // spare entry, the one that is dropped next.
            equipment.worn[row.position] = piece;
            equipment.spare.pop_back();
        }
    }
    context.state<Enhancements>().levels = {{1, 10}, {2, 6}, {3, 2}, {5, 8}, {6, 5}};
}

} // namespace

void addEquipmentRules(Rules& rules) {
    rules.on(Port::Equipment, PUT_ON, putOn);
    rules.on(Port::Equipment, TAKE_OFF, takeOff);
    rules.on(Port::Equipment, PUT_ON_SEVERAL, putOnSeveral);
    rules.on(Port::Equipment, LEVEL_UP, levelUp);
    rules.on(Port::Equipment, ENHANCE, enhance);
    rules.onSample(developSample);
}

} // namespace ironshoal::server
