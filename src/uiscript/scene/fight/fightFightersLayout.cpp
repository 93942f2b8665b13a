/*
 * Builds the sprites of both camps and plays out one logged attack at a time. Loading puts a
 * sprite in every slot, a fighter or an explosionSprite, and the later code dereferences the slots
 * without a null check. An attack runs from fightEventPerform, which makes the attacker fire, to
 * DefenseAction, which brings the hits to the targets, partly through timers; the seconds returned
 * tell the caller when to go on. CampOverlay draws the count badges apart from their hulls, so
 * whoever adds or removes a fighter must also call follow or forget.
 */
#include "uiscript/scene/fight/fightFightersLayout.h"

#include "app/data/fight/FightLog.h"
#include "app/data/player/fighterMacheInfo.h"
#include "base/Log.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "uiscript/scene/fight/CampLayer.h"

namespace ironshoal {
namespace {

// Slots 0 to 2 of a camp, which randomEvent sets swinging.
constexpr int FRONT_ROW = 3;
constexpr double SWAY_WAIT_PER_SLOT = 5;
constexpr double MISSILE_INTERVAL = 0.1;
/// What an attack lasts beyond its lead time.
constexpr double SHELL_AFTERMATH = 1.5;
constexpr double BEAM_AND_MISSILE_AFTERMATH = 2;

// A hit without delay lands within the call itself. A delayed one is a timer on the very sprite
// that it captures by reference.
void reachAfter(double seconds, baseFightSprite& sprite, Weapon weapon, Impact impact) {
    if (seconds > 0) {
        sprite.performWithDelay(handler(&sprite, [=, &sprite] { sprite.encounter(weapon, impact); }), seconds);
    } else {
        sprite.encounter(weapon, impact);
    }
}

} // namespace

void CampOverlay::follow(const fighterSprite::CountBadge& badge) {
    addChild(badge.plate);
    addChild(badge.count);
    badges_.push_back(badge);
}

void CampOverlay::forget(const fighterSprite& fighter) {
    const Ref<Node> hull = fighter.getCountBadge().hull;
    std::erase_if(badges_, [&](const fighterSprite::CountBadge& badge) {
        if (badge.hull != hull) {
            return false;
        }
        // The predicate also detaches the two nodes, so a badge's record and its children go
        // together.
        badge.plate->removeFromParent();
        badge.count->removeFromParent();
        return true;
    });
}

// The plates and the numbers are children only so that they run; they are drawn as if they were the hulls' own.
void CampOverlay::visit(Renderer& renderer, const DrawState& parent) {
    if (!isVisible()) {
        return;
    }
    // The states are worked out once and serve both passes below. The pointers into badges_ hold
    // only while nothing is followed or forgotten during the drawing.
    std::vector<std::pair<const fighterSprite::CountBadge*, DrawState>> shown;
    for (const auto& badge : badges_) {
        if (const auto state = stateOnHull(*badge.hull, parent); state && badge.plate->isVisible()) {
            shown.emplace_back(&badge, *state);
        }
    }
    for (const auto& [badge, state] : shown) {
        badge->plate->visit(renderer, state);
    }
    for (const auto& [badge, state] : shown) {
        // The number is placed relative to its plate, though both are children of the overlay,
        // hence the extra step through the plate's state.
        badge->count->visit(renderer, badge->plate->stateWithin(state));
    }
    // The fighters are siblings of the overlay, so the state it was given is theirs too. Coming
    // last puts what they draw here over every badge of the camp.
    for (const auto& child : getParent()->getChildren()) {
        if (const auto sprite = std::dynamic_pointer_cast<baseFightSprite>(child)) {
            sprite->visitAbove(renderer, parent);
        }
    }
}

// Climbs from the hull to the layer that the overlay shares with the fighters, then applies the
// states from the outermost node inwards. The layer itself is left out, because `parent` already
// holds its state.
std::optional<DrawState> CampOverlay::stateOnHull(const Node& hull, const DrawState& parent) const {
    std::vector<const Node*> line;
    for (const Node* node = &hull; node != getParent(); node = node->getParent()) {
        // A null node means that the climb ran out at a root, so the hull no longer hangs below
        // the layer. One hidden or fully transparent ancestor is enough to hide the badge.
        if (!node || !node->isVisible() || node->getOpacity() == 0) {
            return std::nullopt;
        }
        line.push_back(node);
    }
    DrawState state = parent;
    for (const Node* node : std::views::reverse(line)) {
        state = node->stateWithin(state);
    }
    return state;
}

template <class Sprite>
void fightFightersLayout::loadCamp(Camp camp, const FighterContainer::Slots& fighters) {
    // Above the fighters, and below the numbers that rise from them.
    constexpr int OVERLAY_DEPTH = 1;
    const auto art = loadFighterArt(camp);
    Side& side = sideOf(camp);
    side.holesClipper = add<CampLayer>(camp);
    side.overlay = create<CampOverlay>();
    side.holesClipper->addChild(side.overlay, OVERLAY_DEPTH);
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        const auto& fighter = fighters[slot];
        if (fighter && art.contains(fighter->mechaInfo->sid)) {
            const auto sprite = side.holesClipper->add<Sprite>(fighter, art.at(fighter->mechaInfo->sid), slot + 1);
            side.overlay->follow(sprite->getCountBadge());
            side.sprites[slot] = sprite;
        } else {
            // An empty slot still gets a sprite, so that a salvo has something to strike there.
            // Slots count from 0 in the arrays and from 1 in what the sprites are given.
            side.sprites[slot] = side.holesClipper->add<explosionSprite>(slot + 1, camp);
        }
    }
}

