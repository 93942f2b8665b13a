/// HTTP GET requests that run beside the frame loop and report back inside it.
#pragma once

#include "base/Callback.h"

#include <list>
#include <optional>
#include <string>

namespace ironshoal {

struct HttpQuery {
    std::string url;
    int connectTimeout = 30; ///< In seconds.
    std::size_t maxSize = 1 << 20;
};

struct HttpResult {
    /// 0 for success, else the HTTP status or the transport's own code.
    int errorCode = 0;
    std::string errorMessage;
    std::string body;
};

/// One request under way. Destroying it calls it off.
class Transfer {
public:
    virtual ~Transfer() = default;

    /// Does what can be done without waiting, and gives the result once there is one.
    virtual std::optional<HttpResult> poll() = 0;
    virtual int percent() const = 0;
};

using Fetcher = std::function<std::unique_ptr<Transfer>(const HttpQuery&)>;

/// The `Fetcher` for the real network. It speaks only http and https.
std::unique_ptr<Transfer> fetchFromNetwork(const HttpQuery& query);

class HttpUtils : public Owner {
public:
    using Done = Callback<void(const HttpResult&)>;
    using Progress = Callback<void(int percent)>;

    explicit HttpUtils(Fetcher fetcher);

    void get(const HttpQuery& query, Done onDone, Progress onProgress = {});
    /// Calls off every request; none of their handlers will run.
    void close() { jobs_.clear(); }

private:
    struct Job {
        std::unique_ptr<Transfer> transfer;
        Done onDone;
        Progress onProgress;
        int percent = 0;
    };

    void poll();

    Fetcher fetcher_;
    std::list<Job> jobs_;
};

} // namespace ironshoal
