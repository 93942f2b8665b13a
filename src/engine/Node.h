/// An element of the scene graph: a box with a place, children, actions and an optional claim on touches.
#pragma once

#include "base/Callback.h"
#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Ref.h"
#include "engine/Touch.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ironshoal {

class Action;
class Node;
class Renderer;
struct DrawState;

template <std::derived_from<Node> T, class... Args>
Ref<T> create(Args&&... args);

/// Nodes are made by `create` and shared. A parent holds its children, and a node may hold a `Ref` to anything below
/// it, but never to anything above. A removed node lives to the end of the frame, so a handler may remove its own.
///
/// A node's own space has its origin at the bottom left of its box. Its position is where its anchor lies in its
/// parent's space, and it scales and turns about that anchor.
class Node : public Owner, public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    explicit Node(Size size) : size_(size) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// The name of the most derived class, without its namespace.
    std::string getClassName() const;
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    template <class T>
    Ref<T> sharedAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    // The tree. Children are drawn by z-order, then in the order of adding; a negative z-order lies behind the parent.

    /// A child that has a parent already is moved here without being cleaned up.
    virtual void addChild(const Ref<Node>& child);
    void addChild(const Ref<Node>& child, int zOrder);

    /// Creates a child.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        auto child = create<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Creates a child inside the box that a layout keeps free under the name `slot`, lined up by the child's anchor.
    template <class T, class... Args>
    Ref<T> mount(std::string_view slot, Args&&... args) {
        auto child = create<T>(std::forward<Args>(args)...);
        getChild(slot)->enclose(child);
        return child;
    }

    /// Adds a child so that its anchor lies on the same point of this box: centre on centre, corner on corner.
    void enclose(const Ref<Node>& child);

    /// Takes the node out for good: it leaves the scene, its actions stop and `onCleanup` runs, for its subtree too.
    void removeFromParent();
    /// Takes the node out to be used again: it leaves the scene, and its actions only pause.
    void detach();
    virtual void removeAllChildren();

    Node* getParent() const { return parent_; }
    const std::vector<Ref<Node>>& getChildren() const { return children_; }

    /// The direct child of that name, or null. "a/b" names the child b of the child a.
    virtual Ref<Node> getChildByName(std::string_view name) const;
    /// The first node of that name at any depth, or null.
    Ref<Node> findDescendant(std::string_view name) const;

    /// As `getChildByName`, for a child that must be there. If it is not, that is reported as a fault, and the caller
    /// goes on with a stand-in that is never shown.
    template <class T = Node>
    Ref<T> getChild(std::string_view name) const {
        if (auto child = std::dynamic_pointer_cast<T>(getChildByName(name))) {
            return child;
        }
        reportMissingChild(name);
        return create<T>();
    }

    int getZOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    /// Whether the node is part of the running scene.
    bool isRunning() const { return running_; }

    // Place and shape.

    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 position) { change(position_, position); }
    void setPositionX(double x) { setPosition({x, position_.y}); }
    void setPositionY(double y) { setPosition({position_.x, y}); }

    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { change(anchor_, anchor); }

    Size getSize() const { return size_; }
    virtual void setSize(Size size);

    float getScale() const { return scale_.x; }
    Vec2 getScaleXY() const { return scale_; }
    void setScale(double scale) { setScale({scale, scale}); }
    /// A negative factor mirrors the whole subtree.
    void setScale(Vec2 scale) { change(scale_, scale); }
    /// Scales the node evenly, up or down, until it just fits into `box`.
    void scaleToFit(Size box);

    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(double degrees) { change(rotation_, static_cast<float>(degrees)); }

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return toWorld().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return toWorld().inverse().apply(world); }
    /// The box in the parent's space.
    Rect getBoundingBox() const { return toParent().apply(Rect({}, size_)); }
    /// The box on the screen.
    Rect getWorldBox() const { return toWorld().apply(Rect({}, size_)); }

    // Looks. All of these reach the children too.

    bool isVisible() const { return visible_; }
    /// Spares drawing the children whose boxes lie well outside the visible area.
    void setCullsChildren(bool culls) { culls_ = culls; }
    /// Keeps what keeps still below it as one picture between frames: for a bar, whose parts seldom change.
    void setCachesPicture(bool caches) { cachesPicture_ = caches; }
    /// Where a node's picture is opaque: its box less `margin` at each side and less a square of `corner` at each
    /// corner, as a panel with clear edges and cut corners is.
    struct Cover {
        float margin = 0;
        float corner = 0;
        bool operator==(const Cover&) const = default;
    };
    /// While the node is shown upright and unfaded, a node drawn before it that lies wholly where it is opaque, with
    /// all that it holds, is neither drawn nor asks for pictures, as the screen under a dialog's panel. Nothing for a
    /// node that hides nothing.
    void setCoversBeneath(std::optional<Cover> cover);
    /// Marks what changes below it as slow motion that nobody follows with a finger, as a cloud crossing the city or a
    /// bobbing arrow: it is drawn at every `AMBIENT_STEPS` steps, 20 pictures a second.
    void setAmbient(bool ambient) { ambientSteps_ = ambient ? AMBIENT_STEPS : 0; }
    /// The same at a pace of its own, a picture at every `steps` steps at most: for a scene full of slow motion, whose
    /// every part is paced alike so that no one of them keeps the pictures at the faster pace.
    void setAmbientSteps(int steps) { ambientSteps_ = std::max(steps, 0); }
    /// Steps between two pictures that slow motion asks for, and fewer still: 20 and 10 pictures a second.
    static constexpr int AMBIENT_STEPS = 3;
    static constexpr int CALM_STEPS = 6;
    void setVisible(bool visible);
    /// Whether the node is running and it and all its ancestors are visible.
    bool isShown() const;

    int getOpacity() const { return tint_.a; }
    void setOpacity(int opacity) { change(tint_, tint_.withAlpha(std::clamp(opacity, 0, 255))); }
    Color getTint() const { return tint_.withAlpha(255); }
    void setTint(Color tint) { change(tint_, tint.withAlpha(tint_.a)); }
    bool isGrey() const { return grey_; }
    void setGrey(bool grey) { change(grey_, grey); }

    /// A clipping node neither draws its children outside its box nor lets them be touched there.
    bool isClippingEnabled() const { return clipping_; }
    void setClippingEnabled(bool clipping) { change(clipping_, clipping); }

    // Actions. They pause while the node is off the scene and end with it.

    Ref<Action> runAction(Ref<Action> action);
    void stopAction(const Ref<Action>& action);
    void stopAllActions();
    bool hasActions() const { return !actions_.empty(); }

    /// Calls once after `delay` seconds; with none, at the next frame.
    Ref<Action> performWithDelay(Callback<> call, double delay = 0);
    /// Calls after every `interval` seconds; with none, at every frame.
    Ref<Action> schedule(Callback<> call, double interval = 0);

    // Touches. A finger is offered to the shown, touchable nodes from front to back until one swallows it.

    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool swallowsTouches() const { return swallows_; }
    void setSwallowTouches(bool swallows) { swallows_ = swallows; }
    /// Whether a point of the screen lies on the node.
    virtual bool hitTest(Vec2 point) const;

    /// Draws the subtree.
    virtual void visit(Renderer& renderer, const DrawState& parent);
    /// What `visit` hands the node's own drawing and its children.
    DrawState stateWithin(const DrawState& parent) const;

