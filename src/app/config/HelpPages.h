/// The help window's six topics, which are written out in each edition, and the builder that makes a page of one.
#pragma once

#include "base/Edition.h"

#include <string>
#include <vector>

namespace ironshoal {

class Resources;

/// In the order of the help window's buttons.
enum class HelpTopic { viphelp, playerhelp, fighthelp, buildhelp, allicenhelp, faqhelp };

inline constexpr std::array HELP_TOPICS{HelpTopic::viphelp,   HelpTopic::playerhelp,  HelpTopic::fighthelp,
                                        HelpTopic::buildhelp, HelpTopic::allicenhelp, HelpTopic::faqhelp};

struct HelpRow {
    /// Markup in which every "change" stands for the text; empty for a plain row.
    std::string reg;
    std::string text;
};

/// Reads a topic anew from "res/help". Throws a `TableError` when it is missing or malformed.
std::vector<HelpRow> loadHelpTopic(const Resources& resources, Edition edition, HelpTopic topic);

class regUtils {
public:
    /// Sets what is put in front of every row.
    void headReg(std::string separator = "\n") { separator_ = std::move(separator); }

    /// The markup of the whole page.
    std::string regConfig(const std::vector<HelpRow>& rows) const;

private:
    std::string separator_ = "\n";
};

} // namespace ironshoal
