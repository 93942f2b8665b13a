/*
 * Makes folders, and reads the client's language and data folder from the environment, where an
 * empty variable counts as unset.
 */
#include "platform/SystemManager.h"

#include <cstdlib>
#include <filesystem>

namespace ironshoal {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

bool SystemManager::createDir(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The result comes from the disk, so a folder that already existed counts as success and a
    // file of that name does not.
    return std::filesystem::is_directory(folder, error);
}

Edition SystemManager::editionOfLocale(std::string_view locale) {
    // These are tried before the cut to a bare language, which would turn "zh_TW" into plain "zh".
    for (const auto traditional : {"zh_TW", "zh_HK", "zh_MO", "zh_Hant"}) {
        if (locale.starts_with(traditional)) {
            return Edition::TraditionalChinese;
        }
    }
    const auto language = locale.substr(0, locale.find_first_of("_.@"));
    if (language == "zh") {
        return Edition::SimplifiedChinese;
    }
    return language == "fr" ? Edition::French : Edition::English;
}

Edition SystemManager::defaultEdition() {
    // The first variable that is set decides alone: `LC_ALL=C` gives English even beside
    // `LANG=fr_FR`.
    for (const auto name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const auto locale = environment(name); !locale.empty()) {
            return editionOfLocale(locale);
        }
    }
    return Edition::English;
}

std::string SystemManager::defaultDataDir() {
    const auto dataHome = environment("XDG_DATA_HOME");
    return (dataHome.empty() ? environment("HOME") + "/.local/share" : dataHome) + "/ironshoal";
}

} // namespace ironshoal
