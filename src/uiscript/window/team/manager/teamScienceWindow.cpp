/*
 * Lists the alliance's sciences as rows that unfold into one line for each resource, from which a
 * popup donates that resource or diamonds. A teamScienceItem shows level and progress and builds
 * its teamContributeItem lines in fillDetails; a line opens a teamDonationTipView, which sends the
 * donation. Rows and lines listen to the alliance's UPDATE_SCEIENCE and read their figures anew,
 * while the popup redraws itself after its own donation.
 */
#include "uiscript/window/team/manager/teamScienceWindow.h"

#include "app/config/GameTables.h"
#include "app/config/IconFolders.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/team/TeamConnects.h"
#include "app/data/activity/ActivityBox.h"
#include "app/data/player/Player.h"
#include "app/data/team/teamBox.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/MUIAlter.h"
#include "framework/mComponent/MUIListTree.h"
#include "framework/mComponent/MUIRichProgressBar.h"
#include "uiscript/control/CommonTexts.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/resourcesControl.h"
#include "uiscript/window/team/TeamControls.h"

namespace ironshoal {
namespace {

constexpr int TEXT_FRACTION = 1030;
constexpr int TEXT_TITLE = 2262;
constexpr int TEXT_THANKS = 2284;
constexpr int TEXT_RULES = 2301;
constexpr int TEXT_DONATE = 2358;
/// Science points, contribution and honour medals.
constexpr std::array TEXTS_OF_GAINS{2268, 2267, 2283};
/// The gains that a donation activity multiplies come first.
constexpr std::size_t MULTIPLIED_GAINS = 2;

// A resource that can be donated. The resource is the key to its stock and donation count, ptype
// picks the icon of the line, icon is the picture in the popup, and name is a text number.
struct Gift {
    Resource resource;
    RewardKind ptype;
    int name;
    const char* icon;

    const TeamContributionRow& nextTier() const {
        // The tier goes by the donation count of this resource, so coin and oil climb apart from
        // each other. It is looked up at each call, because a donation moves the count.
        return gameTables().teamContribution_config.at(ownTeam().getContrbuteCount(resource));
    }
    int owned() const { return Player::getInstance().getResourceByType(resource); }
};

// The lines of a science appear in this order. Lines and popups keep references to these entries,
// which stay valid because the array lives as long as the program.
constexpr std::array GIFTS{
    Gift{Resource::Coin, RewardKind::Coin, 1056, "item_gold_icon.png"},
    Gift{Resource::Metal, RewardKind::Metal, 1086, "item_tie2_icon.png"},
    Gift{Resource::Oil, RewardKind::Oil, 1087, "item_oil2_icon.png"},
    Gift{Resource::Titanium, RewardKind::Titanium, 1088, "item_gui2_icon.png"},
    Gift{Resource::Uranium, RewardKind::Uranium, 1089, "item_you2_icon.png"},
};

/// A re-login replaces the sciences' records, so the screens look them up by sid.
bool isAtTop(int sid) {
    // A science without a record counts as being at the top, which keeps both donation buttons of
    // the popup disabled.
    const auto science = ownTeam().getScience(sid);
    return !science || science->level >= MAX_TEAMSCIENCE;
}

/// The choice between giving the resource and giving diamonds in its place.
class teamDonationTipView : public Layout {
public:
    teamDonationTipView(const Gift& gift, int scienceSid) : gift_(gift), scienceSid_(scienceSid) {}

    // Fired by the close button. The view does not know the dialog around it, so whoever opens the
    // view has to listen and close that dialog.
    Signal<> CLOSE_EVENT;

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "teamDonationTipView");
        // The two halves use the same child names, so each lookup must go through half to reach
        // the right one.
        for (const bool diamonds : {false, true}) {
            half(diamonds)->mount<IconControl>("icon", iconPath(diamonds ? "item_baoshi_icon.png" : gift_.icon));
            half(diamonds)->getChild<Button>("btn_donation")->onTap(handler(this, [this, diamonds] {
                donate(diamonds);
            }));
        }
        getChild<Button>("btn_remind")->onTap(handler(this, [] { display::showMsg(TEXT_RULES); }));
        getChild<Button>("btn_close")->onTap(handler(this, [this] { CLOSE_EVENT.dispatchEvent(); }));
        refresh();
    }

private:
    Ref<Node> half(bool diamonds) const { return getChild(diamonds ? "panel_diamond" : "panel_resource"); }

