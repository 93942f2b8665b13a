/// The army window's page on which damaged mechas are repaired, for coin or for diamonds.
#pragma once

#include "framework/window/Page.h"

namespace ironshoal {

class armyRepairPanel : public Page {
public:
    /// `showsPrompt` lets an empty list say why it is empty.
    explicit armyRepairPanel(bool showsPrompt) : Page("anrmPanelRepair"), showsPrompt_(showsPrompt) {}

protected:
    void init() override;

private:
    void refresh();

    bool showsPrompt_;
};

} // namespace ironshoal
