/*
 * Builds the campaign map in layers and keeps it in step with the player's progress. init stacks a
 * sky, a scrolling route of chapter items, a nearer picture and the top bar, and followScroll
 * shifts the two pictures with the route at slower speeds. onEnter then compares each item's
 * chapter with the one the player is fighting in, and opens, marks or locks it. A tap on an open
 * item hands its config row to the battle window. When the chapter guide step is due, the route
 * stays locked until the guide reports its end.
 */
#include "uiscript/scene/battle/campaignScene.h"

#include "app/config/ConfigManager.h"
#include "app/data/EventType.h"
#include "app/data/RecordGetters.h"
#include "app/data/player/Player.h"
#include "app/data/player/battleContainer.h"
#include "command/GuideManager.h"
#include "engine/TextAtlas.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/DynamicImage.h"
#include "framework/display.h"
#include "uiscript/scene/battle/battleScene.h"
#include "uiscript/scene/battle/buffImage.h"

#include <cmath>

namespace ironshoal {
namespace {

constexpr int NOT_OPEN_YET = 2367;
constexpr int STILL_LOCKED = 2369;

// Serves both as the width of the scrolled content and as the base of the percentage in
// scrollToChapter, so the two stay in agreement.
constexpr float ROUTE_WIDTH = 2935;
// Shares of the route's own movement. When the route has moved by -1000, the background stands at
// -500 and the foreground at -700, which gives the impression of depth.
constexpr double BACKGROUND_SPEED = 0.5;
constexpr double FOREGROUND_SPEED = 0.7;
constexpr double SCROLL_TIME = 1;
constexpr float BUFF_STEP = 72;

constexpr Size DIGIT_SIZE{27, 31};
constexpr double HALF_TURN_TIME = 10;
constexpr double GLOW_TIME = 1;
constexpr int GLOW_FAINT = 50;
constexpr int BRIGHT = 250;
constexpr int HIGHEST_SIGNAL = 100;

// One chapter's place on the route, for each of the two screen designs; addRoute picks one by
// isTallDesign().
struct ChapterPoint {
    Vec2 inTall;
    Vec2 inShort;
};

/// The route's picture is drawn to these. The last chapter is the boss's.
constexpr std::array<ChapterPoint, 13> CHAPTER_POINTS{{
    {{145, 729}, {141, 561}},
    {{512, 760}, {490, 618}},
    {{587, 441}, {651, 326}},
    {{151, 289}, {152, 206}},
    {{562, 101}, {487, 43}},
    {{949, 266}, {953, 162}},
    {{1056, 664}, {1060, 573}},
    {{1574, 713}, {1572, 619}},
    {{1470, 372}, {1450, 283}},
    {{1720, 131}, {1728, 58}},
    {{1959, 438}, {1941, 361}},
    {{2186, 767}, {2232, 572}},
    {{2556, 255}, {2546, 156}},
}};

// Points of the sky count from the top left corner of the background.

struct Twinkle {
    // An offset from the top left corner. The y is negative because heights grow upwards: -170
    // lies 170 below the top edge.
    Vec2 at;
    // Seconds that the star stays dark between fading out and fading in. The first star's cycle is
    // 0.5 + 2 + 0.5 = 3 seconds.
    double interval;
    double fadeTime;
    double scale;
};

constexpr std::array<Twinkle, 10> TWINKLES{{
    {{70, -170}, 2, 0.5, 1},
    {{430, -130}, 2, 0.5, 1},
    {{250, -460}, 3, 1, 0.64},
    {{590, -380}, 2.5, 0.8, 0.8},
    {{760, -150}, 2, 0.5, 1},
    {{940, -420}, 3, 1, 0.67},
    {{1110, -190}, 3, 1, 0.67},
    {{1290, -350}, 2.5, 0.8, 0.8},
    {{1470, -140}, 2, 0.5, 1},
    {{1690, -280}, 2, 0.5, 1},
}};

struct ShootingStar {
    Vec2 from;
    // Seconds of waiting, unseen, before each flight. The first star therefore sets out every 15 +
    // 3 = 18 seconds.
    double interval;
    double flightTime;
};

constexpr std::array<ShootingStar, 2> SHOOTING_STARS{{{{720, -100}, 15, 3}, {{1500, -120}, 20, 2}}};
// The whole flight, relative to its start: a star from (720, -100) burns out at (220, -400).
constexpr Vec2 SHOOTING_WAY{-500, -300};
constexpr double SHOOTING_SCALE = 0.5;
constexpr double SHOOTING_ANGLE = -30;

} // namespace

// One chapter on the route. It starts closed, and the scene opens it through isTouch. The lock and
// the current mark are children found by name, so asking for a mark twice never stacks two of
// them.
class campaignItem : public Layout {
public:
    campaignItem(const CampaignRow& data, bool isboss) : data_(data), isboss_(isboss) {}

    int getChapter() const { return data_.sid; }
    Ref<Node> getInnerRing() const { return getChild("bgring2"); }

