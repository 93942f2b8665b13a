/*
 * Builds a button for each topic and shows the page of the chosen one. Choosing restyles the
 * buttons, moves the marker and loads the topic's rows, which regConfig turns into the page's
 * text; a link in that text opens the view of a mecha. A topic is known by its index alone, so
 * topics_, TOPIC_BUTTONS and HELP_TOPICS have to keep the same order.
 */
#include "uiscript/window/HelpsystemWindow.h"

#include "app/config/HelpPages.h"
#include "app/data/RecordGetters.h"
#include "base/Resources.h"
#include "engine/ListView.h"
#include "framework/Language.h"
#include "framework/mComponent/LabelArea.h"
#include "platform/SystemManager.h"
#include "uiscript/control/RichButton.h"
#include "uiscript/view/mechaShowView.h"

namespace ironshoal {
namespace {

constexpr int TITLE = 1016;
constexpr float PAGE_LEADING = 8;

struct TopicButton {
    const char* normal;
    const char* selected;
    int caption;
};

/// In the order of `HELP_TOPICS`.
constexpr TopicButton TOPIC_BUTTONS[] = {
    {"btn_icon_vip.png", "btn_icon_vip_actived.png", 1177},
    {"btn_icon_player.png", "btn_icon_player_active.png", 1178},
    {"btn_icon_army.png", "btn_icon_army_actived.png", 1179},
    {"btn_icon_building.png", "btn_icon_building_actived.png", 1180},
    {"btn_icon_alliance.png", "btn_icon_alliance_actived.png", 1181},
    {"btn_icon_help.png", "btn_icon_help_actived.png", 1182},
};

} // namespace

void HelpsystemWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(TITLE));
    const auto content = addContent("helpsystemCanvas");
    const auto list = content->getChild<ListView>("button_listview");
    for (const auto& [normal, selected, caption] : TOPIC_BUTTONS) {
        const auto button = list->addItem<RichButton>(normal, selected, "", display::trans(caption));
        // The size is read before the button is pushed, so it is the index this button is about to
        // get: 0 for the first, 5 for the sixth.
        button->addClickListener(handler(this, [this, topic = topics_.size()] { choose(topic); }));
        topics_.push_back(button);
    }
    marker_ = content->getChild("marker");

    page_ = content->mount<LabelArea>("page", "", content->getChild("page")->getSize());
    page_->setStyle(cssstyle::helpsystem);
    page_->setLeading(PAGE_LEADING);
    page_->setHorType(ALIGN_LEFT);
    page_->setVerType(ALIGN_TOP);
    page_->addLinkEventListener(handler(this, &HelpsystemWindow::followLink));
    // Comes after the buttons, the marker and the page are set, since choose uses all three.
    choose(0);
    playerUIEffect();
}

void HelpsystemWindow::choose(std::size_t topic) {
    for (const auto& button : topics_) {
        const bool chosen = button == topics_[topic];
        button->setStatus(chosen ? RichButton::Status::Pressed : RichButton::Status::Normal);
        button->setColor(chosen ? COLOR_WHITE : COLOR_ACID_BLUE);
        // The chosen button takes no touches, so a second tap does not load its page again.
        button->setTouchEnabled(!chosen);
    }
    topics_[topic]->enclose(marker_);
    const auto rows =
        loadHelpTopic(Resources::getInstance(), SystemManager::getInstance().getEdition(), HELP_TOPICS[topic]);
    page_->setString(regUtils().regConfig(rows));
}

void HelpsystemWindow::followLink(const std::string& link, TouchEventType type) {
    if (type != TouchEventType::ended) {
        return;
    }
    // The link's text is a mecha's id. One that finds no mecha opens nothing.
    if (const auto mecha = ConfigManager::getmecha(std::atoi(link.c_str()))) {
        create<mechaShowView>(mecha)->show(baseShowView::Closing::OnTap);
    }
}

} // namespace ironshoal
