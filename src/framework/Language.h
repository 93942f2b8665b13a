/// Turns text ids into the texts of the running edition.
#pragma once

#include "base/Edition.h"
#include "base/Service.h"
#include "base/TextTable.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ironshoal {

/// What the lookup takes: a number, "##" followed by its digits, or any other text, which then stands for itself.
class TextId {
public:
    TextId() = default;
    TextId(std::integral auto number) : number_(static_cast<std::int64_t>(number)) {}
    TextId(std::string_view text);
    TextId(const char* text) : TextId(std::string_view(text)) {}
    TextId(const std::string& text) : TextId(std::string_view(text)) {}

    std::optional<std::int64_t> number() const { return number_; }
    const std::string& plainText() const { return plainText_; }

private:
    std::optional<std::int64_t> number_;
    std::string plainText_;
};

/// A text or a number as it fills a placeholder.
struct TextArgument {
    TextArgument(std::integral auto number) : text(std::to_string(number)) {}
    /// Written as the running edition writes decimals.
    TextArgument(double number);
    TextArgument(std::string_view text) : text(text) {}
    TextArgument(const char* text) : text(text) {}
    TextArgument(std::string text) : text(std::move(text)) {}

    std::string text;
};

/// The texts of the running edition.
class LanguageTranform : public Service<LanguageTranform> {
public:
    explicit LanguageTranform(Edition edition);

    void setLanguage(Edition edition);
    Edition edition() const { return edition_; }

    /// Fills "#1", "#2" and so on, in that order. A missing id is a fault, and shows as its digits.
    std::string transform(const TextId& id, const std::vector<TextArgument>& arguments = {}) const;
    bool contains(std::int64_t id) const { return texts_.contains(id); }

private:
    std::string missing(std::int64_t id) const;

    Edition edition_;
    TextTable texts_;
};

namespace Language {

template <class... Arguments>
std::string getLanguage(const TextId& id, const Arguments&... arguments) {
    return LanguageTranform::getInstance().transform(id, {TextArgument(arguments)...});
}

} // namespace Language

namespace display {

/// `trans(10012, building.getName(), level)`. What a player wrote may be an argument, never the id.
template <class... Arguments>
std::string trans(const TextId& id, const Arguments&... arguments) {
    return Language::getLanguage(id, arguments...);
}

} // namespace display
} // namespace ironshoal
