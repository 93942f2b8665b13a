/// A data file, and the checked reading of its values. Whatever is wrong is thrown as a `TableError` that says where.
#pragma once

#include "base/Geometry.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ironshoal {

class Resources;

/// One value of a `TableFile`, which must outlive it: the whole table, a row, or what a row holds in a column.
class TableCell {
public:
    TableCell operator[](std::string_view column) const;
    /// Nothing for a column that is absent, false or an empty string.
    std::optional<TableCell> given(std::string_view column) const;
    std::vector<TableCell> elements() const;
    /// The members of a record that is keyed by numbers, in ascending order.
    std::vector<std::pair<int, TableCell>> numbered() const;

    /// A whole number, written as one or as a string of digits.
    int integer() const;
    int integer(int lowest, int highest) const;
    double number() const;
    const std::string& text() const;
    bool flag() const { return integer(0, 1) == 1; }
    /// 0 for an empty string; a leading "##" is allowed.
    int textId() const;
    Vec2 point() const;

    template <class Enum>
    Enum choice(Enum first, Enum last) const {
        return static_cast<Enum>(integer(static_cast<int>(first), static_cast<int>(last)));
    }

    /// A list of numbers, or a string of them separated by commas. For `int`, `std::int64_t` and `double`.
    template <class Number>
    std::vector<Number> list() const;
    /// The same for a piece of this cell's string.
    template <class Number>
    std::vector<Number> list(std::string_view piece) const;

    /// The runs of digits of the string, or of a piece of it, taken `size` at a time whatever separates them.
    std::vector<std::vector<int>> groups(std::size_t size) const { return groups(size, text()); }
    std::vector<std::vector<int>> groups(std::size_t size, std::string_view piece) const;

    [[noreturn]] void fail(std::string_view problem) const;

private:
    friend class TableFile;

    TableCell(const nlohmann::json& value, const std::string& file) : value_(&value), file_(&file) {}

    TableCell child(const nlohmann::json& value, std::string_view column) const;

    template <class Number>
    Number parse(std::string_view digits) const;

    const nlohmann::json* value_;
    const std::string* file_;
    /// Counted from 1; 0 outside any row.
    std::size_t row_ = 0;
    std::string_view column_;
};

class TableFile {
public:
    TableFile(const Resources& resources, std::string path);
    ~TableFile();

    TableCell root() const { return {*content_, path_}; }

private:
    std::string path_;
    std::unique_ptr<nlohmann::json> content_;
};

} // namespace ironshoal
