/*
 * Fills the card once, when it is initialised, from copies taken at construction, so later changes
 * to the commander don't show; a level of 0 or less leaves its label blank.
 */
#include "uiscript/control/TipsHeadComponent.h"

#include "engine/Text.h"
#include "framework/Command.h"
#include "uiscript/control/CommonTexts.h"
#include "uiscript/control/IconControl.h"

namespace ironshoal {

void TipsHeadComponent::init() {
    Command::loadLayout(*this, "TipsHeadComponent");
    mount<IconControl>("head", portraitPath(icon_));
    getChild<Text>("label_name")->setString(name_);
    getChild<Text>("label_level")->setString(level_ > 0 ? levelText(level_) : "");
}

} // namespace ironshoal
