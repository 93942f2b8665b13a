/// The sequencer of the function guide: chains of hints that follow the player from screen to screen.
#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "base/Service.h"
#include "base/Signal.h"

#include <optional>

namespace ironshoal {

class Node;
struct FunguideRow;

/// What becomes of the hints after one that is closed.
enum class HintChain { Keep, Cancel };

class funguideManager : public Service<funguideManager>, public Owner {
public:
    using HintMaker = Ref<Node> (*)(const FunguideRow& hint);

    /// The city is to stand at this position and take no drags; with none, it is free again.
    Signal<std::optional<Vec2>> MOVE_CITY;
    /// The bottom bar's buttons are to be held at their left end, or are free again.
    Signal<bool> MOVE_BOTTOM_LEFT;

    explicit funguideManager(HintMaker makeHint);

    void showRadar(int code);
    /// Does nothing unless a hint is shown.
    void closeRadar(HintChain chain);
    /// Closes the hint, and shows the pending one. The standard window frames call it themselves.
    void checkNext();
    /// Closes the hint, and passes over the pending one if it has this code.
    void jumpNext(int code);

    void cityViewdispatch(int direction) const;
    void bottomBarLeftdispatch() const { MOVE_BOTTOM_LEFT.dispatchEvent(true); }

private:
    HintMaker makeHint_;
    Weak<Node> radar_;
    std::optional<int> afterRadar_;
    std::optional<int> next_;
};

} // namespace ironshoal
