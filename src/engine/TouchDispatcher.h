/// Hands fingers and the wheel to the nodes of the running scene.
#pragma once

#include "engine/Node.h"

#include <map>

namespace ironshoal {

/// Points are in the design space. A node that has left the scene, or can no longer be seen or touched, gets a cancel
/// in place of the end of its touch.
class TouchDispatcher {
public:
    void press(int finger, Vec2 point);
    void move(int finger, Vec2 point);
    void release(int finger, Vec2 point);
    /// Ends every gesture without a tap, as when the window loses the focus.
    void cancelAll();
    void wheel(Vec2 point, float steps);

    /// Leaves `holder` alone with a finger; whoever else held it gets a cancel.
    void capture(int finger, const Node& holder);

    /// The frontmost touchable node at a point, or null.
    Ref<Node> nodeAt(Vec2 point) const;

private:
    struct Finger {
        Touch touch;
        std::vector<Weak<Node>> holders;
        std::vector<Weak<Node>> watchers; ///< The all-fingers listeners that saw it come down.
        const Node* captor = nullptr;
    };

    static void collect(const Ref<Node>& node, Vec2 point, std::vector<Ref<Node>>& frontFirst);
    static std::vector<Ref<Node>> candidatesAt(Vec2 point);
    bool offer(int finger, const Ref<Node>& node);
    void finish(int finger, TouchEventType type);

    std::map<int, Finger> fingers_;
};

} // namespace ironshoal
