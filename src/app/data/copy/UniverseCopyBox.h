/// The universe copies: battles that can be won once a day.
#pragma once

#include "app/config/CampaignRows.h"
#include "app/data/player/Formation.h"
#include "base/Ref.h"
#include "base/Service.h"

#include <string>
#include <vector>

namespace ironshoal {

struct DataCopy {
    explicit DataCopy(const UniverseCopyRow& row) : row(row), sid(row.sid), limit(row.limit) {}

    const UniverseCopyRow& row;
    const int sid;
    const int limit;     ///< The player level needed.
    bool ispass = false; ///< Won today, as of the last `getAllCopies`.

    std::string getName() const;
    std::string getIcon() const;
    void setIspass(bool passed) { ispass = passed; }
    /// The enemy, as new records.
    Formation getArmyTroops() const;
};

class UniverseCopyBox : public Service<UniverseCopyBox> {
public:
    /// Every copy, each with `ispass` brought up to date.
    const std::vector<Ref<DataCopy>>& getAllCopies();

private:
    std::vector<Ref<DataCopy>> copies_;
};

} // namespace ironshoal
