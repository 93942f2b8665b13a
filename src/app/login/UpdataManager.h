/// Asks the HTTP services for the version, the servers and the updates, again and again until they answer.
#pragma once

#include "app/login/ServerEntry.h"
#include "app/login/ServiceSettings.h"
#include "base/Clock.h"
#include "base/Service.h"
#include "base/Signal.h"
#include "platform/net/DownloadManager.h"

namespace ironshoal {

enum class VersionVerdict {
    VERSION_EQUAL,
    VERSION_DOWNLOAD, ///< A new installation is needed.
    VERSION_UPDATE,   ///< Update packages are due.
    VERSION_TEST,     ///< The client is ahead of the server.
};

struct PackageEntry {
    std::string url;
    std::string version; ///< That the client has after this package; may be empty.
    double order = 0;
};

/// Nothing unless both texts hold three numbers.
std::optional<VersionVerdict> compareVersions(std::string_view local, std::string_view server);

/// A failure, a time-out or a malformed answer shows a dialog, and closing that asks again.
class UpdataManager : public Service<UpdataManager>, public Owner {
public:
    enum class Overlay { Hidden, Shown };

    UpdataManager(ServiceSettings settings, const Fetcher& fetcher);

    void setTimeout(double seconds) { timeout_ = seconds; }

    void versionAccess(Callback<void(VersionVerdict)> callback);
    /// Hands the list to `LocalUserdata` before it calls back.
    void serverlistAccess(Callback<> callback, Overlay overlay = Overlay::Hidden);
    /// The packages come in the order in which they are applied.
    void downloadListAccess(Callback<void(const std::vector<PackageEntry>&)> callback);
    /// Calls off the request under way, with its time-out and its overlay.
    void close();

    /// Compares with the client's version, and sets `TEST_MODE`.
    static std::optional<VersionVerdict> checkVersion(std::string_view serverVersion);
    void downloadPackage(const PackageEntry& package, DownloadManager::Handlers handlers);

    std::string getVersionAddress() const { return settings_.servicesAddress + "?port=4"; }
    std::string getServerListAddress() const { return settings_.servicesAddress + "?port=5"; }
    std::string getDownloadAddress() const;
    /// Opens the page that offers a new installation.
    void openStorePage() const;

    ServerList desktopServerList() const;
    ServerList testServerList() const;

    /// A package was applied, so whatever was loaded from files is to be loaded again.
    Signal<> reExcute;
    /// When the server window last asked for the list, by the device's clock.
    Timestamp lastListRefresh = 0;

private:
    struct Inquiry {
        std::string url;
        std::string_view name; ///< For the log.
        int retryTextId;
        Overlay overlay;
        /// Acts on the answer; false when it is malformed.
        std::function<bool(const std::string&)> accept;
    };

    void request(const Inquiry& inquiry);
    void offerRetry(const Inquiry& inquiry, std::string_view cause);

    ServiceSettings settings_;
    HttpUtils httpRequest_;
    DownloadManager downloads_;
    Scope timeoutScope_;
    double timeout_ = 8;
    Overlay overlay_ = Overlay::Hidden;
};

} // namespace ironshoal
