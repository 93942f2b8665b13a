/*
 * Builds one camp's table of fighter art from JSON files. loadFighterArt picks the camp's object
 * in each file, and readRow turns each entry into a FighterArt stored under its numeric key. The
 * readers throw on a missing required field or a wrong type, and the catch in loadFighterArt
 * reports that once for the file.
 */
#include "command/FighterArt.h"

#include "base/Log.h"
#include "base/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ironshoal {
namespace {

using nlohmann::json;

Vec2 readPoint(const json& point) {
    return {point.at(0).get<double>(), point.at(1).get<double>()};
}

// Only an absent key gives nothing; a malformed point still throws.
std::optional<Vec2> findPoint(const json& row, const char* key) {
    return row.contains(key) ? std::optional(readPoint(row.at(key))) : std::nullopt;
}

/// The steps name their launch points by number, from 1.
std::vector<std::vector<Vec2>> readSalvo(const json& row) {
    std::vector<std::vector<Vec2>> salvo;
    for (const json& step : row.value("missileAction", json::array())) {
        auto& points = salvo.emplace_back();
        for (const std::size_t number : step) {
            // Number 1 picks index 0. A 0 wraps to a huge index, which at() rejects by throwing.
            points.push_back(readPoint(row.at("missilePoints").at(number - 1)));
        }
    }
    return salvo;
}

FighterArt readRow(const json& row) {
    // Joins two separate fields, such as "hax" and "hay", into the pair that readPoint expects.
    const auto hitPoint = [&](const char* x, const char* y) { return readPoint({row.at(x), row.at(y)}); };
    // Fields read with row.at must be present; the others fall back to a default, and
    // firepointAgain stays empty so that its absence can be told.
    return {
        .photo = row.at("photo"),
        .attick = row.value("attick", ""),
        .run = row.value("run", ""),
        .fire = row.value("fire", ""),
        .firepoint = findPoint(row, "firepoint").value_or(Vec2()),
        .firepointAgain = findPoint(row, "firepointAgain"),
        .smokePoint = findPoint(row, "smokePoint").value_or(Vec2()),
        .smokePointAgain = findPoint(row, "smokePointAgain").value_or(Vec2()),
        .countlabelPoint = readPoint(row.at("countlabelPoint")),
        .laserPoint = readPoint(row.at("laserPoint")),
        .hitPoints = {hitPoint("hax", "hay"), hitPoint("hbx", "hby"), hitPoint("hcx", "hcy"), hitPoint("hdx", "hdy")},
        .missileAction = readSalvo(row),
    };
}

} // namespace

std::map<int, FighterArt> loadFighterArt(Camp camp) {
    std::map<int, FighterArt> rows;
    const auto& resources = Resources::getInstance();
    for (const auto& path : resources.list("res/fighters", ".json")) {
        try {
            const json file = json::parse(resources.read(path).value_or(""));
            for (const auto& [sid, row] : file.at(camp == Camp::Left ? "left" : "right").items()) {
                // If a key occurs in several files, the one read last wins.
                rows[std::stoi(sid)] = readRow(row);
            }
        } catch (const std::exception& error) {
            // Rows stored before the error stay, the rest of that file is skipped, and the next
            // file is still read.
            reportFault(fmt::format("<FighterArt> {}: {}", path, error.what()));
        }
    }
    return rows;
}

} // namespace ironshoal
