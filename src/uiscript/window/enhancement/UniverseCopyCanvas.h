/// The universe lab's page of copies, and of the wait between two fights.
#pragma once

#include "framework/window/Page.h"

namespace ironshoal {

class UniverseCopyItem;

class UniverseCopyCanvas : public Page {
public:
    UniverseCopyCanvas() : Page("universeCopyCanvas") {}

    void updataview() override;

protected:
    void init() override;

private:
    void refreshCooldown();
    void refreshRows();
    void offerToEndCooldown();
    void endCooldown();

    std::vector<Ref<UniverseCopyItem>> itemlist_;
};

} // namespace ironshoal
