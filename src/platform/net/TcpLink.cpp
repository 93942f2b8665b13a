/*
 * Implements the link with asio on the caller's thread: completion handlers run only inside
 * `read`, so a link that nobody reads never connects. Resolving, connecting and receiving form a
 * chain in which each step starts the next, and an error in it marks the link lost. Written bytes
 * wait in `queued_` until the connection stands and the write before them has finished.
 */
#include "platform/net/TcpLink.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

namespace ironshoal {
namespace {

using asio::ip::tcp;

constexpr std::string_view SCHEME = "tcp://";
constexpr std::size_t CHUNK_SIZE = 16 * 1024;
/// A flooding peer gets no more of one frame's time than this.
constexpr std::size_t MAX_BYTES_PER_READ = 1 << 20;

class TcpLink final : public Link {
public:
    explicit TcpLink(std::string_view address) {
        const auto colon = address.rfind(':');
        if (!address.starts_with(SCHEME) || colon < SCHEME.size()) {
            failed_ = true;
            return;
        }
        auto host = address.substr(SCHEME.size(), colon - SCHEME.size());
        if (host.starts_with('[') && host.ends_with(']')) {
            host = host.substr(1, host.size() - 2);
        }
        resolver_.async_resolve(host, address.substr(colon + 1), unlessFailed(&TcpLink::connect));
    }

    void write(std::span<const std::uint8_t> bytes) override {
        queued_.insert(queued_.end(), bytes.begin(), bytes.end());
        flush();
    }

    Bytes read() override {
        // One completion adds at most a chunk, so the result can pass the limit by less than 16
        // KiB.
        while (received_.size() < MAX_BYTES_PER_READ && io_.poll_one() > 0) {
        }
        return std::exchange(received_, {});
    }

    // `failed_` is set in the constructor or during `read`, which then hands out all it has, so
    // nothing is left unread.
    bool lost() const override { return failed_; }

private:
    template <class Result>
    std::function<void(std::error_code, Result)> unlessFailed(void (TcpLink::*step)(Result)) {
        return [this, step](std::error_code error, Result result) {
            if (error) {
                failed_ = true;
            } else {
                (this->*step)(result);
            }
        };
    }

    void connect(tcp::resolver::results_type endpoints) {
        asio::async_connect(socket_, endpoints, unlessFailed(&TcpLink::begin));
    }

    void begin(tcp::endpoint) {
        std::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        connected_ = true;
        flush();
        receive(0);
    }

    void receive(std::size_t count) {
        received_.insert(received_.end(), chunk_.data(), chunk_.data() + count);
        socket_.async_read_some(asio::buffer(chunk_), unlessFailed(&TcpLink::receive));
    }

    void flush() {
        if (!connected_ || !sending_.empty() || queued_.empty()) {
            return;
        }
        // asio reads `sending_` until the write completes, so it must not change meanwhile; later
        // bytes gather in `queued_`.
        sending_.swap(queued_);
        // A failed write is left for the reading side to notice, after the peer's last words.
        asio::async_write(socket_, asio::buffer(sending_), [this](std::error_code, std::size_t) {
            sending_.clear();
            flush();
        });
    }

    std::array<std::uint8_t, CHUNK_SIZE> chunk_{};
    Bytes received_;
    Bytes queued_;
    Bytes sending_;
    bool connected_ = false;
    bool failed_ = false;
    // Declared before the resolver and the socket that use it, and so destroyed after them.
    asio::io_context io_;
    tcp::resolver resolver_{io_};
    tcp::socket socket_{io_};
};

} // namespace

std::unique_ptr<Link> dialTcp(const std::string& address) {
    return std::make_unique<TcpLink>(address);
}

} // namespace ironshoal
