/// The cells of a grid that something takes, as few rectangles: the runs of taken cells along each row, each joined
/// with the run of the row above that spans the same columns. The damage of the screen, its black and the parts of a
/// canvas that are shown are each such a grid.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ironshoal {

/// In cells: `right` and `bottom` lie past the last.
struct GridRun {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int area() const { return (right - left) * (bottom - top); }
    GridRun united(const GridRun& other) const {
        return {std::min(left, other.left), std::max(right, other.right), std::min(top, other.top),
                std::max(bottom, other.bottom)};
    }
};

/// `taken(column, row)` says whether a cell is taken. The runs come in the order in which they begin.
template <class Taken>
std::vector<GridRun> gridRuns(int columns, int rows, const Taken& taken) {
    std::vector<GridRun> runs;
    std::vector<std::size_t> open; ///< The runs that the row above ended with.
    std::vector<std::size_t> stillOpen;
    for (int row = 0; row < rows; ++row) {
        stillOpen.clear();
        for (int column = 0; column < columns;) {
            if (!taken(column, row)) {
                ++column;
                continue;
            }
            const int left = column;
            while (column < columns && taken(column, row)) {
                ++column;
            }
            const auto above = std::ranges::find_if(
                open, [&](std::size_t index) { return runs[index].left == left && runs[index].right == column; });
            if (above != open.end()) {
                runs[*above].bottom = row + 1;
                stillOpen.push_back(*above);
            } else {
                stillOpen.push_back(runs.size());
                runs.push_back({left, column, row, row + 1});
            }
        }
        std::swap(open, stillOpen);
    }
    return runs;
}

} // namespace ironshoal
