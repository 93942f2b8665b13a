/*
 * Builds the list of universe copies once from the config table, then on every request refreshes
 * each copy's won flag from a bit field in the player's daily status.
 */
#include "app/data/copy/UniverseCopyBox.h"

#include "app/config/GameTables.h"
#include "app/config/IconFolders.h"
#include "app/data/player/Player.h"
#include "app/data/player/macheInfo.h"
#include "framework/Format.h"
#include "framework/Language.h"

namespace ironshoal {

std::string DataCopy::getName() const {
    return display::trans(row.name);
}

std::string DataCopy::getIcon() const {
    return universeLabIconPath(row.icon);
}

Formation DataCopy::getArmyTroops() const {
    Formation troops;
    for (const EnemyStack& stack : row.armytroops) {
        troops.at(static_cast<std::size_t>(stack.slot)) = std::make_shared<macheInfo>(stack.sid, stack.count);
    }
    return troops;
}

const std::vector<Ref<DataCopy>>& UniverseCopyBox::getAllCopies() {
    if (copies_.empty()) {
        for (const UniverseCopyRow& row : gameTables().universecopies_config) {
            copies_.push_back(std::make_shared<DataCopy>(row));
        }
    }
    const int passed = Player::getInstance().getDailyStatus(DAILY_UNIVERSECOPY_RECORD);
    // The flag belongs to the copy's place in the table, counted from 1 because position is raised
    // before use: the first row asks for position 1, the second for 2. Reordering the rows would
    // shift the flags.
    for (int position = 0; const auto& copy : copies_) {
        copy->setIspass(mbit32::getPositionBit(passed, ++position));
    }
    return copies_;
}

} // namespace ironshoal
