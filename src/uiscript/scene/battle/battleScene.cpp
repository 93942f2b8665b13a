/*
 * Lays out the battles of a chapter as a grid of cells and marks each as won, current or locked by
 * comparing its sid with that of the current battle. campaignData fills the cells and the picture
 * for a chapter; updateSelectBattle then sets energy, stars and marks, and must come second
 * because it reads the battles in the cells. Moving to the next chapter runs the same two steps on
 * the existing cells. A tap on an open cell passes its battle to the army window.
 */
#include "uiscript/scene/battle/battleScene.h"

#include "app/data/player/Player.h"
#include "app/data/player/battleContainer.h"
#include "command/GuideManager.h"
#include "command/windows/ArmyWindows.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/DynamicImage.h"
#include "framework/display.h"
#include "uiscript/control/army/macheImage.h"

#include <fmt/core.h>

namespace ironshoal {
namespace {

constexpr int TITLE = 2024;
constexpr int CHAPTER_NUMBER = 2340;
constexpr int ENERGY = 2339;
constexpr int NO_ENERGY = 2318;

constexpr int STARS_PER_BATTLE = 3;
constexpr int BATTLES_PER_CHAPTER = 16;
constexpr int LAST_CHAPTER = BATTLE_OPEN_SID - 1;

constexpr float PORTRAIT_SCALE = 0.8F;
constexpr double PULSE_TIME = 0.5;
constexpr double PULSE_LARGE = 2;
constexpr double PULSE_SMALL = 1.5;
constexpr Color LOCKED_TINT{96, 108, 128};

struct PictureLook {
    int opacity;
    float scale;
    /// From the content's top left corner.
    Vec2 at;
};

// Opacity, scale and offset, in the order of the fields above.
constexpr PictureLook CHAPTER_PICTURE{200, 2, {430, -170}};
constexpr PictureLook SPIRE_PICTURE{100, 0.6F, {440, -400}};

// Fills rows of four from the left, and y shrinks with each row, so later rows lie lower. Index 5
// is row 1, column 1: x is 32 + 148 = 180, and y is 480 in the tall design or 360 in the short
// one.
Vec2 cellPosition(int index) {
    constexpr int COLUMNS = 4;
    const int row = index / COLUMNS;
    return Vec2(32 + 148 * (index % COLUMNS), isTallDesign() ? 680 - 200 * row : 520 - 160 * row);
}

} // namespace

class battleItem : public Layout {
public:
    /// `number` counts the chapter's battles from 1.
    explicit battleItem(int number) : number_(number) {}

    int getSid() const { return battle_->sid; }

    // A cell has no battle until this is called, and getSid, updateStar and choose all read it, so
    // call it right after creating the cell.
    void setData(Ref<battleInfo> battle) {
        battle_ = std::move(battle);
        portrait_->setDataId(battle_->row.icon);
        updateStar();
    }

    void updateStar() {
        for (int star = 1; star <= STARS_PER_BATTLE; ++star) {
            // With two stars won, stars 1 and 2 get battle_bg7 and star 3 gets battle_bg5.
            getChild<Sprite>(fmt::format("star{}", star))
                ->loadTexture(battle_->getStar() < star ? "battle_bg5.png" : "battle_bg7.png");
        }
    }

    void setSelect() { mark(false, true); }
    void lock() { mark(true, false); }
    void clean() { mark(false, false); }

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "battleItem");
        setName(fmt::format("battle{}", number_));
        getChild<Text>("label_number")->setString(std::to_string(number_));
        portrait_ = mount<macheImage>("portrait");
        portrait_->setScale(PORTRAIT_SCALE);
        onTap(handler(this, &battleItem::choose));
    }

private:
    // Sets every part of the look each time, so a cell can go from any state to any other when it
    // is reused for another chapter.
    void mark(bool isLocked, bool isCurrent) {
        setTouchEnabled(!isLocked);
        getChild("lock")->setVisible(isLocked);
        portrait_->setTint(isLocked ? LOCKED_TINT : COLOR_WHITE);

        const auto ring = getChild("portrait/select");
        ring->setVisible(isCurrent);
        // Ends the earlier pulse first; otherwise each update of the current cell would add
        // another endless one.
        ring->stopAllActions();
        if (isCurrent) {
            ring->runAction(action::forever(action::sequence(
                {action::scaleTo(PULSE_TIME, PULSE_LARGE), action::scaleTo(PULSE_TIME, PULSE_SMALL)})));
        }
    }

    // The guide step counts as done by the tap itself, even if a lack of energy then keeps the
    // army window closed.
    void choose() {
        GuideManager::getInstance().finishStep(GuideSteps::BATTLE);
        if (Player::getInstance().ginger() > 0) {
            display::showWindow(windows::armyScene, {.data = battle_});
        } else {
            display::showMsg(NO_ENERGY);
        }
    }

    int number_;
    Ref<battleInfo> battle_;
    Ref<macheImage> portrait_;
};

