/*
 * Reads the steps of the new-player guide and the hints of the function guide. Both kinds of row
 * leave an optional empty where the table gives no column or holds `NONE`, so code that uses them
 * need not know the marker.
 */
#include "app/config/GuideRows.h"

#include "app/config/RowReaders.h"

namespace ironshoal {
namespace {

/// What the columns `savestep` and `direction` hold when there is nothing to do.
constexpr int NONE = -1;

GuideTarget readTarget(const TableCell& cell) {
    const std::vector<int> numbers = cell.list<int>();
    if (numbers.size() != 4 && numbers.size() != 5) {
        cell.fail("must hold x, y, width, height and at most one flag");
    }
    // The flag is optional: 10, 20, 100, 50 gives `fromTop` false, and a fifth number of 1 makes
    // it true.
    return {Rect(numbers[0], numbers[1], numbers[2], numbers[3]), numbers.size() == 5 && numbers[4] == 1};
}

void readPointer(const TableCell& cells, FunguideRow& row) {
    row.arrowPoint = cells["arrowPoint"].point();
    row.bigarrowPoint = cells["bigarrowPoint"].point();
    row.ad = cells["ad"].choice(HintSide::Above, HintSide::Below);
    // A missing column compares unequal to 1 and so counts as false.
    row.bottom = readOptional(cells, "bottom") == 1;
    if (const auto scale = cells.given("radarScale")) {
        row.radarScale = scale->number();
    }
    // `Centred` is not among the choices; a row gets it by leaving the column out.
    if (const auto offset = cells.given("Offset")) {
        row.Offset = offset->choice(HintBubble::GrowsRight, HintBubble::GrowsLeft);
    }
}

} // namespace

void read(const TableCell& cells, GuideRow& row) {
    row.delay = cells["delay"].number();
    row.desc = cells["desc"].textId();
    row.nextstep = cells["nextstep"].integer();
    if (const auto rect = cells.given("rect")) {
        row.rect = readTarget(*rect);
    }
    // Only -1 means that nothing is saved; a 0 is kept as a step.
    if (const int saved = cells["savestep"].integer(); saved != NONE) {
        row.savestep = saved;
    }
}

void read(const TableCell& cells, FunguideRow& row) {
    row.text = cells["text"].textId();
    row.next = readOptional(cells, "next");
    // A hint without `arrowPoint` is only a text, so the columns of the ring are not read and
    // their fields keep the defaults.
    if (cells.given("arrowPoint")) {
        readPointer(cells, row);
    }
    if (const int direction = cells["direction"].integer(); direction != NONE) {
        row.direction = direction;
    }
}

} // namespace ironshoal
