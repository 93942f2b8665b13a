/*
 * Readers for the column shapes that several tables share, built on the checked access of
 * `TableCell`, so malformed content ends in a `TableError` and not in a half-filled row.
 */
#include "app/config/RowReaders.h"

namespace ironshoal {

std::optional<int> readOptional(const TableCell& cells, std::string_view column) {
    const std::optional<TableCell> cell = cells.given(column);
    return cell ? std::optional(cell->integer()) : std::nullopt;
}

EffectType readEffect(const TableCell& cell) {
    return cell.choice(NO_EFFECT, ADD_TEC_PRODUCT);
}

std::vector<SidCount> readSidCounts(const TableCell& cell) {
    std::vector<SidCount> counts;
    // "7:2,9:1" becomes the pairs {7, 2} and {9, 1}; a count without its partner has already
    // failed in `groups`.
    for (const auto& pair : cell.groups(2)) {
        counts.push_back({pair[0], pair[1]});
    }
    return counts;
}

Reward readAward(const TableCell& cell, int kind, int sid, int count) {
    switch (static_cast<AwardKind>(kind)) {
    case AwardKind::Item: return {RewardKind::Item, sid, count};
    case AwardKind::Mecha: return {RewardKind::Mecha, sid, count};
    // `fail` does not return, so no path leaves the switch without a reward.
    default: cell.fail("awards something that is neither an item nor a mecha");
    }
}

std::vector<Reward> readAwards(const TableCell& cell) {
    std::vector<Reward> awards;
    for (const auto& triple : cell.groups(3)) {
        awards.push_back(readAward(cell, triple[0], triple[1], triple[2]));
    }
    return awards;
}

ResourceAmounts readAmounts(const TableCell& cell, Resource first) {
    ResourceAmounts amounts;
    auto resource = std::ranges::find(ALL_RESOURCES, first);
    for (const std::int64_t amount : cell.list<std::int64_t>()) {
        // Tested before the iterator is dereferenced, and only when another amount is waiting, so
        // a list that ends exactly at the last resource passes.
        if (resource == ALL_RESOURCES.end()) {
            cell.fail("holds more amounts than there are resources");
        }
        amounts[*resource++] = amount;
    }
    return amounts;
}

} // namespace ironshoal
