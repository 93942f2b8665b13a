/*
 * Loads a JSON data file whole and hands out `TableCell` views that walk from the table to a row
 * to a column. Each step copies the cell and narrows it, carrying the file, row and column along
 * so that `fail` can say where a value is wrong. The typed getters check before they convert, and
 * they accept numbers written as JSON numbers or as strings. Cells point into the `TableFile`, so
 * they must not be used after it is gone.
 */
#include "app/config/TableFile.h"

#include "app/config/Table.h"
#include "base/Resources.h"
#include "base/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <type_traits>

namespace ironshoal {

TableFile::TableFile(const Resources& resources, std::string path) : path_(std::move(path)) {
    const std::optional<std::string> source = resources.read(path_);
    if (!source) {
        throw TableError(fmt::format("{}: cannot be read", path_));
    }
    try {
        content_ = std::make_unique<nlohmann::json>(nlohmann::json::parse(*source));
    } catch (const nlohmann::json::exception& error) {
        // Rethrown as a `TableError`, so that callers handle one exception type and the message
        // starts with the path.
        throw TableError(fmt::format("{}: {}", path_, error.what()));
    }
}

// Defined here because the header only forward-declares the JSON type, and `unique_ptr` needs the
// complete type to delete it.
TableFile::~TableFile() = default;

void TableCell::fail(std::string_view problem) const {
    // Row 0 and an empty column are left out, so a message may read `path, row 3, column "exp": is
    // missing` or just `path: must be a list`.
    const std::string row = row_ > 0 ? fmt::format(", row {}", row_) : "";
    const std::string column = column_.empty() ? "" : fmt::format(", column \"{}\"", column_);
    throw TableError(fmt::format("{}{}{}: {}", *file_, row, column, problem));
}

TableCell TableCell::child(const nlohmann::json& value, std::string_view column) const {
    TableCell cell = *this;
    cell.value_ = &value;
    cell.column_ = column;
    return cell;
}

TableCell TableCell::operator[](std::string_view column) const {
    const auto found = value_->find(column);
    if (found == value_->end()) {
        // The child exists only to put the absent column's name into the message.
        child(*value_, column).fail("is missing");
    }
    // The cell keeps a view of its column name, so it takes the key stored in the document and not
    // the argument, which may be a temporary.
    return child(*found, found.key());
}

std::optional<TableCell> TableCell::given(std::string_view column) const {
    const auto found = value_->find(column);
    // A JSON 0 is neither `false` nor an empty string, so it counts as given.
    if (found == value_->end() || *found == false || *found == "") {
        return std::nullopt;
    }
    return child(*found, found.key());
}

std::vector<TableCell> TableCell::elements() const {
    if (!value_->is_array()) {
        fail("must be a list");
    }
    std::vector<TableCell> cells;
    cells.reserve(value_->size());
    for (const nlohmann::json& element : *value_) {
        cells.push_back(child(element, column_));
        // The outermost list is the one of the rows.
        cells.back().row_ = row_ > 0 ? row_ : cells.size();
    }
    return cells;
}

std::vector<std::pair<int, TableCell>> TableCell::numbered() const {
    if (!value_->is_object()) {
        fail("must be a record");
    }
    std::vector<std::pair<int, TableCell>> members;
    for (const auto& member : value_->items()) {
        members.emplace_back(parse<int>(member.key()), child(member.value(), column_));
    }
    // The JSON object orders its keys as text, with "10" before "2", so they are sorted again as
    // numbers.
    std::ranges::sort(members, {}, &std::pair<int, TableCell>::first);
    return members;
}

template <class Number>
Number TableCell::parse(std::string_view digits) const {
    if constexpr (std::is_floating_point_v<Number>) {
        if (const std::optional<double> number = parseNumber(digits)) {
            return *number;
        }
        fail(fmt::format("'{}' is not a number", digits));
    } else {
        // The range test precedes the cast: 3000000000 fails for `int` but fits `std::int64_t`.
        if (const auto number = parseInteger(digits); number && std::in_range<Number>(*number)) {
            return static_cast<Number>(*number);
        }
        fail(fmt::format("'{}' is not a whole number in range", digits));
    }
}

int TableCell::integer() const {
    // Integers that do not fit fall through to `parse`, whose message quotes the value.
    if (value_->is_number_integer() && std::in_range<int>(value_->get<std::int64_t>())) {
        return value_->get<int>();
    }
    return parse<int>(value_->is_string() ? text() : value_->dump());
}

int TableCell::integer(int lowest, int highest) const {
    const int value = integer();
    if (value < lowest || value > highest) {
        fail(fmt::format("{} is not between {} and {}", value, lowest, highest));
    }
    return value;
}

double TableCell::number() const {
    return value_->is_number() ? value_->get<double>() : parse<double>(value_->is_string() ? text() : value_->dump());
}

const std::string& TableCell::text() const {
    if (!value_->is_string()) {
        fail("must be a string");
    }
    return value_->get_ref<const std::string&>();
}

int TableCell::textId() const {
    if (!value_->is_string()) {
        return integer();
    }
    constexpr std::string_view PREFIX = "##";
    const std::string_view id = text();
    // "##120" and "120" both give 120.
    return id.empty() ? 0 : parse<int>(id.starts_with(PREFIX) ? id.substr(PREFIX.size()) : id);
}

Vec2 TableCell::point() const {
    const std::vector<double> coordinates = list<double>();
    if (coordinates.size() != 2) {
        fail("must hold an x and a y");
    }
    return {coordinates[0], coordinates[1]};
}

template <class Number>
std::vector<Number> TableCell::list() const {
    if (!value_->is_array()) {
        return list<Number>(text());
    }
    std::vector<Number> numbers;
    for (const nlohmann::json& element : *value_) {
        numbers.push_back(parse<Number>(element.dump()));
    }
    return numbers;
}

template <class Number>
std::vector<Number> TableCell::list(std::string_view piece) const {
    std::vector<Number> numbers;
    // An empty piece gives an empty list, without asking `split` what it makes of empty text.
    if (!piece.empty()) {
        for (const std::string& digits : split(piece, ",")) {
            numbers.push_back(parse<Number>(digits));
        }
    }
    return numbers;
}

// The templates are defined in this source, so other sources can link only to the types
// instantiated here. A caller elsewhere that needs pieces of another type needs a line added.
template std::vector<int> TableCell::list() const;
template std::vector<std::int64_t> TableCell::list() const;
template std::vector<double> TableCell::list() const;
template std::vector<double> TableCell::list(std::string_view) const;

// `size` must not be 0, as it is used as a divisor. With a size of 3, six numbers make two groups
// and four numbers fail.
std::vector<std::vector<int>> TableCell::groups(std::size_t size, std::string_view piece) const {
    // A sign or a decimal point would pass for a separator and quietly change the value.
    if (piece.find_first_not_of("0123456789,;:") != std::string_view::npos) {
        fail("must hold only whole numbers of zero or more");
    }
    const std::vector<std::int64_t> numbers = findnmb(piece);
    if (numbers.size() % size != 0) {
        fail(fmt::format("must hold its numbers in groups of {}", size));
    }
    // Checked on the 64-bit values, because building the `int` vectors below would narrow them
    // silently.
    if (!std::ranges::all_of(numbers, std::in_range<int, std::int64_t>)) {
        fail("holds a number that is too large");
    }
    std::vector<std::vector<int>> result;
    // Stepping by `size` lands exactly on the end only because the count was found to be a
    // multiple of it.
    for (auto first = numbers.begin(); first != numbers.end(); first += static_cast<std::ptrdiff_t>(size)) {
        result.emplace_back(first, first + static_cast<std::ptrdiff_t>(size));
    }
    return result;
}

} // namespace ironshoal
