/*
 * Fills a city map with motion that runs by itself: robots on their rounds, clouds, a flashing pad
 * and a helicopter. One call adds the nodes to the map and starts an action on each; from then on
 * they loop, or end in a callback that starts the next round with new random values. Robots and
 * the helicopter work on two levels: a timeline moves the node over the map, while cues in it
 * animate the parts inside the node. Nothing here remembers what was started, so a second call on
 * the same map adds a second set.
 */
#include "uiscript/view/city/CityEffectManager.h"

#include "engine/Action.h"
#include "engine/Sprite.h"
#include "framework/Command.h"
#include "framework/Random.h"

#include <cmath>

namespace ironshoal {
namespace {

// Every effect here is ambient: it may be drawn at fewer pictures a second than the game steps.

using namespace action;

/// Above every building. The rest of the effects pass beneath them.
constexpr int SKY_ORDER = 20;

// Steps that should run only once, such as a first take-off, stand before the loop in an outer
// sequence.
Ref<Action> loop(std::vector<Ref<Action>> steps) {
    return forever(sequence(std::move(steps)));
}

// Null when there is no such animation or times is 0. Callers put the result straight into a
// sequence or parallel, so they rely on these to accept a null step.
Ref<Action> playTimes(std::string_view animation, int times) {
    const auto once = Command::getAnimateByKey(animation, Command::Repeat::Once, Command::LastFrame::Restore);
    return once && times > 0 ? repeat(once, times) : nullptr;
}

/// The parts of a robot that looks one way, in the robot's own space.
struct Facing {
    std::string_view body;
    Vec2 shadow;
    Vec2 standingFlame;
    Vec2 hoveringFlame;
    Vec2 flyingFlame;
    // Applied by setFlyStatus alone; every other status sets the flame's rotation back to 0.
    double flyingFlameRotation;
    /// A robot that flies away from the viewer has its flame in front.
    bool turnedAway;
};

constexpr Facing LD{"machine110_ld.png", {28, 8}, {30, 15}, {30, 30}, {33, 30}, -116, false};
constexpr Facing LU{"machine110_lu.png", {29, 6}, {31, 13}, {29, 27}, {29, 27}, -52, true};
constexpr Facing RD{"machine110_rd.png", {19, 8}, {19, 17}, {19, 30}, {14, 30}, 129, false};
constexpr Facing RU{"machine110_ru.png", {18, 6}, {17, 13}, {17, 26}, {19, 25}, 52, true};

/// A piece of the city's motion that draws nothing of its own: what it shows are its children, each within its own box,
/// so that a panel over the city may hide it whole.
class Motion : public Node {
protected:
    bool drawsBeyondBox() const override { return false; }
};

// The route moves this node and the statuses move only its parts, so a status can stop the parts'
// actions without breaking off the route.
class PatrolRobo : public Motion {
public:
    void setStaticStatus(const Facing& facing) { pose(facing, GROUNDED, facing.standingFlame); }
    void setLeafingStatus(const Facing& facing) { pose(facing, AIRBORNE, facing.hoveringFlame); }

    // The flame's settings must follow pose, which resets them all. The robot is put at flying
    // height at once, so a route that starts on the ground lets a rise finish first.
    void setFlyStatus(const Facing& facing) {
        pose(facing, AIRBORNE, facing.flyingFlame);
        fireeffect_->setRotation(facing.flyingFlameRotation);
        fireeffect_->setZOrder(facing.turnedAway ? FLAME_IN_FRONT : FLAME_BEHIND);
        fireeffect_->runAction(Command::getAnimateByKey(FLAME, Command::Repeat::Forever));
    }

    // Starts from the full standing pose, so the lift begins at the same place whatever the robot
    // did before.
    void playRise(const Facing& facing) {
        setStaticStatus(facing);
        shift(AIRBORNE, facing.hoveringFlame);
    }

