/*
 * Builds the windows that announce a bonus. Three kinds of reward and one of price are first
 * worked out as a list of `Gain`, from the config tables or the player's data; `showGains` turns
 * that list into rows and `fitShowcase` then shares out the height left over.
 * `AdvancingGrowthWindow` goes another way and lists the services that its activity carries. The
 * figures are computed once, in `build`, and not refreshed while the window is open.
 */
#include "uiscript/window/activity/BonusWindows.h"

#include "app/config/ConfigManager.h"
#include "app/config/DailyAwards.h"
#include "app/config/GameTables.h"
#include "app/config/IconFolders.h"
#include "app/data/activity/ServiceActivities.h"
#include "app/data/bundle/propInfo.h"
#include "app/data/player/Player.h"
#include "app/data/player/battleContainer.h"
#include "app/data/shop/Goods.h"
#include "app/data/shop/shopContainer.h"
#include "command/Jump.h"
#include "command/windows/CombatWindows.h"
#include "engine/ListView.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "framework/mComponent/LabelElement.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/PropControl.h"
#include "uiscript/control/activity/ActivityCountdown.h"
#include "uiscript/window/activity/daily/DailySignCanvas.h"

#include <algorithm>
#include <array>

namespace ironshoal {
namespace {

constexpr int TO_SIGN_IN = 1233;
constexpr int TO_CAMPAIGN = 1234;
constexpr int TO_SHOP = 620003;
constexpr int SALE = 20112;
constexpr int DOUBLE_SIGN_IN = 20114;
constexpr int DOUBLE_EXPERIENCE = 20117;
constexpr int FASTER_WORK = 20126;
constexpr int DONATION_RATIO = 20127;
constexpr int TEXT_DAY = 1173;
constexpr int TEXT_DIAMONDS = 1288;
constexpr int TEXT_SCIENCE_POINTS = 2268;
constexpr int TEXT_BASE_EXPERIENCE = 620200;
constexpr int TEXT_BATTLE = 620201;
constexpr int TEXT_CHAPTER_STARS = 620202;
constexpr int TEXT_TODAYS_REWARD = 620203;
constexpr int TEXT_TOMORROWS_REWARD = 620204;
constexpr int TEXT_SALE_PRICES = 620205;
constexpr int TEXT_POINTS_AND_CONTRIBUTION = 620206;
constexpr int TEXT_DIAMOND_DONATIONS = 620207;
constexpr int TEXT_RISING_TIERS = 620208;
constexpr std::string_view DIAMOND = "ui_inline_diamond.png";
constexpr std::string_view SHOWCASE_EMBLEM = "showcase/emblem";

// Ties one effect of an activity to its texts, its picture and the place its button leads to.
struct TimeCut {
    EffectType effect;
    int description;
    int name;
    std::string_view jumpCode;
    std::string_view glyph;
};

// The order here is the order of the rows and of the names on the poster.
constexpr TimeCut TIME_CUTS[]{
    {ADD_BUILD, 1404, 1407, "5", "ui_glyph_hammer.png"},
    {ADD_MACHINE_PRODUCT, 1405, 1408, "9", "ui_glyph_mecha.png"},
    {ADD_TEC_PRODUCT, 1406, 1409, "10", "ui_glyph_flask.png"},
};

class AdvanceServiceItem : public Layout {
public:
    AdvanceServiceItem(const TimeCut& cut, double percent) : cut_(cut), percent_(percent) {}

private:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "advanceServiceItem");
        getChild<Sprite>("glyph")->loadTexture(cut_.glyph);
        getChild<LabelElement>("label_desc")->setString(display::trans(cut_.description, percent_));
        getChild<Button>("btn_go")->onTap(handler(this, [this] { Command::gotoWindow(cut_.jumpCode); }));
    }

    // A reference is enough, as the rows are made from entries of `TIME_CUTS`, which last as long
    // as the program.
    const TimeCut& cut_;
    double percent_;
};

