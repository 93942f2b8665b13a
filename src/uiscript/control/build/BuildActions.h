/// What a player can do to a building, with the checks and questions that come first, wherever the button stands.
#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace ironshoal {

class Building;

/// A question lapses with the `asker`.
namespace BuildActions {

/// Builds or upgrades. When no queue is free it offers one, and runs `retry` once that is bought. True if it has sent.
bool raise(const Ref<Building>& building, Callback<> retry);
/// The same for diamonds, which needs neither a queue nor resources. `agreed` runs just before it sends.
void raiseAtOnce(const Owner& asker, const Ref<Building>& building, Callback<> agreed = {});

void askToCancel(const Owner& asker, const Ref<Building>& building);
bool isSpeedUpFree(const Building& building);
void speedUp(const Owner& asker, const Ref<Building>& building);
void askToRemove(const Owner& asker, const Ref<Building>& building);

/// Whether the building takes one more order. If not, a dialog with that text points to the VIP levels.
bool checkOrderRoom(const Owner& asker, int slot, int fullText);

/// The line that tells how much of a construction's end is free.
std::string freeTimeText();

} // namespace BuildActions

} // namespace ironshoal
