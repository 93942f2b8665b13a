/*
 * Turns a reward of any kind into a name, a framed icon and an amount. Kinds that are mere amounts
 * take their look from a fixed table; the rest are resolved to a record, which supplies name and
 * icon. Both controls build on these functions: one can be given a new reward later, the other is
 * filled once and opens a card on a tap.
 */
#include "uiscript/control/universalPropControl.h"

#include "app/config/GameTables.h"
#include "app/config/IconFolders.h"
#include "app/data/RecordGetters.h"
#include "app/data/player/Equip.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/PropControl.h"

namespace ironshoal {
namespace {

struct AmountLook {
    int nameText;
    std::string icon;
};

/// How the kinds that are mere amounts are shown.
std::optional<AmountLook> amountLook(RewardKind kind) {
    switch (kind) {
    case RewardKind::Experience: return AmountLook{1027, iconPath("item_exp_icon.png")};
    case RewardKind::Coin: return AmountLook{1056, iconPath("item_gold_icon.png")};
    case RewardKind::Metal: return AmountLook{1086, "ui_res_metal_big.png"};
    case RewardKind::Oil: return AmountLook{1087, "ui_res_oil_big.png"};
    case RewardKind::Titanium: return AmountLook{1088, "ui_res_titanium_big.png"};
    case RewardKind::Uranium: return AmountLook{1089, "ui_res_uranium_big.png"};
    case RewardKind::Diamond: return AmountLook{1084, iconPath("item_baoshi_icon.png")};
    case RewardKind::Energy: return AmountLook{1028, iconPath("nengliang_icon.png")};
    // Tells the callers to look for a record instead. A kind with neither ends up with an empty
    // name and icon.
    default: return std::nullopt;
    }
}

} // namespace

Ref<AwardItem> rewardRecord(const Reward& reward) {
    // The records take an int, while the labels below print reward.count itself.
    const auto count = static_cast<int>(reward.count);
    switch (reward.ptype) {
    case RewardKind::Mecha: return ConfigManager::getmecha(reward.sid, count);
    case RewardKind::Item: return ConfigManager::getProp(reward.sid, count);
    case RewardKind::Equipment:
        // make_shared never yields null, so the table is asked first; otherwise a sid without a
        // row would give a piece with nothing behind it.
        return gameTables().equip_config.find(reward.sid) ? std::make_shared<Equip>(reward.sid, count) : nullptr;
    default: return nullptr;
    }
}

std::string rewardName(const Reward& reward) {
    if (const auto look = amountLook(reward.ptype)) {
        return display::trans(look->nameText);
    }
    const auto record = rewardRecord(reward);
    return record ? record->getName() : "";
}

std::string rewardIcon(const Reward& reward) {
    if (const auto look = amountLook(reward.ptype)) {
        return look->icon;
    }
    const auto record = rewardRecord(reward);
    return record ? record->getIcon() : "";
}

Ref<IconControl> newRewardIcon(const Reward& reward) {
    auto icon =
        create<IconControl>(rewardIcon(reward), reward.ptype == RewardKind::Mecha ? IconControl::MECHA_SCALE : 1);
    // The cast gives null for a null record as well as for an item or a mecha, so those keep the
    // default frame and equipment gets the one of its quality.
    if (const auto equip = std::dynamic_pointer_cast<Equip>(rewardRecord(reward))) {
        icon->setBgm(qualityFrame(equip->quality));
    }
    return icon;
}

void universalPropControl::init() {
    Command::loadLayout(*this, "universalPropControl");
    if (caption_ == Caption::closename) {
        getChild("caption")->setVisible(false);
        // Without the caption the control shrinks to the icon, so that it takes up no room for the
        // hidden text.
        setSize(IconControl::SIZE);
    }
    setData(reward_);
}

void universalPropControl::setData(Reward reward) {
    reward_ = reward;
    const auto slot = getChild("icon");
    // Clears the icon of the previous reward, which would otherwise stay beneath the new one.
    slot->removeAllChildren();
    slot->enclose(newRewardIcon(reward));
    getChild<Text>("caption/label_name")->setString(rewardName(reward));
    getChild<Text>("caption/label_count")->setString(moneyFormat(reward.count));
}

void verticalPropControl::init() {
    Command::loadLayout(*this, "verticalPropControl");
    const auto icon = newRewardIcon(reward_);
    getChild("icon")->enclose(icon);
    // A given name is a key to be translated, not finished text.
    getChild<Text>("label_name")->setString(name_.empty() ? rewardName(reward_) : display::trans(name_));
    getChild<Text>("label_count")->setString("x" + moneyFormat(reward_.count));
    if (const auto record = rewardRecord(reward_)) {
        // The handler holds the record, which keeps it alive for later taps. Mere amounts have no
        // record and so do not react to a tap.
        icon->onTap(handler(this, [record] { showCardOf(record); }));
    }
}

} // namespace ironshoal
