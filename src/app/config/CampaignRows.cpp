/*
 * Turns table cells into the rows of campaigns, battles, star bonuses, universe copies, arena
 * awards and military ranks. The table loader calls the `read` overload that fits the row type
 * after setting `sid` itself, so no overload here touches that field. Columns are fetched by name,
 * and a value that breaks a rule is reported through `fail` on its own cell. Battles and universe
 * copies share one formation reader.
 */
#include "app/config/CampaignRows.h"

#include "app/config/RowReaders.h"
#include "base/Strings.h"

namespace ironshoal {
namespace {

/// The fourth number of each stack means nothing.
std::vector<EnemyStack> readFormation(const TableCell& cell) {
    std::vector<EnemyStack> stacks;
    for (const auto& numbers : cell.groups(4)) {
        // Slots count from 0, so with `FORMATION_SLOTS` at 6 the slot 5 passes and 6 fails.
        if (numbers[2] >= FORMATION_SLOTS) {
            cell.fail("names a slot that no formation has");
        }
        stacks.push_back({numbers[0], numbers[1], numbers[2]});
    }
    return stacks;
}

Color readColor(const TableCell& cell) {
    constexpr std::size_t DIGITS = 6;
    const std::optional<std::int64_t> rgb = parseInteger(cell.text(), 16);
    // The length is tested as well as the value, since a short text such as "FF" parses too.
    // `fail` must not return here, because `*rgb` is read next and is empty after a failed parse.
    if (!rgb || *rgb < 0 || cell.text().size() != DIGITS) {
        cell.fail("must be six hexadecimal digits");
    }
    return Color::hex(static_cast<std::uint32_t>(*rgb));
}

} // namespace

void read(const TableCell& cells, CampaignRow& row) {
    row.name = cells["name"].textId();
    row.position = cells["position"].point();
}

void read(const TableCell& cells, BattleRow& row) {
    row.cid = cells["cid"].integer();
    row.icon = cells["icon"].integer();
    row.story = cells["story"].textId();
    row.exp = cells["exp"].integer();
    row.armytroops = readFormation(cells["armytroops"]);
}

void read(const TableCell& cells, BattleBuffRow& row) {
    row.campaignid = cells["campaignid"].integer();
    row.starcount = cells["starcount"].list<int>();
    row.bufftype = readEffect(cells["bufftype"]);
    row.buffvalue = cells["buffvalue"].list<int>();
    row.icon = cells["icon"].text();
    row.name = cells["name"].textId();
    // Entries of the two lists belong together by position, so three star counts with two values
    // are refused.
    if (row.buffvalue.size() != row.starcount.size()) {
        cells["buffvalue"].fail("must hold one value for each star count");
    }
}

void read(const TableCell& cells, UniverseCopyRow& row) {
    row.armytroops = readFormation(cells["armytroops"]);
    row.limit = cells["limit"].integer();
    row.icon = cells["icon"].text();
    row.name = cells["name"].textId();
}

void read(const TableCell& cells, PvpAwardRow& row) {
    row.rankstart = cells["rankstart"].integer();
    row.award = readSidCounts(cells["award"]);
    row.icon = cells["icon"].text();
    row.name = cells["name"].textId();
    row.color = readColor(cells["color"]);
    // A 0 in the table marks the open last bracket and is not stored. Stored, it would make
    // `covers` compare the rank with 0 and match no rank from 1 up.
    if (const int end = cells["rankend"].integer(); end != 0) {
        row.rankend = end;
    }
}

void read(const TableCell& cells, MilitaryRankRow& row) {
    row.level = cells["level"].integer();
    row.attackAdd = cells["attackAdd"].integer();
    row.bloodAdd = cells["bloodAdd"].integer();
    row.leadTroops = cells["leadTroops"].integer();
    row.medal = cells["medal"].integer();
    row.defendGlory = cells["defendGlory"].integer();
    row.playerlevel = cells["playerlevel"].integer();
    row.isMax = cells["isMax"].flag();
    row.icon = cells["icon"].text();
    row.name = cells["name"].textId();
}

} // namespace ironshoal
