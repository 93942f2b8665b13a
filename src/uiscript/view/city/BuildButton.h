/// One building on an island map, with its name, level, construction bar and product. It follows the model by itself.
#pragma once

#include "framework/api/IEventListener.h"
#include "uiscript/view/city/MapButton.h"

#include <optional>
#include <vector>

namespace ironshoal {

class Building;
class MUIProgressBar;

/// Where on the screen a building's captions may stand: on the screen between the bars, clear of what is shown over the
/// map, and where they can, between the tool columns.
struct CaptionRoom {
    float width = 0;
    /// Of each tool column, at either edge.
    float columns = 0;
    /// The top of the bar at the foot of the screen, and the foot of the bar at its top.
    float below = 0;
    float above = 0;
    std::vector<Rect> covers;
    /// The captions of the other buildings and every badge, product bubble and construction bar, which a caption keeps
    /// clear of but which hide none of them.
    std::vector<Rect> neighbours;
};

class BuildButton : public MapButton, public IEventListener {
public:
    /// The class that a building's row names as its `uiclass`.
    static Ref<BuildButton> ofClass(std::string_view uiclass);

    /// Add the button to its map first: its captions, badge, bar and bubble stand there, above every building.
    virtual void initWithIndex(int slot);
    /// Takes those with it.
    void removeFromMap();

    void addClickListener(Callback<void(BuildButton&)> listener) { listener_ = std::move(listener); }

    const Ref<Building>& getBuilding() const { return building_; }
    /// Does nothing for null.
    void setBuilding(const Ref<Building>& building);

    void resetName();
    /// The map tells every change of its zoom. Names show from close by, and in the city until the first change.
    void uiAutoScale(double zoom);
    /// Moves the name, and the lock beneath it, as little as they need to stand whole in the room and clear of the
    /// neighbours' captions while they stay over the building: the screen's edges, the tool columns and the buttons
    /// over the map would cut them, and a neighbour's name too near would read as theirs. One that finds no such place
    /// is hidden, as when its building has all but left the screen, or stands under those buttons.
    void keepCaptionsWithin(CaptionRoom room);
    /// Its shown captions' boxes on the screen.
    std::vector<Rect> getCaptionBoxes() const;
    /// Those of its level's badge, its product's bubble and its construction bar, while shown.
    std::vector<Rect> getMarkBoxes() const;

protected:
    /// How a glow comes and goes, in seconds.
    struct Breath {
        double scale;
        double shortestRest;
        double longestRest;
        double fade;
        double hold;
    };

    virtual void refresh();
    virtual bool isLocked() const;
    virtual Breath getBreath() const;

    /// Shows the lock or else the glow, and tells whether the building is open.
    bool refreshLock();
    void refreshLevel(bool shown);
    void refreshProgress();
    void showProduct();
    void begainBreathEffect();

private:
    void flashEnded() override;
    void handlerEvent(const Ref<Building>& changed);
    /// `point` is in the button's own space.
    void putOnMap(const Ref<Node>& part, std::string_view role, Vec2 point, int zOrder) const;
    void refreshName();
    void showName(bool wanted);
    void showLock();
    void showLevel();
    void placeCaptions();
    /// Tells whether the name, with the lock beneath it, found a place in the room.
    bool placeName() const;
    void stopBreathEffect();
    void addProgressBar();
    void advanceProgress();
    bool isField() const;
    double percentBuilt() const;
    Vec2 fromCentre(Vec2 offset) const { return getSize().center() + offset; }

    Ref<Building> building_;
    Callback<void(BuildButton&)> listener_;
    Ref<Node> nametext_;
    Ref<Node> locktext_;
    Ref<Node> levelicon_;
    Ref<Node> effectimage_;
    Ref<MUIProgressBar> progress_;
    Ref<Node> productBubble_;
    double zoom_ = 0;
    std::optional<CaptionRoom> captionRoom_;
    /// The zoom or the building's kind would show the name; the room may still hide it.
    bool nameWanted_ = false;
    bool nameFits_ = true;
    bool levelWanted_ = false;
    /// Nothing in the room's covers stands over the level's badge.
    bool levelClear_ = true;
    /// The next zoom notice leaves the name as it is.
    bool keepsName_ = false;
};

} // namespace ironshoal