    // Begins with the hovering pose, which takes away the flame's flying rotation before the
    // descent.
    void playDown(const Facing& facing) {
        setLeafingStatus(facing);
        shift(GROUNDED, facing.standingFlame);
    }

    // The same as steps of a timeline. They take no time: a wait after one counts from its start.
    Ref<Action> stand(const Facing& facing) { return cue(&PatrolRobo::setStaticStatus, facing); }
    Ref<Action> fly(const Facing& facing) { return cue(&PatrolRobo::setFlyStatus, facing); }
    Ref<Action> rise(const Facing& facing) { return cue(&PatrolRobo::playRise, facing); }
    Ref<Action> land(const Facing& facing) { return cue(&PatrolRobo::playDown, facing); }

    // Routes wait at least this long between rise and fly: an earlier fly would stop the lift and
    // jump to its end.
    static constexpr double LIFT_TIME = 1;

private:
    struct Height {
        Vec2 body;
        double shadowScale;
    };

    // Drawing order of the parts. The flame has a place on either side of the body, and only
    // flight uses the one in front.
    enum Order { SHADOW = 1, FLAME_BEHIND, BODY, FLAME_IN_FRONT };

    static constexpr Height GROUNDED{{24, 17}, 1};
    static constexpr Height AIRBORNE{{24, 30}, 0.6};
    static constexpr std::string_view FLAME = "patrolrobo_effect";

    void init() override {
        Motion::init();
        addChild(shadow_, SHADOW);
        addChild(fireeffect_, FLAME_BEHIND);
        addChild(robo_, BODY);
        fireeffect_->setAnchorPoint(ANCHOR_TOP_CENTER);
    }

    // The step holds its own copy of the facing, so it does not depend on the argument once the
    // timeline is built.
    Ref<Action> cue(void (PatrolRobo::*move)(const Facing&), const Facing& facing) {
        return call(handler(this, [this, move, facing] { (this->*move)(facing); }));
    }

    // Every status goes through here and sets each part anew, so nothing is left over from the one
    // before, even if that was cut short.
    void pose(const Facing& facing, Height height, Vec2 flame) {
        // A lift or a flame still running would go on changing the parts after they are placed
        // below.
        for (const auto& part : getChildren()) {
            part->stopAllActions();
        }
        robo_->loadTexture(facing.body);
        robo_->setPosition(height.body);
        shadow_->setPosition(facing.shadow);
        shadow_->setScale(height.shadowScale);
        fireeffect_->setSpriteFrame({});
        fireeffect_->setPosition(flame);
        fireeffect_->setRotation(0);
        fireeffect_->setZOrder(FLAME_BEHIND);
    }

    // Body, shadow and flame take the same time, so they arrive together. The node's own position
    // stays as it is.
    void shift(Height height, Vec2 flame) {
        constexpr int FLICKERS = 4;
        robo_->runAction(moveTo(LIFT_TIME, height.body));
        shadow_->runAction(scaleTo(LIFT_TIME, height.shadowScale));
        fireeffect_->runAction(parallel({moveTo(LIFT_TIME, flame), playTimes(FLAME, FLICKERS)}));
    }

