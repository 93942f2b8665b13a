/// The popups that recur all over the game: the confirmations of spending, and the cards of things, players and places.
#pragma once

#include "base/Service.h"
#include "framework/api/IEventListener.h"
#include "framework/mComponent/PopOptions.h"

#include <vector>

namespace ironshoal {

class AwardItem;
class Equip;
class MapNode;
struct PlayerClub;

enum class EquipAction { LevelUp = 1, Enhance, Wear };
/// Which of its actions an equipment card offers.
enum class EquipCardMode { All = 1, NoWear, NoEnhance, NoLevelUp };

/// Every call returns at once; what follows happens when the player answers.
class TipsManager : public Service<TipsManager>, public Owner, IEventListener {
public:
    /// The key store holds "true" under this key while spending goes unconfirmed.
    static constexpr const char* CONSUMER_TIPS = "consumer_tips";

    TipsManager();

    /// The one gate of every diamond spend. It runs `action` once the player has agreed, or offers a recharge when the
    /// diamonds are short. A `confirmation` with a callback of its own decides alone.
    static void diamondTip(std::int64_t cost, Callback<> action = {}, std::optional<PopOptions> confirmation = {},
                           std::optional<PopOptions> shortage = {});
    /// Whether a build queue is free. If none is, offers to buy one, and runs `bought` afterwards.
    static bool tipBuyBuildQueue(Callback<> bought = {});
    /// Offers one more build queue, or says what it takes to be allowed one.
    static void offerBuildQueue(PopColor buyButton, Callback<> bought = {});
    static void gingerBuyTips();

    /// The received things fly in one after the other.
    static void showAwardTips(const std::vector<Ref<AwardItem>>& items, TextId title = AWARD_TITLE);

    /// For anything with a name, an icon and a description: an item, a buff or a piece of equipment.
    template <class Record>
    static void showPropTips(const Record& record) {
        showPropTips(record.getName(), record.getIcon(), record.getDesc());
    }
    static void showPropTips(const std::string& name, std::string_view icon, std::string_view description);

    /// Without a mode the card is only to look at.
    static void equipTips(const Ref<Equip>& equip, Callback<void(EquipAction)> chosen = {},
                          std::optional<EquipCardMode> mode = {});

    /// `listsChanged` runs when the player has become a friend or been blacklisted.
    static void playerInfoTips(const Ref<PlayerClub>& player, Callback<> listsChanged = {});
    static void peekNpc(const Ref<MapNode>& node);
    static void favoriteTips(const Ref<MapNode>& node);

private:
    static constexpr int AWARD_TITLE = 1176;
};

} // namespace ironshoal
