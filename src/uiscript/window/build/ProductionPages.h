/// The pages of the buildings that make things: what they offer, and the queue of what is ordered.
#pragma once

#include "base/Ref.h"

namespace ironshoal {

class Page;

Ref<Page> newMechaOrderPage(int slot);
Ref<Page> newMechaJobPage(int slot);
Ref<Page> newItemOrderPage();
Ref<Page> newItemJobPage();
/// Both in one list.
Ref<Page> newResearchPage();

} // namespace ironshoal
