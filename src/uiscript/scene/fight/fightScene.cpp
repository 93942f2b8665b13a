#include "uiscript/scene/fight/fightScene.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/fight/FightConnects.h"
#include "app/data/EventType.h"
#include "app/data/fight/FightScene.h"
#include "command/GuideManager.h"
#include "command/fightManager.h"
#include "command/musicManager.h"
#include "engine/Button.h"
#include "engine/Renderer.h"
#include "framework/Command.h"
#include "framework/ScreenMask.h"
#include "framework/display.h"
#include "uiscript/scene/fight/CampLayer.h"
#include "uiscript/scene/fight/fightFightersLayout.h"
#include "uiscript/scene/fight/fightResultViews.h"

namespace ironshoal {
namespace {

constexpr int ROUND_TEXT = 2000;
constexpr const char* GROUND = "res/images/dibiao.png";

constexpr double START_DELAY = 1;
constexpr double FINISH_DELAY = 0.5;
constexpr double SKIP_DELAY = 5;
constexpr double GUIDE_PAUSE = 2;

/// A tile of the ground, in two halves. Each is narrow enough for the renderer to keep a copy of it at the size at
/// which it is shown, and to copy that pixel for pixel, which costs less than scaling the whole anew at every frame.
class GroundTile : public Node {
protected:
    void init() override {
        const SpriteFrame whole = create<Sprite>(GROUND)->getSpriteFrame();
        setSize(whole.size());
        const float half = whole.rect.w / 2;
        for (const float left : {0.0F, half}) {
            const auto piece =
                add<Sprite>(SpriteFrame{whole.texture, {whole.rect.x + left, whole.rect.y, half, whole.rect.h}, {}});
            piece->setAnchorPoint({});
            piece->setPosition({left, 0});
        }
    }
};

/// The lower of a band's two tiles. They overlap widely, so it is drawn only where the other is not solid.
class CoveredTile : public GroundTile {
public:
    explicit CoveredTile(Ref<const Node> cover) : cover_(std::move(cover)) {}

    void visit(Renderer& renderer, const DrawState& parent) override {
        constexpr float SOFT_EDGE = 24;
        const Rect all = renderer.getClip();
        const Rect solid = parent.transform.apply(cover_->getBoundingBox().grown(-SOFT_EDGE * getScale()));
        const Rect below{all.x, all.y, all.w, solid.y - all.y};
        const Rect above{all.x, solid.top(), all.w, all.top() - solid.top()};
        const Rect left{all.x, solid.y, solid.x - all.x, solid.h};
        const Rect right{solid.right(), solid.y, all.right() - solid.right(), solid.h};
        for (const Rect& part : {below, above, left, right}) {
            renderer.clipped(part, [&] { GroundTile::visit(renderer, parent); });
        }
    }

private:
    Ref<const Node> cover_;
};

/// One camp's ground: two tiles that slide past and take turns in front.
class GroundBand : public CampLayer {
public:
    struct Track {
        std::array<Vec2, 2> starts;
        Vec2 step;
        /// The x at which a tile goes back to the second start.
        double limit;
    };

    GroundBand(Camp camp, Track track) : CampLayer(camp), track_(track) {}

    void slide() {
        for (const auto& tile : getChildren()) {
            const Vec2 next = tile->getPosition() + track_.step;
            tile->setPosition((next.x - track_.limit) * track_.step.x >= 0 ? track_.starts[1] : next);
        }
    }

protected:
    void init() override {
        const auto upperTile = create<GroundTile>();
        addTile(create<CoveredTile>(upperTile), track_.starts[0]);
        addTile(upperTile, track_.starts[1]);
    }

private:
    void addTile(const Ref<Node>& tile, Vec2 start) {
        tile->setAnchorPoint({});
        tile->setScale(fightMapManager::getInstance().scale);
        tile->setPosition(start);
        addChild(tile);
    }

    Track track_;
};

} // namespace

/// The ground, which rolls by under each camp as it advances.
class fightMapLayout : public Node {
public:
    /// One frame of the movement.
    void schedule_Point() {
        upper_->slide();
        lower_->slide();
    }

    void shake(Camp camp) { (camp == Camp::Right ? upper_ : lower_)->shake(); }

protected:
    void init() override {
        const auto& field = fightMapManager::getInstance();
        upper_ = add<GroundBand>(
            Camp::Right, GroundBand::Track{{field.topbgPt1, field.topbgPt2}, {field.topmovex, 1}, field.topChangex});
        lower_ = add<GroundBand>(
            Camp::Left,
            GroundBand::Track{{field.downbgPt1, field.downbgPt2}, {-field.downmovex, -1}, field.downChangex});
    }

private:
    Ref<GroundBand> upper_;
    Ref<GroundBand> lower_;
};

/// The two commanders, the round and the skip button.
class fightUILayout : public Layout {
public:
    explicit fightUILayout(Ref<FightScene> record) : record_(std::move(record)) {}

    Signal<> QUICK_OVER;

