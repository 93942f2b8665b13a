/// One table of game data: its rows in the order of their `sid`.
#pragma once

#include "base/Log.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace ironshoal {

/// A table that cannot be loaded. The message names the file and, where it can, the row and the column.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class Row>
class Table {
public:
    /// The rows must be in ascending order of `sid`.
    explicit Table(std::vector<Row> rows) : rows_(std::move(rows)) {}

    /// Null when there is no such row: for a sid that came from outside.
    const Row* find(int sid) const {
        const auto row = std::lower_bound(begin(), end(), sid, [](const Row& row, int sid) { return row.sid < sid; });
        return row != end() && row->sid == sid ? &*row : nullptr;
    }

    /// As `find`, and logs a miss as `complaint` followed by the sid. Like all logging, for the frame thread only.
    const Row* findOrLog(int sid, std::string_view complaint) const {
        const Row* row = find(sid);
        if (!row) {
            ASSERT(std::string(complaint) + std::to_string(sid), DEBUG_ERROR);
        }
        return row;
    }

    /// Throws when there is no such row: for a sid that the code or another table names.
    const Row& at(int sid) const {
        if (const Row* row = find(sid)) {
            return *row;
        }
        throw std::out_of_range("no table row has the sid " + std::to_string(sid));
    }

    bool contains(int sid) const { return find(sid) != nullptr; }
    const std::vector<Row>& rows() const { return rows_; }
    std::size_t size() const { return rows_.size(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::vector<Row> rows_;
};

} // namespace ironshoal
