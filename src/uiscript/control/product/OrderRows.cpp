/*
 * Offers mechas and items in rows that unfold into an order panel. In the panel a count picker
 * drives the total time and the cost table; the order button checks the queue, then the subclass's
 * `send` makes the request, and a good reply reaches the row through `ordered`, which folds it.
 * Mechas can also be made at once in a dialog that reports through `finished`. A mecha's
 * `buildIndex` decides throughout whether it is produced or remoulded, and with that its time, its
 * cost, its texts and its request.
 */
#include "uiscript/control/product/OrderRows.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/build/BuildConnects.h"
#include "app/data/EventType.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "app/data/player/macheInfo.h"
#include "command/GuideManager.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/MUIAlter.h"
#include "framework/window/TabbedWindow.h"
#include "framework/window/WindowManager.h"
#include "uiscript/control/CommonTexts.h"
#include "uiscript/control/CountPicker.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/PropControl.h"
#include "uiscript/control/build/BuildActions.h"
#include "uiscript/control/build/ProductCostView.h"

namespace ironshoal {
namespace {

constexpr int PRODUCE_TIME = 1075;
constexpr int OPENS_AT = 1076;
constexpr int REMOULD_TIME = 1077;
constexpr int PRODUCE = 1093;
constexpr int REMOULD = 1099;
constexpr int AT_ONCE_TITLE = 1139;
constexpr int CLOSE = 1143;
constexpr int AT_ONCE_RULE = 10015;
constexpr int AT_ONCE_REMOULD_RULE = 10016;
constexpr int QUEUE_FULL = 10035;
constexpr int JOBS_TAB = 3;

// Slots 7 and 8 produce; a mecha with any other slot is remoulded there.
bool isRemould(const macheInfo& mecha) {
    return mecha.buildIndex != BUILD_INDEX_7 && mecha.buildIndex != BUILD_INDEX_8;
}

int unitTimeOf(const macheInfo& mecha) {
    return isRemould(mecha) ? mecha.getRemakeTime(mecha.buildIndex) : mecha.getProductTime(mecha.buildIndex);
}

// A mecha without a cost for its slot yields an empty one, so callers need no check.
Consume unitCostOf(const macheInfo& mecha) {
    return (isRemould(mecha) ? mecha.getRemakeConsume() : mecha.getProductConsume()).value_or(Consume());
}

void showOffer(const Node& row, const AwardItem& offer, int owned, std::string_view note, Color color) {
    row.getChild<Text>("label_name")->setString(offer.getName());
    row.getChild<Text>("label_count")->setString(ownedText(owned));
    const auto label = row.getChild<Text>("label_note");
    label->setString(note);
    label->setColor(color);
}

/// The content of the dialog that makes mechas at once, for diamonds.
class OneClickPanel : public Layout {
public:
    explicit OneClickPanel(Ref<macheInfo> mecha) : mecha_(std::move(mecha)) {}

    /// It has no more to do, whether or not it has made any.
    Callback<> finished;

protected:
    void init() override {
        constexpr int DIGITS = 2;
        Layout::init();
        Command::loadLayout(*this, "oneClickProductMachineCanvas");
        mount<IconControl>("icon", mecha_->getIcon(), IconControl::MECHA_SCALE);
        getChild<Text>("label_name")->setString(mecha_->getName());
        getChild<Text>("own_diamond_label")->setString(thousandsFormat(Player::getInstance().diamond()));
        getChild<LabelElement>("label_rules")
            ->setString(display::trans(AT_ONCE_RULE) + '\n' + display::trans(AT_ONCE_REMOULD_RULE));

        // The listener is attached before the cap and the count are set, so that a change made by
        // them can reach `showPrice`.
        cap_ = largestCount();
        picker_ = mount<CountPicker>("picker", 0, DIGITS);
        picker_->onChange(handler(this, &OneClickPanel::showPrice));
        picker_->setCap(cap_);
        picker_->setCount(cap_);

        const auto button = getChild<Button>("confirm_button");
        // With nothing to be made the button only closes the dialog; `confirm` tests the same
        // `cap_`.
        button->setTitleText(display::trans(cap_ > 0 ? PRODUCE : CLOSE));
        button->onTap(handler(this, &OneClickPanel::confirm));
    }

private:
    // The smallest limit wins: if 40 can be made for the diamonds and the player owns 12 of a
    // mecha that the cost includes, the result is 12. Items in the cost do not lower it.
    int largestCount() const {
        constexpr int MOST = 1000;
        int most = std::min(MOST, mecha_->getOneClickDiamondMaxCount(mecha_->buildIndex));
        // The cost is a temporary result, so it gets a name that lives as long as the loop;
        // `append` would otherwise be read after its owner was gone.
        for (const Consume cost = unitCostOf(*mecha_); const ExtraCost& extra : cost.append) {
            if (extra.type == ExtraCostKind::Mecha) {
                most = std::min(most, Player::getInstance().island().getMachaCountBySid(extra.sid));
            }
        }
        return most;
    }

