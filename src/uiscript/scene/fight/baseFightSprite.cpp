/*
 * Plays out a shot on both of its ends, for the sprites that stand on the battlefield's slots. On
 * the shooter, openFireNormal starts the muzzle effects and returns a lead time in seconds. On the
 * target, encounter plays the arrival that suits the weapon and ends in hurt, which changes the
 * fighter's life, refreshes the count badge and, for a killing shot, starts die. Both camps share
 * this code and differ through a CampStyle. Drawing is split by child depth into two passes, visit
 * and visitAbove, so effects above a hull need the second pass to appear.
 */
#include "uiscript/scene/fight/baseFightSprite.h"

#include "app/config/ArmyRows.h"
#include "app/data/fight/Fighter.h"
#include "app/data/player/fighterMacheInfo.h"
#include "engine/Action.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/TextAtlas.h"
#include "framework/Command.h"
#include "framework/display.h"
#include "uiscript/view/mechaShowView.h"

#include <fmt/format.h>

namespace ironshoal {

/// All that tells the two camps' sprites apart. Angles are in degrees, clockwise.
struct CampStyle {
    /// 1 where the enemy is up and to the right, -1 where it is down and to the left.
    double facing;
    /// Whether shots leave on the far side of the hull.
    bool firesAway;
    const char* ruins;
    double smokeAngle;
    double gunAngle;
    double cannonAngle;
    double beamAngle;
    double launchFlashAngle;
    double missileAngle;
    // The missile's path relative to the muzzle that it leaves.
    Vec2 missileFlight;
    double missileFlightTime;

