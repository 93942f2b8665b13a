/// The fighters of both camps, who act the attacks of a fight out one at a time.
#pragma once

#include "app/data/fight/Fighter.h"
#include "uiscript/scene/fight/baseFightSprite.h"

namespace ironshoal {

class CampLayer;
struct FightLogFight;

/// Draws, over all the hulls of a camp, their count badges and then what lies above each hull. Between the fighters,
/// each badge would cost two more draws, of its plate and of its number; together, all of them cost two.
class CampOverlay : public Node {
public:
    void follow(const fighterSprite::CountBadge& badge);
    void forget(const fighterSprite& fighter);

    void visit(Renderer& renderer, const DrawState& parent) override;

private:
    /// What the hull's children get; null for a hull that is not shown.
    std::optional<DrawState> stateOnHull(const Node& hull, const DrawState& parent) const;

    std::vector<fighterSprite::CountBadge> badges_;
};

class fightFightersLayout : public Node {
public:
    /// A fighter whose mecha has no art leaves its slot empty.
    void loadFightData(const FighterContainer::Slots& left, const FighterContainer::Slots& right);

    /// Starts an attack and tells the seconds that it takes: none for one that makes no sense, which is passed over.
    double fightEventPerform(const FightLogFight& log);
    /// Empties the slots of those who have finished dying.
    void removeDie();
    void shake(Camp camp);

private:
    struct Side {
        Ref<CampLayer> holesClipper;
        Ref<CampOverlay> overlay;
        std::array<Ref<baseFightSprite>, FORMATION_SLOTS> sprites;
    };

    struct Target {
        Ref<fighterSprite> fighter;
        Impact impact;
    };

    Side& sideOf(Camp camp) { return camp == Camp::Left ? leftFighter_ : rightFighter_; }
    template <class Sprite>
    void loadCamp(Camp camp, const FighterContainer::Slots& fighters);
    void randomEvent();

    Ref<fighterSprite> getFighterByid(int id) const;
    std::vector<Target> targetsOf(const FightLogFight& log) const;
    void DefenseAction(Weapon weapon, const std::vector<Target>& targets);
    void receiveSalvo(Weapon weapon, const std::vector<Target>& targets);

    Side leftFighter_;
    Side rightFighter_;
};

} // namespace ironshoal
