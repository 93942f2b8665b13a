/*
 * Leads from launch to the `finished` signal through a chain of callbacks. A desktop build gets a
 * fixed list at once; elsewhere the version verdict picks a branch: a test list, the stored server
 * or a fetched list, or packages downloaded one at a time and then that same server step.
 * `packagesDone_` carries the position from one callback to the next.
 */
#include "app/login/StartSequence.h"

#include "app/login/LocalUserdata.h"
#include "base/Log.h"
#include "platform/SystemManager.h"

namespace ironshoal {
namespace {

constexpr int TEXT_NEW_INSTALLATION = 516;
constexpr int TEXT_CHECKING_VERSION = 518;
constexpr int TEXT_FETCHING_SERVERS = 519;
constexpr int TEXT_FETCHING_UPDATES = 520;
constexpr int TEXT_DOWNLOADING = 522;

// `Outdated` does not arrive here, since `UpdataManager::downloadPackage` turns it into success.
int textOf(DownloadError error) {
    switch (error) {
    case DownloadError::Storage: return 533;
    case DownloadError::Network: return 521;
    default: return 532;
    }
}

UpdataManager& updates() {
    return UpdataManager::getInstance();
}

} // namespace

void StartSequence::start() {
    if (SystemManager::getInstance().getPlatform() == Platform::Desktop) {
        statusChanged.dispatchEvent(Message::literal("机甲启动中，请骚等。。。。"));
        finishWith(updates().desktopServerList());
        return;
    }
    statusChanged.dispatchEvent(Message::of(TEXT_CHECKING_VERSION));
    updates().versionAccess(handler(this, &StartSequence::followVerdict));
}

void StartSequence::followVerdict(VersionVerdict verdict) {
    switch (verdict) {
    // This branch ends without `finished`, so the start goes no further from here.
    case VersionVerdict::VERSION_DOWNLOAD:
        Presenter::getInstance().showPop(
            {Message::of(TEXT_NEW_INSTALLATION), handler(this, [] { updates().openStorePage(); })});
        break;
    case VersionVerdict::VERSION_UPDATE:
        statusChanged.dispatchEvent(Message::of(TEXT_FETCHING_UPDATES));
        updates().downloadListAccess(handler(this, &StartSequence::beginUpdate));
        break;
    case VersionVerdict::VERSION_TEST: finishWith(updates().testServerList()); break;
    case VersionVerdict::VERSION_EQUAL: ensureServer(); break;
    }
}

void StartSequence::finishWith(ServerList servers) {
    LocalUserdata::getInstance().setServerList(std::move(servers));
    finished.dispatchEvent();
}

void StartSequence::ensureServer() {
    // With a server already on record, the list is not fetched.
    if (LocalUserdata::getInstance().record().loginserver) {
        finished.dispatchEvent();
        return;
    }
    statusChanged.dispatchEvent(Message::of(TEXT_FETCHING_SERVERS));
    updates().serverlistAccess(handler(this, [this] { finished.dispatchEvent(); }));
}

void StartSequence::beginUpdate(const std::vector<PackageEntry>& packages) {
    ASSERT(fmt::format("<StartScene>：online updata launch , need download {} package", packages.size()), DEBUG_WARN);
    // Copied because the reference lasts only for this callback. The list has at least one entry,
    // which `downloadPackage` relies on when it indexes.
    packages_ = packages;
    packagesDone_ = 0;
    downloadPackage();
}

void StartSequence::downloadPackage() {
    showProgress(0);
    // A retry comes back here with the count unchanged, and so repeats the same package.
    updates().downloadPackage(packages_[packagesDone_],
                              {handler(this, &StartSequence::finishPackage),
                               handler(this, &StartSequence::showProgress), handler(this, &StartSequence::offerRetry)});
}

void StartSequence::showProgress(int percent) {
    progressed.dispatchEvent(percent);
    // With one of three packages done and the next at 40 percent, the text gets 1, 3 and 40.
    statusChanged.dispatchEvent(Message::of(TEXT_DOWNLOADING, packagesDone_, packages_.size(), percent));
}

void StartSequence::offerRetry(DownloadError error) {
    Presenter::getInstance().showPop(
        {Message::of(textOf(error)), handler(this, &StartSequence::downloadPackage), Alert::Style::Retry});
}

void StartSequence::finishPackage() {
    ++packagesDone_;
    // The count has already risen, so the end of the last of three packages shows 3, 3 and 100.
    showProgress(100);
    packagesDone_ < packages_.size() ? downloadPackage() : ensureServer();
}

} // namespace ironshoal