    Ref<Sprite> robo_ = create<Sprite>();
    Ref<Sprite> fireeffect_ = create<Sprite>();
    Ref<Sprite> shadow_ = create<Sprite>("machine_shadow.png");
};

// The map holds the robot as its child, which keeps the returned reference good after the local
// one is gone.
PatrolRobo& addRobot(Node& map, Vec2 start, const Facing& facing) {
    const auto robot = map.add<PatrolRobo>();
    robot->setAmbientSteps(Node::CALM_STEPS);
    robot->setPosition(start);
    robot->setStaticStatus(facing);
    return *robot;
}

// The loop begins in the air, so the first rise stands before it and each lap ends with the next
// one. A lap takes 20 + 20 + 1.5 + 10 + 1 = 52.5 seconds; the landing plays within the 1.5.
void patrolEastShore(Node& map) {
    constexpr Vec2 POST{1165, 680};
    auto& robot = addRobot(map, POST, RU);
    robot.runAction(
        sequence({delay(5), robot.rise(RU), delay(PatrolRobo::LIFT_TIME),
                  loop({robot.fly(RU), moveTo(20, {1496, 832}), robot.fly(LD), moveTo(20, POST), robot.land(LD),
                        delay(1.5), robot.stand(LD), delay(10), robot.rise(LD), delay(PatrolRobo::LIFT_TIME)})}));
}

// Stays in the flying pose from the first leg on. The loop ends facing RU, which is how its first
// leg needs the robot, so only the first fly stands outside.
void patrolCamp(Node& map) {
    constexpr Vec2 POST{367, 542};
    auto& robot = addRobot(map, POST, RU);
    robot.runAction(sequence({delay(8), robot.fly(RU),
                              loop({moveTo(10, {528, 617}), robot.fly(RD), moveTo(8, {625, 568}), robot.fly(LD),
                                    moveTo(10, {429, 477}), robot.fly(RU), place(POST), delay(8)})}));
}

void patrolSouthSlope(Node& map) {
    auto& robot = addRobot(map, {271, 197}, RD);
    // One call is enough for all laps: the robot keeps its facing and never lands, and the flame
    // repeats forever.
    robot.setFlyStatus(RD);
    // Each lap starts with a fade in, so the robot must be unseen before the first. The lap's end
    // restores this with a fade of no length, and sets the scale back to 1 before the return.
    robot.setOpacity(0);
    robot.runAction(
        sequence({delay(1), loop({fadeIn(2), moveTo(6, {344, 149}), parallel({scaleTo(1, 1.1), moveTo(1, {370, 145})}),
                                  parallel({scaleTo(4, 0.85), moveTo(4, {520, 62})}), moveTo(10, {746, -36}), delay(5),
                                  fadeOut(0), scaleTo(0, 1), place({280, 202})})}));
}

// The robot turns before each leg, and the last leg ends at the post, so the loop closes without a
// jump. A lap takes 8 + 8 + 6 + 6 = 28 seconds.
void patrolTechCentre(Node& map) {
    constexpr Vec2 POST{1035, 1033};
    auto& robot = addRobot(map, POST, RD);
    robot.runAction(loop({robot.fly(RD), moveTo(8, {1400, 845}), robot.fly(LU), moveTo(8, POST), robot.fly(RU),
                          moveTo(6, {1253, 1116}), robot.fly(LD), moveTo(6, POST)}));
}

void guardNorthShore(Node& map) {
    constexpr double LONGEST_WAIT = 10;
    // Drawn while the timeline is built, not as it runs: the two waits differ from each other but
    // are the same in every lap.
    const auto wait = [] { return delay(Random::getInstance().between(0, LONGEST_WAIT)); };
    auto& robot = addRobot(map, {752, 1464}, RU);
    robot.runAction(loop({wait(), robot.rise(RU), wait(), robot.land(RU)}));
}

// The waits of 1.5 seconds leave the lift time to finish before the flight. The landing at the end
// of a lap plays during the 13 seconds that open the next.
void guardBaseCentre(Node& map) {
    constexpr Vec2 POST{180, 855};
    auto& robot = addRobot(map, POST, RD);
    robot.setZOrder(SKY_ORDER);
    robot.runAction(loop({delay(13), robot.rise(RD), delay(1.5), robot.fly(LU), moveTo(6, {118, 883}), robot.land(LU),
                          delay(13), robot.rise(RD), delay(1.5), robot.fly(RD), moveTo(6, POST), robot.land(RD)}));
}

void beganRoboEffect(Node& map) {
    patrolEastShore(map);
    patrolCamp(map);
    patrolSouthSlope(map);
    patrolTechCentre(map);
    guardNorthShore(map);
    guardBaseCentre(map);
}

/// A cloud and its shadow, which cross the map again and again.
class CloudEffect : public Motion {
public:
    static void playEffect(Node& map, double wait) {
        const auto cloud = create<CloudEffect>();
        cloud->setAmbientSteps(Node::CALM_STEPS);
        map.addChild(cloud, SKY_ORDER);
        // The cloud has no picture until the first draw, so nothing shows during the wait.
        cloud->performWithDelay(handler(cloud.get(), &CloudEffect::randomEffect), wait);
    }

private:
    // Cloud and shadow are children of one node and cross together at a fixed distance. Anchored
    // at their corners, they keep their places whichever picture is loaded.
    void init() override {
        Motion::init();
        addChild(shadow_);
        shadow_->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
        shadow_->setPosition({250, 0});
        addChild(cloud_);
        cloud_->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
        cloud_->setPosition({0, 800});
        cloud_->setScale(2);
    }

