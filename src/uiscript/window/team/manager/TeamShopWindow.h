/// The alliance shop, whose goods cost the contribution that donations earn.
#pragma once

#include "base/Signal.h"
#include "framework/window/baseEmptyWindow.h"

namespace ironshoal {

class Goods;

class TeamShopWindow : public baseEmptyWindow {
protected:
    void init() override;

private:
    void refresh();
    void buy(const Ref<Goods>& goods);

    Ref<Layout> content_;
    Signal<> refreshed_;
};

} // namespace ironshoal
