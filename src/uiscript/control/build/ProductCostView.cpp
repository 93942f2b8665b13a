/*
 * Turns a subject and a cost into a list of requirements and shows each as a row with its need,
 * what the player has, and a mark. `setData` stores both and calls `refreshView`, which also runs
 * at each COMMAND_PLAYER_SOURCE_CHANGE from `init` until `hide`. A refresh works out the whole
 * list again but builds new rows only if the sequence of names has changed; otherwise it rewrites
 * amounts, colours and marks in place. The list and the children of `rows_` must therefore stay in
 * the same order.
 */
#include "uiscript/control/build/ProductCostView.h"

#include "app/data/EventType.h"
#include "app/data/building/Building.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "app/data/player/macheInfo.h"
#include "app/data/technology/Technology.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "uiscript/control/CommonTexts.h"

namespace ironshoal {
namespace {

constexpr int BASE_CENTRE = 1072;
constexpr int TECH_CENTRE = 1094;
/// Rows keep this height on a tall screen rather than stretch, and the columns end under the last of them.
constexpr float MAX_ROW_HEIGHT = 72;
/// The columns' room below the last row.
constexpr float COLUMN_FOOT = 6;

struct ResourceLook {
    Resource resource;
    const char* icon;
    int name;
};

// The order here is the order of the rows.
constexpr ResourceLook RESOURCE_LOOKS[] = {
    {Resource::Coin, "resources_icon_coins.png", 1085},      {Resource::Metal, "resources_icon_iron.png", 1086},
    {Resource::Oil, "resources_icon_gas.png", 1087},         {Resource::Titanium, "resources_icon_si.png", 1088},
    {Resource::Uranium, "resources_icon_uranium.png", 1089},
};

// `write` is a plain function pointer, so levels, money and counts share one row type and differ
// only in how a number is put into words. The lambdas given to it must not capture.
struct Requirement {
    std::string name;
    std::string icon;
    std::int64_t need;
    std::int64_t have;
    std::string (*write)(std::int64_t);
};

using Requirements = std::vector<Requirement>;

int levelAt(int slot) {
    return Player::getInstance().island().getBuildBox().getLevelByIndex(slot);
}

Requirement levelRequirement(int name, int slot, int need) {
    return {display::trans(name), Player::getInstance().getBuildByIndex(slot)->getIcon(), need, levelAt(slot),
            [](std::int64_t level) { return levelText(static_cast<int>(level)); }};
}

Requirement countRequirement(const AwardItem& thing, int need, int have) {
    return {thing.getName(), thing.getIcon(), need, have, [](std::int64_t count) { return std::to_string(count); }};
}

// The base centre itself has no level row, and neither has an empty subject.
Requirements levelsFor(const ProductCostView::Subject& subject) {
    if (const auto* building = std::get_if<Ref<Building>>(&subject);
        building && (*building)->ptype != BUILD_BASECENTER) {
        // A building at level 4 that is to reach 5 asks for a base centre of level 5.
        return {levelRequirement(BASE_CENTRE, BUILD_INDEX_0, (*building)->level + 1)};
    }
    if (const auto* technology = std::get_if<Ref<Technology>>(&subject)) {
        const int gate = (*technology)->limitlevel;
        // Until the centre reaches the technology's own gate, the gate is shown; after that, the
        // next level of the technology. With a gate of 5 and a centre at 3 the row asks for 5;
        // with the centre at 5 and the technology at level 6 it asks for 7.
        const int need = gate <= levelAt(BUILD_INDEX_2) ? (*technology)->level + 1 : gate;
        return {levelRequirement(TECH_CENTRE, BUILD_INDEX_2, need)};
    }
    return {};
}

Requirements requirementsOf(const ProductCostView::Subject& subject, const Consume& consume) {
    const Player& player = Player::getInstance();
    Requirements all = levelsFor(subject);
    for (const auto& [resource, icon, name] : RESOURCE_LOOKS) {
        // A resource that costs nothing gets no row, so the number of rows depends on the cost.
        if (const auto need = consume.getResourceCostList()[resource]; need > 0) {
            all.push_back({display::trans(name), icon, need, player.getResourceByType(resource), moneyFormat});
        }
    }
    for (const ExtraCostTotal& extra : consume.getAppend()) {
        all.push_back(
            extra.type == ExtraCostKind::Item
                ? countRequirement(propInfo(extra.sid), extra.cost, player.bundle().getPropCount(extra.sid))
                : countRequirement(macheInfo(extra.sid), extra.cost, player.island().getMachaCountBySid(extra.sid)));
    }
    return all;
}

void layOut(const Node& view, Node& rows, const Requirements& requirements) {
    rows.removeAllChildren();
    // The floor of 1 avoids a division by zero for an empty list. In a box 290 high, five rows get
    // 58 each, while three would get 96 and are held to 72.
    const float height = std::min(MAX_ROW_HEIGHT, rows.getSize().h / std::max<float>(1, requirements.size()));
    const float tableBottom = rows.getPosition().y + rows.getSize().h - height * std::ssize(requirements) - COLUMN_FOOT;
    for (const auto& column : view.getChildren()) {
        if (column->getName() == "column") {
            // The column keeps its top, and its heading with it.
            const float drop = std::max(0.0F, tableBottom) - column->getPosition().y;
            // The drop is measured from where the column stands now, so another pass with the same
            // number of rows moves nothing. A column at 0 whose new bottom is 78 rises by 78 and
            // loses 78 of its height; when rows are added the drop is negative and it grows again.
            column->setPositionY(column->getPosition().y + drop);
            column->setSize({column->getSize().w, column->getSize().h - drop});
            for (const auto& piece : column->getChildren()) {
                // Pieces are placed from the column's bottom, so they go down by as much as it
                // went up.
                piece->setPositionY(piece->getPosition().y - drop);
            }
        }
    }
    for (int place = 0; const Requirement& requirement : requirements) {
        const auto row = rows.add<Layout>(Size(rows.getSize().w, height));
        Command::loadLayout(*row, "ProductCostRow");
        // Rows are stacked from the top: in a box 290 high with rows of 72 they stand at 218, 146
        // and so on. The increment makes `place` count from 1, which gives the first, third and
        // fifth rows the stripe.
        row->setPositionY(rows.getSize().h - height * ++place);
        row->getChild("stripe")->setVisible(place % 2 == 1);
        row->getChild<Sprite>("icon")->loadTexture(requirement.icon);
        row->getChild<Text>("label_name")->setString(requirement.name);
    }
}

void showAmounts(const Node& row, const Requirement& requirement) {
    const bool enough = requirement.need <= requirement.have;
    row.getChild<Text>("label_need")->setString(requirement.write(requirement.need));
    const auto have = row.getChild<Text>("label_have");
    have->setString(requirement.write(requirement.have));
    have->setColor(enough ? DEFAULT_COLOR : COLOR_RED);
    const std::string_view image = enough ? "icon_gou.png" : "icon_cha.png";
    // Refreshes come with each change of the resources, so the texture is loaded only when the
    // verdict has turned.
    if (const auto mark = row.getChild<Sprite>("mark"); mark->getImageName() != image) {
        mark->loadTexture(image);
    }
}

} // namespace

Ref<ProductCostView> ProductCostView::fill(Node& panel, std::string_view box) {
    return panel.mount<ProductCostView>(box, panel.getChild(box)->getSize());
}

void ProductCostView::init() {
    Layout::init();
    Command::loadLayout(*this, "ProductCostView");
    rows_ = getChild("rows");
    addEvent(COMMAND_PLAYER_SOURCE_CHANGE, handler(this, &ProductCostView::refreshView));
}

void ProductCostView::setData(Subject subject, Consume consume) {
    subject_ = std::move(subject);
    consume_ = std::move(consume);
    refreshView();
}

void ProductCostView::refreshView() {
    const Requirements requirements = requirementsOf(subject_, consume_);
    // Amounts are not compared, since a change in them needs no new rows.
    if (!std::ranges::equal(names_, requirements, {}, {}, &Requirement::name)) {
        names_.clear();
        std::ranges::transform(requirements, std::back_inserter(names_), &Requirement::name);
        layOut(*this, *rows_, requirements);
    }
    for (std::size_t place = 0; place < requirements.size(); ++place) {
        // Row and requirement are matched by place alone, which holds because `layOut` empties the
        // box and adds one row per requirement in order.
        showAmounts(*rows_->getChildren()[place], requirements[place]);
    }
}

void ProductCostView::hide() {
    setVisible(false);
    removeEvent(COMMAND_PLAYER_SOURCE_CHANGE);
}

} // namespace ironshoal
