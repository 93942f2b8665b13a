/*
 * Shows the military ranks on one tab and the honour ranking on the other. The rank tab keeps its
 * position in index_ and swaps two cards under it, filling the hidden one before it slides in. A
 * promotion is checked against the next rank, sent, and followed by a turn to the new rank if the
 * old one is still in view. The ranking tab loads its places page by page as the list is pulled
 * past its end, with began_ and footer_ recording how far it has come.
 */
#include "uiscript/window/player/HonorWindow.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/friend/FriendConnects.h"
#include "app/connect/honour/HonourConnects.h"
#include "app/connect/rank/RankConnects.h"
#include "app/data/RecordGetters.h"
#include "app/data/ServerTimer.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/friend/PlayerClub.h"
#include "app/data/player/Player.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/MUIPageView.h"
#include "framework/mComponent/PopOptions.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/ListLoadingItem.h"
#include "uiscript/view/TipsManager.h"

namespace ironshoal {
namespace {

constexpr int TEXT_RANKING = 1025;
constexpr int TEXT_FRACTION = 1030;
constexpr int TEXT_RANKS = 1162;
constexpr int TEXT_PERCENT = 1303;
constexpr int TEXT_TITLE = 1403;
constexpr int TEXT_MEDALS = 1421;
constexpr int TEXT_TOP_RANK = 10123;
constexpr int TEXT_NOT_MET = 10124;
constexpr int TEXT_LEVEL_TOO_LOW = 10142;
constexpr int TEXT_RANK_HELP = 20124;
constexpr int TEXT_RANKING_HELP = 20128;

int medalsHeld() {
    return Player::getInstance().bundle().getPropCount(ITEM_HONOUR_MEDAL);
}

void showHelp(int text) {
    display::showPop({.info = text, .size = DEFAULT_SIZE, .color = DEFAULT_COLOR, .htype = ALIGN_LEFT, .mask = true});
}

// Holds no rank of its own; setData overwrites what the previous rank left, since two cards serve
// the whole ring.
class MilitaryRankCard : public Layout {
public:
    // topLevel is the level of the highest rank, not the number of ranks: with 13 ranks, levels
    // run from 0 to 12 and the step label gets 12 as its total.
    void setData(const MilitaryRank& rank, int topLevel) {
        const auto& player = Player::getInstance();
        const MilitaryRankRow& row = rank.row;
        // A rank already reached shows no need in red, even if the medals are gone since. At level
        // 3, the card of level 2 stays in the default colour with no medals held, while the card
        // of level 4 turns a need of 50 red if 40 are held.
        const bool reached = player.mailitaryRankLevel() >= row.level;
        const auto showNeed = [&](std::string_view name, int need, int have) {
            getChild<Text>(name)->setString(thousandsFormat(need));
            getChild<Text>(name)->setColor(reached || have >= need ? DEFAULT_COLOR : COLOR_RED);
        };
        showNeed("value_medal", row.medal, medalsHeld());
        showNeed("value_glory", row.defendGlory, player.defandGlory());
        showNeed("value_level", row.playerlevel, player.level());
        getChild<Text>("value_life")->setString(display::trans(TEXT_PERCENT, row.bloodAdd));
        getChild<Text>("value_attack")->setString(display::trans(TEXT_PERCENT, row.attackAdd));
        getChild<Text>("value_troops")->setString("+ " + std::to_string(row.leadTroops));
        getChild<Text>("label_step")->setString(display::trans(TEXT_FRACTION, row.level, topLevel));
        getChild<Sprite>("badge")->loadTexture(rank.getIcon());
    }

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "MilitaryRankCard");
    }
};

/// Two cards make an endless ring of all ranks.
class MilitaryCanvas : public Page {
public:
    MilitaryCanvas() : Page("militaryListCanvas") {}

