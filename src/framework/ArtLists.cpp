/*
 * Merges the JSON files of the registry folder into one set of lists. `readLists` hands each array
 * to the `append` overload for its element type, and `names` later spells a range out into file
 * names. A missing required key or a wrong type throws; `load` reports it and goes on with the
 * next file.
 */
#include "framework/ArtLists.h"

#include "base/Log.h"
#include "base/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ironshoal {
namespace {

using nlohmann::json;

FrameRange readRange(const json& entry, const char* stemKey) {
    return {entry.at(stemKey), entry.at("begnum"), entry.at("endnum"), entry.value("Format", FrameRange().Format)};
}

void append(std::vector<AnimationEntry>& list, const json& entry) {
    list.push_back({entry.at("name"), readRange(entry, "photoname"), entry.at("delay")});
}

void append(std::vector<SpriteFramesEntry>& list, const json& entry) {
    list.push_back({entry.at("url"), readRange(entry, "name"), entry.value("isCache", true)});
}

void append(std::vector<SheetEntry>& list, const json& entry) {
    list.push_back({entry.at("imgurl"), entry.value("retain", false), entry.value("size", SheetEntry().size)});
}

void append(std::vector<std::string>& list, const json& entry) {
    list.push_back(entry);
}

// Works on its own copy of the file, because each list is erased once read and whatever is left at
// the end counts as an unknown key.
void readLists(ArtLists& lists, json file) {
    const auto take = [&](const char* key, auto& list) {
        // A file without this key gets a null here, which loops zero times.
        for (const auto& entry : file[key]) {
            append(list, entry);
        }
        file.erase(key);
    };
    take("spriteFrames", lists.spriteFrames);
    take("Animations", lists.Animations);
    take("fightAnimations", lists.fightAnimations);
    take("sheets", lists.sheets);
    take("sheet960", lists.sheet960);
    take("sheet1136", lists.sheet1136);
    take("fightsheets", lists.fightsheets);
    take("commonLayouts", lists.commonLayouts);
    for (const auto& [key, entry] : file["sounds"].items()) {
        // A key that two files share keeps the entry read last.
        lists.sounds[key] = {entry.at("url"), entry.at("loadtype")};
    }
    file.erase("sounds");
    if (!file.empty()) {
        throw std::runtime_error("no list is called " + file.begin().key());
    }
}

} // namespace

std::vector<std::string> FrameRange::names() const {
    std::vector<std::string> all;
    // An `endnum` below `begnum` gives no names; 9 to 10 gives "09" and "10" between stem and
    // extension.
    for (int number = begnum; number <= endnum; ++number) {
        all.push_back(fmt::format("{}{:02}{}", photoname, number, Format));
    }
    return all;
}

ArtLists ArtLists::load() {
    ArtLists lists;
    const auto& resources = Resources::getInstance();
    for (const auto& path : resources.list("res/registry", ".json")) {
        try {
            readLists(lists, json::parse(resources.read(path).value_or("")));
        } catch (const std::exception& error) {
            reportFault(fmt::format("<Command> {}: {}", path, error.what()));
        }
    }
    return lists;
}

} // namespace ironshoal
