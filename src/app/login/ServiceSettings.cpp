/*
 * Picks one edition's section out of a JSON resource and takes its addresses and keys from there.
 */
#include "app/login/ServiceSettings.h"

#include "base/Resources.h"

#include <nlohmann/json.hpp>

namespace ironshoal {

ServiceSettings ServiceSettings::load(Edition edition) {
    using nlohmann::json;
    // A missing file counts as an empty object, whereas malformed JSON throws.
    const json file = json::parse(Resources::getInstance().read("res/services.json").value_or("{}"));
    const json settings = file.value(std::string(editionCode(edition)), json::object());
    return {settings.value("servicesAddress", ""), settings.value("applicationAddress", ""),
            settings.value("testServerAddress", ""), settings.value("serverKey", ""), settings.value("updateKey", "")};
}

} // namespace ironshoal
