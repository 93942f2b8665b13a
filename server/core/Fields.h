/// Stores plain structs as bytes. A struct names what to keep with `STORED_FIELDS(a, b, c)`.
///
/// Fields are kept by name, so they may be added, removed and reordered at any time: one that the stored bytes lack
/// keeps its default. To change a field's type, rename it. A field is a number, an enum, a text, another such struct,
/// or a vector, array, set, map, pair or optional of these.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#define STORED_FIELDS(...)                                                                                             \
    void storedFields(auto& visitor) {                                                                                 \
        visitor.visit(::ironshoal::server::FieldTags(#__VA_ARGS__), __VA_ARGS__);                                      \
    }

namespace ironshoal::server {

/// A hash of each name in a list like "a, b, c".
struct FieldTags {
    static constexpr std::size_t MAX_FIELDS = 32;

    explicit consteval FieldTags(std::string_view names) {
        constexpr std::uint32_t PRIME = 16777619;
        std::size_t field = 0;
        for (const char letter : names) {
            if (letter == ',') {
                ++field;
            } else if (letter != ' ') {
                tags.at(field) = (tags.at(field) ^ static_cast<std::uint8_t>(letter)) * PRIME;
            }
        }
    }

    std::array<std::uint32_t, MAX_FIELDS> tags{};
};

/// Overload this for a struct that cannot have `STORED_FIELDS` because it is not the server's own.
template <class Visitor>
void visitFields(auto& record, Visitor& visitor) requires requires {
    record.storedFields(visitor);
}
{ record.storedFields(visitor); }

template <class T>
concept StoredAsNumber = std::is_integral_v<T> || std::is_enum_v<T>;

template <class T>
concept StoredAsBytes = std::same_as<T, std::string> || std::same_as<T, std::vector<std::uint8_t>>;

class FieldWriter {
public:
    const std::string& bytes() const { return bytes_; }

    template <class T>
    void write(const T& value) {
        if constexpr (StoredAsNumber<T>) {
            writeNumber(static_cast<std::int64_t>(value));
        } else if constexpr (std::same_as<T, double>) {
            writeNumber(std::bit_cast<std::int64_t>(value));
        } else if constexpr (StoredAsBytes<T>) {
            writeText({reinterpret_cast<const char*>(value.data()), value.size()});
        } else if constexpr (requires { value.has_value(); }) {
            write(value.has_value());
            if (value) {
                write(*value);
            }
        } else if constexpr (requires { typename T::first_type; }) {
            write(value.first);
            write(value.second);
        } else if constexpr (std::ranges::range<T>) {
            write(value.size());
            for (const auto& element : value) {
                write(element);
            }
        } else {
            // One list of fields serves both directions, so it cannot be const.
            visitFields(const_cast<T&>(value), *this);
        }
    }

    void visit(const FieldTags& names, const auto&... fields) {
        write(sizeof...(fields));
        const std::uint32_t* tag = names.tags.data();
        (writeField(*tag++, fields), ...);
    }

private:
    void writeField(std::uint32_t tag, const auto& field) {
        const std::size_t start = beginField(tag);
        write(field);
        endField(start);
    }

    void writeNumber(std::int64_t number);
    void writeText(std::string_view text);
    std::size_t beginField(std::uint32_t tag);
    void endField(std::size_t start);

    std::string bytes_;
};

/// Throws `std::runtime_error` for bytes that no `FieldWriter` wrote.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : rest_(bytes) {}

    template <class T>
    void read(T& value) {
        if constexpr (StoredAsNumber<T>) {
            value = static_cast<T>(readNumber());
        } else if constexpr (std::same_as<T, double>) {
            value = std::bit_cast<double>(readNumber());
        } else if constexpr (StoredAsBytes<T>) {
            const std::string_view text = readText();
            value.assign(text.begin(), text.end());
        } else if constexpr (requires { value.has_value(); }) {
            value = readNumber() != 0 ? T(next<typename T::value_type>()) : std::nullopt;
        } else if constexpr (requires { typename T::first_type; }) {
            read(value.first);
            read(value.second);
        } else if constexpr (std::ranges::range<T>) {
            readElements(value);
        } else {
            visitFields(value, *this);
        }
    }

    void visit(const FieldTags& names, auto&... fields) {
        for (auto count = readNumber(); count > 0; --count) {
            const std::int64_t stored = readNumber();
            FieldReader field(readText());
            const std::uint32_t* tag = names.tags.data();
            ((*tag++ == stored ? field.read(fields) : void()), ...);
        }
    }

private:
    template <class T>
    T next() {
        T value{};
        read(value);
        return value;
    }

    template <class T>
    void readElements(T& elements) {
        elements = {};
        const auto count = static_cast<std::size_t>(readNumber());
        for (std::size_t index = 0; index < count; ++index) {
            if constexpr (requires { typename T::mapped_type; }) {
                elements.insert(next<std::pair<typename T::key_type, typename T::mapped_type>>());
            } else if constexpr (requires { elements.clear(); }) {
                elements.insert(elements.end(), next<typename T::value_type>());
            } else if (auto element = next<typename T::value_type>(); index < elements.size()) {
                elements[index] = std::move(element);
            }
        }
    }

    std::int64_t readNumber();
    std::string_view readText();
    std::string_view take(std::size_t count);

    std::string_view rest_;
};

} // namespace ironshoal::server