    /// One draw decides the cloud's shape, its lane, its speed and the pause after it.
    void randomEffect() {
        constexpr Vec2 WAY{2000, 872};
        // A draw of 0.5 takes the second pair of pictures, starts at {-500, -150}, crosses in 37.5
        // seconds and rests for 5.
        const double chance = Random::getInstance().between(0, 1);
        cloud_->loadTexture(chance < 0.5 ? "citycloud_1.png" : "citycloud_2.png");
        shadow_->loadTexture(chance < 0.5 ? "citycloud_1_shadow.png" : "citycloud_2_shadow.png");
        // The crossing is a relative move, so each one must start from a position set anew.
        setPosition({-500, std::ceil(-300 * chance)});
        // Calls itself at the end instead of looping, since a loop would repeat the first draw.
        runAction(sequence(
            {moveBy(30 + 15 * chance, WAY), delay(10 * chance), call(handler(this, &CloudEffect::randomEffect))}));
    }

    Ref<Sprite> cloud_ = create<Sprite>();
    Ref<Sprite> shadow_ = create<Sprite>();
};

// The second cloud waits 15 seconds, so that the two do not set out together.
void beganCloudEffect(Node& map) {
    CloudEffect::playEffect(map, 0);
    CloudEffect::playEffect(map, 15);
}

void flashAtRandom(Sprite& pad) {
    auto& random = Random::getInstance();
    // The cast drops the fraction: a draw of 0.7 gives no flashes, only the pause. The callback
    // refers to the pad itself, not to this call's parameter, and starts the next round with new
    // draws.
    pad.runAction(sequence({playTimes("city_launchcup", static_cast<int>(random.between(0, 10))),
                            delay(random.between(5, 15)), call(handler(&pad, [&pad] { flashAtRandom(pad); }))}));
}

void beganCircleEffect(Node& map) {
    const auto pad = map.add<Sprite>();
    pad->setAmbientSteps(Node::CALM_STEPS);
    pad->setPosition({535, 279});
    pad->setScale(2);
    flashAtRandom(*pad);
}

class CopterEffect : public Motion {
public:
    // Undoes what the last landing and launch left, such as the body's tilt of 12, so that every
    // approach starts alike.
    void playLDEffect() {
        copterbody_->setPosition(ALOFT);
        copterbody_->setRotation(0);
        copterShadow_->setScale(ALOFT_SHADOW);
        spin("copoter_effect_high");
    }

    void playLandfallEffect() {
        // Body and shadow share this curve and the same 4 seconds, so the shadow reaches full size
        // just as the body touches down.
        constexpr Easing TOUCH_DOWN = [](double share) { return ease::bounceIn(ease::sineOut(share)); };
        copterbody_->runAction(moveTo(4, LANDED, TOUCH_DOWN));
        copterShadow_->runAction(scaleTo(4, 1, TOUCH_DOWN));
        // Runs on the node beside the route's own action, so stopping all of the node's actions
        // here would end the route too. The rotor slows 0.5, 2 and 3 seconds into the descent.
        runAction(sequence({delay(0.5), spinning("copoter_effect_middle"), delay(1.5), spinning("copoter_effect_slow"),
                            delay(1), spinning("copoter_effect_moreslow")}));
    }

