/*
 * Sends the three service requests and starts package downloads. The requests share one HTTP
 * object, one time-out scope and one overlay state, so a new request calls off the one before it.
 * Each supplies an `accept` function that parses the body and passes the result on; when it
 * returns false, or the transfer fails or times out, a dialog leads back to the same request.
 * Packages take a separate path through the download manager, and a success there tells listeners
 * to reload before the caller goes on.
 */
#include "app/login/UpdataManager.h"

#include "app/Presenter.h"
#include "app/login/LocalUserdata.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Scheduler.h"
#include "framework/Flags.h"
#include "framework/Version.h"
#include "platform/NoticeToolkit.h"
#include "platform/SystemManager.h"

#include <nlohmann/json.hpp>

namespace ironshoal {
namespace {

using enum VersionVerdict;

constexpr int TEXT_VERSION_FAILED = 515;
constexpr int TEXT_UPDATE_LIST_FAILED = 517;
constexpr int TEXT_SERVER_LIST_FAILED = 531;
constexpr std::size_t VERSION_NUMBERS = 3;
constexpr std::size_t MAX_VERSION_LENGTH = 32;

bool isPlainVersion(std::string_view text) {
    return text.size() <= MAX_VERSION_LENGTH && text.find_first_not_of("0123456789.") == std::string_view::npos &&
           std::ranges::count(text, '.') == VERSION_NUMBERS - 1 && findnmb(text).size() == VERSION_NUMBERS;
}

std::optional<std::vector<PackageEntry>> parsePackages(std::string_view text) {
    using nlohmann::json;
    std::vector<PackageEntry> packages;
    try {
        const json list = json::parse(text);
        // Asking for the array by reference throws on any other JSON type, whereas a plain loop
        // would also walk through the values of an object.
        for (const json& entry : list.get_ref<const json::array_t&>()) {
            // A missing `url` or `order` throws and so rejects the whole list; a missing `version`
            // becomes empty text.
            packages.push_back({entry.at("url"), entry.value("version", ""), entry.at("order")});
        }
    } catch (const json::exception&) {
        return std::nullopt;
    }
    const auto isSound = [](const PackageEntry& entry) {
        return entry.version.empty() || isPlainVersion(entry.version);
    };
    if (!std::ranges::all_of(packages, isSound)) {
        return std::nullopt;
    }
    // Packages with the same `order` keep the sequence in which the server sent them.
    std::ranges::stable_sort(packages, {}, &PackageEntry::order);
    return packages;
}

// An empty body thus means that there are no entries, not that the answer is malformed, and so
// leads to the callers' own notice in place of a retry.
std::string_view orEmptyList(std::string_view body) {
    return body.empty() ? "[]" : body;
}

} // namespace

// Against server 1.4.5, local 1.3.9 needs a new installation, 1.4.2 an update, and 1.4.6 is a test
// build.
std::optional<VersionVerdict> compareVersions(std::string_view local, std::string_view server) {
    const auto ours = findnmb(local);
    const auto theirs = findnmb(server);
    if (ours.size() != VERSION_NUMBERS || theirs.size() != VERSION_NUMBERS) {
        return std::nullopt;
    }
    const auto major = ours[0] <=> theirs[0];
    const auto minor = ours[1] <=> theirs[1];
    const auto patch = ours[2] <=> theirs[2];
    // A lower minor number asks for a new installation even under a higher major one.
    if (major < 0 || minor < 0) {
        return VERSION_DOWNLOAD;
    }
    // No number but the patch can be lower here, and a higher major or minor outweighs it: 1.5.0
    // is ahead of 1.4.9.
    if (major > 0 || minor > 0 || patch > 0) {
        return VERSION_TEST;
    }
    return patch < 0 ? VERSION_UPDATE : VERSION_EQUAL;
}

UpdataManager::UpdataManager(ServiceSettings settings, const Fetcher& fetcher)
    : settings_(std::move(settings)), httpRequest_(fetcher), downloads_(fetcher) {}

std::optional<VersionVerdict> UpdataManager::checkVersion(std::string_view serverVersion) {
    const auto verdict = compareVersions(getVersion(), serverVersion);
    // Written on every call, so a text without three numbers also clears the flag: an empty
    // optional equals no verdict.
    Flags::getInstance().TEST_MODE = verdict == VERSION_TEST;
    return verdict;
}

void UpdataManager::versionAccess(Callback<void(VersionVerdict)> callback) {
    const auto accept = [callback](const std::string& body) {
        // The length keeps out an error page that happens to hold three numbers.
        const auto verdict = body.size() <= MAX_VERSION_LENGTH ? checkVersion(body) : std::nullopt;
        if (verdict) {
            callback(*verdict);
        }
        return verdict.has_value();
    };
    request({getVersionAddress(), "verson", TEXT_VERSION_FAILED, Overlay::Hidden, accept});
}

void UpdataManager::serverlistAccess(Callback<> callback, Overlay overlay) {
    const auto accept = [this, callback](const std::string& body) {
        const auto servers = parseServerEntries(orEmptyList(body));
        // An empty list is well formed, so `accept` still returns true and no second dialog
        // follows. The callback is not called, and closing this dialog ends the program.
        if (servers && servers->empty()) {
            Presenter::getInstance().showPop({Message::literal("Server not lanuch,please exit game."),
                                              handler(this, [] { Presenter::getInstance().exitProgram(); }),
                                              Alert::Style::Retry});
        } else if (servers) {
            LocalUserdata::getInstance().setServerList({*servers});
            callback();
        }
        return servers.has_value();
    };
    request({getServerListAddress(), "server list", TEXT_SERVER_LIST_FAILED, overlay, accept});
}

void UpdataManager::downloadListAccess(Callback<void(const std::vector<PackageEntry>&)> callback) {
    const auto accept = [callback](const std::string& body) {
        const auto packages = parsePackages(orEmptyList(body));
        // As with the servers, an empty list shows a notice without calling back, so the callback
        // can count on at least one package.
        if (packages && packages->empty()) {
            Presenter::getInstance().showPop({Message::literal("Download server not lanuch,please wait.")});
        } else if (packages) {
            callback(*packages);
        }
        return packages.has_value();
    };
    request({getDownloadAddress(), "update list", TEXT_UPDATE_LIST_FAILED, Overlay::Hidden, accept});
}

void UpdataManager::request(const Inquiry& inquiry) {
    // Calls off any earlier request first, so that its answer or time-out cannot act on this one.
    close();
    overlay_ = inquiry.overlay;
    if (overlay_ == Overlay::Shown) {
        Presenter::getInstance().showLoading(Busy::Spinner);
    }
    // Captured by value, because the callers pass a temporary that is gone by the time the answer
    // comes.
    const auto onAnswer = [this, inquiry](const HttpResult& result) {
        // Must come before `accept`, whose callback may start the next request: closing afterwards
        // would cancel that one. It also drops the pending time-out.
        close();
        if (result.errorCode != 0) {
            ASSERT(fmt::format("http access error >\n error code : {} \n error message : {}", result.errorCode,
                               result.errorMessage),
                   DEBUG_ERROR);
        }
        // After a transport error the body is not looked at.
        if (result.errorCode != 0 || !inquiry.accept(result.body)) {
            offerRetry(inquiry, "fail");
        }
    };
    const auto onTimeout = [this, inquiry] {
        close();
        offerRetry(inquiry, "timeout !");
    };
    httpRequest_.get({inquiry.url}, handler(this, onAnswer));
    // Bound to its own scope and not to `this`, so that `close` can drop the time-out without
    // touching the other callbacks of this object.
    Scheduler::getInstance().performWithDelay(handler(&timeoutScope_, onTimeout), timeout_);
}

void UpdataManager::offerRetry(const Inquiry& inquiry, std::string_view cause) {
    ASSERT(fmt::format("<UpdataManager>: {} request {}", inquiry.name, cause), DEBUG_WARN);
    // The inquiry is copied into the dialog's handler, so the retry has the same address, overlay
    // and `accept`.
    Presenter::getInstance().showPop(
        {Message::of(inquiry.retryTextId), handler(this, [this, inquiry] { request(inquiry); }), Alert::Style::Retry});
}

void UpdataManager::close() {
    httpRequest_.close();
    timeoutScope_.dropCallbacks();
    // The state is reset as it is read, so a second `close` does not take down a loading display
    // that this class did not put up.
    if (std::exchange(overlay_, Overlay::Hidden) == Overlay::Shown) {
        Presenter::getInstance().closeLoading();
    }
}

void UpdataManager::downloadPackage(const PackageEntry& package, DownloadManager::Handlers handlers) {
    PackageOrder order{.url = package.url,
                       .version = package.version,
                       .signerKey = settings_.updateKey,
                       .folder = SystemManager::getInstance().getDownloadDir(),
                       .installedVersion = getVersion()};
    // Without a version in the entry, no companion is added for the version file.
    if (!package.version.empty()) {
        order.companions[std::string(VERSION_FILE)] = package.version;
    }
    const auto onSuccess = [this, handlers] {
        // Comes first, so that the data is reloaded before the caller starts the next package or
        // goes on to the servers.
        reExcute.dispatchEvent();
        handlers.onSuccess();
    };
    const auto onError = [handlers](DownloadError error) {
        // Treated as success but without `reExcute`, as there is nothing new to load.
        if (error == DownloadError::Outdated) {
            // Nothing was written, and the data at hand is newer: the start goes on with it.
            handlers.onSuccess();
            return;
        }
        ASSERT(fmt::format("<UpdataManager>:download failed error = {}", static_cast<int>(error)), DEBUG_WARN);
        handlers.onError(error);
    };
    downloads_.download(std::move(order), {handler(this, onSuccess), handlers.onProgress, handler(this, onError)});
}

std::string UpdataManager::getDownloadAddress() const {
    return settings_.servicesAddress + "?port=6&&version=" + getVersion();
}

void UpdataManager::openStorePage() const {
    NoticeToolkit::getInstance().openUrl(settings_.applicationAddress);
}

ServerList UpdataManager::desktopServerList() const {
    ServerList list{.test = true};
    // The three entries differ in `sid` and name but lead to the same address.
    for (const int sid : {1, 2, 3}) {
        list.entries.push_back(
            {.sid = sid, .name = fmt::format("Test {}", sid), .address = settings_.testServerAddress, .hot = true});
    }
    return list;
}

ServerList UpdataManager::testServerList() const {
    // The last `true` is `ServerList::test`.
    return {{{.sid = 1, .name = "SuperServer", .address = settings_.testServerAddress, .hot = true}}, true};
}

} // namespace ironshoal
