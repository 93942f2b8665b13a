/// The banner that announces a change of the player's fight value, and the watch that shows it.
#pragma once

#include "engine/Layout.h"
#include "framework/api/IEventListener.h"

namespace ironshoal {

class FightValueView : public Layout {
public:
    /// Replaces a banner that is still up. Equal values show nothing.
    static void show(std::int64_t before, std::int64_t now);
    static void close();

    FightValueView(std::int64_t before, std::int64_t now) : before_(before), now_(now) {}

protected:
    void init() override;

private:
    void addDigit(char digit, int place);
    void showChange();

    std::int64_t before_;
    std::int64_t now_;
};

/// Each login sets the value from which changes are counted.
class fightValueManager : public Owner, IEventListener {
public:
    fightValueManager();

    void setFightValue(std::int64_t value) { shown_ = value; }

private:
    void announce();

    std::optional<std::int64_t> shown_;
};

} // namespace ironshoal
