/// The main scene's corner button, which cycles through the city, the production island and the world map.
#pragma once

#include "command/Jump.h"
#include "engine/Layout.h"

namespace ironshoal {

class SwitchButton : public Layout {
public:
    MainView getIndex() const { return index_; }
    /// Tells the listener, unless that view is the one shown.
    void setIndex(MainView index);
    void addClickListener(Callback<void(MainView)> listener) { listener_ = std::move(listener); }

protected:
    void init() override;
    void onPressChanged() override;

private:
    void turn();
    void refresh();

    MainView index_ = MainView::City;
    Callback<void(MainView)> listener_;
};

} // namespace ironshoal