    double incomingBeamAngle;
    // Seconds from the beam's appearance on the target to the hit itself.
    double beamToHitTime;
    double incomingMissileAngle;
    // Both ends of the path are in the target's own coordinates, since the missile is added as its
    // child.
    Vec2 incomingMissileFrom;
    Vec2 incomingMissileTo;
    /// For an empty slot.
    Vec2 strayMissileFrom;
};

namespace {

constexpr CampStyle LEFT_STYLE{
    .facing = 1,
    .firesAway = true,
    .ruins = "fight_ruins_down.png",
    .smokeAngle = -20,
    .gunAngle = -25,
    .cannonAngle = -50,
    .beamAngle = -28,
    .launchFlashAngle = -30,
    .missileAngle = -30,
    .missileFlight = {400, 300},
    .missileFlightTime = 0.3,
    .incomingBeamAngle = -205,
    .beamToHitTime = 0.2,
    .incomingMissileAngle = -210,
    .incomingMissileFrom = {500, 400},
    .incomingMissileTo = {145, 167},
    .strayMissileFrom = {500, 300},
};

constexpr CampStyle RIGHT_STYLE{
    .facing = -1,
    .firesAway = false,
    .ruins = "fight_ruins_top.png",
    .smokeAngle = 160,
    .gunAngle = 155,
    .cannonAngle = -220,
    .beamAngle = -206,
    .launchFlashAngle = -170,
    .missileAngle = -165,
    .missileFlight = {-500, 40},
    .missileFlightTime = 0.2,
    .incomingBeamAngle = -26,
    .beamToHitTime = 0,
    .incomingMissileAngle = 30,
    .incomingMissileFrom = {-500, 400},
    .incomingMissileTo = {-9, 135},
    .strayMissileFrom = {-500, 300},
};

constexpr const char* MISSILE = "action_fire_D_01.png";
/// By attack type.
constexpr std::array HIT_EFFECTS{"hert_A", "hert_B", "hert_D", "hert_C"};

// The leads are the seconds that openFireNormal returns. The laser's grows with the number of
// shots: three give 0.6.
constexpr double GUN_LEAD = 0.8;
constexpr double CANNON_LEAD = 0.6;
constexpr double LASER_LEAD_PER_SHOT = 0.2;
constexpr double MISSILE_LEAD = 1.5;
// Seconds between the steps of one missile salvo.
constexpr double SALVO_INTERVAL = 0.1;
constexpr double BEAM_ARRIVAL_TIME = 0.5;
constexpr double MISSILE_ARRIVAL_TIME = 0.2;

// Attack types count from 1 and the tables from 0, so Laser, which is 3, reads entry 2. The
// fighter's hitPoints are read by the same index and must keep the same order.
std::size_t indexOf(AttackType type) {
    return static_cast<std::size_t>(type) - 1;
}

Ref<Sprite> newLoopedEffect(std::string_view animation) {
    auto effect = create<Sprite>();
    effect->runAction(Command::getAnimateByKey(animation, Command::Repeat::Forever));
    return effect;
}

// No value means a miss and gives the miss picture, whereas a change of 0 is shown as the digit 0.
Ref<Node> newHurtLabel(std::optional<int> change) {
    constexpr Size DIGIT{36, 43};
    if (!change) {
        return create<Sprite>("fight_fontmiss.png");
    }
    // Widened before abs, because the lowest int has no positive counterpart in an int. The sign
    // is dropped, so -350 reads 350.
    return create<TextAtlas>(std::to_string(std::abs(std::int64_t{*change})), "res/images/bmpfont/font_bmgSmall.png",
                             DIGIT);
}

} // namespace

baseFightSprite::baseFightSprite(int position, Camp camp) : camp_(camp) {
    setAnchorPoint(ANCHOR_CENTER);
    setPosition(fightMapManager::getInstance().slotPoints(camp).at(position - 1));
}

void baseFightSprite::visit(Renderer& renderer, const DrawState& parent) {
    visitDepths(renderer, parent, BeneathHull, Hull);
}

void baseFightSprite::visitAbove(Renderer& renderer, const DrawState& parent) {
    visitDepths(renderer, parent, AboveHull, Hits);
}

// Both ends of the range are included. The visibility test covers both passes, so once die hides
// the sprite, the effects above its hull vanish as well.
void baseFightSprite::visitDepths(Renderer& renderer, const DrawState& parent, int first, int last) {
    if (!isVisible() || getOpacity() == 0) {
        return;
    }
    const DrawState state = stateWithin(parent);
    for (const auto& child : getChildren()) {
        if (child->getZOrder() >= first && child->getZOrder() <= last) {
            child->visit(renderer, state);
        }
    }
}

const CampStyle& baseFightSprite::style() const {
    return camp_ == Camp::Left ? LEFT_STYLE : RIGHT_STYLE;
}

Ref<Sprite> baseFightSprite::attach(Ref<Sprite> sprite, Vec2 point, double degrees, Depth depth) {
    sprite->setPosition(point);
    sprite->setRotation(degrees);
    addChild(sprite, depth);
    return sprite;
}

// The type's number becomes part of the sound's name: a cannon's shot plays "fire2" and its hit
// "hurt2". Renumbering AttackType would pick other sounds.
void baseFightSprite::soundEffect(Sound kind, AttackType type) const {
    Command::playSound(fmt::format("{}{}", kind == Sound::Fire ? "fire" : "hurt", static_cast<int>(type)));
}

// The callback runs when the missile reaches its goal, just before the missile removes itself.
void baseFightSprite::receiveMissile(Vec2 from, Vec2 to, Callback<> arrived) {
    attach(create<Sprite>(MISSILE), from, style().incomingMissileAngle, AboveHull)
        ->runAction(action::sequence(
            {action::moveTo(MISSILE_ARRIVAL_TIME, to), action::call(std::move(arrived)), action::removeSelf()}));
}

// The ground's step per frame is scaled up to 60 frames and played over one second. For a step of
// (m, 1), the left camp slides by (-60m, -60) and the right camp by (60m, 60).
Ref<Action> baseFightSprite::driftWithGround() const {
    constexpr double FRAMES = 60;
    const auto& field = fightMapManager::getInstance();
    const Vec2 step(camp_ == Camp::Left ? field.topmovex : field.downmovex, 1);
    return action::moveBy(1, step * (-FRAMES * style().facing));
}

// initPosition_ can be read from getPosition() here because the base constructor has already
// placed the sprite on its slot.
fighterSprite::fighterSprite(Ref<Fighter> data, FighterArt art, int position, Camp camp)
    : baseFightSprite(position, camp), data_(std::move(data)), actionManager_(std::move(art)),
      initPosition_(getPosition()) {}

// The size is taken from the hull before anything else, since the hull is centred by it. run and
// addCountBadge come later because run may animate the hull, which must exist by then.
void fighterSprite::init() {
    bgimg_ = create<Sprite>(actionManager_.photo);
    setSize(bgimg_->getSize());
    attach(bgimg_, getSize().center(), 0, Hull);
    run();
    addCountBadge();
    onTap(handler(this, [this] { create<mechaShowView>(data_->mechaInfo)->show(baseShowView::Closing::OnTap); }));
}

fighterSprite::CountBadge fighterSprite::getCountBadge() const {
    return {bgimg_, countbg_, countLabel_};
}

Weapon fighterSprite::getWeapon() const {
    return {data_->mechaInfo->sid, static_cast<AttackType>(data_->mechaInfo->row.attcaktype)};
}

// Lasers and missile launchers animate the hull itself and get no smoke. Their two smoke members
// stay null, which die has to allow for.
void fighterSprite::run() {
    if (const AttackType type = getWeapon().type; type == AttackType::Laser || type == AttackType::Missile) {
        bgimg_->runAction(Command::getAnimateByKey(actionManager_.run, Command::Repeat::Forever));
        return;
    }
    const double angle = style().smokeAngle;
    smokeEffect_ = attach(newLoopedEffect("action_amoke"), actionManager_.smokePoint, angle, BeneathHull);
    smokeEffectAgain_ = attach(newLoopedEffect("action_amoke"), actionManager_.smokePointAgain, angle, AboveHull);
}

// The plate and the label are not added as children here; they are only handed out through
// getCountBadge. The text is set before the plate is measured against it: a label 60 wide asks for
// at least 84. Later changes of the count leave the plate's width alone.
void fighterSprite::addCountBadge() {
    constexpr double SCALE = 0.6;
    constexpr float FONT_SIZE = 26;
    constexpr float PADDING = 24;
    countbg_ = create<Sprite>("fight_bg2.png");
    countbg_->setPosition(actionManager_.countlabelPoint);
    countbg_->setScale(SCALE);
    countbg_->setFlippedX(true);

    countLabel_ = display::newText(FONT_SIZE, COLOR_WHITE);
    countLabel_->setName("countLabel");
    countLabel_->setBold(true);
    updateCount();
    const Size badge = countbg_->getSize();
    countbg_->setSize({std::max(badge.w, countLabel_->getSize().w + PADDING), badge.h});
    countLabel_->setPosition(countbg_->getSize().at(countLabel_->getAnchorPoint()));
}

void fighterSprite::updateCount() {
    countLabel_->setString(std::to_string(data_->getCount()));
}

// One round lasts wait + 4 seconds. Both moves go to fixed points around initPosition_, so no
// error builds up over the rounds. The action is kept in sway_ so that die can stop it.
void fighterSprite::swing(double wait) {
    constexpr Vec2 STEP{20, 20};
    constexpr double STEP_TIME = 2;
    sway_ = runAction(action::forever(
        action::sequence({action::delay(wait), action::moveTo(STEP_TIME, initPosition_ + STEP * style().facing),
                          action::moveTo(STEP_TIME, initPosition_)})));
}

double fighterSprite::openFireNormal(int shots) {
    switch (getWeapon().type) {
    case AttackType::Gun:
    case AttackType::Cannon:
        if (!actionManager_.attick.empty()) {
            bgimg_->runAction(Command::getAnimateByKey(actionManager_.attick));
        }
        fire();
        return getWeapon().type == AttackType::Gun ? GUN_LEAD : CANNON_LEAD;
    case AttackType::Laser:
        fire();
        // The first shot has already left above, so the count starts at 1. Three shots leave at 0,
        // 0.7 and 1.4 seconds.
        for (int shot = 1; shot < shots; ++shot) {
            bgimg_->performWithDelay(handler(this, &fighterSprite::fire), shot * LASER_INTERVAL);
        }
        return LASER_LEAD_PER_SHOT * shots;
    case AttackType::Missile: fire(); return MISSILE_LEAD;
    }
    return 0;
}

void fighterSprite::fire() {
    const AttackType type = getWeapon().type;
    soundEffect(Sound::Fire, type);
    switch (type) {
    case AttackType::Gun: fireGuns(); break;
    case AttackType::Cannon:
        attach(display::newRepeatEffect("fire_B"), actionManager_.firepoint, style().cannonAngle, AboveHull);
        recoil();
        break;
    case AttackType::Laser: fireBeams(); break;
    case AttackType::Missile:
        // Each entry of missileAction is a group of points that fire together. The groups follow
        // one another by 0.1 seconds, so the third leaves after 0.2.
        for (int step = 0; const auto& points : actionManager_.missileAction) {
            for (const Vec2 point : points) {
                performWithDelay(handler(this, [this, point] { launchMissile(point); }), step * SALVO_INTERVAL);
            }
            ++step;
        }
        break;
    }
}

// The second muzzle is optional and is skipped when the art has none. For the camp that fires away
// from the viewer, the flashes go beneath the hull.
void fighterSprite::fireGuns() {
    constexpr int BURSTS = 2;
    for (const auto muzzle : {std::optional(actionManager_.firepoint), actionManager_.firepointAgain}) {
        if (muzzle) {
            attach(display::newRepeatEffect("fire_A", BURSTS), *muzzle, style().gunAngle,
                   style().firesAway ? BeneathHull : AboveHull);
        }
    }
}

// The way back is the exact opposite of the way out, so the hull ends where it began. Only the
// hull moves, not the whole sprite, and so the recoil does not disturb the sway.
void fighterSprite::recoil() {
    constexpr double FRAMES = 6;
    constexpr double OUT_TIME = 0.2;
    constexpr double BACK_TIME = 0.4;
    const Vec2 kick = Vec2(fightMapManager::getInstance().downmovex, 1) * (-FRAMES * style().facing);
    bgimg_->runAction(action::sequence({action::moveBy(OUT_TIME, kick), action::moveBy(BACK_TIME, kick * -1)}));
}

void fighterSprite::fireBeams() {
    // From this laser on, the first muzzle sits on the far shoulder.
    constexpr int FIRST_BROAD_LASER = 10024;
    // Applies to the first muzzle alone; a second one is drawn above the hull in either camp.
    const bool hidden = style().firesAway && getWeapon().sid >= FIRST_BROAD_LASER;
    addBeam(actionManager_.fire, actionManager_.firepoint, style().beamAngle, hidden ? BeneathHull : AboveHull);
    if (actionManager_.firepointAgain) {
        addBeam(actionManager_.fire, *actionManager_.firepointAgain, style().beamAngle, AboveHull);
    }
}

void fighterSprite::addBeam(std::string_view animation, Vec2 point, double degrees, Depth depth) {
    constexpr double SCALE = 3;
    attach(display::newRepeatEffect(animation), point, degrees, depth)->setScale(SCALE);
}

// The missile flies as the shooter's child and removes itself at the end of its short path. The
// target shows a missile of its own in receiveMissile.
void fighterSprite::launchMissile(Vec2 point) {
    const Depth depth = style().firesAway ? BeneathHull : AboveHull;
    attach(display::newRepeatEffect("action_effect_missile"), point, style().launchFlashAngle, depth);
    attach(create<Sprite>(MISSILE), point, style().missileAngle, depth)
        ->runAction(
            action::sequence({action::moveBy(style().missileFlightTime, style().missileFlight), action::removeSelf()}));
}

// Guns and cannons strike at once, so any wait for their shots has to happen before this call. A
// laser takes 0.5 seconds plus beamToHitTime, which makes 0.7 for the left camp and 0.5 for the
// right. The strike captures its arguments by value because it can run long after this call has
// returned.
void fighterSprite::encounter(Weapon weapon, Impact impact) {
    const Callback<> strike = handler(this, [=, this] { hurt(weapon.type, impact); });
    switch (weapon.type) {
    case AttackType::Gun:
    case AttackType::Cannon: strike(); break;
    case AttackType::Laser:
        // The strike must stay the last step: when it kills, die stops all of the hull's actions,
        // this sequence among them.
        bgimg_->runAction(action::sequence({
            action::delay(BEAM_ARRIVAL_TIME),
            action::call(handler(this, [=, this] { receiveBeams(weapon, impact.doubled); })),
            action::delay(style().beamToHitTime),
            action::call(strike),
        }));
        break;
    case AttackType::Missile: receiveMissile(style().incomingMissileFrom, style().incomingMissileTo, strike); break;
    }
}

// A doubled hit draws two beams, 20 above and 20 below the usual point. The damage is not doubled
// here, as hurt still runs once with the whole change.
void fighterSprite::receiveBeams(Weapon weapon, bool doubled) {
    constexpr Vec2 SPREAD{0, 20};
    const auto receive = [&](Vec2 point) {
        addBeam(weapon.isDoubleBeam() ? "fire_C2" : "fire_C1", point, style().incomingBeamAngle, AboveHull);
    };
    if (doubled) {
        receive(actionManager_.laserPoint - SPREAD);
        receive(actionManager_.laserPoint + SPREAD);
    } else {
        receive(actionManager_.laserPoint);
    }
}

// The sound and the hit effect play for a miss too. A kill starts die first, yet the change is
// still booked and its number shown afterwards. Laser kills are not passed to fightDieEvent from
// here.
void fighterSprite::hurt(AttackType type, Impact impact) {
    soundEffect(Sound::Hurt, type);
    attach(display::newRepeatEffect(HIT_EFFECTS.at(indexOf(type))), actionManager_.hitPoints.at(indexOf(type)), 0,
           Hits);
    if (impact.kills) {
        if (type != AttackType::Laser) {
            fightMapManager::getInstance().fightDieEvent(camp());
        }
        die();
    }
    showHurtCount(impact);
}

void fighterSprite::die() {
    constexpr double FADE_DELAY = 0.5;
    constexpr double FADE_TIME = 0.6;
    const auto vanish = handler(this, [this] {
        setVisible(false);
        isdie = true;
    });
    // Stopped before the texture changes, because a looping run animation would otherwise paint
    // its next frame over the ruins.
    bgimg_->stopAllActions();
    bgimg_->loadTexture(style().ruins);
    bgimg_->runAction(action::sequence({action::delay(FADE_DELAY), action::fadeOut(FADE_TIME), action::call(vanish)}));
    for (const auto& part : {countbg_, smokeEffect_, smokeEffectAgain_}) {
        if (part) {
            part->setVisible(false);
        }
    }
    // The sway moves to fixed points and would pull the wreck back against its slide.
    stopAction(sway_);
    runAction(driftWithGround());
}

void fighterSprite::showHurtCount(Impact impact) {
    constexpr Vec2 RISE{0, 100};
    constexpr double RISE_TIME = 0.5;
    constexpr double FADE_TIME = 0.6;
    constexpr double PULSE_SCALE = 1.5;
    constexpr double PULSE_TIME = 0.25;
    // A miss counts as a change of 0, so the fighter's life and count stay as they are.
    data_->hurt(impact.change.value_or(0));
    updateCount();

    // The number belongs to the battlefield, so that it outlasts a fighter who is cleared away.
    const auto label = newHurtLabel(impact.change);
    label->setPosition(getPosition());
    // The sprite must already be on the battlefield, since the label goes to its parent. The label
    // takes the position of this moment and does not follow a wreck that slides away.
    getParent()->addChild(label, Hits);
    label->runAction(
        action::sequence({action::moveBy(RISE_TIME, RISE), action::fadeOut(FADE_TIME), action::removeSelf()}));
    // The pulse runs beside the rise as a second action. Its two halves of 0.25 seconds end
    // together with the rise of 0.5.
    if (impact.critical) {
        label->runAction(action::sequence({action::scaleTo(PULSE_TIME, PULSE_SCALE), action::scaleTo(PULSE_TIME, 1)}));
    }
}

// Other weapons leave an empty slot untouched. The missile flies to the node's own origin, as
// there is no hull to aim at.
void explosionSprite::encounter(Weapon weapon, Impact) {
    if (weapon.type == AttackType::Missile) {
        receiveMissile(style().strayMissileFrom, {}, handler(this, &explosionSprite::hurt));
    }
}

void explosionSprite::hurt() {
    constexpr double HOLD_TIME = 0.4;
    soundEffect(Sound::Hurt, AttackType::Missile);
    attach(display::newRepeatEffect(HIT_EFFECTS[indexOf(AttackType::Missile)]), {}, 0, Hits);
    // getPosition() is read while the sequence is being built, before the slide starts. The last
    // step therefore puts the node back where it stood, after 1 second of sliding and 0.4 of rest.
    runAction(action::sequence({driftWithGround(), action::delay(HOLD_TIME), action::place(getPosition())}));
}

} // namespace ironshoal