    void showPrice(int count) {
        const int price = count > 0 ? mecha_->getOneClickDimaondConsume(mecha_->buildIndex, count) : 0;
        getChild<Text>("consume_diamond_label")->setString(thousandsFormat(price));
    }

    void confirm() {
        // A count of zero with a cap above zero does nothing and leaves the dialog open.
        if (cap_ == 0) {
            finished();
        } else if (picker_->getCount() > 0) {
            isRemould(*mecha_) ? send<MachineRemouldOneKeyConnect>() : send<MachineProductOneKeyConnect>();
        }
    }

    template <class Request>
    void send() {
        ConnectManager::connect<Request>(*mecha_, picker_->getCount(), mecha_->buildIndex,
                                         handler(this, [this](int result) {
                                             // After a failure the dialog stays open, and the
                                             // player can try again or choose another count.
                                             if (result == RESULT_OK) {
                                                 finished();
                                             }
                                         }));
    }

    Ref<macheInfo> mecha_;
    Ref<CountPicker> picker_;
    int cap_ = 0;
};

void showOneClickPop(const Ref<macheInfo>& mecha, const Callback<>& done) {
    const auto panel = create<OneClickPanel>(mecha);
    const auto dialog = MUIAlter::show({.info = panel, .title = AT_ONCE_TITLE, .flag = PopButtons::None});
    // `finished` can only be set once the dialog exists. It holds the dialog by reference, since a
    // `Ref` stored in the panel would keep alive the very dialog that shows it.
    panel->finished = handler(dialog.get(), [&open = *dialog, done] {
        open.close();
        done();
    });
}

/// The costs, the count and the order button.
class OrderPanel : public Layout, public IEventListener {
public:
    struct Terms {
        std::string layout;
        int slot;
        Consume cost;
        int unitTime;
        int mostUnits;
    };

    explicit OrderPanel(Terms terms) : terms_(std::move(terms)) {}

    /// The server has taken an order.
    Callback<> ordered;

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, terms_.layout);
        costs_ = ProductCostView::fill(*this, "costs");
        // The field is as wide as the largest count: 3 digits for 100, 2 for 10.
        picker_ = mount<CountPicker>("picker", 1, static_cast<int>(std::to_string(terms_.mostUnits).size()));
        // This comes before `refreshCap`, so that a change of the count caused by the cap can
        // update the totals.
        picker_->onChange(handler(this, &OrderPanel::showTotals));
        getChild<Button>("btn_product")->onTap(handler(this, &OrderPanel::order));
        refreshCap();
    }

    void refreshCap() { picker_->setCap(terms_.cost.getMaxProductCount(terms_.mostUnits)); }

    virtual void send(int count) = 0;

    void onReply(int result) {
        if (result != RESULT_OK) {
            return;
        }
        // The window in front may be of another kind by the time the reply arrives; the cast then
        // gives null and no page is turned.
        if (const auto window =
                std::dynamic_pointer_cast<TabbedWindow>(WindowManager::getInstance().getRunningWindow())) {
            window->turnPage(JOBS_TAB);
        }
        // Called last, because its handler folds the row that holds this panel.
        ordered();
    }

private:
    void showTotals(int count) {
        // At a count of zero the table still shows the cost of one unit, so the player sees what
        // is lacking, while the time is left blank. For 40 units of 90 seconds the label gets
        // 3600. The product is taken in 64 bits, as a long unit time multiplied by the count could
        // overflow an int.
        terms_.cost.setCount(std::max(count, 1));
        getChild<Text>("label_time")->setString(count > 0 ? timeFormat(std::int64_t{terms_.unitTime} * count) : "");
        // The empty subject leaves out the level row, so the table lists only the cost.
        costs_->setData({}, terms_.cost);
    }

    void order() {
        // The queue is checked only for a positive count, and `send` relies on both tests having
        // passed.
        if (picker_->getCount() > 0 && BuildActions::checkOrderRoom(*this, terms_.slot, QUEUE_FULL)) {
            send(picker_->getCount());
        }
    }

    Terms terms_;
    Ref<ProductCostView> costs_;
    Ref<CountPicker> picker_;
};

class ProductMacheDetailView : public OrderPanel {
public:
    // The base is built before `mecha_`, so the terms are read from the parameter and not from the
    // member.
    explicit ProductMacheDetailView(const Ref<macheInfo>& mecha)
        : OrderPanel({"macheProduceview", mecha->buildIndex, unitCostOf(*mecha), unitTimeOf(*mecha), MOST}),
          mecha_(mecha) {}

protected:
    void init() override {
        OrderPanel::init();
        getChild<Text>("label_attack")->setString(std::to_string(mecha_->row.attack));
        getChild<Text>("label_blood")->setString(std::to_string(mecha_->row.heart));
        getChild<Text>("label_attacktype")->setString(mecha_->getAttickName());
        getChild<Sprite>("icon_attacktype")->loadTexture(mecha_->getAttackIcon());
        // Only remoulding changes the title; for production the one from the layout stays.
        if (isRemould(*mecha_)) {
            getChild<Button>("btn_product")->setTitleText(display::trans(REMOULD));
        }
        // The cost table follows the resources by itself, but the picker's cap does not and is
        // worked out again here.
        addEvent(COMMAND_PLAYER_SOURCE_CHANGE, handler(this, [this] { refreshCap(); }));
    }

private:
    static constexpr int MOST = 100;

