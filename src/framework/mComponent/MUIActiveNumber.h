/// A number that counts to each new value, in ever larger steps.
#pragma once

#include "engine/Text.h"

#include <cstdint>
#include <optional>

namespace ironshoal {

class MUIActiveNumber : public Text {
public:
    using Text::Text;

    void setActiveRate(int framesPerStep) { activeRate_ = framesPerStep; }
    /// The first number shows at once.
    void setNmb(std::int64_t number);
    void stopNumbAction();

private:
    struct Count {
        std::int64_t target = 0;
        std::int64_t step = 0;
        std::int64_t unit = 1;
        int stepsOfUnit = 0;
    };

    void showNumber(std::int64_t number);
    void advance();

    std::optional<std::int64_t> curNmb_;
    int activeRate_ = 4;
    Count count_;
    Ref<Action> counting_;
};

} // namespace ironshoal