void fightFightersLayout::loadFightData(const FighterContainer::Slots& left, const FighterContainer::Slots& right) {
    loadCamp<fightLeftSprite>(Camp::Left, left);
    loadCamp<fightRightSprite>(Camp::Right, right);
    // Looks into the slots of both sides, so both camps must be loaded first.
    randomEvent();
}

void fightFightersLayout::randomEvent() {
    for (const Side* side : {&leftFighter_, &rightFighter_}) {
        for (int slot = 0; slot < FRONT_ROW; ++slot) {
            if (const auto fighter = std::dynamic_pointer_cast<fighterSprite>(side->sprites[slot])) {
                // The front slots get 5, 10 and 15, alike on both sides.
                fighter->swing((slot + 1) * SWAY_WAIT_PER_SLOT);
            }
        }
    }
}

// With a lead of 0.5 seconds, a gun's attack takes 2 and a laser's 2.5. The 0 for a refused attack
// lets fightScene::step go straight on to the next log.
double fightFightersLayout::fightEventPerform(const FightLogFight& log) {
    const auto attacker = log.attickAction ? getFighterByid(log.attickAction->getId()) : nullptr;
    if (!attacker) {
        ASSERT("<fightFightersLayout>: an attack has no attacker", DEBUG_WARN);
        return 0;
    }
    const Weapon weapon = attacker->getWeapon();
    const bool firesShells = weapon.type == AttackType::Gun || weapon.type == AttackType::Cannon;
    const auto targets = targetsOf(log);
    // Guns and cannons may fire at nothing, but nobody at a fighter who is not there.
    if (targets.empty() && !(firesShells && log.defActions.empty())) {
        ASSERT("<fightFightersLayout>: an attack has no target", DEBUG_WARN);
        return 0;
    }

    // A double beam counts as one shot however many it hits; a gun fired at nothing passes 0.
    const double lead = attacker->openFireNormal(weapon.isDoubleBeam() ? 1 : static_cast<int>(targets.size()));
    // A laser with a single target strikes at once instead of after the lead, yet the lead still
    // counts in the duration.
    if (weapon.type == AttackType::Laser && targets.size() == 1) {
        DefenseAction(weapon, targets);
    } else {
        // Weapon and targets are copied, since the locals are gone when the timer fires. The Refs
        // in the copy keep the fighters alive until then.
        performWithDelay(handler(this, [=, this] { DefenseAction(weapon, targets); }), lead);
    }
    return lead + (firesShells ? SHELL_AFTERMATH : BEAM_AND_MISSILE_AFTERMATH);
}

