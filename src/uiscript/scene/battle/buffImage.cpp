/*
 * Shows a campaign bonus as an icon that is grey until its first level is reached, and opens a
 * dialog with all its levels on a tap. Both the icon and the dialog take their state from
 * getQualifiedLevel, where 0 stands for no level reached. The dialog is built anew for each tap
 * and lists one row per level, with its condition and its effect.
 */
#include "uiscript/scene/battle/buffImage.h"

#include "app/config/IconFolders.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/display.h"
#include "framework/mComponent/PopOptions.h"
#include "framework/mComponent/richColorLabel.h"
#include "platform/SystemManager.h"
#include "uiscript/control/IconControl.h"

namespace ironshoal {
namespace {

constexpr int CAMPAIGN_BONUS = 2025;
constexpr int NOT_ACTIVE = 2325;
constexpr int ACTIVE = 2326;
constexpr int CONDITION = 2327;
constexpr int EFFECT = 2329;

constexpr float ICON_SCALE = 0.6F;
constexpr float CHINESE_SIZE = 26;
constexpr float LATIN_SIZE = 20;

class bufferShowView : public Layout {
public:
    explicit bufferShowView(const battlebuff& buff) : buff_(buff) {}

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "bufferShowView");
        mount<IconControl>("icon", iconPath(buff_.row.icon));
        getChild<Text>("label_name")->setString(buff_.getName());
        const bool isActive = buff_.getQualifiedLevel() > 0;
        const auto state = getChild<Text>("label_state");
        state->setString(display::trans(isActive ? ACTIVE : NOT_ACTIVE));
        state->setColor(isActive ? COLOR_GRASS_GREEN : COLOR_RED);
        // Levels count from 1, and starcount has one entry for each, so three entries give the
        // rows 1, 2 and 3.
        for (int level = 1; level <= std::ssize(buff_.row.starcount); ++level) {
            addLevel(level);
        }
    }

private:
    void addLevel(int level) {
        const bool isLatin = SystemManager::getInstance().getEdition() >= Edition::English;
        // Only the level that applies now is green throughout. Lower levels look just like those
        // still to be reached: at level 2 of 3, rows 1 and 3 share the same colours.
        const auto colors = level == buff_.getQualifiedLevel() ? std::vector{COLOR_GRASS_GREEN, COLOR_GRASS_GREEN}
                                                               : std::vector{COLOR_ACID_BLUE, COLOR_WHITE};
        const auto row = Command::createNodeByjsonName("bufferLevel");
        getChild<ListView>("levels")->pushBackCustomItem(row);
        // Puts a caption and a value into one label, in the first and second colour, and then
        // shrinks it to its slot. The scale comes last because the width depends on both texts;
        // 250 wide in a slot of 200 gives 0.8, and a shorter text keeps its size.
        const auto addLine = [&](std::string_view slot, const std::string& caption, const std::string& value) {
            const auto line = row->mount<richColorLabel>(slot, colors, isLatin ? LATIN_SIZE : CHINESE_SIZE);
            line->setStringByIndex(caption, 1);
            line->setStringByIndex(value, 2);
            line->setScale(std::min(1.0F, row->getChild(slot)->getSize().w / line->getSize().w));
        };
        // Editions from English on caption the level with a general word; the others use the name
        // of the bonus.
        addLine("level", isLatin ? display::trans(LEVEL_WORD) : buff_.getName(), std::to_string(level));
        addLine("condition", display::trans(CONDITION), buff_.getConditionStr(level));
        addLine("effect", display::trans(EFFECT), buff_.getBuffStr(level));
    }

    static constexpr int LEVEL_WORD = 612030;

    // Held by value, so the dialog does not depend on the icon that opened it.
    battlebuff buff_;
};

} // namespace

void buffImage::init() {
    ImageView::init();
    icon_ = create<Sprite>(iconPath(buff_.row.icon));
    icon_->setScale(ICON_SCALE);
    enclose(icon_);
    onTap(handler(this, &buffImage::showDetail));
    // Needs icon_, so it has to follow its creation.
    updateState();
}

void buffImage::updateState() {
    icon_->setGrey(buff_.getQualifiedLevel() == 0);
}

void buffImage::showDetail() {
    display::showPop({.info = create<bufferShowView>(buff_),
                      .title = CAMPAIGN_BONUS,
                      .flag = PopButtons::None,
                      .infoflag = PopContent::Scrolling,
                      .mask = true});
}

} // namespace ironshoal
