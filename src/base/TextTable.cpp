/*
 * Finds localized texts by id in line-based JSON without parsing whole files. The constructor
 * loads each file and indexes its lines; find parses one indexed line on demand, picks the
 * edition's string and keeps it in decoded_. The index holds views into files_, so those strings
 * must not change or be reallocated while the table lives.
 */
#include "base/TextTable.h"

#include "base/Resources.h"
#include "base/Strings.h"

#include <nlohmann/json.hpp>

namespace ironshoal {
namespace {

/// What stands between the first `open` and the last `close` of a line, both included.
std::string_view enclosed(std::string_view line, char open, char close) {
    const auto first = line.find(open);
    const auto last = line.rfind(close);
    // A single quote on the line makes first equal last, which yields nothing, as does a missing
    // `open` or `close`.
    return first < last && last != line.npos ? line.substr(first, last - first + 1) : std::string_view();
}

} // namespace

TextTable::TextTable(const Resources& resources, Edition edition) : edition_(edition) {
    for (const auto& path : resources.list(TEXT_FOLDER, ".json")) {
        files_.push_back(resources.read(path).value_or(""));
    }
    // Indexing waits until files_ has stopped growing, since a reallocation could leave views of
    // short strings dangling.
    for (const auto& file : files_) {
        index(file);
    }
}

void TextTable::index(std::string_view file) {
    while (!file.empty()) {
        const auto line = file.substr(0, file.find('\n'));
        file.remove_prefix(std::min(line.size() + 1, file.size()));
        // For `"12": {...}` the part before the colon gives `"12"`, and dropping the quotes gives
        // 12. If an id occurs twice, emplace keeps the first line.
        const auto key = enclosed(line.substr(0, line.find(':')), '"', '"');
        if (const auto id = key.empty() ? std::nullopt : parseInteger(key.substr(1, key.size() - 2))) {
            lines_.emplace(*id, line);
        }
    }
}

const std::string* TextTable::find(std::int64_t id) const {
    if (const auto known = decoded_.find(id); known != decoded_.end()) {
        return &known->second;
    }
    const auto line = lines_.find(id);
    if (line == lines_.end()) {
        return nullptr;
    }
    const auto editions = nlohmann::json::parse(enclosed(line->second, '{', '}'), nullptr, false);
    const auto text = editions.find(editionCode(edition_));
    if (text == editions.end() || !text->is_string()) {
        return nullptr;
    }
    // Rehashing leaves the elements of an unordered_map in place, so pointers handed out earlier
    // stay valid as more texts are decoded.
    return &decoded_.emplace(id, text->get<std::string>()).first->second;
}

void fillPlaceholder(std::string& text, int position, std::string_view value) {
    const std::string placeholder = '#' + std::to_string(position);
    for (auto at = text.find(placeholder); at != text.npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

} // namespace ironshoal
