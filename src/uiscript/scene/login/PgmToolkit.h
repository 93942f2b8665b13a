/// The hidden switch of the debug mode: an invisible area at the top of the login scene, tapped left and right.
#pragma once

#include "engine/Layout.h"

namespace ironshoal {

/// Only the first seven taps count: from the start, and again once they have switched the debug mode on.
class PgmToolkit : public Layout {
public:
    enum Tap { Left = 1, Right };

    /// Switches the debug mode on.
    std::vector<Tap> debugSequence{Left, Right, Right, Right, Right, Right, Left};
    /// In debug mode, deletes the stored account.
    std::vector<Tap> deletionSequence{Right, Right, Left, Right, Right, Right, Left};

    void pushcode(Tap tap);

protected:
    void init() override;

private:
    std::vector<Tap> taps_;
};

} // namespace ironshoal