    void isTouch(bool open) { isOpen_ = open; }

    void updateStar() {
        if (!isboss_) {
            getChild<Text>("bottomItem/label_stars")->setString(chapterStarsText(data_.sid));
        }
    }

    /// Marks the chapter as the one to fight in.
    void appoint() {
        // The lock goes first, because a chapter that was locked on an earlier entry may be the
        // current one now. The early return below then keeps an existing mark and its running
        // glow.
        removeMark("lock");
        if (getChildByName("current")) {
            return;
        }
        const auto marks = addMark("current", "campaignCurrent");
        marks->getChild("maskbg")->setVisible(!isboss_);
        const auto swords = marks->getChild("arrowfont");
        swords->setAmbientSteps(Node::CALM_STEPS);
        swords->runAction(action::forever(
            action::sequence({action::fadeTo(GLOW_TIME, GLOW_FAINT), action::fadeTo(GLOW_TIME, BRIGHT)})));
        // The number is decoration: it is drawn at random once, when the mark is added, and has no
        // tie to the chapter's data.
        marks->mount<TextAtlas>("randomlabel", std::to_string(Command::random(HIGHEST_SIGNAL)),
                                "res/images/bmpfont/font_bmgYellow.png", DIGIT_SIZE);
    }

    // Adds only the picture. What refuses a tap is isOpen_, which is why the boss's item needs no
    // lock mark to stay closed.
    void lock() {
        if (!isboss_ && !getChildByName("lock")) {
            addMark("lock", "campaignLock");
        }
    }

    void clean() {
        removeMark("lock");
        removeMark("current");
    }

protected:
    // The layout has to be loaded before the rings and the star label can be looked up by name.
    // The boss's item skips all of these.
    void init() override {
        Layout::init();
        Command::loadLayout(*this, isboss_ ? "campaignBossItem" : "campaignItem");
        setName("chapter" + std::to_string(data_.sid));
        onTap(handler(this, &campaignItem::choose));
        if (!isboss_) {
            turn(*getChild("bgring1"), -1);
            turn(*getInnerRing(), 1);
            mount<TextAtlas>("number", std::to_string(data_.sid), "res/images/bmpfont/font_bmgGreen.png", DIGIT_SIZE);
            updateStar();
        }
    }

private:
    // Each round turns by a further 180 degrees from wherever the ring stands, so the endless
    // repeat shows no jump. A full turn takes 20 seconds, and the two rings go opposite ways.
    static void turn(Node& ring, int direction) {
        ring.setAmbientSteps(Node::CALM_STEPS);
        ring.runAction(action::forever(action::rotateBy(HALF_TURN_TIME, direction * 180)));
    }

    Ref<Node> addMark(std::string name, std::string_view layout) {
        const auto mark = Command::createNodeByjsonName(layout);
        mark->setName(std::move(name));
        mark->setAnchorPoint({0.5, 0.5});
        enclose(mark);
        return mark;
    }

    void removeMark(std::string_view name) {
        if (const auto mark = getChildByName(name)) {
            mark->removeFromParent();
        }
    }

    // The limit of BATTLE_OPEN_SID is tested first, so a chapter from there on is refused even
    // when the player's progress has opened it.
    void choose() {
        if (data_.sid >= BATTLE_OPEN_SID) {
            display::showMsg(NOT_OPEN_YET);
        } else if (isOpen_) {
            GuideManager::getInstance().finishStep(GuideSteps::CHAPTER);
            display::showWindow(windows::battleScene, {&data_});
        } else {
            display::showMsg(STILL_LOCKED);
        }
    }