protected:
    /// The second phase of construction, in which virtual calls and `shared_from_this` work. An override calls its
    /// base's first.
    virtual void init() {}

    /// Runs after the children have entered the running scene.
    virtual void onEnter() {}
    /// Runs after the children have left it.
    virtual void onExit() {}
    /// Runs when the node has been removed for good.
    virtual void onCleanup() {}

    virtual void onChildResized(Node&) {}
    virtual void onChildRemoved(Node&) {}
    /// Runs before the next drawing or touch, once for any number of `requestLayout`.
    virtual void doLayout() {}
    void requestLayout();

    /// Draws the node itself, in its own space.
    virtual void draw(Renderer&, const DrawState&) {}
    /// Whether what `draw` or `visit` shows may reach beyond the node's box, but for the few pixels of a text's
    /// outline, or lie elsewhere than its children's own boxes. A node is left out under a panel that covers it only
    /// when it answers no, so yes is the answer of every class that gives none: a plain node, which draws nothing of
    /// its own, and each class that keeps its drawing within its box say so themselves, and a class derived from one
    /// of them that draws more answers again.
    virtual bool drawsBeyondBox() const;
    /// For a node that caches its picture: the point of its own space that what it shows moves with.
    virtual Vec2 pictureAnchor() const { return {}; }
    /// What it shows moves across the screen, as a dragged map does.
    virtual bool pictureMoves() const { return false; }
    /// Asks for the screen to be drawn again.
    void invalidate() const;

    template <class T>
    void change(T& property, const T& value) {
        if (property != value) {
            property = value;
            invalidate();
        }
    }

    /// Called for a finger that comes down on the node; true claims it, and only then do the other three follow.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    /// True for a node that also wants the fingers which its descendants swallow, as a scroll view does.
    virtual bool followsChildTouches() const { return false; }

    /// Listens to every finger that nobody swallowed, wherever it is, after the nodes that claimed it.
    void setAllTouchesEnabled(bool enabled) { allTouches_ = enabled; }
    /// Gets the fingers that began, ended or were cancelled; for a move, all that are down.
    virtual void onTouches(TouchEventType, std::span<const Touch>) {}

    /// The wheel turned over a touchable or all-fingers node, by `steps` away from the player. True when it was used.
    virtual bool onWheel(Vec2 /*point*/, float /*steps*/) { return false; }

