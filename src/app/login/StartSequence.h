/// What happens behind the start scene: the version check, the update when one is due, and the first server list.
#pragma once

#include "app/Presenter.h"
#include "app/login/UpdataManager.h"

namespace ironshoal {

class StartSequence : public Owner {
public:
    void start();

    Signal<const Message&> statusChanged;
    /// The percentage of the package under way. There is none unless an update is due.
    Signal<int> progressed;
    Signal<> finished;

private:
    void followVerdict(VersionVerdict verdict);
    void finishWith(ServerList servers);
    void ensureServer();
    void beginUpdate(const std::vector<PackageEntry>& packages);
    void downloadPackage();
    void showProgress(int percent);
    void offerRetry(DownloadError error);
    void finishPackage();

    std::vector<PackageEntry> packages_;
    std::size_t packagesDone_ = 0;
};

} // namespace ironshoal