/// One thing that a bonus changes: what it is, and its figure without the bonus and with it.
struct Gain {
    /// Shown in its cell; without it, `icon` is shown.
    Ref<AwardItem> item;
    std::string icon;
    std::string name;
    // May be left empty; the row then centres the name on its height.
    std::string detail;
    std::string before;
    std::string after;
    /// A small picture after the figures, as a diamond after a price.
    std::string_view unit;
};

// Draws one `Gain`. It owns its copy, so the list it was made from may go once the rows exist.
class BonusGainRow : public Layout {
public:
    explicit BonusGainRow(Gain gain) : gain_(std::move(gain)) {}

private:
    void init() override {
        constexpr float CELL_SIZE = 72;
        constexpr float UNIT_GAP = 4;
        Layout::init();
        Command::loadLayout(*this, "bonusGainRow");
        // Both branches are converted to `Ref<Node>` because the conditional operator needs one
        // common type. Only the cell of a real item can be tapped.
        const Ref<Node> cell = gain_.item
                                   ? Ref<Node>(mount<PropControl>("icon", gain_.item, PropLook{.clickable = true}))
                                   : Ref<Node>(mount<IconControl>("icon", gain_.icon));
        // Brings either kind of cell to a width of 72, reckoned from the size of an icon: a size
        // of 144 would give a scale of 0.5.
        cell->setScale(CELL_SIZE / IconControl::SIZE.w);
        const auto name = getChild<Text>("label_name");
        name->setString(gain_.name);
        if (gain_.detail.empty()) {
            name->setAnchorPoint({0, 0.5});
            name->setPositionY(getSize().h / 2);
        }
        getChild<Text>("label_detail")->setString(gain_.detail);
        getChild<Text>("label_before")->setString(gain_.before);
        const auto after = getChild<Text>("label_after");
        after->setString(gain_.after);
        // The figure must be set before this, as the unit's place depends on its width. A figure
        // that starts at 300 and is 50 wide puts the unit at 354.
        if (!gain_.unit.empty()) {
            const auto unit = getChild<Sprite>("unit");
            unit->loadTexture(gain_.unit);
            unit->setAnchorPoint({0, 0.5});
            unit->setPositionX(after->getPosition().x + after->getTextSize().w + UNIT_GAP);
            unit->setVisible(true);
        }
    }

    Gain gain_;
};

/// Moves a node so that its box, in its parent, has its left edge at `left` and its middle at the height `middle`.
void placeBox(Node& node, float left, float middle) {
    // Moves by the difference between the present box and the wanted one, so the node's anchor and
    // scale need not be known. A box with its left edge at 10 and its middle at 50, wanted at 30
    // and 80, shifts by 20 and 30.
    const Rect box = node.getBoundingBox();
    node.setPosition(node.getPosition() + Vec2(left - box.x, middle - box.center().y));
}

