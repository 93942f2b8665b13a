/*
 * Builds the common frame of an activity's window: it loads the layout named by the derived class,
 * has `build` fill it and then enlarges the head if there is room. The helpers work on that
 * layout, so they may be called from `build` onwards but not from a constructor.
 */
#include "uiscript/window/activity/ActivityWindow.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/activity/ActivityConnects.h"
#include "app/data/activity/Activity.h"
#include "engine/ListView.h"
#include "engine/Sprite.h"
#include "framework/DynamicImage.h"
#include "framework/mComponent/LabelElement.h"

namespace ironshoal {

void ActivityWindow::init() {
    baseEmptyWindow::init();
    setTitle(activity_->getName());
    content_ = addContent(layout_);
    build();
    // Has to follow `build`, because it measures the text that `build` puts into the head.
    standHeadTall();
    playerUIEffect();
}

// A head of the layout style "activityHead" takes the room that a tall screen adds. There the emblem stands large in
// the middle of its upper part, and the lines, as wide as ever, stand centred under it.
void ActivityWindow::standHeadTall() {
    constexpr float EMBLEM_SIDE = 160;
    constexpr float MARGIN = 10;
    constexpr float MOST_GROWTH = 1.5F;
    const auto emblem = content_->getChildByName("emblem");
    const auto lines = content_->getChildByName("title_panel");
    const auto text = lines ? std::dynamic_pointer_cast<LabelElement>(lines->getChildByName("text")) : nullptr;
    // Layouts without an emblem, or without a rich "text" inside "title_panel", keep their
    // arrangement.
    if (!emblem || !text) {
        return;
    }
    // Lays the text out now; its height is read just below.
    text->updataViewRightNow();
    const Rect head = emblem->getBoundingBox();
    const float linesHeight = text->getSize().h + 2 * MARGIN;
    // With a head 300 high and a text of 40, the lines take 60 and the growth is (300 - 60 - 20) /
    // 160 = 1.375. A result of 1 or less leaves the head untouched.
    const float growth = std::min(MOST_GROWTH, (head.h - linesHeight - 2 * MARGIN) / EMBLEM_SIDE);
    if (growth <= 1) {
        return;
    }
    const float middle = content_->getSize().w / 2;
    const float emblemMiddle = head.top() - MARGIN - EMBLEM_SIDE * growth / 2;
    emblem->setAnchorPoint(ANCHOR_CENTER);
    emblem->setScale(growth);
    emblem->setPosition({middle, emblemMiddle});
    lines->setAnchorPoint(ANCHOR_CENTER);
    // Centres the lines between the head's foot and the emblem's lower edge. In the same example,
    // with the foot at 0, the emblem's middle is at 180, its lower edge at 70 and the lines at 35.
    lines->setPosition({middle, (head.y + emblemMiddle - EMBLEM_SIDE * growth / 2) / 2});
    text->setHorType(ALIGN_CENTER);
}

ListView& ActivityWindow::list() const {
    return *content_->getChild<ListView>("listview");
}

void ActivityWindow::setRichText(std::string_view name, std::string_view markup) {
    content_->getChild<LabelElement>(name)->setString(markup);
}

void ActivityWindow::showEmblem(std::string_view box) {
    content_->getChild<Sprite>(std::string(box) + "/icon")->loadTexture(activity_->getIcon());
}

void ActivityWindow::showPicture(std::string_view box, std::string_view path) {
    content_->mount<DynamicImage>(box, path)->setZOrder(-1);
}

std::string ActivityWindow::period() const {
    return monthDayAndTime(activity_->begantime) + '-' + monthDayAndTime(activity_->endtime);
}

void ActivityWindow::fetchProgress(Callback<> arrived) {
    ConnectManager::connect<ActivityDynamicInfoConnect>(activity_, handler(this, [arrived](int result) {
                                                            if (result == RESULT_OK) {
                                                                arrived();
                                                            }
                                                        }));
}

} // namespace ironshoal
