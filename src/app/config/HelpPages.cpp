/*
 * Loads one help topic for an edition and joins its rows into a page of markup.
 */
#include "app/config/HelpPages.h"

#include "app/config/TableFile.h"
#include "base/Strings.h"

#include <fmt/format.h>

namespace ironshoal {

std::vector<HelpRow> loadHelpTopic(const Resources& resources, Edition edition, HelpTopic topic) {
    // The topic's value is the index here, so the names must stay in the order of `HelpTopic`.
    constexpr std::array<std::string_view, HELP_TOPICS.size()> NAMES{"viphelp",   "playerhelp",  "fighthelp",
                                                                     "buildhelp", "allicenhelp", "faqhelp"};
    const TableFile file(
        resources, fmt::format("res/help/{}/{}.json", editionCode(edition), NAMES[static_cast<std::size_t>(topic)]));
    std::vector<HelpRow> rows;
    for (const TableCell& cells : file.root().elements()) {
        rows.push_back({cells["reg"].text(), cells["text"].text()});
    }
    return rows;
}

std::string regUtils::regConfig(const std::vector<HelpRow>& rows) const {
    std::string page;
    for (const HelpRow& row : rows) {
        page += separator_;
        // Splitting at "change" and joining with the text replaces each occurrence: "[change]"
        // with the text "Hi" gives "[Hi]". Markup without "change" comes out without the text.
        page += row.reg.empty() ? row.text : fmt::to_string(fmt::join(split(row.reg, "change"), row.text));
    }
    return page;
}

} // namespace ironshoal