    // A reference to the config's row, whose address also goes to the battle window. The row must
    // outlive this item.
    const CampaignRow& data_;
    bool isboss_;
    bool isOpen_ = false;
};

// The background must exist before effectStart, which hangs the stars on it and measures its
// height. The foreground is added after the route, so it is a later sibling of the chapters.
void campaignScene::init() {
    BaseWindow::init();
    setCachesPicture(true);
    background_ = addPicture(*this, "campaignbg.png");
    effectStart();
    addRoute();
    foreground_ = addPicture(*this, "campaignbg2.png");
    addTopBar();
    // The guide measures a ring of the first item, so its start is put off until after init
    // instead of running inside it.
    if (GuideManager::getInstance().check(GuideSteps::CHAPTER)) {
        performWithDelay(handler(this, &campaignScene::startGuide));
    }
}

// With chapter 5 current, 1 to 4 are opened and cleared of marks, 5 is opened and marked, and 6
// onwards are locked. Star counts are refreshed here too, for the open chapters only.
void campaignScene::onEnter() {
    BaseWindow::onEnter();
    const int current = Player::getInstance().battleContainer().getNowBattle()->cid;
    for (const auto& item : items_) {
        if (item->getChapter() > current) {
            item->lock();
            continue;
        }
        item->isTouch(true);
        item->updateStar();
        if (item->getChapter() < current) {
            item->clean();
        } else {
            item->appoint();
            // The exchange yields the old value and sets the flag in one go, so only the first
            // entry scrolls. Later entries leave the route where the player left it.
            if (!std::exchange(ismove_, true)) {
                scrollToChapter(*item);
            }
        }
    }
}

Ref<Node> campaignScene::addPicture(Node& parent, std::string_view name) {
    const auto picture = parent.add<DynamicImage>(imageurl() + "campaign/" + std::string(name));
    picture->setAnchorPoint({0, 0});
    return picture;
}

void campaignScene::addRoute() {
    route_ = add<ScrollView>(Direction::HORIZONTAL);
    route_->setSize(getSize());
    route_->setInnerContainerSize({ROUTE_WIDTH, getSize().h});
    route_->moved.addEventListener(handler(this, &campaignScene::followScroll));
    const auto line = addPicture(*route_, "campaignLine.png");
    for (const CampaignRow& chapter : ConfigManager::getcampaigns()) {
        // The number of items so far is the index of the next point, so it must be read before the
        // push. A row beyond the thirteenth makes at() throw.
        const ChapterPoint& point = CHAPTER_POINTS.at(items_.size());
        // The boss is recognised by its point being the last in the table, not by anything in its
        // row. With fewer rows than points, no item would be the boss's.
        items_.push_back(line->add<campaignItem>(chapter, &point == &CHAPTER_POINTS.back()));
        items_.back()->setPosition(isTallDesign() ? point.inTall : point.inShort);
    }
}

void campaignScene::addTopBar() {
    const auto bar = Command::createNodeByjsonName("campaignBar");
    addChild(bar);
    bar->getChild<Button>("btn_close")->onTap(handler(this, &campaignScene::executQuit));
    const auto row = bar->getChild("buffs");
    for (int index = 0; const battlebuff& buff : ConfigManager::getBattleBuff()) {
        const auto icon = row->add<buffImage>(buff);
        // Centres each icon in a step of its own: the first at 36, the second at 108, the third at
        // 180.
        icon->setPosition({BUFF_STEP * (index++ + 0.5), row->getSize().h / 2});
        Player::getInstance().battleContainer().UPDATE_STAR.addEventListener(
            handler(icon.get(), &buffImage::updateState));
    }
}

void campaignScene::effectStart() {
    using namespace action;
    const Vec2 corner{0, background_->getSize().h};
    for (const auto& [at, interval, fadeTime, scale] : TWINKLES) {
        const auto star = background_->add<Sprite>("battle_effect02.png");
        star->setPosition(corner + at);
        star->setScale(scale);
        star->setAmbientSteps(Node::CALM_STEPS);
        star->runAction(forever(sequence({fadeTo(fadeTime, 0), delay(interval), fadeTo(fadeTime, BRIGHT)})));
    }
    for (const auto& [from, interval, flightTime] : SHOOTING_STARS) {
        const auto star = background_->add<Sprite>("battle_effect01.png");
        star->setScale(SHOOTING_SCALE);
        star->setRotation(SHOOTING_ANGLE);
        // Hides the star during its first wait. In later rounds the fade at the end of the flight
        // has already done so.
        star->setOpacity(0);
        star->setAmbientSteps(Node::CALM_STEPS);
        // The star is moved back to its start while still transparent and only then lit at once,
        // so the jump is never seen.
        star->runAction(forever(sequence({delay(interval), place(corner + from), fadeTo(0, BRIGHT),
                                          parallel({moveBy(flightTime, SHOOTING_WAY), fadeTo(flightTime, 0)})})));
    }
}

// The inner position becomes negative as the route scrolls to the right, so both pictures slide
// left with it.
void campaignScene::followScroll() {
    const float offset = route_->getInnerPosition().x;
    background_->setPositionX(offset * BACKGROUND_SPEED);
    foreground_->setPositionX(std::ceil(offset * FOREGROUND_SPEED));
}

/// The percent is of the route's width, not of the range that the view can scroll.
void campaignScene::scrollToChapter(const campaignItem& item) {
    // Rounds down to a whole percent. For an item 200 wide at x 1056, 956 / 2935 gives 32.57, so
    // 32, and the route scrolls to -939.2.
    const double percent = std::floor((item.getPosition().x - item.getSize().w / 2) / ROUTE_WIDTH * 100);
    route_->scrollTo({-ROUTE_WIDTH * percent / 100, 0}, SCROLL_TIME);
}

void campaignScene::startGuide() {
    auto& guide = GuideManager::getInstance();
    guide.saveStepRectByTarget(GuideSteps::CHAPTER, *items_.front()->getInnerRing());
    guide.launchStep(GuideSteps::CHAPTER);
    // Keeps the ring under the rectangle that was just saved for the guide. endGuide is what
    // unlocks the route again.
    route_->setLocked(true);
    addEvent(COMMAND_GUIDE_OVER, handler(this, &campaignScene::endGuide));
}

void campaignScene::endGuide() {
    route_->setLocked(false);
    removeEvent(COMMAND_GUIDE_OVER);
}

} // namespace ironshoal
