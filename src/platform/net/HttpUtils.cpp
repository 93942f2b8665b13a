/*
 * Runs HTTP requests from the frame loop: libcurl moves data along only when `HttpUtils::poll`
 * calls `Transfer::poll`. `get` starts a job through the fetcher, and the list keeps it until its
 * result arrives, when the job is removed and its `onDone` called. `CurlTransfer` gives each
 * request a multi handle of its own, so the end of that request is the only message to be found
 * there.
 */
#include "platform/net/HttpUtils.h"

#include "engine/Scheduler.h"

#include <curl/curl.h>

namespace ironshoal {
namespace {

constexpr long MAX_REDIRECTS = 5;
/// A transfer that brings nothing for this many seconds has failed.
constexpr long STALL_TIMEOUT = 20;
constexpr long HTTP_OK = 200;

class CurlTransfer final : public Transfer {
public:
    explicit CurlTransfer(const HttpQuery& query) : maxSize_(query.maxSize) {
        CURL* easy = easy_.get();
        curl_easy_setopt(easy, CURLOPT_URL, query.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(query.connectTimeout));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, STALL_TIMEOUT);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // The embedded server is out of any proxy's reach.
        if (query.url.starts_with("http://127.0.0.1:")) {
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
        }
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::append);
        // libcurl hands this address back to `append`, so the object must stay where it is while
        // the transfer lives.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi_.get(), easy);
    }

    ~CurlTransfer() override { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    std::optional<HttpResult> poll() override {
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        const CURLMsg* end = curl_multi_info_read(multi_.get(), &count);
        if (!end) {
            return std::nullopt;
        }
        if (const CURLcode code = end->data.result; code != CURLE_OK) {
            return HttpResult{code, curl_easy_strerror(code)};
        }
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status != HTTP_OK) {
            return HttpResult{static_cast<int>(status), "the server refused the request"};
        }
        // The body is moved out, so a transfer must not be polled again after it gave its result.
        return HttpResult{.body = std::move(body_)};
    }

    int percent() const override {
        curl_off_t total = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // 300 of 1200 bytes give 25. A size that is not known is -1 and gives 0.
        return total > 0 ? static_cast<int>(std::ssize(body_) * 100 / total) : 0;
    }

private:
    // libcurl passes 1 as the element size, so `count` is in bytes. Taking fewer than offered
    // makes libcurl end the transfer with an error, which `poll` reports; a body of exactly
    // `maxSize_` still passes.
    static std::size_t append(const char* data, std::size_t, std::size_t count, CurlTransfer* self) {
        if (self->body_.size() + count > self->maxSize_) {
            return 0;
        }
        self->body_.append(data, count);
        return count;
    }

    std::size_t maxSize_;
    std::string body_;
    // Declared before the easy handle, and therefore destroyed after it, in the order that libcurl
    // asks for.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

} // namespace

std::unique_ptr<Transfer> fetchFromNetwork(const HttpQuery& query) {
    return std::make_unique<CurlTransfer>(query);
}

HttpUtils::HttpUtils(Fetcher fetcher) : fetcher_(std::move(fetcher)) {
    Scheduler::getInstance().schedule(handler(this, &HttpUtils::poll));
}

void HttpUtils::get(const HttpQuery& query, Done onDone, Progress onProgress) {
    jobs_.push_back({fetcher_(query), std::move(onDone), std::move(onProgress)});
}

void HttpUtils::poll() {
    // A handler may add or call off jobs, so at most one runs in a frame, and last.
    for (auto job = jobs_.begin(); job != jobs_.end(); ++job) {
        if (const auto result = job->transfer->poll()) {
            // Copied out, because erasing the job destroys the original, and the handler may
            // itself change the list.
            const Done onDone = job->onDone;
            jobs_.erase(job);
            onDone(*result);
            return;
        }
        if (const int percent = job->transfer->percent(); job->onProgress && percent != job->percent) {
            job->percent = percent;
            job->onProgress(percent);
            return;
        }
    }
}

} // namespace ironshoal
