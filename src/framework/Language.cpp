#include "framework/Language.h"

#include "base/Log.h"
#include "base/Resources.h"
#include "base/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ironshoal {
namespace {

constexpr std::string_view ID_MARK = "##";
constexpr std::int64_t MISSING_TEXT_PREFIX = 1;

void replaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    for (auto at = text.find(placeholder); at != text.npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

/// What stands between the first `open` and the last `close` of a line, both included.
std::string_view enclosed(std::string_view line, char open, char close) {
    const auto first = line.find(open);
    const auto last = line.rfind(close);
    return first < last && last != line.npos ? line.substr(first, last - first + 1) : std::string_view();
}

} // namespace

TextId::TextId(std::string_view text)
    : number_(text.starts_with(ID_MARK) ? parseInteger(text.substr(ID_MARK.size())) : std::nullopt),
      plainText_(number_ ? "" : text) {}

TextArgument::TextArgument(double number) : text(fmt::format("{:.14g}", number)) {}

LanguageTranform::LanguageTranform(Edition edition) : edition_(edition) {
    setLanguage(edition);
}

void LanguageTranform::setLanguage(Edition edition) {
    edition_ = edition;
    decoded_.clear();
    lines_.clear();
    files_.clear();
    const auto& resources = Resources::getInstance();
    for (const auto& path : resources.list("res/text", ".json")) {
        ASSERT("load local language file path : " + path, DEBUG_WARN);
        files_.push_back(resources.read(path).value_or(""));
    }
    for (const auto& file : files_) {
        index(file);
    }
}

void LanguageTranform::index(std::string_view file) {
    while (!file.empty()) {
        const auto line = file.substr(0, file.find('\n'));
        file.remove_prefix(std::min(line.size() + 1, file.size()));
        const auto key = enclosed(line.substr(0, line.find(':')), '"', '"');
        if (const auto id = key.empty() ? std::nullopt : parseInteger(key.substr(1, key.size() - 2))) {
            lines_.emplace(*id, line);
        }
    }
}

const std::string* LanguageTranform::find(std::int64_t id) const {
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
    return &decoded_.emplace(id, text->get<std::string>()).first->second;
}

std::string LanguageTranform::missing(std::int64_t id) const {
    reportFault(fmt::format("<LanguageTranform>:can not get info by id = {}", id));
    const auto* prefix = find(MISSING_TEXT_PREFIX);
    return (prefix ? *prefix : "") + std::to_string(id);
}

std::string LanguageTranform::transform(const TextId& id, std::initializer_list<TextArgument> arguments) const {
    if (!id.number()) {
        return id.plainText();
    }
    const auto* found = find(*id.number());
    if (!found) {
        return missing(*id.number());
    }
    std::string text = *found;
    for (int position = 1; const auto& argument : arguments) {
        replaceAll(text, fmt::format("#{}", position++), argument.text);
    }
    return text;
}

} // namespace ironshoal