    void updataview() override {
        const auto& player = Player::getInstance();
        const MilitaryRank own = player.mailitaryRankLevelData();
        icon_->setIcon(own.getIcon());
        getChild<Text>("currentMilitary_label")->setString(own.getName());
        getChild<Text>("day_defend_label")->setString(thousandsFormat(player.getDailyStatus(DAILY_DEFEND_GLORY)));
        getChild<Text>("all_defend_label")->setString(thousandsFormat(player.defandGlory()));
        // At the highest rank there is no next one to ask for.
        getChild<Button>("btn_uplevel")->setEnabled(!own.row.isMax);
        // During a slide index_ already names the incoming rank, whose card turn has filled.
        // Filling the current page then could put that rank on the outgoing card.
        if (!pages_->isTurning()) {
            fillCard(pages_->getCurrentIndex());
        }
    }

protected:
    void init() override {
        Page::init();
        icon_ = mount<IconControl>("icon");
        pages_ = mount<MUIPageView>("pageview", getChild("pageview")->getSize());
        // Both cards must be in place before updataview at the end of init, which fills the
        // current one.
        pages_->pushChild(create<MilitaryRankCard>());
        pages_->pushChild(create<MilitaryRankCard>());
        // The title follows the scroll event, not the change of index_ in turn.
        pages_->addScrollEvent(handler(this, &MilitaryCanvas::showTitle));
        addArrow("turnleftbtn", -1);
        addArrow("turnrightBtn", 1);
        getChild<Widget>("touchlayout")->addTouchEventListener(handler(this, &MilitaryCanvas::followSwipe));
        getChild<Button>("btn_info")->onTap(handler(this, [] { showHelp(TEXT_RANK_HELP); }));
        getChild<Button>("btn_uplevel")->onTap(handler(this, &MilitaryCanvas::promote));
        showTitle();
        updataview();
    }

private:
    int rankCount() const { return static_cast<int>(ranks_.size()); }
    void showTitle() { getChild<Text>("military_title")->setString(ranks_.at(index_).getName()); }

    void fillCard(int page) {
        // The cast holds because init pushes nothing but MilitaryRankCard. Pages are counted from
        // 1, and the highest level is one less than the number of ranks.
        std::static_pointer_cast<MilitaryRankCard>(pages_->getPage(page))->setData(ranks_.at(index_), rankCount() - 1);
    }

    // The step also gives the direction of the animation: the left arrow with -1 drifts 20 to the
    // right, the right arrow 20 to the left, both towards the cards. Fading out and back takes 0.8
    // seconds each way.
    void addArrow(std::string_view name, int step) {
        constexpr double BEAT = 0.8;
        constexpr float SLIDE = 20;
        const auto arrow = getChild<Button>(name);
        const Vec2 inwards(-SLIDE * step, 0);
        arrow->onTap(handler(this, [this, step] { turn(step); }));
        arrow->runAction(action::forever(
            action::sequence({action::parallel({action::moveBy(BEAT, inwards), action::fadeOut(BEAT)}),
                              action::parallel({action::moveBy(BEAT, inwards * -1), action::fadeIn(BEAT)})})));
    }

    void followSwipe(TouchEventType phase) {
        constexpr float LEAST_SWIPE = 10;
        const Touch& touch = getChild<Widget>("touchlayout")->getTouch();
        const float swipe = touch.location.x - touch.start.x;
        // A canceled touch counts like an ended one, so a swipe that is cut short can still turn
        // the ring.
        const bool over = phase == TouchEventType::ended || phase == TouchEventType::canceled;
        if (over && std::abs(swipe) >= LEAST_SWIPE) {
            // Moving the finger left brings the next rank: from x 200 to 150 the swipe is -50,
            // which gives turn(1). Less than 10 either way is ignored.
            turn(swipe < 0 ? 1 : -1);
        }
    }

