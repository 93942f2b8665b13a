#include "engine/Widgets.h"
#include "framework/SceneChild.h"
#include "framework/debug/DebugUI.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/MUIAlter.h"
#include "framework/mComponent/MUILoading.h"
#include "framework/mComponent/MUIRichProgressBar.h"
#include "framework/mComponent/MUISlider.h"
#include "framework/mComponent/ScrollScreenMsg.h"
#include "gallery/Gallery.h"

namespace ironshoal {
namespace {

using gallery::Sample;
using gallery::worded;

constexpr Sample QUESTION{
    "是否花费<span class='yellow'>120钻石</span>立即完成升级？",
    "是否花費<span class='yellow'>120鑽石</span>立即完成升級？",
    "Spend <span class='yellow'>120 diamonds</span> to finish this upgrade at once?",
    "Dépenser <span class='yellow'>120 diamants</span> pour terminer cette amélioration immédiatement ?",
};

constexpr Sample REPORT{
    "<span class='green'>基地中心</span>已升至12级",
    "<span class='green'>基地中心</span>已升至12級",
    "<span class='green'>Base centre</span> has reached level 12",
    "<span class='green'>Centre de base</span> a atteint le niveau 12",
};

constexpr Sample STORY{
    "<p align='0'><span class='yellow_32'>舰队归来</span></p>舰队从<event e='1'><span "
    "class='blue'>铁礁岛</span></event>带回了<img src='ui_res_oil.png'/><span "
    "class='green'>4,200石油</span>，途中有<span class='red'>三台机甲</span>受损。请在下次出征前完成修理。<p "
    "align='2'><span size='18' color='d7d8d6'>港务长</span></p>",
    "<p align='0'><span class='yellow_32'>艦隊歸來</span></p>艦隊從<event e='1'><span "
    "class='blue'>鐵礁島</span></event>帶回了<img src='ui_res_oil.png'/><span "
    "class='green'>4,200石油</span>，途中有<span class='red'>三台機甲</span>受損。請在下次出征前完成修理。<p "
    "align='2'><span size='18' color='d7d8d6'>港務長</span></p>",
    "<p align='0'><span class='yellow_32'>The fleet is back</span></p>It brings <img src='ui_res_oil.png'/><span "
    "class='green'>4,200 oil</span> from <event e='1'><span class='blue'>Iron Reef</span></event>, where <span "
    "class='red'>three mechas</span> were damaged. Have them repaired before the next march.<p align='2'><span "
    "size='18' color='d7d8d6'>The harbour master</span></p>",
    "<p align='0'><span class='yellow_32'>La flotte est de retour</span></p>Elle rapporte <img "
    "src='ui_res_oil.png'/><span class='green'>4 200 de pétrole</span> du <event e='1'><span class='blue'>Récif de "
    "fer</span></event>, où <span class='red'>trois méchas</span> ont été endommagés. Faites-les réparer avant la "
    "prochaine marche.<p align='2'><span size='18' color='d7d8d6'>Le maître du port</span></p>",
};

/// Overlays are never seen over nothing: they are shown over the sample base's city, as a player meets them.
void openBackdrop(Driver& game) {
    gallery::enterCity(game);
    game.settle();
}

Ref<ListView> openColumn() {
    const auto column = create<ListView>();
    column->setSize(UI_VSIZE());
    column->setBackGroundImage(imageurl() + "window_bg.png");
    column->setItemsMargin(40);
    column->addItem<Layout>();
    addSceneChild(column, MODAL_ORDER);
    return column;
}

} // namespace

SHOT(MUIAlter) {
    openBackdrop(game);
    MUIAlter::show({.info = worded(REPORT)});
}

SHOT(MUIAlter_question) {
    openBackdrop(game);
    MUIAlter::show({.info = worded(QUESTION), .flag = PopButtons::Both, .noprop = true});
    game.tap("pop_checkbox");
}

SHOT(MUIAlter_long) {
    openBackdrop(game);
    const std::string story = worded(STORY);
    MUIAlter::show({.info = story + story + story,
                    .flag = PopButtons::Both,
                    .confirtype = PopColor::Red,
                    .color = COLOR_WHITE,
                    .htype = ALIGN_LEFT});
}

SHOT(ScrollScreenMsg) {
    openBackdrop(game);
    ScrollScreenMsg::show(2368);
    ScrollScreenMsg::show(worded(REPORT));
}

SHOT(MUILoading) {
    openBackdrop(game);
    MUILoading::show();
}

SHOT(MUILoading_text) {
    openBackdrop(game);
    MUILoading::show(999);
}

SHOT(LabelElement) {
    const auto column = openColumn();
    for (const Alignment alignment : {ALIGN_LEFT, ALIGN_CENTER}) {
        const auto label = column->addItem<LabelElement>(worded(STORY), 24, COLOR_WHITE, cssstyle::alter);
        label->setDimentWidth(580);
        label->setLeading(6);
        label->setHorType(alignment);
    }
}

SHOT(MUIProgressBar) {
    const auto column = openColumn();
    for (const auto direction : {BarDirection::LeftToRight, BarDirection::RightToLeft}) {
        const auto bar = MUIProgressBar::getSimple();
        bar->setDirection(direction);
        bar->setPercent(65);
        column->pushBackCustomItem(bar);
    }
    for (const auto look : {BarLook::Experience, BarLook::Energy}) {
        for (const double percent : {0, 8, 55, 100}) {
            column->addItem<MUIRichProgressBar>(look, 400)->setPercent(percent);
        }
    }
    const auto slider = MUISlider::getSimple();
    slider->setPercent(40);
    column->pushBackCustomItem(slider);
}

SHOT(DebugUI) {
    openBackdrop(game);
    for (const auto level : {DEBUG_NOR, DEBUG_WARN, DEBUG_ERROR}) {
        DebugCache::getInstance().pushlog("<Gallery> a line of the log", level);
        DebugCache::getInstance().pushlog("<Gallery> and one that is long enough to go on in the line below", level);
    }
    DebugUI::show();
}

} // namespace ironshoal
