/*
 * Lets the player choose pieces from the bag and feeds them to one piece for experience. `choice_`
 * holds the candidates and what is chosen; the rows, the quality boxes and the head only display
 * it. Each toggle changes `choice_` first and then calls `refreshCheckState` to redraw from it.
 * After a successful request the choice is rebuilt from the bag, and the head's bar runs from the
 * old level to the new one.
 */
#include "uiscript/window/equipment/EquipEnhancementWindow.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/equip/EquipConnects.h"
#include "app/data/player/Player.h"
#include "engine/Button.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "framework/mComponent/MUIRichProgressBar.h"
#include "uiscript/control/CommonTexts.h"
#include "uiscript/window/equipment/EquipKit.h"
#include "uiscript/window/equipment/RecycledList.h"

namespace ironshoal {
namespace {

constexpr int TITLE = 1327;
constexpr int FRACTION = 1030;
constexpr int MATERIAL_EXPERIENCE = 1326;
constexpr int CHOSEN_EXPERIENCE = 1373;
constexpr int ENOUGH_CHOSEN = 10130;
constexpr int FULLY_ENHANCED = 10131;

constexpr double FULL = 100;
constexpr Recycling MATERIAL_RECYCLING{.upper = -230, .lower = -380};

struct QualityBox {
    const char* name;
    std::optional<EquipQuality> quality;
};

constexpr QualityBox QUALITY_BOXES[] = {
    {"bar/box_white", EQUIP_QUALITY_WHITE}, {"bar/box_green", EQUIP_QUALITY_GREEN}, {"bar/box_all", std::nullopt}};

} // namespace

/// The piece that is being enhanced, with its experience.
class EnhancementHead : public EquipPanel {
public:
    explicit EnhancementHead(BaseWindow& window) : EquipPanel("EnhancementHead", window, EquipCardMode::NoEnhance) {}

    // Sets bar and labels at once, without a run. The piece has to be set first, since `percent`
    // and `showProgress` read it through `equip()`.
    void show(const Ref<Equip>& piece) {
        setEquip(piece);
        bar_->setPercent(percent());
        showProgress(piece->enhancementLevel, piece->getExps());
    }

    void refreshExp(const MaterialChoice& choice) {
        const auto label = getChild<Text>("label_chosen");
        label->setString(display::trans(CHOSEN_EXPERIENCE, thousandsFormat(choice.currentExp())));
        // Red tells that the chosen pieces already suffice; a piece at its highest level keeps the
        // usual colour.
        label->setColor(choice.isEnough() && !equip()->isMaxEnlevel() ? COLOR_RED : COLOR_ACID_BLUE);
        refreshCell();
    }

    /// A lap of the bar for each level gained, except for the last level, at which it stays full.
    void refreshExpProgress(int oldLevel) {
        // Set before the bar starts, because `followBar` counts up from it with each lap.
        filling_ = oldLevel;
        // From level 3 to 5 makes 2 laps. From 8 to 10, with 10 the last level, it makes 1, and
        // the bar then fills up and stays. With no level gained there are 0 laps and no wrap is
        // forced.
        const int laps = equip()->enhancementLevel - oldLevel - (equip()->isMaxEnlevel() ? 1 : 0);
        bar_->percentFrom(percent(), {.forceWrap = laps > 0, .wraps = laps});
    }

protected:
    void init() override {
        EquipPanel::init();
        bar_ = MUIRichProgressBar::fill(*this, "progress", BarLook::Energy);
        bar_->addChangeListener(handler(this, &EnhancementHead::followBar));
    }

private:
    // `FULL` comes first and is a double, so the division keeps its fraction: 50 of 200 gives 25,
    // not 0.
    double percent() const { return FULL * equip()->getExps() / equip()->getMaxexp(); }

    // Keeps the labels in step with the bar. At 25 percent of a level that needs 400, it shows
    // 100; a wrap moves to the next level at 0. The end shows the piece's real figures, which the
    // cut to whole numbers on the way may have missed slightly.
    void followBar(double shown, BarState state) {
        switch (state) {
        case BarState::Moving:
            showProgress(filling_, static_cast<int>(equip()->getMaxexp(filling_) / FULL * shown));
            break;
        case BarState::Wrapped: showProgress(++filling_, 0); break;
        case BarState::Ended: showProgress(equip()->enhancementLevel, equip()->getExps()); break;
        }
    }

    void showProgress(int level, int experience) {
        getChild<Text>("label_enhanced")->setString(levelText(level));
        getChild<Text>("label_experience")
            ->setString(
                display::trans(FRACTION, thousandsFormat(experience), thousandsFormat(equip()->getMaxexp(level))));
    }

    Ref<MUIRichProgressBar> bar_;
    int filling_ = 0; ///< The level that the bar has reached.
};

class EquipMaterialItem : public EquipPanel {
public:
    explicit EquipMaterialItem(BaseWindow& window)
        : EquipPanel("EquipMaterialItem", window, EquipCardMode::NoEnhance) {}

    Ref<CheckBox> checkbox() const { return getChild<CheckBox>("checkbox"); }