    // The body is aloft after 3 seconds and the shadow has shrunk after 4. The rotor reaches full
    // speed at 2, when the tilt is done.
    void playLaunchEffect() {
        spin("copoter_effect_middle");
        copterbody_->runAction(
            sequence({moveTo(1, LIFTING), parallel({sequence({rotateTo(1, 12), spinning("copoter_effect_high")}),
                                                    moveTo(2, ALOFT, ease::sineIn)})}));
        copterShadow_->runAction(sequence({scaleTo(1, 0.95), scaleTo(3, ALOFT_SHADOW, ease::sineIn)}));
    }

private:
    static constexpr Vec2 LANDED{55, 47};
    static constexpr Vec2 LIFTING{55, 73};
    static constexpr Vec2 ALOFT{55, 148};
    static constexpr double ALOFT_SHADOW = 0.7;

    void init() override {
        Motion::init();
        addChild(copterShadow_);
        copterShadow_->setPosition({63, 28});
        addChild(copterbody_);
        wing_->setPosition({75, 45});
        wing_->setScale(2);
    }

    // The animations repeat forever, so the old one must be stopped before the next starts.
    void spin(std::string_view animation) {
        wing_->stopAllActions();
        wing_->runAction(Command::getAnimateByKey(animation, Command::Repeat::Forever));
    }

    // The step keeps only a view of the name, so the name must outlast the timeline, as a string
    // literal does.
    Ref<Action> spinning(std::string_view animation) {
        return call(handler(this, [this, animation] { spin(animation); }));
    }

    Ref<Sprite> copterbody_ = create<Sprite>("copter_body_ld.png");
    Ref<Sprite> copterShadow_ = create<Sprite>("copter_shadow_ld.png");
    // Made as a child of the body, so it follows the body's height and tilt. It must stay declared
    // after copterbody_, since members are initialised in order of declaration.
    Ref<Sprite> wing_ = copterbody_->add<Sprite>();
};

void beganCopterEffect(Node& map) {
    constexpr Vec2 OFF_SHORE{-118, 1382};
    constexpr Vec2 HELIPAD{1021, 1341};
    constexpr double CRUISING_TILT = -20;
    const auto copter = map.add<CopterEffect>();
    copter->setAmbientSteps(Node::CALM_STEPS);
    const auto cue = [&](void (CopterEffect::*move)()) { return call(handler(copter.get(), move)); };
    copter->setPosition(OFF_SHORE);
    copter->setRotation(CRUISING_TILT);

    // Ends as the landing begins; its 4 seconds pass within the 15 seconds of rest that follow in
    // the loop.
    const auto arrive =
        sequence({cue(&CopterEffect::playLDEffect), moveTo(11, {901, 1341}),
                  parallel({rotateTo(1, -2), moveTo(4, HELIPAD)}), delay(1), cue(&CopterEffect::playLandfallEffect)});
    // Leaves the copter off shore with its cruising tilt, just as it was first set up, so the next
    // lap can begin without a reset. The launch is over well before the jump back.
    const auto leave = sequence({cue(&CopterEffect::playLaunchEffect), delay(1), moveTo(2, {1044, 1380}),
                                 parallel({rotateTo(1, CRUISING_TILT), moveTo(6, {1514, 1456})}), place(OFF_SHORE)});
    // A lap takes 16 + 15 + 9 + 30 = 70 seconds.
    copter->runAction(loop({arrive, delay(15), leave, delay(30)}));
}

} // namespace

void CityEffectManager::beganAllEffect(Node& map) {
    beganRoboEffect(map);
    beganCloudEffect(map);
    beganCircleEffect(map);
    beganCopterEffect(map);
}

} // namespace ironshoal
