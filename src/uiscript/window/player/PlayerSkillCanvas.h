/// The commander's skills, each raised with skill medals or diamonds, and their reset.
#pragma once

#include "framework/window/Page.h"

namespace ironshoal {

class SkillComponent;

class PlayerSkillCanvas : public Page {
public:
    PlayerSkillCanvas() : Page("PlayerSkillCanvas") {}

    void updataview() override;

protected:
    void init() override;

private:
    void offerReset();
    void reset();

    std::vector<Ref<SkillComponent>> rows_;
};

} // namespace ironshoal