    void send(int count) override {
        const OrderKind kind = isRemould(*mecha_) ? OrderKind::Remould : OrderKind::Produce;
        ConnectManager::connect<MachineProductConnect>(
            Product::initWithMachine(mecha_->sid, count, mecha_->buildIndex, kind),
            handler(this, &ProductMacheDetailView::onReply));
    }

    Ref<macheInfo> mecha_;
};

class ProductpropDetailView : public OrderPanel {
public:
    // The slot in these terms is the one whose queue is checked, so it has to match the slot that
    // `send` puts into the request.
    explicit ProductpropDetailView(const Ref<propInfo>& prop)
        : OrderPanel({"propProduceView", BUILD_INDEX_5, prop->getConsume(), prop->getConsume().times, MOST}),
          prop_(prop) {}

protected:
    void init() override {
        OrderPanel::init();
        getChild<Sprite>("icon")->loadTexture(prop_->getIcon());
        getChild<Text>("label_desc")->setString(prop_->getDesc());
    }

private:
    static constexpr int MOST = 10;

    void send(int count) override {
        ConnectManager::connect<ProductPropConnect>(Product::initWithMachine(prop_->sid, count, BUILD_INDEX_5),
                                                    handler(this, &ProductpropDetailView::onReply));
    }

    Ref<propInfo> prop_;
};

} // namespace

// `mecha_` must be set before this runs. The icon is mounted before `refresh`, which looks it up
// by name to grey it.
void ProductMacheComponent::init() {
    FoldingRow::init();
    mount<IconControl>("icon", mecha_->getIcon(), IconControl::MECHA_SCALE);
    refresh();
}

void ProductMacheComponent::setMachine(const Ref<macheInfo>& mecha) {
    mecha_ = mecha;
    refresh();
}

// Runs again after a new mecha is set and after the dialog for making at once has ended, since the
// owned count, the note and the arrow may all have changed. A row that cannot open shows the level
// it needs in red instead of a time.
void ProductMacheComponent::refresh() {
    const int owned = Player::getInstance().island().getMachaCountBySid(mecha_->sid);
    if (canOpen()) {
        const int text = isRemould(*mecha_) ? REMOULD_TIME : PRODUCE_TIME;
        showOffer(*this, *mecha_, owned, display::trans(text, timeFormat(unitTimeOf(*mecha_))), COLOR_ACID_BLUE);
    } else {
        showOffer(*this, *mecha_, owned, display::trans(OPENS_AT, mecha_->limitlevel), COLOR_RED);
    }
    getChild("icon")->setGrey(!canOpen());
    refreshArrow();
}

Ref<Node> ProductMacheComponent::createDetail() {
    const auto detail = create<ProductMacheDetailView>(mecha_);
    // The row is folded first, and then the guide's step on the order button is finished. Neither
    // happens if the server refuses the order.
    detail->ordered = handler(this, [this] {
        fold();
        GuideManager::getInstance().finishStep(GuideSteps::MECHA_PRODUCE, NextStep::Launch);
    });
    detail->getChild<Button>("btn_info")->onTap(handler(this, &ProductMacheComponent::showInfo));
    detail->getChild<Button>("btn_quickproduct")->onTap(handler(this, [this] {
        // The refresh also runs when the dialog closes without having made anything, which merely
        // writes the same values again.
        showOneClickPop(mecha_, handler(this, &ProductMacheComponent::refresh));
    }));
    guideTo(detail->getChild("btn_product"),
            {GuideSteps::MECHA_ROW, GuideSteps::MECHA_ROW_OPENING, GuideSteps::MECHA_PRODUCE});
    return detail;
}

bool ProductMacheComponent::canOpen() const {
    return mecha_->checkIsOpen(mecha_->buildIndex);
}

void ProductMacheComponent::showInfo() {
    showCardOf(mecha_);
}

void ProducePropComponent::init() {
    FoldingRow::init();
    mount<IconControl>("icon", prop_->getIcon());
    // Passing the row's own item leaves `prop_` as it is and fills the labels, which needs the
    // layout loaded by the base.
    setProp(prop_);
}

void ProducePropComponent::setProp(const Ref<propInfo>& prop) {
    prop_ = prop;
    showOffer(*this, *prop, Player::getInstance().bundle().getPropCount(prop->sid),
              display::trans(PRODUCE_TIME, timeFormat(prop->getConsume().times)), COLOR_ACID_BLUE);
}

Ref<Node> ProducePropComponent::createDetail() {
    const auto detail = create<ProductpropDetailView>(prop_);
    // An item's order only folds the row; no guide step depends on it.
    detail->ordered = handler(this, &FoldingRow::fold);
    return detail;
}

} // namespace ironshoal