    void updateRoundNum(int round) {
        getChild<Text>("round/label_round")->setString(display::trans(ROUND_TEXT, round, record_->getMaxRound()));
    }

protected:
    void init() override {
        Command::loadLayout(*this, "fightScene");
        getChild<Text>("left/label_name1")->setString(record_->getLeftName());
        getChild<Text>("left/label_level1")->setString("LV." + std::to_string(record_->getLeftlevel()));
        getChild<Text>("right/label_name2")->setString(record_->getRightname());
        getChild<Text>("right/label_level2")->setString("LV." + std::to_string(record_->getRightlevel()));
        updateRoundNum(1);

        const auto skip = getChild<Button>("btn_quickOver");
        skip->onTap(handler(this, [this] { QUICK_OVER.dispatchEvent(); }));
        skip->runAction(action::sequence({action::delay(SKIP_DELAY), action::show()}));
    }

private:
    Ref<FightScene> record_;
};

// Not in `onEnter`, which runs again whenever a window above this one closes.
void fightScene::init() {
    BaseWindow::init();
    musicManager::getInstance().playFight();

    ground_ = add<fightMapLayout>();
    fighters_ = add<fightFightersLayout>();
    fighters_->loadFightData(record_->getLeftContainer().getFighters(), record_->getRightContainer().getFighters());
    display_ = add<fightUILayout>(record_);

    display_->QUICK_OVER.addEventListener(handler(this, &fightScene::fightFinish));
    fightMapManager::getInstance().FIGHT_DIE_EVENT.addEventListener(handler(this, &fightScene::shake));
    // A claim that went down with the connection is never answered, and would leave no way out.
    addEvent(COMMAND_PLAYER_BYTESREAD, handler(this, [this] {
                 if (state_ == State::Claiming) {
                     performWithDelay(handler(this, &fightScene::claimAward));
                 }
             }));
    schedule(handler(ground_.get(), &fightMapLayout::schedule_Point));
    beginSimulation();
}

void fightScene::onExit() {
    musicManager::getInstance().playMain();
    fightMapManager::getInstance().FIGHT_DIE_EVENT.removeAllEventListeners();
    fightManager::removeTexture();
}

void fightScene::beginSimulation() {
    performWithDelay(handler(this, &fightScene::step), START_DELAY);
}

void fightScene::step() {
    fighters_->removeDie();
    if (state_ != State::Playing) {
        return;
    }
    // The overlay under which the art was loaded may still be up.
    display::closeLoading();
    while (const FightLogFight* log = getMomentFightLog()) {
        if (const double duration = fighters_->fightEventPerform(*log); duration > 0) {
            performWithDelay(handler(this, &fightScene::step), duration);
            return;
        }
    }
    performWithDelay(handler(this, &fightScene::fightFinish), FINISH_DELAY);
}

const FightLogFight* fightScene::getMomentFightLog() {
    const auto& rounds = record_->getFightlogContainer().getFightRounds();
    for (; roundCursor_ < rounds.size(); ++roundCursor_, logCursor_ = 0) {
        if (const FightLogRound& round = rounds[roundCursor_]; logCursor_ < round.getFightLogs().size()) {
            display_->updateRoundNum(round.getRoundNum());
            return &round.getFightLogs()[logCursor_++];
        }
    }
    return nullptr;
}

void fightScene::shake(Camp camp) {
    ground_->shake(camp);
    fighters_->shake(camp);
}

void fightScene::fightFinish() {
    if (state_ != State::Playing) {
        return;
    }
    state_ = State::Stopped;
    if (record_->isbackPlay) {
        if (record_->getFighttype() == FightType::Guide) {
            finishGuideFight();
        } else {
            executQuit();
        }
    } else if (record_->isVictory) {
        claimAward();
    } else {
        showResult(create<fighterDefeatedView>());
    }
}

void fightScene::claimAward() {
    state_ = State::Claiming;
    ConnectManager::connect<fightAwardConnect>(*record_, handler(this, &fightScene::showVictory));
}

void fightScene::showVictory(int result) {
    state_ = State::Stopped;
    if (result == 0) {
        record_->addStar();
    } else {
        record_->star.reset();
        record_->award.reset();
    }
    showResult(create<fighterVictoryView>(record_));
}

// Behind the result the battlefield goes on rolling and swaying, but nobody follows it any more: slow motion, drawn at
// a few pictures a second, as the city's is.
void fightScene::showResult(const Ref<fightResultView>& view) {
    ground_->setAmbientSteps(Node::CALM_STEPS);
    fighters_->setAmbientSteps(Node::CALM_STEPS);
    view->show();
}

void fightScene::finishGuideFight() {
    GuideManager::getInstance().launchStep(GuideSteps::INTRO_FIGHT);
    const auto mask = ScreenMask::show(*this);
    mask->onTap(handler(this, &fightScene::enterMainScene));
    mask->performWithDelay(handler(this, &fightScene::enterMainScene), GUIDE_PAUSE);
}

void fightScene::enterMainScene() {
    GuideManager::getInstance().finishStep(GuideSteps::INTRO_FIGHT);
    ScreenMask::hide();
    display::enterScene(scenes::MainScene);
}

} // namespace ironshoal
