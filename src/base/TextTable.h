/// The texts of "res/text" in one edition. Those files hold one id a line, so loading only notes where each line is; a
/// text is decoded when it is first asked for.
#pragma once

#include "base/Edition.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ironshoal {

class Resources;

inline constexpr std::string_view TEXT_FOLDER = "res/text";

class TextTable {
public:
    TextTable(const Resources& resources, Edition edition);
    TextTable(TextTable&&) = default;
    TextTable& operator=(TextTable&&) = default;

    bool contains(std::int64_t id) const { return lines_.contains(id); }
    /// Null when the edition has no such text.
    const std::string* find(std::int64_t id) const;

private:
    void index(std::string_view file);

    Edition edition_;
    std::vector<std::string> files_;
    std::unordered_map<std::int64_t, std::string_view> lines_;
    mutable std::unordered_map<std::int64_t, std::string> decoded_;
};

/// Replaces every "#1" for position 1, and so on.
void fillPlaceholder(std::string& text, int position, std::string_view value);

} // namespace ironshoal
