/// What the framework asks of the two guides, which live above it.
#pragma once

#include "base/Callback.h"
#include "base/Service.h"

namespace ironshoal {

class Node;

/// A guide fills in its calls when it is made; until then, and after it has gone, they do nothing.
struct Guidance : Service<Guidance> {
    /// The function guide moves on: a frame has opened, or one of its later pages is about to be built.
    Callback<> checkNext;
    /// Whether the new-player guide is under way.
    Callback<bool()> isRunning;
    /// Whether the new-player guide stands at this step.
    Callback<bool(int step)> check;
    /// Makes the node the target of the step, and launches it.
    Callback<void(int step, Node& target)> launchStepAt;
    /// A login record has brought the step that the new-player guide was saved at.
    Callback<void(int step)> setCurrentStep;
    /// Finishes the step and goes on to the next, if the new-player guide stands at it.
    Callback<void(int step)> finishStep;
};

} // namespace ironshoal