    // Rows are reused for other candidates, so whatever depends on the candidate has to be set
    // here each time, the tick included.
    void setData(const EquipChoice& candidate) {
        setEquip(candidate.equip);
        getChild<Text>("expLabel")
            ->setString(display::trans(MATERIAL_EXPERIENCE, thousandsFormat(candidate.equip->getTransExp())));
        checkbox()->setSelected(candidate.select);
    }
};

void EquipEnhancementWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(TITLE));
    content_ = addContent("EquipEnhancementWindow");
    initUI();
    // The list asks for rows by index and they are filled from `choice_`, so `choice_` must be up
    // to date before the list is told a size or refilled.
    listview_ = content_->mount<RecycledList<EquipMaterialItem>>(
        "list", content_->getChild("list")->getSize(), MATERIAL_RECYCLING,
        handler(this, &EquipEnhancementWindow::makeRow),
        handler(this, [this](EquipMaterialItem& row, int index) { row.setData(choice_.baseData()[index]); }));
    refreshAllItem();
    playerUIEffect();
}

void EquipEnhancementWindow::initUI() {
    head_ = content_->mount<EnhancementHead>("head", *this);
    head_->show(equip_);
    for (const QualityBox& kind : QUALITY_BOXES) {
        CheckBox& box = *content_->getChild<CheckBox>(kind.name);
        // `kind` may be held by reference because `QUALITY_BOXES` lasts as long as the program.
        box.onToggle(handler(this, [this, &box, &kind](bool ticked) { toggleQuality(box, kind.quality, ticked); }));
    }
    content_->getChild<Button>("bar/btn_feed")->onTap(handler(this, &EquipEnhancementWindow::enhance));
}

Ref<EquipMaterialItem> EquipEnhancementWindow::makeRow() {
    auto row = create<EquipMaterialItem>(*this);
    // The piece is looked up at the toggle, not when the row is made, since a reused row carries
    // another piece by then.
    row->checkbox()->onToggle(
        handler(this, [this, &row = *row](bool chosen) { toggleMaterial(*row.equip(), chosen); }));
    return row;
}

void EquipEnhancementWindow::refreshAllItem() {
    // Replaces the whole choice, so earlier picks are gone and the quality boxes are cleared to
    // match. This comes before `showInPlace`, which takes its count from the new candidates.
    choice_ = {Player::getInstance().bundleEquip().getEquips(*equip_), equip_->getMaxlevelExp()};
    tickQualityBoxes(false);
    head_->refreshExp(choice_);
    listview_->showInPlace(static_cast<int>(choice_.baseData().size()));
    content_->getChild("tiptext")->setVisible(choice_.baseData().empty());
}

void EquipEnhancementWindow::refreshCheckState() {
    listview_->refill();
    head_->refreshExp(choice_);
}

void EquipEnhancementWindow::tickQualityBoxes(bool ticked) {
    for (const QualityBox& kind : QUALITY_BOXES) {
        content_->getChild<CheckBox>(kind.name)->setSelected(ticked);
    }
}

// When `choose` refuses a piece, the player's tap has already ticked its box; the refresh at the
// end sets the box back to what `choice_` holds.
void EquipEnhancementWindow::toggleMaterial(const Equip& material, bool chosen) {
    if (!chosen) {
        choice_.unchoose(material);
    } else if (!choice_.choose(material)) {
        display::showMsg(equip_->isMaxEnlevel() ? FULLY_ENHANCED : ENOUGH_CHOSEN);
    }
    refreshCheckState();
}

void EquipEnhancementWindow::toggleQuality(CheckBox& box, std::optional<EquipQuality> quality, bool ticked) {
    // At the highest level nothing can be added, so the tick is taken back and the method ends
    // before `choice_` is touched.
    if (ticked && equip_->isMaxEnlevel()) {
        display::showMsg(FULLY_ENHANCED);
        box.setSelected(false);
        return;
    }
    if (!quality) {
        // The box for all carries the others with it, both when ticked and when cleared.
        tickQualityBoxes(ticked);
    }
    // Choosing all starts afresh, while a quality adds to what is chosen.
    if (!ticked || !quality) {
        // Clearing the green box drops the green pieces only; the box for all has no quality and
        // drops everything, even when it is being ticked.
        choice_.unchooseAll(quality);
    }
    // A false result only brings the message; what was chosen up to then is kept and shown.
    if (ticked && !choice_.chooseAll(quality)) {
        display::showMsg(ENOUGH_CHOSEN);
    }
    refreshCheckState();
}

void EquipEnhancementWindow::enhance() {
    if (choice_.selectData().empty()) {
        return;
    }
    // The old level is copied before the request, because by the time of the answer the piece has
    // its new one.
    const auto done = [this, oldLevel = equip_->enhancementLevel](int result) {
        if (result != RESULT_OK) {
            executQuit();
            return;
        }
        refreshAllItem();
        // `refreshAllItem` leaves the bar and the level label alone; this call moves both on to
        // the new state.
        head_->refreshExpProgress(oldLevel);
    };
    ConnectManager::connect<EquipEnhcenmentConnect>(equip_, choice_.selectData(), handler(this, done));
}

} // namespace ironshoal
