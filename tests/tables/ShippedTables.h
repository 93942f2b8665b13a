/// The fixture of the tests that read the tables as they are shipped.
#pragma once

#include "app/config/GameTables.h"
#include "base/Resources.h"

#include <gtest/gtest.h>

namespace ironshoal {

class ShippedTables : public testing::Test {
protected:
    const Resources resources{{programFolder() + "/.."}};
    const GameTables tables{resources};
};

} // namespace ironshoal
