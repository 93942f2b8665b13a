#include "framework/Version.h"

#include "base/Resources.h"
#include "platform/SystemManager.h"

namespace ironshoal {

std::string_view getLocalCode() {
    return editionCode(SystemManager::getInstance().getEdition());
}

std::string getVersion() {
    auto version = Resources::getInstance().read(VERSION_FILE).value_or("");
    version.erase(version.find_last_not_of(" \r\n") + 1);
    return version.empty() ? std::string(SHIPPED_VERSION) : version;
}

} // namespace ironshoal
