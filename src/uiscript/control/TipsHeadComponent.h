/// A commander's portrait, name and level, as the cards of players and bases show them.
#pragma once

#include "engine/Layout.h"

namespace ironshoal {

/// 350 by 108, anchored at its bottom left.
class TipsHeadComponent : public Layout {
public:
    /// For anything with an `icon`, a `name` and a `level`.
    template <class Commander>
    explicit TipsHeadComponent(const Commander& commander)
        : icon_(commander.icon), name_(commander.name), level_(commander.level) {}

protected:
    void init() override;

private:
    std::string icon_;
    std::string name_;
    int level_;
};

} // namespace ironshoal