/// The showcase keeps its place, and so do the panels under it. Where its rows leave room at the foot of their list, as
/// a tall screen does, the list ends under its last row and the head above it takes that room: the emblem grows as the
/// room allows, alike in every edition, and the lines beside it take the width that is left, wrapping rather than
/// running into the frame, and stand level with its middle.
void fitShowcase(const Layout& content) {
    constexpr float MOST_GROWTH = 1.6F;
    constexpr float FRAME_MARGIN = 24;
    constexpr float NARROWEST_LINES = 330;
    const auto showcase = content.getChild("showcase");
    const auto list = showcase->getChild<ListView>("gains");
    // Arranges the rows first, since the position of the last one is read below.
    list->refreshView();
    if (list->getItems().empty()) {
        return;
    }
    // The lower edge of the last row, counted from the foot of the list, is the free height. Zero
    // or less means that the rows fill the list, and the layout stays as designed.
    const float drop = list->getItems().back()->getBoundingBox().y;
    if (drop <= 0) {
        return;
    }
    // A list 400 high whose last row ends at 100 becomes 300 high. The second refresh arranges the
    // rows for the new height, and the head is measured against the shortened list.
    list->setSize({list->getSize().w, list->getSize().h - drop});
    list->refreshView();

    const auto emblem = showcase->getChild("emblem");
    // The emblem's box and the gap between the lines are taken before anything in the head moves;
    // the sums below need the original measures.
    const Rect before = emblem->getBoundingBox();
    const auto heading = showcase->getChild<Text>("label_heading");
    const auto progress = showcase->getChild<Text>("label_progress");
    const float linesLeft = heading->getBoundingBox().x;
    const float gap = heading->getBoundingBox().y - progress->getBoundingBox().top();
    const float widest = showcase->getSize().w - FRAME_MARGIN - linesLeft;
    // The smaller of two limits wins: the height gained and the width the lines can spare. With a
    // drop of 60, an emblem of 120 by 120 and 450 for the lines, they are 1.5 and 2, so the growth
    // is 1.5. If the lines already have less than 330, the lower bound of 1 keeps the emblem from
    // shrinking.
    const float growth =
        std::clamp(std::min(1 + drop / before.h, 1 + (widest - NARROWEST_LINES) / before.w), 1.0F, MOST_GROWTH);
    // Halfway between the top of the shortened list and the top of the showcase.
    const float headMiddle = (list->getBoundingBox().top() + showcase->getSize().h) / 2;
    emblem->setScale(emblem->getScale() * growth);
    // Placed after scaling, because scaling shifts the edges of the box. The left edge returns to
    // where it was, so the emblem widens to the right alone.
    placeBox(*emblem, before.x, headMiddle);

    // The lines give way by the width the emblem gained: 120 wide at a growth of 1.5 moves them by
    // 60.
    const float left = linesLeft + before.w * (growth - 1);
    const float width = showcase->getSize().w - FRAME_MARGIN - left;
    std::vector<Ref<Text>> lines;
    float height = 0;
    for (const auto& line : {heading, progress}) {
        // An empty line takes neither height nor gap, so the other one is centred by itself.
        if (line->getString().empty()) {
            continue;
        }
        // A line that fits keeps its natural size. The height is read after this step, because a
        // wrapped line is taller.
        if (line->getTextSize().w > width) {
            line->setSize({width, 0});
        }
        height += line->getBoundingBox().h + (lines.empty() ? 0 : gap);
        lines.push_back(line);
    }
    // Lines of 30 and 20 with a gap of 10 make 60, so the first starts 30 above the middle. The
    // second starts 10 below it and ends 30 below, which leaves the block centred.
    float top = headMiddle + height / 2;
    for (const auto& line : lines) {
        const Rect box = line->getBoundingBox();
        line->setPosition(line->getPosition() + Vec2(left - box.x, top - box.top()));
        top -= box.h + gap;
    }
}

/// Fills the layout style "bonusShowcase": what the activity gives, in place of a picture.
void showGains(const Layout& content, std::string_view heading, std::string_view progress,
               const std::vector<Gain>& gains) {
    content.getChild<Text>("showcase/label_heading")->setString(heading);
    content.getChild<Text>("showcase/label_progress")->setString(progress);
    const auto list = content.getChild<ListView>("showcase/gains");
    // The rows must be in the list before `fitShowcase`, which measures the last of them; with no
    // gains it leaves the head alone.
    for (const Gain& gain : gains) {
        list->addItem<BonusGainRow>(gain);
    }
    fitShowcase(content);
}

std::string times(int count) {
    return "X" + thousandsFormat(count);
}

std::string plus(int count) {
    return "+" + thousandsFormat(count);
}

/// The rewards of the day that is signed today, or of tomorrow's once today's is taken.
std::vector<Gain> doubledSignIn(int day, double ratio) {
    std::vector<Gain> gains;
    // Goes through the whole table, so several rows of the same day would all be shown, and a day
    // without a row gives an empty list.
    for (const DailySignRow& row : gameTables().dailysign_config) {
        if (row.day != day) {
            continue;
        }
        for (const auto& [sid, count] : row.awards) {
            // The fraction is cut off, not rounded: 5 at a ratio of 1.5 is shown as 7. The item is
            // made with the raised count, which its cell therefore carries as well.
            const auto boosted = static_cast<int>(count * ratio);
            auto item = std::make_shared<propInfo>(sid, boosted);
            gains.push_back({.item = item, .name = item->getName(), .before = times(count), .after = times(boosted)});
        }
    }
    return gains;
}