    void refresh() {
        auto& player = Player::getInstance();
        const auto& tier = gift_.nextTier();
        getChild<Text>("label_count")
            ->setString(
                display::trans(TEXT_FRACTION, ownTeam().contrbute[gift_.resource], Player::TEAM_DONATION_COUNT));
        showPrice(*half(false), tier.resource, gift_.owned());
        showPrice(*half(true), tier.money, player.diamond());
        // The activity's ratio goes to the diamond half; nullopt leaves the gains of the resource
        // half plain and white.
        showGains(*half(false), tier.award, std::nullopt);
        showGains(*half(true), tier.award, player.activitybox().getService(ALLIANCE_DONATE_ACTIVITY));
    }

    void showPrice(const Node& panel, int need, int have) const {
        panel.getChild<Text>("label_need")->setString(moneyFormat(need));
        panel.getChild<Text>("label_need")->setColor(have < need ? COLOR_RED : COLOR_WHITE);
        panel.getChild<Text>("label_have")->setString(moneyFormat(have));
        // An amount equal to the need is enough, but a science at the top takes nothing more,
        // however much the player owns.
        panel.getChild<Button>("btn_donation")->setEnabled(have >= need && !isAtTop(scienceSid_));
    }

    static void showGains(const Node& panel, const std::vector<int>& gains, std::optional<double> ratio) {
        // Bounded by the shorter of the two, so a tier with fewer gains than texts is not read
        // past its end. The labels count from 1, so index 0 fills label_award1.
        for (std::size_t index = 0; index < std::min(gains.size(), TEXTS_OF_GAINS.size()); ++index) {
            const bool multiplied = ratio && index < MULTIPLIED_GAINS;
            // The cast drops the fraction. At a ratio of 1.5, gains of 15, 15 and 3 become 22, 22
            // and 3, since the third is not among the multiplied ones. A gain of 0 leaves its
            // label empty.
            const int gain = static_cast<int>(gains[index] * (multiplied ? *ratio : 1));
            const auto label = panel.getChild<Text>("label_award" + std::to_string(index + 1));
            label->setString(gain > 0 ? display::trans(TEXTS_OF_GAINS[index]) + " +" + std::to_string(gain) : "");
            label->setColor(multiplied ? COLOR_GRASS_GREEN : COLOR_WHITE);
        }
    }

    void donate(bool diamonds) {
        ConnectManager::connect<teamDonationConnect>(scienceSid_, gift_.resource, diamonds,
                                                     handler(this, &teamDonationTipView::onAnswer));
    }

    void onAnswer(bool donated) {
        if (donated) {
            // The popup stays open for another donation, so its price, stock and count are drawn
            // again for the tier that now applies.
            refresh();
            display::showMsg(TEXT_THANKS);
        }
    }

    const Gift& gift_;
    int scienceSid_;
};

class teamContributeItem : public TeamTableRow {
public:
    teamContributeItem(const Gift& gift, int scienceSid)
        : TeamTableRow("teamContributeItem"), gift_(gift), scienceSid_(scienceSid) {}

protected:
    void init() override {
        TeamTableRow::init();
        getChild<Sprite>("icon")->loadTexture(currencyIcon(gift_.ptype));
        setCell("label_name", display::trans(gift_.name));
        getChild<Button>("btn_donate")->onTap(handler(this, &teamContributeItem::openPopup));
        // All sciences share the tiers, so a donation to any of them changes this row's price.
        ownTeam().UPDATE_SCEIENCE.addEventListener(handler(this, &teamContributeItem::refresh));
        refresh();
    }

private:
    void refresh() {
        const auto& tier = gift_.nextTier();
        // A shortage alters just the colour and the mark. The button stays enabled, because the
        // popup also takes diamonds.
        const bool enough = gift_.owned() >= tier.resource;
        setCell("label_cost", moneyFormat(tier.resource));
        setCell("label_owned", moneyFormat(gift_.owned()));
        // Entry 0 is the science points and entry 1 the contribution, both without the activity's
        // ratio. A tier must have at least these two, as at throws on a missing entry.
        setCell("label_points", "+" + std::to_string(tier.award.at(0)));
        setCell("label_merit", "+" + std::to_string(tier.award.at(1)));
        getChild<Text>("label_owned")->setColor(enough ? COLOR_WHITE : COLOR_RED);
        getChild<Sprite>("mark")->loadTexture(enough ? "icon_gou.png" : "icon_cha.png");
    }

