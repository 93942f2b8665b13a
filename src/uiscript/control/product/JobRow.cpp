/*
 * Shows one job of a queue and sends the requests that delete it or speed it up. `setProduct`
 * fills the row, and only a job that has started follows the clock and can be sped up. Requests
 * that wait for the player's answer first check that the same job is still running.
 */
#include "uiscript/control/product/JobRow.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/build/BuildConnects.h"
#include "app/data/EventType.h"
#include "app/data/building/Building.h"
#include "app/data/player/Player.h"
#include "engine/Button.h"
#include "framework/display.h"
#include "uiscript/control/build/WorkProgress.h"
#include "uiscript/view/TipsManager.h"

namespace ironshoal {
namespace {

constexpr int RUNNING = 1118;
constexpr int WAITING = 1209;
constexpr int ASK_DELETE = 10008;

/// A request names a job only by its place, which the next one takes if it ends while a question is open.
template <class Request>
auto sendsWhileItRuns(const Owner& asker, const Product& job) {
    // The job is captured by value, so the check compares with what was asked about even if the
    // row has since been given another job. Two equal orders in a row share their `sid`, but their
    // end times tell them apart.
    return handler(&asker, [job] {
        const auto running = Player::getInstance().getBuildByIndex(job.buildindex)->getProducting();
        if (running && running->sid == job.sid && running->endtime == job.endtime && running->getSurplustime() > 0) {
            ConnectManager::connect<Request>(job);
        }
    });
}

} // namespace

void JobRow::init() {
    WorkRow::init();
    cancel_->onTap(handler(this, &JobRow::remove));
    speedUp_->onTap(handler(this, &JobRow::speedUp));
}

void JobRow::setProduct(const Ref<Product>& job) {
    job_ = job;
    showTitle(job->getIcon(), titleOf(*job));
    showAtWork(job->getSurplustime(), job->alltime);
    speedUp_->setEnabled(job->isStarting());
    if (job->isStarting()) {
        // Added after `showAtWork`, which clears this event. A waiting job therefore keeps the
        // time it was first shown with.
        addEvent(COMMAND_SERVER_DATE,
                 handler(this, [this] { progress_->advance(job_->getSurplustime(), job_->alltime); }));
    }
}

std::string JobRow::titleOf(const Product& job) const {
    return display::trans(job.isStarting() ? RUNNING : WAITING, job.getName(), job.count);
}

std::string JobRow::deleteQuestion(const Product&) const {
    return display::trans(ASK_DELETE);
}

void JobRow::remove() {
    // A waiting job is deleted at once, without a question.
    if (!job_->isStarting()) {
        ConnectManager::connect<ProductDeleteConnect>(*job_);
        return;
    }
    display::showPop({.info = deleteQuestion(*job_),
                      .flag = PopButtons::Both,
                      .confirtype = PopColor::Blue,
                      .mask = true,
                      .onConfirm = sendsWhileItRuns<ProductDeleteConnect>(*this, *job_)});
}

void JobRow::speedUp() {
    // The price is worked out from the time left at the tap.
    TipsManager::diamondTip(Player::time2diamond(job_->getSurplustime()),
                            sendsWhileItRuns<ProductSpeedupConnect>(*this, *job_));
}

} // namespace ironshoal
