/*
 * Shows one row per skill and sends the requests that learn, raise or reset them. The page builds
 * its rows once in init, and each row then reads its shared Skill afresh whenever updataview runs,
 * which skill box events and the reply to a reset both trigger. A refresh also decides whether a
 * row is paid in medals or diamonds, and a later tap acts on that stored decision. Paid actions go
 * through TipsManager::diamondTip before a request is sent.
 */
#include "uiscript/window/player/PlayerSkillCanvas.h"

#include "app/config/TrainingPrices.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/skill/SkillConnects.h"
#include "app/data/EventType.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "app/data/skill/SkillBox.h"
#include "command/GuideManager.h"
#include "command/windows/ActivityWindows.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "uiscript/control/CommonTexts.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/view/TipsManager.h"

namespace ironshoal {
namespace {

constexpr int TEXT_SKILL_DETAILS = 1039;
constexpr int TEXT_MEDALS_HELD = 1044;
constexpr int TEXT_PRICE = 1064;
constexpr int TEXT_FREE_RESET = 10066;
constexpr int TEXT_PAID_RESET = 10067;

int skillMedals() {
    return Player::getInstance().bundle().getPropCount(ITEM_SKILL_MEDAL);
}

// Level 0 means the skill is not yet learned, so it sends Learn; from level 1 up it sends LevelUp.
// The caller picks the pair of request types, one for medals and one for diamonds.
template <class Learn, class LevelUp>
void askToRaise(const Skill& skill) {
    if (skill.level == 0) {
        ConnectManager::connect<Learn>(skill);
    } else {
        ConnectManager::connect<LevelUp>(skill);
    }
}

} // namespace

class SkillComponent : public Layout {
public:
    explicit SkillComponent(Ref<Skill> skill) : skill_(std::move(skill)) {}

    void refresh() {
        // A skill has to stay below the commander's level to rise: with a commander at 10, a skill
        // at 9 can go up once more and one at 10 has its button disabled.
        const bool canRise = skill_->level < Player::getInstance().level();
        // Diamonds step in only when medals fall short. At a cost of 5 medals, holding 4 gives
        // true and shows the price, while holding 5 gives false and hides it. A skill that cannot
        // rise shows no price either.
        paysDiamonds_ = canRise && skillMedals() < skill_->getMedalCost();
        getChild<Text>("label_name")->setString(nameAndLevelText(skill_->getName(), skill_->level));
        getChild<LabelElement>("label_desc")->setString(skill_->getDesc());
        getChild<Button>("btn_levelup")->setEnabled(canRise);
        const auto price = getChild<LabelElement>("label_price");
        price->setVisible(paysDiamonds_);
        price->setString(display::trans(TEXT_PRICE, skillPrice(skill_->level)));
    }

protected:
    void init() override {
        Command::loadLayout(*this, "SkillComponent");
        mount<IconControl>("icon", skill_->getIcon());
        getChild<Button>("btn_info")->onTap(handler(this, &SkillComponent::explain));
        getChild<Button>("btn_levelup")->onTap(handler(this, &SkillComponent::raise));
    }

private:
    void explain() {
        display::showPop({.info = skill_->getTipsdesc(), .title = TEXT_SKILL_DETAILS, .htype = ALIGN_LEFT});
    }

    void raise() {
        if (!paysDiamonds_) {
            askToRaise<SkillLearnConnect, SkillLevelupConnect>(*skill_);
            return;
        }
        // The request goes out from the callback, so askToRaise chooses between learning and
        // levelling by the level the skill has at that moment.
        TipsManager::diamondTip(skillPrice(skill_->level), handler(this, [this] {
                                    askToRaise<SkillLearnByDiamondConnect, SkillLevelupByDiamondConnect>(*skill_);
                                }));
    }

    Ref<Skill> skill_;
    /// What the row shows, so that a tap never costs what the player has not seen.
    bool paysDiamonds_ = false;
};

// Rows are created here and nowhere else, so a later update refreshes these same rows and adds
// none.
void PlayerSkillCanvas::init() {
    Page::init();
    const auto list = getChild<ListView>("listview");
    for (const auto& [sid, skill] : Player::getInstance().skillBox().getSkills()) {
        rows_.push_back(list->addItem<SkillComponent>(skill));
    }
    getChild<Button>("btn_reset")->onTap(handler(this, &PlayerSkillCanvas::offerReset));
    getChild<Button>("btn_buy")->onTap(
        handler(this, [] { display::showWindow(windows::propMainWindow, {PropArguments::Shop}); }));
    addEvent(COMMAND_SKILLBOX_UPDATE, handler(this, &PlayerSkillCanvas::updataview));
    // New rows have neither texts nor a button state until refresh runs, so the first fill has to
    // follow the loop above.
    updataview();

    // The guide points at a fixed place on the screen, under which the first row must stay.
    if (GuideManager::getInstance().finishStep(GuideSteps::SKILL_TAB, NextStep::Launch)) {
        list->setLocked(true);
        addEvent(COMMAND_GUIDE_OVER, handler(this, [list] { list->setLocked(false); }));
    }
}

void PlayerSkillCanvas::updataview() {
    for (const auto& row : rows_) {
        row->refresh();
    }
    getChild<LabelElement>("label_medals")->setString(display::trans(TEXT_MEDALS_HELD, skillMedals()));
}

void PlayerSkillCanvas::offerReset() {
    // The price depends on the status count of resets; a price of 0 selects the free wording and
    // the plain popup below.
    const int price = skillResetPrice(Player::getInstance().getStatus(STATUS_SKILLREST_COUNT));
    const PopOptions question{.info =
                                  price > 0 ? display::trans(TEXT_PAID_RESET, price) : display::trans(TEXT_FREE_RESET),
                              .flag = PopButtons::Both,
                              .callback = handler(this, [this](PopFlag answer) {
                                  // The callback receives the answer whichever it is, so anything
                                  // but FLAG_OK has to be let through without a reset.
                                  if (answer == FLAG_OK) {
                                      reset();
                                  }
                              })};
    if (price > 0) {
        // The callback argument is left empty because the question already carries the one that
        // resets.
        TipsManager::diamondTip(price, {}, question);
    } else {
        display::showPop(question);
    }
}

void PlayerSkillCanvas::reset() {
    ConnectManager::connect<SkillRestConnect>(handler(this, [this](int) { updataview(); }));
}

} // namespace ironshoal
