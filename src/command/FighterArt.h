/// The art table of the fighters: which frames show each mecha in each camp, and where its shots leave and land.
#pragma once

#include "command/fightMapManager.h"

#include <map>
#include <optional>
#include <string>

namespace ironshoal {

/// Points count from the bottom left of the hull. A row has only the fields that its series needs.
struct FighterArt {
    /// The hull's frame at rest.
    std::string photo;
    /// Animations: the hull firing, the hull idling, and a laser's beam.
    std::string attick;
    std::string run;
    std::string fire;

    Vec2 firepoint;
    std::optional<Vec2> firepointAgain;
    Vec2 smokePoint;
    Vec2 smokePointAgain;
    Vec2 countlabelPoint;
    /// The middle of an incoming beam.
    Vec2 laserPoint;
    /// Where the shots of each series strike.
    std::array<Vec2, SERIES_COUNT> hitPoints;
    /// The launch points of each step of a salvo.
    std::vector<std::vector<Vec2>> missileAction;
};

/// Reads the camp's rows, by mecha, from "res/fighters". A file that cannot be read is a fault.
std::map<int, FighterArt> loadFighterArt(Camp camp);

} // namespace ironshoal
