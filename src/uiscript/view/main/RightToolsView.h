/// The column at the main scene's right edge: a folding stack of what is being built, made and boosted.
#pragma once

#include "engine/Node.h"
#include "framework/api/IEventListener.h"

namespace ironshoal {

class Building;
class Button;

/// Everything hangs down from its origin. The folded stack waits out of sight, above the edge of a clipping area.
class RightToolsView : public Node, IEventListener {
protected:
    void init() override;

private:
    struct Entry {
        Ref<Node> button;
        /// An expansion has set it moving and has not brought it to rest.
        bool moving = false;
    };

    void initButton();
    void addQueueButton();
    /// Adds the button of a camp or of the technology centre that has come to stand, ahead of the build button.
    void addProductionButton(const Building& building);
    void showAllianceAwardButton();

    Vec2 expandedPlace(std::size_t index) const;
    Vec2 collapsedPlace() const;
    void refreshAlign();
    void toggle();
    void expandAction();
    void contractAction();

    Ref<Node> clip_;
    Ref<Button> toggle_;
    std::vector<Entry> stack_;
    bool expanded_ = false;
};

} // namespace ironshoal
