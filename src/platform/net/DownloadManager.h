/// Fetches an update package, checks its signature, and puts its files into the download folder: all of them or none.
#pragma once

#include "platform/net/HttpUtils.h"

#include <map>

namespace ironshoal {

enum class DownloadError {
    Storage = 0, ///< The device could not take the files.
    Network = 1,
    Refused = 2,  ///< The package is not ours, or holds what no package may.
    Outdated = 3, ///< The package leads to the installed version or an older one, and is left as it is.
};

struct PackageOrder {
    std::string url;
    /// The version that the package must be signed for.
    std::string version;
    /// The Ed25519 key, in hex, of whoever may make packages.
    std::string signerKey;
    std::string folder;
    /// Files of the client's own, by path, that take effect together with the package.
    std::map<std::string, std::string> companions;
    /// The version of the data that is installed now; empty where none is known.
    std::string installedVersion;
};

/// Applies a package in the form that docs/protocol.md gives. Nothing is returned when it was applied. A package signed
/// for a version is applied only over an older one: the list that names it comes over plain HTTP, and an old package,
/// however well signed, would take the data back.
std::optional<DownloadError> applyPackage(std::string_view package, const PackageOrder& order);

class DownloadManager : public Owner {
public:
    struct Handlers {
        Callback<> onSuccess;
        HttpUtils::Progress onProgress;
        Callback<void(DownloadError)> onError;
    };

    explicit DownloadManager(Fetcher fetcher) : http_(std::move(fetcher)) {}

    /// Calls off the download before it, if that still runs.
    void download(PackageOrder order, Handlers handlers);

private:
    HttpUtils http_;
};

} // namespace ironshoal
