/*
 * Lists the buildings that a site can take and starts the one the player picks. The site's index
 * passes from the window's arguments into site_ and on to the single page, which makes one row for
 * each kind named by the plot's configuration. A row folds open to its costs and two build
 * buttons, and both of these work with the callback handed down from the window, which is
 * executQuit. The guide measures the rows after the opening effect, once the list is locked.
 */
#include "uiscript/window/build/BuildSourceChooseWindow.h"

#include "app/config/GameTables.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "command/GuideManager.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "framework/mComponent/LabelElement.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/build/BuildActions.h"
#include "uiscript/control/build/FoldingRow.h"
#include "uiscript/control/build/ProductCostView.h"
#include "uiscript/window/build/RowsPage.h"

namespace ironshoal {
namespace {

constexpr int BUILD = 1081;
constexpr int TITLE = 1157;
constexpr int CANDIDATE = 1231;
constexpr int ONLY_TAB = 1;

class CandidateRow : public FoldingRow {
public:
    CandidateRow(Ref<Building> candidate, Callback<> chosen)
        : FoldingRow("SiteCandidateRow"), candidate_(std::move(candidate)), chosen_(std::move(chosen)) {}

protected:
    void init() override {
        FoldingRow::init();
        const int owned = Player::getInstance().island().getBuildBox().getBuildCount(candidate_->ptype);
        mount<IconControl>("icon", candidate_->getIcon());
        getChild<LabelElement>("label_title")
            ->setString(display::trans(CANDIDATE, candidate_->getName(), candidate_->level,
                                       timeFormat(candidate_->getTime()), owned));
        // What it yields once it stands tells more than the nothing that it yields now.
        Building standing(candidate_->sid);
        // The level is set on a second Building of the same sid, so the candidate keeps the level
        // shown in the title above.
        standing.setLevel(1);
        getChild<Text>("label_desc")->setString(standing.getDesc());
    }

private:
    Ref<Node> createDetail() override {
        const auto detail = Command::createNodeByjsonName("SiteCandidateDetail");
        ProductCostView::fill(*detail, "costs")->setData(candidate_, candidate_->getConsume());
        const auto button = detail->getChild<Button>("btn_build");
        button->onTap(handler(this, &CandidateRow::build));
        detail->getChild<Button>("btn_quickbuild")->onTap(handler(this, [this] {
            BuildActions::raiseAtOnce(*this, candidate_, chosen_);
        }));
        guideTo(button, {GuideSteps::FIELD_ROW, GuideSteps::FIELD_ROW_OPENING, GuideSteps::FIELD_BUILD});
        return detail;
    }

    void build() {
        // The method passes itself as the callback, so it may run again from its start. The window
        // closes and the guide's step finishes on a true result only.
        if (BuildActions::raise(candidate_, handler(this, &CandidateRow::build))) {
            // This asks the window that holds the row to quit, so no member of the row is used
            // after it.
            chosen_();
            GuideManager::getInstance().finishStep(GuideSteps::FIELD_BUILD, NextStep::Launch);
        }
    }

    Ref<Building> candidate_;
    Callback<> chosen_;
};

class SiteChoicePage : public RowsPage {
public:
    SiteChoicePage(int site, Callback<> chosen) : site_(site), chosen_(std::move(chosen)) {}

    /// The guide builds the three kinds in the order of their rows.
    void startGuide() {
        auto& guide = GuideManager::getInstance();
        if (!guide.check(GuideSteps::FIELD_ROW)) {
            return;
        }
        holdStillForGuide();
        // The list is laid out before its rows are measured, or the saved rectangles could miss
        // the rows.
        list_->refreshView();
        // The shorter of the two sets the end: two rows and three steps would save places 0 and 1.
        for (std::size_t place = 0; place < std::min(rows_.size(), GuideSteps::FIELD_ROW.steps.size()); ++place) {
            guide.saveStepRectByTarget(GuideSteps::FIELD_ROW.steps[place], *rows_[place]);
        }
        guide.launchStep();
    }

protected:
    void init() override {
        RowsPage::init();
        // A site that has no plot in the table leaves the list empty.
        if (const ProductionPlot* plot = gameTables().citybuild_config.findPlot(site_)) {
            for (const BuildingKind kind : plot->sids) {
                rows_.emplace_back(create<CandidateRow>(std::make_shared<Building>(kind, site_), chosen_))
                    ->appendTo(list_);
            }
        }
        // A sole candidate is unfolded at once, which spares the player a tap.
        if (rows_.size() == 1) {
            rows_.front()->toggle();
        }
    }

private:
    int site_;
    Callback<> chosen_;
    std::vector<Ref<CandidateRow>> rows_;
};

} // namespace

void BuildSourceChooseWindow::init() {
    baseTwoMenuWindow::init();
    setTitle(display::trans(TITLE));
    setMenuTitlebyIndex(ONLY_TAB, display::trans(BUILD));
    // The base has a second tab button, which has no page here.
    getMenuBtnByIndex(ONLY_TAB + 1)->setVisible(false);
    playerUIEffect(handler(this, [this] {
        if (const auto page = getPage<SiteChoicePage>(ONLY_TAB)) {
            page->startGuide();
        }
    }));
}

void BuildSourceChooseWindow::windowUpdata(const BuildSourceChooseArguments& arguments) {
    // The new index is stored before the comparison. Going from site 3 to 5 leaves 5 in site_ and
    // drops the pages; the same site again keeps its page.
    if (std::exchange(site_, arguments.index) != arguments.index) {
        dropPages();
    }
    turnPage(ONLY_TAB);
}

// Reads site_, so that must be up to date before turnPage asks for a page.
Ref<Page> BuildSourceChooseWindow::createPageByIndex(int) {
    return create<SiteChoicePage>(site_, handler(this, &BaseWindow::executQuit));
}

} // namespace ironshoal
