/*
 * Turns an award into a flat list of rewards and shows them in a pop-up, two to a row, in a body
 * as high as its rows need.
 */
#include "uiscript/view/awardShowView.h"

#include "app/data/award/localAward.h"
#include "framework/display.h"
#include "framework/mComponent/PopOptions.h"
#include "uiscript/control/universalPropControl.h"

#include <algorithm>

namespace ironshoal::awardShowView {
namespace {

constexpr int TITLE = 2365;
constexpr int COLUMNS = 2;
constexpr Vec2 FIRST_ENTRY{60, 20};
constexpr Size PITCH{300, 130};

} // namespace

std::vector<Reward> entriesOf(const localAward& award) {
    std::vector<Reward> entries;
    // Amounts have no sid, so they carry 0; a count of 0 or less adds no entry.
    const auto amount = [&](RewardKind kind, std::int64_t count) {
        if (count > 0) {
            entries.push_back({kind, 0, count});
        }
    };
    // One entry for each element, in the vector's order and whatever its count.
    const auto list = [&](RewardKind kind, const std::vector<SidCount>& things) {
        for (const auto& [sid, count] : things) {
            entries.push_back({kind, sid, count});
        }
    };
    amount(RewardKind::Experience, award.exp);
    amount(RewardKind::Coin, award.gold);
    list(RewardKind::Mecha, award.mechaIds);
    list(RewardKind::Item, award.propids);
    amount(RewardKind::Metal, award.metail);
    amount(RewardKind::Oil, award.oil);
    amount(RewardKind::Titanium, award.ti);
    amount(RewardKind::Uranium, award.ura);
    amount(RewardKind::Diamond, award.diamond);
    amount(RewardKind::Energy, award.power);
    return entries;
}

void show(const localAward& award) {
    const auto body = create<Layout>();
    int placed = 0;
    for (const Reward& entry : entriesOf(award)) {
        // Fills row by row: the fourth entry has placed at 3, so column 1 and row 1, which is
        // {360, 150}.
        body->add<universalPropControl>(entry)->setPosition(FIRST_ENTRY +
                                                            PITCH.at(Vec2(placed % COLUMNS, placed / COLUMNS)));
        ++placed;
    }
    // Rounds up, so that 3 entries make 2 rows. With no entries the body still gets the height of
    // one row, 20 + 130 = 150.
    const int rows = (placed + COLUMNS - 1) / COLUMNS;
    body->setSize({UI_VSIZE().w, FIRST_ENTRY.y + PITCH.h * std::max(rows, 1)});
    display::showPop({.info = body, .title = TITLE, .flag = PopButtons::None, .mask = true});
}

} // namespace ironshoal::awardShowView