private:
    template <std::derived_from<Node> T, class... Args>
    friend Ref<T> create(Args&&... args);
    friend class Director;
    friend class TouchDispatcher;

    void enter();
    void exit();
    void cleanup();
    void insertChild(const Ref<Node>& child);
    void stepAction(const Ref<Action>& action);
    void drawContent(Renderer& renderer, const DrawState& state);
    /// The parts of the screen that the node hides, while it does.
    std::vector<Rect> coveredParts() const;
    /// Whether the node, placed on the screen by `world`, and all that it holds lie wholly within one of `parts`.
    bool liesWithin(const Transform& world, const std::vector<std::pair<const Node*, Rect>>& parts) const;
    void reportMissingChild(std::string_view name) const;

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<Action>> actions_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    int zOrder_ = 0;
    Color tint_;
    bool visible_ = true;
    bool grey_ = false;
    bool clipping_ = false;
    bool culls_ = false;
    bool cachesPicture_ = false;
    std::optional<Cover> cover_;
    bool coveredWhenDrawn_ = false; ///< The last picture left it out, as lying under a covering node.
    int ambientSteps_ = 0;          ///< Ambient when above 0.
    bool running_ = false;
    bool touchEnabled_ = false;
    bool swallows_ = true;
    bool allTouches_ = false;
    bool animated_ = false; ///< The director has it on its list of nodes with actions.
    bool layoutRequested_ = false;
};

/// The one way to make a node.
template <std::derived_from<Node> T, class... Args>
Ref<T> create(Args&&... args) {
    // Not `make_shared`, whose machinery would be compiled anew for each of hundreds of classes.
    T* made = new T(std::forward<Args>(args)...);
    const Ref<Node> node(static_cast<Node*>(made));
    node->init();
    return Ref<T>(node, made);
}

} // namespace ironshoal