std::string chapterStarsText(int chapter) {
    // The total comes from the constants, 16 * 3 = 48, and not from the chapter's list of battles.
    return fmt::format("{}/{}", Player::getInstance().battleContainer().getCampaignStar(chapter),
                       BATTLES_PER_CHAPTER * STARS_PER_BATTLE);
}

void battleScene::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(TITLE));
    content_ = addContent("battleScene");
    picture_ = content_->getChild("backdrop")->add<DynamicImage>();
    content_->getChild<Button>("btn_next")->onTap(handler(this, &battleScene::showNextChapter));
    // Needs a chapter, so cdata_ must not be null here. It also creates the cells, one of which
    // the guide refers to just below.
    campaignData(*cdata_);

    if (auto& guide = GuideManager::getInstance(); guide.check(GuideSteps::BATTLE)) {
        guide.saveStepRectByTarget(GuideSteps::BATTLE, *cells_.front());
    }
    playerUIEffect(handler(this, [] { GuideManager::getInstance().launchStep(GuideSteps::BATTLE); }));
}

// Stars, energy and the current battle may have changed since the window was last entered, so they
// are read anew each time.
void battleScene::onEnter() {
    baseEmptyWindow::onEnter();
    updateSelectBattle();
}

void battleScene::campaignData(const CampaignRow& chapter) {
    // Keeps a pointer to the row and no copy, so the row must outlive its use here. It is set
    // before showPicture, which reads it.
    cdata_ = &chapter;
    content_->getChild<Text>("label_ctext")
        ->setString(display::trans(CHAPTER_NUMBER, chapter.sid) + " " + display::trans(chapter.name));
    showPicture();

    for (int index = 0; const auto& battle : Player::getInstance().battleContainer().getBattlesByCid(chapter.sid)) {
        // A cell is created only when the chapter has more battles than there are cells so far;
        // the others just get new data.
        if (index == std::ssize(cells_)) {
            cells_.push_back(content_->add<battleItem>(index + 1));
            cells_.back()->setPosition(cellPosition(index));
        }
        cells_[index++]->setData(battle);
    }
}

void battleScene::showPicture() {
    const PictureLook& look = cdata_->sid == LAST_CHAPTER ? SPIRE_PICTURE : CHAPTER_PICTURE;
    picture_->loadpath(fmt::format("res/images/icon/battle/{}.png", cdata_->sid));
    picture_->setOpacity(look.opacity);
    picture_->setScale(look.scale);
    // The look counts from the top edge while y grows upwards, so the height is added: with
    // content 960 high, -170 becomes 790.
    picture_->setPosition(look.at + Vec2(0, content_->getSize().h));
}

void battleScene::updateSelectBattle() {
    const Player& player = Player::getInstance();
    content_->getChild<Text>("energy/label_maxcount")
        ->setString(display::trans(ENERGY, player.ginger(), player.maxGinger()));
    content_->getChild<Text>("stars/label_progress")->setString(chapterStarsText(cdata_->sid));

    const auto current = player.battleContainer().getNowBattle();
    for (const auto& cell : cells_) {
        cell->updateStar();
        // Relies on battle sids rising in the order of play, across chapters too. In a chapter
        // already passed, every sid is below the current one, so all its cells are open and none
        // is marked.
        if (cell->getSid() == current->sid) {
            cell->setSelect();
        } else if (cell->getSid() > current->sid) {
            cell->lock();
        } else {
            cell->clean();
        }
    }
    content_->getChild<Button>("btn_next")->setEnabled(current->cid > cdata_->sid && current->cid < BATTLE_OPEN_SID);
}

void battleScene::showNextChapter() {
    // A null result means there is no chapter to move to, and the page stays as it is.
    if (const CampaignRow* next = Player::getInstance().battleContainer().getNextCampaign(cdata_->sid)) {
        campaignData(*next);
        updateSelectBattle();
    }
}

} // namespace ironshoal
