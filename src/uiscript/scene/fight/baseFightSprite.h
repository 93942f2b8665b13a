/// What stands on a slot of the battlefield: a fighter, or the empty place that only missiles still reach.
#pragma once

#include "command/FighterArt.h"
#include "engine/Widget.h"

namespace ironshoal {

class Fighter;
class Sprite;
class Text;
struct CampStyle;

/// A mecha's `attcaktype`.
enum class AttackType { Gun = 1, Cannon, Laser, Missile };

/// The mecha that a shot comes from.
struct Weapon {
    int sid = 0;
    AttackType type = AttackType::Gun;

    /// The heavy lasers fire once, from two muzzles, and strike all their targets together.
    bool isDoubleBeam() const { return sid >= 10023 && sid <= 10025; }
};

/// What a shot does to its target.
struct Impact {
    /// To its life; nothing for a miss.
    std::optional<int> change = 0;
    bool kills = false;
    bool critical = false;
    /// Both beams of a heavy laser strike this one target.
    bool doubled = false;
};

/// The seconds between the shots of a laser, and between its targets.
inline constexpr double LASER_INTERVAL = 0.7;

/// Anchored at its centre.
class baseFightSprite : public Widget {
public:
    /// Set once a dying fighter has faded out.
    bool isdie = false;

    Camp camp() const { return camp_; }

    /// A shot arrives.
    virtual void encounter(Weapon weapon, Impact impact) = 0;

    /// Draws the hull and what lies beneath it. The camp draws what lies above later, over all its hulls.
    void visit(Renderer& renderer, const DrawState& parent) override;
    /// Draws what lies above the hull.
    void visitAbove(Renderer& renderer, const DrawState& parent);

protected:
    /// Children lie beneath the hull, on it or above it, and hits on top of all.
    enum Depth { BeneathHull, Hull, AboveHull, Hits };
    enum class Sound { Fire, Hurt };

    /// Slots count from 1.
    baseFightSprite(int position, Camp camp);

    const CampStyle& style() const;
    /// Puts an effect or a missile into this node. Degrees turn clockwise.
    Ref<Sprite> attach(Ref<Sprite> sprite, Vec2 point, double degrees, Depth depth);
    void soundEffect(Sound kind, AttackType type) const;
    /// Flies an enemy's missile in.
    void receiveMissile(Vec2 from, Vec2 to, Callback<> arrived);
    /// A second's slide, the way that the ground goes.
    Ref<Action> driftWithGround() const;

private:
    /// The children in a range of depths, as `Node::visit` would draw them.
    void visitDepths(Renderer& renderer, const DrawState& parent, int first, int last);

    Camp camp_;
};

/// A living stack of mechas. A tap opens its card.
class fighterSprite : public baseFightSprite {
public:
    /// The badge that counts the mechas, which lies on the hull but is drawn by the camp's `CampOverlay`.
    struct CountBadge {
        Ref<Node> hull;
        Ref<Sprite> plate;
        Ref<Text> count;
    };

    const Fighter& getData() const { return *data_; }
    Weapon getWeapon() const;
    CountBadge getCountBadge() const;

    /// Starts to step forward and back for ever, resting for `wait` seconds before each step.
    void swing(double wait);
    /// Fires as its mecha does, and tells the seconds that the shots take to leave.
    double openFireNormal(int shots);
    void encounter(Weapon weapon, Impact impact) override;

protected:
    fighterSprite(Ref<Fighter> data, FighterArt art, int position, Camp camp);

    void init() override;

private:
    void run();
    void addCountBadge();
    void updateCount();

    void fire();
    void fireGuns();
    void fireBeams();
    void launchMissile(Vec2 point);
    void recoil();
    void addBeam(std::string_view animation, Vec2 point, double degrees, Depth depth);

    void receiveBeams(Weapon weapon, bool doubled);
    void hurt(AttackType type, Impact impact);
    void die();
    void showHurtCount(Impact impact);

    Ref<Fighter> data_;
    FighterArt actionManager_;
    Vec2 initPosition_;
    Ref<Action> sway_;
    Ref<Sprite> bgimg_;
    Ref<Sprite> countbg_;
    Ref<Text> countLabel_;
    Ref<Sprite> smokeEffect_;
    Ref<Sprite> smokeEffectAgain_;
};

class fightLeftSprite final : public fighterSprite {
public:
    fightLeftSprite(Ref<Fighter> data, FighterArt art, int position)
        : fighterSprite(std::move(data), std::move(art), position, Camp::Left) {}
};

class fightRightSprite final : public fighterSprite {
public:
    fightRightSprite(Ref<Fighter> data, FighterArt art, int position)
        : fighterSprite(std::move(data), std::move(art), position, Camp::Right) {}
};

/// A slot that was empty, or whose fighter has been cleared away. It shows nothing of its own.
class explosionSprite final : public baseFightSprite {
public:
    explosionSprite(int position, Camp camp) : baseFightSprite(position, camp) {}

    void encounter(Weapon weapon, Impact impact) override;

private:
    void hurt();
};

} // namespace ironshoal
