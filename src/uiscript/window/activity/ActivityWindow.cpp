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
    playerUIEffect();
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
