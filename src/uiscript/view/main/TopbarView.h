/// The strip across the top of the main scene: the commander, the diamonds, the five stores and the server's clock.
#pragma once

#include "engine/Layout.h"
#include "framework/api/IEventListener.h"

namespace ironshoal {

class MUIProgressBar;
enum class Resource;

class TopbarView : public Layout, IEventListener {
public:
    /// How far down from its top edge the strip's image is solid.
    static constexpr float SOLID_DEPTH = 106;

    /// Shows the clock, and makes it bounce.
    void showtime();
    void hiddentime();

protected:
    void init() override;

private:
    void addShortcuts();
    void addGleam();
    void followPlayer();

    void updataview();
    void refreshName();
    void refreshFightValue();
    void refreshFightValueSoon();
    void refreshLevel();
    void refreshEnergy();
    void refreshVip();
    void refreshDiamonds();
    void refreshClock();
    void sourceRefresh();
    void coinRefresh();
    void setSource(Resource resource, const std::string& name);

    Ref<MUIProgressBar> experience_;
    Ref<MUIProgressBar> energy_;
    /// It takes taps where it rests, and what is shown of it bounces over that place, so that the captions on the map
    /// keep clear of the place and not of the bounce.
    Ref<Widget> clock_;
    Ref<Node> clockFace_;
    Vec2 clockRest_;
    bool fightValuePending_ = false;
};

} // namespace ironshoal
