/// What the city and the production island share: one large picture that is dragged and zoomed within limits.
#pragma once

#include "framework/api/IEventListener.h"
#include "framework/mComponent/TouchesScrollView.h"
#include "uiscript/view/city/BuildButton.h"

#include <map>
#include <optional>
#include <vector>

namespace ironshoal {

class BuildButton;

struct MapCamera;

/// Its position is that of the map's centre on the screen. Whatever stands on the map is a child of `container`.
class IslandView : public TouchesScrollView, public IEventListener {
public:
    /// Clamps to the view's limits; the least zoom is the one at which the map just covers the screen.
    void excuteScale(double scale) override;
    /// The map covers the screen's width, and may leave at most the room under the bars to the two edge images.
    void excuteMove(Vec2 position) override;

    /// The bars in front of the map. Nothing is drawn under their solid parts while they are shown in full: without a
    /// graphics card, every pixel costs.
    void setCovers(const Ref<Node>& top, float topDepth, const Ref<Node>& bottom, float bottomDepth);
    /// What stands over the map besides the bars: no building's caption stays under anything in them that is shown and
    /// takes touches.
    void setCaptionCovers(std::vector<Weak<Node>> covers);
    void visit(Renderer& renderer, const DrawState& parent) override;

protected:
    using Buttons = std::map<int, Ref<BuildButton>>;

    IslandView(std::string_view mapImage, double maxZoom, MapCamera& camera);

    void init() override;
    bool pictureMoves() const override { return true; }
    /// Takes up the zoom and the place at which this map was left, or else the least zoom and `firstPosition`.
    void restoreCamera(Vec2 firstPosition);
    /// Puts the button of a slot's building on the map.
    void addBuildButton(int slot, Vec2 position, int zOrder);

    /// A building that is open has been tapped.
    virtual void buildHandler(BuildButton& button) = 0;
    /// Something that the map itself sets over the captions, beside those that the scene names.
    void addCaptionCover(const Ref<Node>& cover);

    /// By slot.
    Buttons buildbuttons_;

private:
    void placeCaptions();
    void placeCaptions(const CaptionRoom& room);
    CaptionRoom captionRoom() const;

    std::string_view mapImage_;
    double maxZoom_;
    MapCamera& camera_;
    Ref<Node> citymapTop_;
    Ref<Node> citymapBottom_;

    struct Cover {
        Weak<Node> bar;
        float depth = 0; ///< Of the solid part, from the bar's outer edge.
    };
    Cover topCover_;
    Cover bottomCover_;
    std::vector<Weak<Node>> captionCovers_;
    std::vector<Weak<Node>> ownCaptionCovers_;
    /// The boxes of those, as the captions were last placed.
    std::vector<Rect> placedUnder_;
    /// The room that the captions were last placed in, which a drag of the map leaves as it is.
    std::optional<CaptionRoom> lastRoom_;
};

} // namespace ironshoal
