/// The table of what an order needs and what the player has. It only shows: the caller decides.
#pragma once

#include "app/data/Consume.h"
#include "engine/Layout.h"
#include "framework/api/IEventListener.h"

#include <variant>

namespace ironshoal {

class Building;
class Technology;

/// The rows share its height. It follows the resources, but not coin, items or mechas alone.
class ProductCostView : public Layout, IEventListener {
public:
    /// A building or a technology adds the level that its centre must have.
    using Subject = std::variant<std::monostate, Ref<Building>, Ref<Technology>>;

    explicit ProductCostView(Size size) : Layout(size) {}
    /// Makes one that fills the named box of a layout.
    static Ref<ProductCostView> fill(Node& panel, std::string_view box);

    void setData(Subject subject, Consume consume);
    void refreshView();
    /// For good.
    void hide();

protected:
    void init() override;

private:
    Subject subject_;
    Consume consume_;
    Ref<Node> rows_;
    std::vector<std::string> names_;
};

} // namespace ironshoal
