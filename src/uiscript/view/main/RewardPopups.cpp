/*
 * Holds two reward pop-ups, one for joining an alliance and one for time spent online, with the
 * sparkle, opening animation and countdown text they draw on. Each show() puts a new view on the
 * scene, and init() fills a panel loaded from its layout. The alliance pop-up reads membership
 * once and closes only when its claim succeeds. The online one follows OnlineAwardBox through
 * events for as long as it is open, and closes as soon as the claim is sent.
 */
#include "uiscript/view/main/RewardPopups.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/daily/DailyConnects.h"
#include "app/connect/player/PlayerConnects.h"
#include "app/data/EventType.h"
#include "app/data/ServerTimer.h"
#include "app/data/award/OnlineAwardBox.h"
#include "app/data/bundle/propInfo.h"
#include "app/data/player/Player.h"
#include "command/windows/SocialWindows.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/SceneChild.h"
#include "framework/display.h"
#include "framework/mComponent/PopupTitle.h"
#include "uiscript/control/PropControl.h"
#include "uiscript/view/TipsManager.h"

namespace ironshoal {
namespace {

constexpr int TEXT_JOIN_ALLIANCE = 611003;
constexpr int TEXT_ONLINE_AWARD = 1223;

constexpr int POPUP_ORDER = 300;
constexpr int LIGHT_VEIL = 150;
constexpr int DARK_VEIL = 200;
constexpr int ALLIANCE_MEDALS = 2;

constexpr int AWARDS_IN_A_ROW = 3;
constexpr Size AWARD_CELL{200, 154};
constexpr double AWARD_SPARKLE_SCALE = 1.6;

// The panel and the tip after a claim both take the award from here, so they show the same item
// and count. The reply to the claim supplies only a result code.
Ref<AwardItem> allianceAward() {
    return std::make_shared<propInfo>(ITEM_LEADER_MEDAL, ALLIANCE_MEDALS);
}

} // namespace

// The animation repeats for as long as the sprite lives. The sprite is returned so that a caller
// can hide it, as OlineAwardView does until the award is ready.
Ref<Node> addSparkle(Node& node, double scale) {
    const auto sparkle = node.add<Sprite>();
    sparkle->setName("sparkle");
    sparkle->setPosition(node.getSize().center());
    sparkle->setScale(scale);
    sparkle->setAmbientSteps(Node::CALM_STEPS);
    sparkle->runAction(Command::getAnimateByKey("prop_effect", Command::Repeat::Forever));
    return sparkle;
}

Ref<Action> popOpen(Node& panel) {
    // The small scale is set at once, not by the action, so the panel never flashes at full size.
    // The returned action has to be run, or the panel stays at 0.4. It overshoots to 1.05 and
    // settles at 1.
    panel.setScale(0.4);
    return action::sequence({action::scaleTo(0.1, 1.05), action::scaleTo(0.2, 1)});
}

std::string onlineAwardCountdown() {
    // Cut off at 0: if the end time passed 30 ago, the text shows zero and not a negative time.
    return timeFormat(
        std::max<Timestamp>(OnlineAwardBox::getInstance().endtime - ServerTimer::getInstance().time(), 0));
}

void JoinAllianceTipView::show() {
    addSceneChild(create<JoinAllianceTipView>(), POPUP_ORDER);
}

JoinAllianceTipView::JoinAllianceTipView() : Layout(UI_VSIZE(), COLOR_BLACK.withAlpha(LIGHT_VEIL)) {}

void JoinAllianceTipView::init() {
    Layout::init();
    const auto panel = Command::createNodeByjsonName("allianceAwardCanvas");
    addPopupTitle(*panel, display::trans(TEXT_JOIN_ALLIANCE));
    panel->setAnchorPoint(ANCHOR_CENTER);
    enclose(panel);
    panel->runAction(popOpen(*panel));
    addAward(*panel->getChild("award_panel"));

    const auto leadsTo = [this](TeamJoinArguments::Tab page) {
        return handler(this, [this, page] {
            // The window is opened first and the pop-up removed last, so nothing here touches the
            // view after it has left the scene.
            display::showWindow(windows::teamJoinWindow, {page});
            removeFromParent();
        });
    };
    panel->getChild<Button>("btn_create")->onTap(leadsTo(TeamJoinArguments::Create));
    panel->getChild<Button>("btn_join")->onTap(leadsTo(TeamJoinArguments::List));
    panel->getChild<Button>("btn_close")->onTap(handler(this, &Node::removeFromParent));
    onTap(handler(this, &Node::removeFromParent));
}

void JoinAllianceTipView::addAward(Node& panel) {
    const auto award = allianceAward();
    panel.mount<PropControl>("award_icon", award, PropLook{.clickable = true});
    panel.getChild<Text>("award_name_label")->setString(award->getName() + " X" + std::to_string(award->count));

    // Read once, when the pop-up opens. Someone without an alliance sees the award but finds the
    // claim button disabled and grey.
    const bool member = Player::getInstance().isTeam();
    const auto button = panel.getChild<Button>("getbtn");
    button->onTap(handler(this, &JoinAllianceTipView::claim));
    button->setEnabled(member);
    button->setTitleColor(member ? COLOR_WHITE : COLOR_GRAY);
}

void JoinAllianceTipView::claim() {
    ConnectManager::connect<GetAllianceRewardConnect>(handler(this, [this](int result) {
        // Any other result leaves the pop-up open, so the claim can be tried again.
        if (result == 0) {
            TipsManager::showAwardTips({allianceAward()});
            removeFromParent();
        }
    }));
}

void OlineAwardView::show() {
    addSceneChild(create<OlineAwardView>(), POPUP_ORDER);
}

OlineAwardView::OlineAwardView() : Layout(UI_VSIZE(), COLOR_BLACK.withAlpha(DARK_VEIL)) {}

void OlineAwardView::init() {
    Layout::init();
    panel_ = Command::createNodeByjsonName("OlineAwardView");
    // The awards change the panel's height, so they are added before the panel is centred. They
    // also fill sparkles_, which refresh() goes through at the end of init().
    addAwards();
    addPopupTitle(*panel_, display::trans(TEXT_ONLINE_AWARD));
    addChild(panel_);
    display::center(*panel_, *this);
    panel_->getChild<Button>("btn_claim")->onTap(handler(this, &OlineAwardView::claim));
    panel_->getChild<Button>("title/btn_close")->onTap(handler(this, &Node::removeFromParent));
    onTap(handler(this, &Node::removeFromParent));
    addEvent(COMMAND_ONLINEAWARD_UPDATE, handler(this, &OlineAwardView::refresh));
    // Keeps the countdown running while the pop-up is open.
    addEvent(COMMAND_SERVER_DATE, handler(this, &OlineAwardView::refresh));
    refresh();
}

// The layout has no room for them: the panel grows under its title by a row for every three.
void OlineAwardView::addAwards() {
    const auto& awards = OnlineAwardBox::getInstance().awards;
    const int count = static_cast<int>(awards.size());
    // Rounds up to whole rows: 4 awards give (4 + 2) / 3 = 2 rows and 308 of height, 3 give one
    // row, and none leave the panel as it was.
    const float height = AWARD_CELL.h * static_cast<float>((count + AWARDS_IN_A_ROW - 1) / AWARDS_IN_A_ROW);
    const auto title = panel_->getChild("title");
    // The panel grows upwards from its bottom edge, so the title moves up by the same height and
    // the rows fit in below it.
    title->setPosition(title->getPosition() + Vec2(0, height));
    panel_->setSize({panel_->getSize().w, panel_->getSize().h + height});

    for (int i = 0; i < count; ++i) {
        const int row = i / AWARDS_IN_A_ROW;
        // Full rows hold three, and the last one holds the rest. Of 5 awards the second row has 5
        // - 3 = 2.
        const int inRow = std::min(AWARDS_IN_A_ROW, count - row * AWARDS_IN_A_ROW);
        const auto cell = panel_->add<PropControl>(awards[static_cast<std::size_t>(i)],
                                                   PropLook{.name = true, .count = true, .clickable = true});
        cell->setAnchorPoint(ANCHOR_TOP_CENTER);
        // Centres each row by itself: three awards stand at -200, 0 and 200 from the middle, two
        // at -100 and 100. The top of the first row meets the bottom of the title, and each
        // further row hangs 154 lower.
        cell->setPosition({panel_->getSize().w / 2 + AWARD_CELL.w * (i % AWARDS_IN_A_ROW - (inRow - 1) / 2.0),
                           title->getBoundingBox().y - AWARD_CELL.h * static_cast<float>(row)});
        sparkles_.push_back(addSparkle(*cell->getChild("head"), AWARD_SPARKLE_SCALE));
    }
}

void OlineAwardView::refresh() {
    // Readiness comes from the flag and not from the countdown, so a time of zero does not by
    // itself enable the button.
    const bool ready = OnlineAwardBox::getInstance().readyflag;
    panel_->getChild("waiting")->setVisible(!ready);
    panel_->getChild<Text>("waiting/label_time_left")->setString(onlineAwardCountdown());
    const auto button = panel_->getChild<Button>("btn_claim");
    button->setEnabled(ready);
    button->setTitleColor(ready ? COLOR_WHITE : COLOR_GRAY);
    for (const auto& sparkle : sparkles_) {
        sparkle->setVisible(ready);
    }
}

void OlineAwardView::claim() {
    // Closes without waiting for the reply. The request uses nothing of the view, so it can follow
    // the removal.
    removeFromParent();
    ConnectManager::connect<OnlineAwardGetConnect>();
}

} // namespace ironshoal
