/// One research of the technology centre, each level of which raises an effect by a twentieth.
#pragma once

#include "app/config/BuildingRows.h"
#include "app/data/Consume.h"

#include <string>

namespace ironshoal {

enum class StudyVerdict { Allowed, CentreTooLow, ShortOfResources };

class Technology {
public:
    explicit Technology(const TechnologyRow& row) : row(row), sid(row.sid) {}

    std::string getName() const;
    std::string getDesc() const;
    std::string getIcon() const;

    bool isMaxLevel() const;
    /// The cost and the seconds of the next level; at the top, of the last one.
    Consume getConsume() const;
    int getTime() const;
    /// It does not ask whether there is a next level.
    StudyVerdict getCanStudy() const;

    void setLevel(int newLevel) { level = newLevel; }
    void setIsOpen(bool open, int unlockLevel);

    const TechnologyRow& row;
    const int sid;
    int level = 0;

    // Set when the technology centre lists its researches.
    bool isopen = false;
    int limitlevel = 0; ///< The centre's level that opens it.
};

} // namespace ironshoal
