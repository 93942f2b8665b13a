/*
 * Shows what a building can make and what it is making. The pages share a base that looks the
 * building up by slot, fills the rows once on init and again when an update event names that slot
 * while the page is visible. Offer pages keep their rows and refill them, queue pages grow and
 * shrink with the jobs, and the research page puts running jobs before idle technologies.
 */
#include "uiscript/window/build/ProductionPages.h"

#include "app/data/building/Building.h"
#include "app/data/player/Player.h"
#include "app/data/technology/Technology.h"
#include "command/GuideManager.h"
#include "uiscript/control/product/OrderRows.h"
#include "uiscript/control/product/TechnologyComponent.h"
#include "uiscript/window/build/RowsPage.h"

namespace ironshoal {
namespace {

/// Follows one building while it is the page shown.
class WorkshopPage : public RowsPage {
public:
    explicit WorkshopPage(int slot) : slot_(slot) {}

protected:
    void init() override {
        RowsPage::init();
        addEvent(COMMAND_BUILDING_UPDATE, handler(this, [this](const Ref<Building>& changed) {
                     if (isVisible() && changed->index == slot_) {
                         updataview();
                     }
                 }));
        // The override of the derived page runs here, so it must work before that page's own init
        // has gone further.
        updataview();
    }

    // Looked up at each call rather than stored, so a refresh reads the player's present building.
    Ref<Building> building() const { return Player::getInstance().getBuildByIndex(slot_); }

    /// What a building offers never changes, so its rows are made once.
    template <class Row, class Record>
    void showOffers(std::vector<Ref<Row>>& rows, const std::vector<Record>& offers,
                    void (Row::*refill)(const Record&)) {
        // The first call makes a row for each offer, already filled; later calls refill the same
        // rows by place. Rows are not removed, so the offers must not become fewer.
        for (std::size_t place = 0; place < offers.size(); ++place) {
            if (place < rows.size()) {
                (*rows[place].*refill)(offers[place]);
            } else {
                rows.emplace_back(create<Row>(offers[place]))->appendTo(list_);
            }
        }
    }

private:
    int slot_;
};

class ProductMacheCanvas : public WorkshopPage {
public:
    using WorkshopPage::WorkshopPage;

    void updataview() override {
        showOffers(rows_, building()->getProductList().mechas, &ProductMacheComponent::setMachine);
    }

protected:
    void init() override {
        WorkshopPage::init();
        // WorkshopPage::init has already made the rows, so the delayed call finds them.
        if (GuideManager::getInstance().check(GuideSteps::CAMP_PRODUCE_TAB)) {
            holdStillForGuide();
            performWithDelay(handler(this, &ProductMacheCanvas::guideToFirstRow));
        }
    }

private:
    void guideToFirstRow() {
        // The list is laid out before its first row is measured. That row must exist, so the
        // building needs at least one mecha on offer.
        list_->refreshView();
        GuideManager::getInstance().saveStepRectByTarget(GuideSteps::MECHA_ROW, *rows_.front());
        // Comes last because it launches what follows, which may need the rectangle just saved.
        GuideManager::getInstance().finishStep(GuideSteps::CAMP_PRODUCE_TAB, NextStep::Launch);
    }

    std::vector<Ref<ProductMacheComponent>> rows_;
};

class ProducePropCanvas : public WorkshopPage {
public:
    using WorkshopPage::WorkshopPage;

    void updataview() override {
        showOffers(rows_, building()->getProductList().props, &ProducePropComponent::setProp);
    }

private:
    std::vector<Ref<ProducePropComponent>> rows_;
};

// Row must be constructible without arguments, since resizeRows makes it empty, and must have
// setProduct to be filled.
template <class Row>
class JobPage : public WorkshopPage {
public:
    using WorkshopPage::WorkshopPage;

    void updataview() override {
        const auto& jobs = building()->getProductBox().getProductlist();
        // With three rows and one job left, two rows go from the end and the first is refilled.
        resizeRows(rows_, jobs.size());
        for (std::size_t place = 0; place < jobs.size(); ++place) {
            rows_[place]->setProduct(jobs[place]);
        }
        getChild("no_jobs")->setVisible(jobs.empty());
    }

private:
    std::vector<Ref<Row>> rows_;
};

class MachineOnBuildCanvas : public JobPage<MachineBuildingComponent> {
    using JobPage::JobPage;
};

class PropOnProduceCanvas : public JobPage<PropOnProduceComponent> {
    using JobPage::JobPage;
};

class TechnologyCanvas : public WorkshopPage {
public:
    using WorkshopPage::WorkshopPage;

    void updataview() override {
        const auto& jobs = building()->getProductBox().getProductlist();
        // This is a copy, so the erasing below leaves the building's own list whole.
        auto idle = building()->getProductList().technologies;
        // A technology in the queue would otherwise appear twice. With five technologies and one
        // of them queued, four stay idle and five rows are needed.
        std::erase_if(idle, [&](const auto& each) { return std::ranges::count(jobs, each->sid, &Product::sid) > 0; });
        resizeRows(rows_, jobs.size() + idle.size());
        // Taken after resizeRows, which can move the vector's storage. The two loops then use up
        // exactly the rows there are.
        auto row = rows_.begin();
        for (const auto& job : jobs) {
            (*row++)->setData(job);
        }
        for (const auto& technology : idle) {
            (*row++)->setData(technology);
        }
    }

private:
    std::vector<Ref<TechnologyComponent>> rows_;
};

} // namespace

Ref<Page> newMechaOrderPage(int slot) {
    return create<ProductMacheCanvas>(slot);
}

Ref<Page> newMechaJobPage(int slot) {
    return create<MachineOnBuildCanvas>(slot);
}

Ref<Page> newItemOrderPage() {
    return create<ProducePropCanvas>(BUILD_INDEX_5);
}

Ref<Page> newItemJobPage() {
    return create<PropOnProduceCanvas>(BUILD_INDEX_5);
}

Ref<Page> newResearchPage() {
    return create<TechnologyCanvas>(BUILD_INDEX_2);
}

} // namespace ironshoal