    /// A turn during a slide is dropped.
    void turn(int step) {
        if (pages_->isTurning()) {
            return;
        }
        // Adding the count keeps the remainder from going negative. With 13 ranks, a step back
        // from 0 gives (0 - 1 + 13) % 13 = 12, and a step forward from 12 gives 26 % 13 = 0.
        index_ = (index_ + step + rankCount()) % rankCount();
        // A forward slide has to start on page 1 and a backward slide on page 2, or there would be
        // no page to slide to.
        const int from = step > 0 ? 1 : 2;
        if (pages_->getCurrentIndex() != from) {
            // Swapping the pages and jumping along keeps the same card in view under its new
            // number. After one forward turn the view is on page 2; for another, that card becomes
            // page 1 and the hidden one page 2.
            pages_->exchangePage(1, 2);
            pages_->jumpToPage(from);
        }
        // The target is page 2 going forward and page 1 going back; it must be filled before it
        // comes into view.
        fillCard(from + step);
        step > 0 ? pages_->scrollNextPage() : pages_->scrollUpPage();
    }

    void promote() {
        const MilitaryRank own = Player::getInstance().mailitaryRankLevelData();
        // Checked before the lookup below, because at() throws for the level after the last one.
        if (own.row.isMax) {
            display::showMsg(display::trans(TEXT_TOP_RANK, own.getName()));
        } else if (const MilitaryRank& next = ranks_.at(own.row.level + 1); next.checkCanLevelup()) {
            ConnectManager::connect<MailitaryRankLevelupConnect>(next, handler(this, &MilitaryCanvas::onAnswer));
        } else {
            display::showMsg(TEXT_NOT_MET);
        }
    }

    // The texts and the current card are refreshed after a refusal too.
    void onAnswer(int result) {
        updataview();
        // Turns if the card still shows the rank just left: after a rise from 3 to 4, index_ 3
        // moves on to 4. A player who has browsed to another rank meanwhile is left there.
        if (result == RESULT_OK && index_ == Player::getInstance().mailitaryRankLevel() - 1) {
            turn(1);
        }
    }

    // Used with the level as index, so the ranks must be ordered by level from 0 without gaps.
    const std::vector<MilitaryRank> ranks_ = ConfigManager::getAllMilitaryRank();
    // The ring opens on the player's own rank.
    int index_ = Player::getInstance().mailitaryRankLevel();
    Ref<IconControl> icon_;
    Ref<MUIPageView> pages_;
};

class HonourRankItem : public Layout {
public:
    explicit HonourRankItem(Ref<PlayerClub> entry) : entry_(std::move(entry)) {}

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "HonourRankItem");
        setBackGroundImage("res/images/rank/rank_bg" + std::to_string(plate()) + ".png");
        setCell("label_place", std::to_string(entry_->rank));
        setCell("label_name", entry_->name);
        setCell("label_level", std::to_string(entry_->level));
        setCell("label_honour", thousandsFormat(entry_->honour));
        // The player's own row does not react to a tap.
        if (!isOwn()) {
            onTap(handler(this, &HonourRankItem::openCard));
        }
    }

private:
    // The values are part of the image names, so their order must match the files: first place is
    // GOLD, which is 3 and loads rank_bg3.png.
    enum Plate { BRONZE = 1, SILVER, GOLD, OWN, PLAIN };

    bool isOwn() const { return entry_->id == Player::getInstance().id(); }

    // The own plate goes before the podium, so a player in first place sees OWN and not GOLD. The
    // range check keeps places such as 0 or 4 away from at() and gives them PLAIN.
    Plate plate() const {
        constexpr std::array PODIUM{GOLD, SILVER, BRONZE};
        if (isOwn()) {
            return OWN;
        }
        return entry_->rank >= 1 && entry_->rank <= std::ssize(PODIUM) ? PODIUM.at(entry_->rank - 1) : PLAIN;
    }

    void setCell(std::string_view name, std::string_view text) {
        getChild<Text>(name)->setString(text);
        getChild<Text>(name)->setColor(isOwn() ? COLOR_GRASS_GREEN : DEFAULT_COLOR);
    }

    void openCard() {
        const auto onAnswer = [this](int result) {
            if (result == RESULT_OK) {
                // Shows the same entry that was handed to the request.
                TipsManager::playerInfoTips(entry_);
            }
        };
        ConnectManager::connect<PreciseSearchPlayerClub>(entry_, handler(this, onAnswer));
    }

    Ref<PlayerClub> entry_;
};

