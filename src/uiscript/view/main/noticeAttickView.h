/// The list of the attacks that are on their way, each of whose fleets can be looked at.
#pragma once

#include "framework/mComponent/baseShowView.h"

namespace ironshoal {

class ListView;

class noticeAttickView : public baseShowView {
protected:
    void init() override;

private:
    void refresh();

    Ref<Node> panel_;
    Ref<ListView> list_;
};

} // namespace ironshoal
