/*
 * Turns the URL of a request into an HTTP answer. `serve` looks for a package path first and
 * otherwise picks a service by the query's `port` parameter. The update list and the package
 * lookup both take their file names from `packageName`, so a link from the list leads back to the
 * same package. `setAddresses` replaces, without a lock, the strings that the two lists read, so
 * it has to come before other threads serve requests.
 */
#include "server/Services.h"

#include "base/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ironshoal::server {
namespace {

constexpr int OK = 200;
constexpr int NOT_FOUND = 404;
constexpr std::string_view PACKAGE_FOLDER = "packages/";

// The first pair with that name wins, and its value is returned as it stands, without decoding.
// From "port=6&version=1.1.0", "version" gives "1.1.0". A missing parameter and an empty one look
// the same to the caller.
std::string parameter(std::string_view query, const std::string& name) {
    for (const std::string& pair : split(query, "&")) {
        if (pair.starts_with(name + '=')) {
            return pair.substr(name.size() + 1);
        }
    }
    return "";
}

std::string packageName(std::size_t index) {
    return fmt::format("{}.ispk", index + 1);
}

HttpAnswer jsonAnswer(const nlohmann::json& value) {
    // With `replace`, bytes that are not valid UTF-8 become replacement characters; by default
    // `dump` would throw on them.
    return {OK, "application/json", value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

HttpAnswer notFound() {
    return {NOT_FOUND, "text/plain", "There is no such service."};
}

} // namespace

void Services::setAddresses(std::string gameAddress, std::string servicesUrl) {
    gameAddress_ = std::move(gameAddress);
    servicesUrl_ = std::move(servicesUrl);
}

HttpAnswer Services::serve(std::string_view url) const {
    const auto question = url.find('?');
    const std::string_view path = url.substr(0, question);
    if (const auto folder = path.find(PACKAGE_FOLDER); folder != path.npos) {
        return package(path.substr(folder + PACKAGE_FOLDER.size()));
    }
    // Without the check, `npos + 1` would wrap to 0 and the whole URL would pass for a query.
    const std::string_view query = question != url.npos ? url.substr(question + 1) : "";
    const std::string service = parameter(query, "port");
    if (service == "4") {
        return {OK, "text/plain", options_.version};
    }
    if (service == "5") {
        return serverList();
    }
    return service == "6" ? updateList(parameter(query, "version")) : notFound();
}

/// A client shows only the entries of its own language.
HttpAnswer Services::serverList() const {
    auto list = nlohmann::json::array();
    for (const Edition edition : EDITIONS) {
        list.push_back({{"sid", 1},
                        {"name", "Ironshoal"},
                        {"address", gameAddress_},
                        {"isopen", 0},
                        {"hot", true},
                        {"rise", false},
                        {"language", static_cast<int>(edition)},
                        {"desc", ""},
                        {"closedesc", ""}});
    }
    return jsonAnswer(list);
}

HttpAnswer Services::updateList(std::string_view clientVersion) const {
    auto list = nlohmann::json::array();
    for (std::size_t index = 0; index < options_.packages.size(); ++index) {
        const std::string& version = options_.packages[index].version;
        // A package without a version is offered to every client.
        if (version.empty() || findnmb(version) > findnmb(clientVersion)) {
            // Name and order come from the place among all packages, not among those offered: if
            // only the third is newer, it is still "3.ispk" with order 3. The address must end in
            // a slash, since the folder does not begin with one.
            list.push_back({{"url", fmt::format("{}{}{}", servicesUrl_, PACKAGE_FOLDER, packageName(index))},
                            {"version", version},
                            {"order", index + 1}});
        }
    }
    return jsonAnswer(list);
}

HttpAnswer Services::package(std::string_view fileName) const {
    for (std::size_t index = 0; index < options_.packages.size(); ++index) {
        // The name is only compared with generated ones and never opened as a path, so "0.ispk" or
        // "01.ispk" ends in the 404.
        if (fileName == packageName(index)) {
            return {.status = OK, .contentType = "application/octet-stream", .kept = options_.packages[index].content};
        }
    }
    return notFound();
}

} // namespace ironshoal::server