/// The battles that are to be won next in the chapter that the player is in.
std::vector<Gain> doubledExperience(const battleContainer& battles, const battleInfo& next) {
    constexpr std::size_t SHOWN = 3;
    constexpr int FACTOR = 2;
    const auto chapter = battles.getBattlesByCid(next.cid);
    // Compares the battles' `sid` through their pointers. If the battle is not in the chapter, the
    // search ends at the end and no rows come out.
    auto from = std::ranges::find(chapter, next.sid, &battleInfo::sid);
    std::vector<Gain> gains;
    // Stops at the chapter's end even with fewer than three rows: in a chapter of ten with the
    // ninth battle next, two are shown.
    for (auto battle = from; battle != chapter.end() && gains.size() < SHOWN; ++battle) {
        const int exp = (*battle)->row.exp;
        // The battle's number is its place in the chapter counted from 1, so index 8 reads as 9.
        // The factor is fixed here and not taken from the activity.
        gains.push_back({.icon = iconPath("item_exp_icon.png"),
                         .name = display::trans(TEXT_BATTLE, battle - chapter.begin() + 1),
                         .detail = display::trans(TEXT_BASE_EXPERIENCE),
                         .before = plus(exp),
                         .after = plus(exp * FACTOR)});
    }
    return gains;
}

/// The shop's favourites first.
std::vector<Gain> salePrices() {
    constexpr std::size_t SHOWN = 4;
    // Sorting works on a local copy and leaves the shop's own order alone.
    auto goods = Player::getInstance().shop().getShopBySid(SHOP_DIAMOND_SID);
    // Being stable, the sort keeps offers of equal `hot` in the order the shop gave them.
    std::ranges::stable_sort(goods, std::greater{}, &Goods::hot);
    std::vector<Gain> gains;
    // With fewer than four offers, `take` simply yields those there are.
    for (const auto& offer : goods | std::views::take(SHOWN)) {
        gains.push_back({.item = offer->getContent(),
                         .name = offer->getName(),
                         .before = thousandsFormat(offer->salePrice),
                         .after = thousandsFormat(offer->getRealPrice()),
                         .unit = DIAMOND});
    }
    return gains;
}

/// Each donation of a day goes up a tier; the first two of a donation's gains are multiplied.
std::vector<Gain> multipliedDonations(double ratio) {
    std::vector<Gain> gains;
    for (const TeamContributionRow& tier : gameTables().teamContribution_config) {
        // A tier needs at least two awards: the first supplies the figures, the second is only
        // compared with it.
        const int points = tier.award.at(0);
        // One figure can stand for both gains only if they are equal. Awards of 20 and 20 are
        // labelled as points and contribution together, awards of 20 and 15 as science points
        // alone.
        const bool alike = tier.award.at(1) == points;
        gains.push_back({.icon = iconPath("item_baoshi_icon.png"),
                         .name = display::trans(TEXT_DIAMONDS, thousandsFormat(tier.money)),
                         .detail = display::trans(alike ? TEXT_POINTS_AND_CONTRIBUTION : TEXT_SCIENCE_POINTS),
                         .before = plus(points),
                         .after = plus(static_cast<int>(points * ratio))});
    }
    return gains;
}

} // namespace

// Fills what surrounds the showcase. The paths used here belong to the layout that `BonusWindow`
// sets in its constructor, so windows with another layout fill their parts themselves.
void BonusWindow::announce(std::string_view markup, int buttonText, Callback<> go) {
    showEmblem(SHOWCASE_EMBLEM);
    setRichText("title_panel/text", markup);
    content().mount<ActivityCountdown>("desc_panel/countdown", activity()->endtime, ActivityCountdown::BARE_TIME);
    const auto button = content().getChild<Button>("confirmBtn");
    button->setTitleText(display::trans(buttonText));
    button->onTap(std::move(go));
}