// Actions that name a fighter who is in no slot are dropped, so the result can be shorter than
// defActions, or empty.
std::vector<fightFightersLayout::Target> fightFightersLayout::targetsOf(const FightLogFight& log) const {
    std::vector<Target> targets;
    for (const FightLogAction& action : log.defActions) {
        if (auto fighter = getFighterByid(action.getId())) {
            targets.push_back({std::move(fighter), {action.getChangeLife(), action.getIsDie(), action.getIscrit()}});
        }
    }
    return targets;
}

void fightFightersLayout::DefenseAction(Weapon weapon, const std::vector<Target>& targets) {
    if (weapon.type == AttackType::Missile) {
        receiveSalvo(weapon, targets);
        return;
    }
    // Only a single-beam laser reaches its targets one after another, at 0, 1 and 2 times
    // LASER_INTERVAL and so on. For other weapons the step is 0 and all are hit together.
    const double step = weapon.type == AttackType::Laser && !weapon.isDoubleBeam() ? LASER_INTERVAL : 0;
    for (int index = 0; auto [fighter, impact] : targets) {
        // The binding is a copy, so the flag does not reach the list. It is set only where a
        // double beam has one target.
        impact.doubled = weapon.isDoubleBeam() && targets.size() == 1;
        reachAfter(index++ * step, *fighter, weapon, impact);
    }
}

/// A salvo rains on every slot of the camp, whoever stands there.
void fightFightersLayout::receiveSalvo(Weapon weapon, const std::vector<Target>& targets) {
    // The first target names the camp, so the list must not be empty; fightEventPerform turns away
    // a salvo without targets. Slot 0 is struck at once and slot 4 after 0.4 seconds, and a slot
    // that no target names gets a default Impact.
    for (int index = 0; const auto& sprite : sideOf(targets.front().fighter->camp()).sprites) {
        const auto target = std::ranges::find_if(targets, [&](const Target& named) { return named.fighter == sprite; });
        reachAfter(index++ * MISSILE_INTERVAL, *sprite, weapon, target == targets.end() ? Impact() : target->impact);
    }
}

// Null when no fighterSprite carries the id, as after its removal. The left camp is searched
// first.
Ref<fighterSprite> fightFightersLayout::getFighterByid(int id) const {
    for (const Side* side : {&leftFighter_, &rightFighter_}) {
        for (const auto& sprite : side->sprites) {
            if (auto fighter = std::dynamic_pointer_cast<fighterSprite>(sprite);
                fighter && fighter->getData().getId() == id) {
                return fighter;
            }
        }
    }
    return nullptr;
}

void fightFightersLayout::removeDie() {
    for (Side* side : {&leftFighter_, &rightFighter_}) {
        for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
            if (auto& sprite = side->sprites[slot]; sprite->isdie) {
                if (const auto fighter = std::dynamic_pointer_cast<fighterSprite>(sprite)) {
                    // The badge hangs on the overlay and not on the fighter, so removing the
                    // sprite alone would leave it behind.
                    side->overlay->forget(*fighter);
                }
                sprite->removeFromParent();
                // The slot's own Ref keeps the old sprite alive after it has left the layer, so
                // its camp can still be read before the assignment lets it go.
                sprite = side->holesClipper->add<explosionSprite>(slot + 1, sprite->camp());
            }
        }
    }
}

void fightFightersLayout::shake(Camp camp) {
    sideOf(camp).holesClipper->shake();
}

} // namespace ironshoal
