/*
 * Lays out the victory and defeat views and leads from their buttons out of the fight. The victory
 * panel is sized from the number of awards first, since its head, foot and plate are placed from
 * that size, and the whole is then scaled to fit the screen. Except for the victory view's repair
 * button, the buttons go through leave, which ends the fight and tells whether the guide has taken
 * over; only if it has not may another window be opened.
 */
#include "uiscript/scene/fight/fightResultViews.h"

#include "app/data/fight/FightScene.h"
#include "app/data/player/Equip.h"
#include "command/GuideManager.h"
#include "command/fightManager.h"
#include "command/windows/ArmyWindows.h"
#include "command/windows/BuildWindows.h"
#include "command/windows/SocialWindows.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "framework/Command.h"
#include "framework/display.h"
#include "framework/window/WindowManager.h"
#include "uiscript/control/universalPropControl.h"

namespace ironshoal {
namespace {

constexpr int MAX_STARS = 3;
// Serves both as the gap between two stars and as the length of a star's burst, so each star
// starts as the one before it finishes.
constexpr double STAR_INTERVAL = 0.3;
/// What the fight's plates take at the top and at the foot of the screen, and some air.
constexpr float PLATES_ROOM = 84 + 12;

// The victory panel grows by a row for every two awards.
constexpr int COLUMNS = 2;
// From the foot upwards, the panel is FOOT_HEIGHT, the rows and HEAD_HEIGHT. Three awards take two
// rows, which makes 145 + 2 * 130 + 196 = 601.
constexpr float ROW_HEIGHT = 130;
constexpr float HEAD_HEIGHT = 196;
constexpr float FOOT_HEIGHT = 145;
constexpr float FIRST_COLUMN_X = 90;
constexpr float COLUMN_WIDTH = 270;
// A single award does not start at the first column but has an x of its own.
constexpr float LONE_AWARD_X = 260;
/// The height of an award's control, from its row's foot.
constexpr float AWARD_SIZE = 108;

// Puts experience first, then items, then equipment, which is the order on the panel. Zero
// experience gives no entry, and whatever in awardlist is not an Equip is passed over.
std::vector<Reward> entriesOf(const FighterAward& award) {
    std::vector<Reward> entries;
    if (award.exp > 0) {
        entries.push_back({RewardKind::Experience, 0, award.exp});
    }
    for (const auto [sid, count] : award.props) {
        entries.push_back({RewardKind::Item, sid, count});
    }
    for (const auto& item : award.awardlist) {
        if (const auto piece = std::dynamic_pointer_cast<Equip>(item)) {
            entries.push_back({RewardKind::Equipment, piece->sid, 1});
        }
    }
    return entries;
}

void showRepairPage() {
    display::showWindow(windows::armyScene, {ArmyArguments::Repair});
}

} // namespace

// In a view 792 high, 600 remain between the plates. Parts of 700 with an overhang of 50 need 750,
// so they are scaled by 0.8 and centred at 396 - 20 = 376: the box then starts at 96, and the
// overhang ends at 696, which is 96 below the top. Parts that fit are never enlarged.
void fightResultView::standBetweenPlates(const Ref<Node>& parts, float overhang) {
    const float whole = parts->getSize().h + overhang;
    const float scale = std::min(1.0F, (getSize().h - 2 * PLATES_ROOM) / whole);
    parts->setScale(scale);
    parts->setAnchorPoint(ANCHOR_CENTER);
    parts->setPosition({getSize().w / 2, getSize().h / 2 - overhang * scale / 2});
    addChild(parts);
}

// Both views leave through here, so a defeat finishes the guide's VICTORY step as well. Callers
// must open nothing after a true result, because all windows have just been closed.
bool fightResultView::leave() {
    close();
    fightManager::fightOver();
    const bool guided = GuideManager::getInstance().finishStep(GuideSteps::VICTORY, NextStep::Launch);
    if (guided) {
        WindowManager::getInstance().clsoeAllWindow();
    }
    return guided;
}

void fighterVictoryView::init() {
    Command::playSound("fightvictory");
    const auto parts = Command::createNodeByjsonName("fightVictory");
    const auto head = parts->getChild("head");
    const auto foot = parts->getChild("foot");
    const auto plate = parts->getChild("plate");

    // Comes before the placing below, as it gives the panel its final height.
    const float lowestRow = addAwards(*parts);
    head->setPositionY(parts->getSize().h - HEAD_HEIGHT);
    foot->setPositionY(lowestRow - FOOT_HEIGHT);
    plate->setPositionY(foot->getPosition().y);
    // The plate keeps the height it has in the layout and gains the distance from foot to head, so
    // it grows with the rows.
    plate->setSize({plate->getSize().w, head->getPosition().y - foot->getPosition().y + plate->getSize().h});

    head->getChild<Sprite>("img_title")->loadTexture(imageLanguageurl() + "font_fightVictory.png");
    // A record without stars fills none, and more than three count as three. The first star starts
    // after 0.3 seconds, the third after 0.9.
    for (int star = 1; star <= std::min(record_->star.value_or(0), MAX_STARS); ++star) {
        const auto frame = head->getChild("star" + std::to_string(star));
        // The timer belongs to the frame that it captures by reference.
        frame->performWithDelay(handler(this, [this, &frame = *frame] { fillStar(frame); }), star * STAR_INTERVAL);
    }
    addButtons(*foot);

    // The title stands above the panel, and however long the award, the two stay between the fight's plates.
    standBetweenPlates(parts, head->getChild("img_title")->getBoundingBox().top() - HEAD_HEIGHT);
}

float fighterVictoryView::addAwards(Node& panel) const {
    const auto entries = entriesOf(record_->award.value_or(FighterAward()));
    const auto count = static_cast<int>(entries.size());
    // Rounds up to whole rows: 3 awards give (3 + 1) / 2 = 2, and 4 give 2 as well.
    const float top = FOOT_HEIGHT + ROW_HEIGHT * static_cast<float>((count + COLUMNS - 1) / COLUMNS);
    panel.setSize({panel.getSize().w, top + HEAD_HEIGHT});

    Vec2 place(LONE_AWARD_X, top - ROW_HEIGHT);
    // Where nothing was won, a line says so in the middle of the row an award would take.
    const auto nothing = panel.getChild("label_noAward");
    nothing->setPosition({panel.getSize().w / 2, place.y + AWARD_SIZE / 2});
    nothing->setVisible(entries.empty());
    for (int index = 0; index < count; ++index) {
        if (count > 1) {
            // With three awards, top is 405: the first two stand at y 275, at x 90 and 360, and
            // the third at x 90, y 145. The last award placed is always in the lowest row, so
            // `place` ends with the y to return.
            place = {FIRST_COLUMN_X + COLUMN_WIDTH * (index % COLUMNS), top - ROW_HEIGHT * (index / COLUMNS + 1)};
        }
        panel.add<universalPropControl>(entries[index])->setPosition(place);
    }
    return place.y;
}

void fighterVictoryView::addButtons(Node& foot) {
    const auto confirm = foot.getChild<Button>("btn_go");
    confirm->onTap(handler(this, [this] { leave(); }));
    btn_go = confirm;

    foot.getChild("repair")->setVisible(record_->isRepair);
    foot.getChild<Button>("repair/btn_repair")->onTap(handler(this, &fighterVictoryView::goToRepair));
    // Without the repair part beside it, the confirm button moves to the middle of the foot.
    if (!record_->isRepair) {
        confirm->setPositionX(foot.getSize().w / 2);
    }
}

void fighterVictoryView::fillStar(Node& frame) {
    constexpr double BURST_SCALE = 4;
    constexpr int BURST_OPACITY = 20;
    const auto star = create<Sprite>("fight_star1.png");
    star->setName("filledStar");
    frame.enclose(star);
    // The star swells to four times its size while it fades, then two steps of no duration set it
    // back to normal size and full opacity.
    star->runAction(action::sequence({
        action::parallel({action::scaleTo(STAR_INTERVAL, BURST_SCALE), action::fadeTo(STAR_INTERVAL, BURST_OPACITY)}),
        action::parallel({action::scaleTo(0, 1), action::fadeIn(0)}),
    }));
    Command::playSound("star");
}

// The view must close first, so that the running window is the one beneath it. That one quits
// before the army scene opens.
void fighterVictoryView::goToRepair() {
    close();
    if (const auto fightWindow = WindowManager::getInstance().getRunningWindow()) {
        fightWindow->executQuit();
    }
    showRepairPage();
}

void fighterDefeatedView::init() {
    const auto panel = Command::createNodeByjsonName("fightDefeated");
    // Its title stands within it, at its top.
    standBetweenPlates(panel, 0);
    panel->getChild<Sprite>("img_title")->loadTexture(imageLanguageurl() + "font_fightDefeated.png");

    // `open` is a plain function pointer, so the lambdas passed in cannot capture anything. The
    // handler copies it, as it outlives this call.
    const auto link = [&](std::string_view button, void (*open)()) {
        panel->getChild<Button>(button)->onTap(handler(this, [this, open] {
            // When the guide has taken the player away, the button's own window stays shut.
            if (!leave()) {
                open();
            }
        }));
    };
    link("btn_science",
         [] { display::showWindow(windows::BuildTechnologyWindow, {BuildTechnologyArguments::Research}); });
    link("btn_mecha", [] {
        display::showWindow(windows::BuildMachineWindow, {BUILD_INDEX_7, BuildMachineArguments::Produce});
    });
    link("btn_command", [] { display::showWindow(windows::PlayerInfoWindow, {}); });
    link("btn_skill", [] { display::showWindow(windows::PlayerInfoWindow, {PlayerInfoArguments::Skills}); });
    link("btn_repair", showRepairPage);
    // Opens nothing: this button only leaves the fight.
    link("btn_go", [] {});
}

} // namespace ironshoal