void DailySignActivityWindow::build() {
    // Asked once, so that the day, the line under it and the rewards agree with each other.
    const bool signedToday = hasSignedToday();
    const int day = signedToday ? nextSignDay(currentSignDay()) : currentSignDay();
    showGains(content(), display::trans(TEXT_DAY, day),
              display::trans(signedToday ? TEXT_TOMORROWS_REWARD : TEXT_TODAYS_REWARD),
              doubledSignIn(day, activity<DailySignActivity>()->ratio));
    announce(display::trans(DOUBLE_SIGN_IN, period()), TO_SIGN_IN,
             handler(this, [] { display::showWindow(windows::DailyAwardWindows, {DailyAwardArguments::SignIn}); }));
}

void BattleDoubleExpWidnow::build() {
    constexpr int STARS_PER_BATTLE = 3;
    const auto& battles = Player::getInstance().battleContainer();
    const auto next = battles.getNowBattle();
    // The chapter may be missing from the table. The heading is then empty, and `fitShowcase`
    // arranges the head without it.
    const CampaignRow* chapter = ConfigManager::getCampaignById(next->cid);
    const auto count = static_cast<int>(battles.getBattlesByCid(next->cid).size());
    // The highest possible number of stars follows from the number of battles: ten battles allow
    // 30.
    showGains(content(), chapter ? display::trans(chapter->name) : std::string(),
              display::trans(TEXT_CHAPTER_STARS, battles.getCampaignStar(next->cid), count * STARS_PER_BATTLE),
              doubledExperience(battles, *next));
    announce(display::trans(DOUBLE_EXPERIENCE, period()), TO_CAMPAIGN,
             handler(this, [] { display::showWindow(windows::campaignScene); }));
}

void DiscountsActivityWindow::build() {
    constexpr int TENTHS = 10;
    // There is no progress to tell, so the second line stays empty and the heading stands alone.
    showGains(content(), display::trans(TEXT_SALE_PRICES), {}, salePrices());
    // The text expects tenths: a discount of 0.8 is passed as 8.
    announce(display::trans(SALE, period(), activity<DiscountsActivity>()->discounts * TENTHS), TO_SHOP,
             handler(this, [] { display::showWindow(windows::propMainWindow, {PropArguments::Shop}); }));
}

void AllianceDonateActivityWindow::build() {
    // Static, so that the lambda below can use it without a capture after this method has
    // returned.
    static constexpr std::string_view TO_SCIENCES = "18";
    showEmblem(SHOWCASE_EMBLEM);
    showGains(content(), display::trans(TEXT_DIAMOND_DONATIONS), display::trans(TEXT_RISING_TIERS),
              multipliedDonations(activity<AllianceDonateActivity>()->ratio));
    showPicture("poster", "res/images/icon/poster/dynamic_lmhuodong_log_bg.png");
    setRichText("poster/text", display::trans(DONATION_RATIO, activity<AllianceDonateActivity>()->ratio));
    content().mount<ActivityCountdown>("countdown", activity()->endtime);
    content().getChild<Button>("btn_go")->onTap(handler(this, [] { Command::gotoWindow(TO_SCIENCES); }));
}

void AdvancingGrowthWindow::build() {
    constexpr int PERCENT = 100;
    std::string names;
    for (const TimeCut& cut : TIME_CUTS) {
        // Effects that the activity does not offer are skipped, both as rows and in the poster's
        // names.
        if (const auto fraction = activity()->getService(cut.effect)) {
            // The comma is put before each name but the first, so none is left over at the end.
            names += (names.empty() ? "" : ",") + display::trans(cut.name);
            // The service is a fraction and the row's text a percentage: 0.25 is shown as 25.
            list().addItem<AdvanceServiceItem>(cut, *fraction * PERCENT);
        }
    }
    showPicture("poster", "res/images/icon/poster/dynamic_jiasu_log_bg.png");
    // Has to wait for the loop, which gathers the names.
    setRichText("poster/text", display::trans(FASTER_WORK, names));
    content().mount<ActivityCountdown>("countdown", activity()->endtime);
}

} // namespace ironshoal
