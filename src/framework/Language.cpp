#include "framework/Language.h"

#include "base/Log.h"
#include "base/Resources.h"
#include "base/Strings.h"
#include "framework/Format.h"

#include <fmt/format.h>

namespace ironshoal {
namespace {

constexpr std::string_view ID_MARK = "##";
constexpr std::int64_t MISSING_TEXT_PREFIX = 1;

TextTable loadTexts(Edition edition) {
    ASSERT(fmt::format("load local language file path : {}", TEXT_FOLDER), DEBUG_WARN);
    return {Resources::getInstance(), edition};
}

} // namespace

TextId::TextId(std::string_view text)
    : number_(text.starts_with(ID_MARK) ? parseInteger(text.substr(ID_MARK.size())) : std::nullopt),
      plainText_(number_ ? "" : text) {}

TextArgument::TextArgument(double number) : text(NumberStyle::running().decimal(number)) {}

LanguageTranform::LanguageTranform(Edition edition) : edition_(edition), texts_(loadTexts(edition)) {}

void LanguageTranform::setLanguage(Edition edition) {
    texts_ = loadTexts(edition);
    edition_ = edition;
}

std::string LanguageTranform::missing(std::int64_t id) const {
    reportFault(fmt::format("<LanguageTranform>:can not get info by id = {}", id));
    const auto* prefix = texts_.find(MISSING_TEXT_PREFIX);
    return (prefix ? *prefix : "") + std::to_string(id);
}

std::string LanguageTranform::transform(const TextId& id, const std::vector<TextArgument>& arguments) const {
    if (!id.number()) {
        return id.plainText();
    }
    const auto* found = texts_.find(*id.number());
    if (!found) {
        return missing(*id.number());
    }
    std::string text = *found;
    for (int position = 1; const auto& argument : arguments) {
        fillPlaceholder(text, position++, argument.text);
    }
    return text;
}

} // namespace ironshoal
