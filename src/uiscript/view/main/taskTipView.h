/// The strip above the bottom bar that leads a young commander through the early main-line tasks.
#pragma once

#include "engine/Layout.h"

namespace ironshoal {

struct taskInfo;

/// It is hidden until `show`, and from then on whenever the player holds none of those tasks.
class taskTipView : public Layout {
public:
    void show();

protected:
    void init() override;

private:
    void refresh();
    void followTask();
    void collect(const Ref<taskInfo>& task);

    Ref<taskInfo> task_;
    bool started_ = false;
};

} // namespace ironshoal
