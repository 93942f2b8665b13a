/*
 * Shows any award item in an icon cell, choosing frame, scale and texts by the item's actual type.
 * Setters for the item and its look store the new state and redraw everything through `refresh`,
 * so they need the children that `init` fetches. Taps lead to `showCardOf`, which other controls
 * can call too.
 */
#include "uiscript/control/PropControl.h"

#include "app/data/player/Equip.h"
#include "app/data/player/macheInfo.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/view/TipsManager.h"
#include "uiscript/view/mechaShowView.h"

namespace ironshoal {
namespace {

constexpr float NAME_ROW_HEIGHT = 30;

} // namespace

PropControl::PropControl(Ref<AwardItem> prop, PropLook look) : prop_(std::move(prop)), look_(look) {}

void PropControl::init() {
    Command::loadLayout(*this, "PropControl");
    head_ = mount<IconControl>("head/icon");
    name_ = getChild<Text>("label_name");
    count_ = getChild<Text>("head/label_count");
    if (look_.clickable) {
        setCanClick();
    }
    refresh();
}

void PropControl::setProp(Ref<AwardItem> prop) {
    prop_ = std::move(prop);
    refresh();
}

void PropControl::showBackground(bool shown) {
    look_.frame = shown;
    refresh();
}

void PropControl::showName(bool shown) {
    look_.name = shown;
    refresh();
}

void PropControl::showCount(bool shown) {
    look_.count = shown;
    refresh();
}

void PropControl::setCountSize(float fontSize) {
    count_->setFontSize(fontSize);
}

void PropControl::setCanClick() {
    // Reads `prop_` at the time of the tap, so the card follows a later `setProp`.
    head_->onTap(handler(this, [this] { showCardOf(prop_); }));
}

// Converts an anchor on the square into one on the whole cell. With the name row the height is
// 138, so a centre of 0.5 becomes (30 + 54) / 138, about 0.61.
void PropControl::setAnchorPoint(Vec2 anchor) {
    headAnchor_ = anchor;
    const float below = getSize().h - IconControl::SIZE.h;
    Layout::setAnchorPoint({anchor.x, (below + IconControl::SIZE.h * anchor.y) / getSize().h});
}

void PropControl::refresh() {
    const float below = look_.name ? NAME_ROW_HEIGHT : 0;
    setSize({IconControl::SIZE.w, IconControl::SIZE.h + below});
    getChild("head")->setPositionY(below);
    if (headAnchor_ != Vec2()) {
        // The converted anchor depends on the height that was just set, so it is worked out again.
        setAnchorPoint(headAnchor_);
    }

    const auto* equip = dynamic_cast<const Equip*>(prop_.get());
    head_->setBgm(!look_.frame ? "" : equip ? qualityFrame(equip->quality) : std::string(IconControl::PLAIN_FRAME));
    head_->setInnerScale(dynamic_cast<const macheInfo*>(prop_.get()) ? IconControl::MECHA_SCALE : 1);
    // `setIcon` ignores an empty name, so without this the previous item's picture could remain.
    head_->clearIcon();
    if (prop_) {
        head_->setIcon(prop_->getIcon());
    }
    name_->setString(look_.name && prop_ ? prop_->getName() : "");
    count_->setString(look_.count && prop_ && prop_->count > 0 ? "X" + thousandsFormat(prop_->count) : "");
}

void showCardOf(const Ref<AwardItem>& item) {
    // Mechas are tested first, as the second branch accepts every other item. A null item fails
    // both tests and opens nothing.
    if (auto mecha = std::dynamic_pointer_cast<macheInfo>(item)) {
        create<mechaShowView>(std::move(mecha))->show(baseShowView::Closing::OnTap);
    } else if (item) {
        TipsManager::showPropTips(*item);
    }
}

} // namespace ironshoal