    void openPopup() {
        const auto popup = create<teamDonationTipView>(gift_, scienceSid_);
        const auto dialog = MUIAlter::show({.info = Ref<Node>(popup), .title = TEXT_DONATE, .flag = PopButtons::None});
        // The dialog holds the popup, and the popup's signal holds this callback. A Ref to the
        // dialog captured here would close that circle and keep both alive, so the pointer is a
        // raw one.
        popup->CLOSE_EVENT.addEventListener(handler(dialog.get(), [dialog = dialog.get()] { dialog->close(); }));
    }

    const Gift& gift_;
    int scienceSid_;
};

class teamScienceItem : public Layout {
public:
    // Keeps a reference, so the row must outlive the item. Level and points are not in it;
    // updateData looks them up by sid.
    explicit teamScienceItem(const TeamScienceRow& row) : row_(row) {}

    /// Makes this the content of a row that unfolds.
    void fill(RootNode& root) {
        // Relies on init having loaded the layout, which supplies both this size and btn_fold.
        root.setSize(getSize());
        root.addChild(shared_from_this());
        // The details are not built here but in fillDetails, once the tree calls it with a leaf to
        // fill.
        root.addListener(handler(this, &teamScienceItem::fillDetails));
        getChild<Button>("btn_fold")->onTap(handler(&root, &RootNode::dispachEvent));
    }

protected:
    void init() override {
        constexpr float LEVEL_GAP = 20;
        Layout::init();
        Command::loadLayout(*this, "teamScienceItem");
        // The science without a name of its own is the alliance's, and wears its name and emblem.
        const bool isAlliances = row_.name == 0;
        mount<IconControl>("icon", isAlliances ? allianceEmblem(ownTeam().id) : iconPath(row_.icon));
        const auto name = getChild<Text>("label_name");
        name->setString(isAlliances ? ownTeam().name : display::trans(row_.name));
        // Placed after the name is set, because it starts from the name's right edge: a name that
        // ends at 140 puts the level at 160.
        getChild("label_level")->setPositionX(name->getBoundingBox().right() + LEVEL_GAP);
        bar_ = MUIRichProgressBar::fill(*this, "bar", BarLook::Experience);
        ownTeam().UPDATE_SCEIENCE.addEventListener(handler(this, &teamScienceItem::updateData));
        // The event reports later changes only, so the first figures are drawn by hand.
        updateData();
    }

private:
    void updateData() {
        const auto science = ownTeam().getScience(row_.sid);
        // Without a record the row keeps what it last showed.
        if (!science) {
            return;
        }
        // The product comes first: in whole numbers 30 * 100 / 80 gives 37, while 30 / 80 would
        // already be 0.
        bar_->setPercent(science->point * 100 / science->getMaxPoint());
        getChild<Text>("label_level")->setString(levelText(science->level));
        getChild<Text>("label_progress")
            ->setString(isAtTop(row_.sid) ? "MAX"
                                          : display::trans(TEXT_FRACTION, science->point, science->getMaxPoint()));
    }

    void fillDetails(LeafNode& leaf) {
        const auto details = Command::createNodeByjsonName("teamScienceDetailedPanel");
        details->getChild<LabelElement>("label_desc")->setString(display::trans(row_.description));
        for (const Gift& gift : GIFTS) {
            details->getChild<ListView>("listview_content")->addItem<teamContributeItem>(gift, row_.sid);
        }
        leaf.setSize(details->getSize());
        leaf.addChild(details);
        // The listener sits on the leaf but turns a button of the row above it: upright while the
        // details are open, flipped while they are shut.
        leaf.effectOverListener =
            handler(this, [this](bool open) { getChild<Button>("btn_fold")->setFlippedY(!open); });
    }

    const TeamScienceRow& row_;
    Ref<MUIRichProgressBar> bar_;
};

} // namespace

void teamScienceWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(TEXT_TITLE));
    const MUIListTree tree(getChild<ListView>("listview_content"));
    for (const auto& science : ownTeam().sciences) {
        // The item adds itself to the root node through shared_from_this, and that keeps it alive
        // after the Ref from create is dropped at the end of this statement.
        create<teamScienceItem>(science->row)->fill(*tree.getRootNode());
    }
}

} // namespace ironshoal
