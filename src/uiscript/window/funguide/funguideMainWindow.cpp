/*
 * Leads the player from a topic to a place in the game in two steps. The main window lists the
 * topics, and a tap on one opens a second window with its five destinations. A choice there
 * returns to the city and, after a short pause, closes the window and either points the way by a
 * hint code or opens a window directly. Captions and codes are not listed one by one but counted
 * up from the first of each topic, so the table and the numbering must agree.
 */
#include "uiscript/window/funguide/funguideMainWindow.h"

#include "command/Jump.h"
#include "command/funguideManager.h"
#include "command/windows/ArmyWindows.h"
#include "engine/Button.h"
#include "engine/ListView.h"
#include "framework/Command.h"
#include "framework/Language.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/PopupTitle.h"
#include "framework/mComponent/baseShowView.h"

namespace ironshoal {
namespace {

constexpr int TEXT_TITLE = 2438;

constexpr int DESTINATIONS = 5;
constexpr int CODES_PER_DESTINATION = 10;
/// The one destination that is opened at once instead of being pointed to.
constexpr int EQUIP_LOTTERY_CODE = 311;

struct Topic {
    int name;
    int description;
    std::string_view icon;
    /// Of the first destination: its caption, and the code of its first hint.
    int firstCaption;
    int firstCode;
};

// The rows stand in the list in this order. The captions take five ids to a topic without a gap:
// 2446 to 2450, then 2451 to 2455, and so on.
constexpr Topic TOPICS[] = {
    {2439, 2443, "btn_icon_building.png", 2446, 1},
    {2440, 2444, "btn_icon_army.png", 2451, 101},
    {2441, 2445, "btn_icon_bundle.png", 2456, 201},
    {2442, 2520, "btn_icon_world.png", 2461, 301},
};

/// The destinations of one topic.
class funguideSecondWindow : public baseShowView {
public:
    explicit funguideSecondWindow(const Topic& topic) : topic_(topic) {}

private:
    void init() override {
        baseShowView::init();
        const auto panel = Command::createNodeByjsonName("funguideSecondPanel");
        panel->setAnchorPoint(ANCHOR_CENTER);
        enclose(panel);
        addPopupTitle(*panel, display::trans(topic_.name));
        panel->getChild<Button>("btn_close")->onTap(handler(this, [this] { close(); }));
        for (int index = 0; index < DESTINATIONS; ++index) {
            const auto button = panel->getChild<Button>("btn_destination_" + std::to_string(index + 1));
            button->setTitleText(display::trans(topic_.firstCaption + index));
            // The codes of neighbouring destinations lie ten apart. The second destination of the
            // fourth topic gives 301 + 1 * 10 = 311, which is EQUIP_LOTTERY_CODE; the third of the
            // second topic gives 101 + 2 * 10 = 121.
            button->onTap(handler(this, [this, index] { choose(topic_.firstCode + index * CODES_PER_DESTINATION); }));
        }
    }

    void choose(int code) {
        constexpr double PAUSE = 0.1;
        // No second choice during the pause.
        dropCallbacks();
        Command::returnToMap(MainView::City);
        // Has to be set up after dropCallbacks(), which would otherwise drop this handler along
        // with those of the buttons.
        performWithDelay(handler(this, [this, code] { setOut(code); }), PAUSE);
    }

    // The code comes as an argument, so nothing of the window is needed once it has been closed.
    void setOut(int code) {
        close();
        if (code == EQUIP_LOTTERY_CODE) {
            display::showWindow(windows::EquipLotteryWindow);
        } else {
            funguideManager::getInstance().showRadar(code);
        }
    }

    Topic topic_;
};

class funguideMainItem : public Layout {
public:
    explicit funguideMainItem(const Topic& topic) : topic_(topic) {}

private:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "funguideMainItem");
        getChild<Sprite>("icon")->loadTexture(topic_.icon);
        getChild<Text>("label_name")->setString(display::trans(topic_.name));
        getChild<LabelElement>("label_desc")->setString(display::trans(topic_.description));
        getChild<Button>("btn_go")->onTap(handler(this, &funguideMainItem::showDestinations));
    }

    void showDestinations() { create<funguideSecondWindow>(topic_)->show(baseShowView::Closing::OnTap); }

    Topic topic_;
};

} // namespace

void funguideMainWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(TEXT_TITLE));
    const auto list = addContent("funguideMainPanel")->getChild<ListView>("listview_content");
    for (const Topic& topic : TOPICS) {
        list->pushBackCustomItem(create<funguideMainItem>(topic));
    }
    playerUIEffect();
}

} // namespace ironshoal
