/*
 * Fills one row of the research list, either from a queued job or from a technology at rest; the
 * two setData overloads choose between them. Both leave the technology in technology_, which the
 * taps, the title and the order read later, so one of them must run before the row is used. A tap
 * on the begin button checks the queue first and the technology second, and then sends the order
 * or tells why it cannot.
 */
#include "uiscript/control/product/TechnologyComponent.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/build/BuildConnects.h"
#include "app/data/player/Player.h"
#include "app/data/technology/TechnologyBox.h"
#include "engine/Button.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/PopOptions.h"
#include "uiscript/control/CommonTexts.h"
#include "uiscript/control/build/BuildActions.h"
#include "uiscript/control/build/ProductCostView.h"
#include "uiscript/control/build/WorkProgress.h"

namespace ironshoal {
namespace {

constexpr int OPENS_AT = 1133;
constexpr int TOP_LEVEL = 1156;
constexpr int QUEUED = 1210;
constexpr int SHORT_OF_RESOURCES = 10011;
constexpr int ASK_DELETE = 10012;
constexpr int CENTRE_TOO_LOW = 10017;
constexpr int QUEUE_FULL = 10034;

void showTechnologyInfo(const Ref<Technology>& technology) {
    // The two layouts differ: the one for the top level has a closing line in place of the costs,
    // so costs are filled in just for a technology that can still rise.
    const bool finished = technology->isMaxLevel();
    const auto card = Command::createNodeByjsonName(finished ? "technologyTopInfo" : "technologyInfo");
    card->mount<IconControl>("icon", technology->getIcon());
    card->getChild<LabelElement>("label_desc")->setString(technology->getDesc());
    if (finished) {
        card->getChild<LabelElement>("label_top")->setString(display::trans(TOP_LEVEL, technology->getName()));
    } else {
        ProductCostView::fill(*card, "costs")->setData(technology, technology->getConsume());
    }
    display::showPop({.info = card,
                      .title = nameAndLevelText(technology->getName(), technology->level),
                      .flag = PopButtons::None,
                      .mask = true});
}

} // namespace

void TechnologyComponent::init() {
    JobRow::init();
    // The handler reads technology_ at the tap, so a row that was given new data shows the card of
    // its present technology.
    info_->onTap(handler(this, [this] { showTechnologyInfo(technology_); }));
    begin_->onTap(handler(this, &TechnologyComponent::research));
}

void TechnologyComponent::setData(const Ref<Product>& job) {
    // Set ahead of setProduct, because titleOf takes name and level from technology_ and not from
    // the job it is handed.
    technology_ = Player::getInstance().technologyBox().getTechnology(job->sid);
    setProduct(job);
    // A job that has not begun has no progress to show, so the caption says that it is queued.
    if (!job->isStarting()) {
        progress_->showCaption(display::trans(QUEUED), COLOR_GRASS_GREEN);
    }
}

void TechnologyComponent::setData(const Ref<Technology>& technology) {
    technology_ = technology;
    showTitle(technology->getIcon(), nameAndLevelText(technology->getName(), technology->level));
    if (technology->isopen) {
        // An open technology shows how long its research takes, a closed one the level at which it
        // opens.
        showAtRest(timeFormat(technology->getTime()), COLOR_ACID_BLUE);
    } else {
        showAtRest(display::trans(OPENS_AT, technology->limitlevel), COLOR_RED);
    }
    begin_->setEnabled(technology->isopen && technology->getCanStudy() == StudyVerdict::Allowed);
}

std::string TechnologyComponent::titleOf(const Product&) const {
    return nextLevelText(technology_->getName(), technology_->level);
}

std::string TechnologyComponent::deleteQuestion(const Product& job) const {
    return display::trans(ASK_DELETE, job.getName());
}

void TechnologyComponent::research() {
    if (!BuildActions::checkOrderRoom(*this, BUILD_INDEX_2, QUEUE_FULL)) {
        return;
    }
    // The verdict is taken anew at the tap, as resources may have been spent since setData enabled
    // the button.
    switch (technology_->getCanStudy()) {
    case StudyVerdict::Allowed:
        ConnectManager::connect<TechnologyProductConnect>(Product::initWithTechnology(technology_->sid));
        break;
    case StudyVerdict::CentreTooLow: display::showMsg(CENTRE_TOO_LOW); break;
    case StudyVerdict::ShortOfResources: display::showMsg(SHORT_OF_RESOURCES); break;
    }
}

} // namespace ironshoal