class HonorRankCanvas : public Page {
public:
    HonorRankCanvas() : Page("HonorRankCanvas") {}

    void updataview() override {
        refreshMedals();
        // Rows already loaded are kept when the page is updated; an empty list, as after a failed
        // first request, is asked for again.
        if (list_->getItemCount() == 0) {
            requestRank();
        }
    }

protected:
    void init() override {
        Page::init();
        list_ = getChild<ListView>("listview");
        list_->scrolled.addEventListener(handler(this, [this](ScrollEvent event) {
            // A footer exists while more places may follow, so it doubles as the sign that another
            // page can be requested.
            if (event == ScrollEvent::BounceBottom && footer_) {
                requestRank();
            }
        }));
        getChild<Button>("btn_info")->onTap(handler(this, [] { showHelp(TEXT_RANKING_HELP); }));
        getChild<Button>("btn_claim")->onTap(handler(this, &HonorRankCanvas::claim));
        updataview();
    }

private:
    static constexpr int PAGE_SIZE = 20;
    static constexpr int LAST_PLACE = 100;

    void refreshMedals() {
        const auto& timer = ServerTimer::getInstance();
        const Timestamp claimed = Player::getInstance().getStatus(STATUS_HONOUR_METAL_GET);
        getChild<LabelElement>("label_medals")->setString(display::trans(TEXT_MEDALS, thousandsFormat(medalsHeld())));
        // Compares days of the server's timer, not hours passed: medals claimed late one day can
        // be claimed again early the next.
        getChild<Button>("btn_claim")->setEnabled(timer.getDay() != timer.getDay(claimed));
    }

    void requestRank() {
        ConnectManager::connect<rankGetListContent>(RankKind::Honour, began_, PAGE_SIZE,
                                                    handler(this, &HonorRankCanvas::dynamicRefresh));
    }

    void dynamicRefresh(const Outcome<HonourPage>& page) {
        // A failure leaves began_ and the footer alone, so the next pull at the bottom asks for
        // the same page.
        if (!page.ok()) {
            return;
        }
        began_ += PAGE_SIZE;
        if (footer_) {
            // The old footer goes before the rows are added, or it would end up between two pages.
            std::exchange(footer_, nullptr)->removeFromParent();
        }
        for (const auto& entry : page.value.list) {
            list_->addItem<HonourRankItem>(entry);
        }
        // began_ runs 1, 21, 41, 61, 81, 101. After the fourth page 81 still allows a footer;
        // after the fifth 101 does not, so the list ends at place 100 even if the server has more.
        if (began_ < LAST_PLACE && !page.value.isend) {
            footer_ = list_->addItem<ListLoadingItem>(list_->getSize().w);
        }
    }

    void claim() {
        constexpr int MEDAL_LEVEL = 10;
        // Level 9 gets the message and no request is sent; level 10 passes.
        if (Player::getInstance().level() < MEDAL_LEVEL) {
            display::showMsg(TEXT_LEVEL_TOO_LOW);
            return;
        }
        ConnectManager::connect<GetMedalConnect>(handler(this, &HonorRankCanvas::refreshMedals));
    }

    // The first place of the next page, counted from 1; it moves on after a successful answer.
    int began_ = 1;
    Ref<ListView> list_;
    Ref<Node> footer_;
};

} // namespace

void HonorWindow::init() {
    baseTwoMenuWindow::init();
    setTitle(display::trans(TEXT_TITLE));
    setMenuTitlebyIndex(HonorArguments::MilitaryRank, display::trans(TEXT_RANKS));
    setMenuTitlebyIndex(HonorArguments::Ranking, display::trans(TEXT_RANKING));
    playerUIEffect();
}

Ref<Page> HonorWindow::createPageByIndex(int tab) {
    if (tab == HonorArguments::Ranking) {
        return create<HonorRankCanvas>();
    }
    // A tab other than the ranking opens the ranks.
    return create<MilitaryCanvas>();
}

} // namespace ironshoal
