/// A stream of bytes to one server, which never blocks: over TCP in the game, in memory in tests.
#pragma once

#include "base/ByteBuffer.h"
#include "base/Ref.h"

#include <functional>

namespace ironshoal {

class Link {
public:
    virtual ~Link() = default;

    /// Queues the bytes, also while the link is still being made.
    virtual void write(std::span<const std::uint8_t> bytes) = 0;
    /// What has arrived since the last call.
    virtual Bytes read() = 0;
    /// Whether the link failed or was ended by the peer, and all that came before has been read.
    virtual bool lost() const = 0;
};

/// Begins a link to an address. One that cannot be made turns out lost.
using Dialer = std::function<std::unique_ptr<Link>(const std::string& address)>;

/// The two directions of an in-memory link. Whoever plays the server takes from one and appends to the other.
struct MemoryPipe {
    Bytes toServer;
    Bytes toClient;
    bool open = true; ///< Cleared by either side to hang up.
};

class MemoryLink final : public Link {
public:
    explicit MemoryLink(Ref<MemoryPipe> pipe) : pipe_(std::move(pipe)) {}
    ~MemoryLink() override { pipe_->open = false; }

    void write(std::span<const std::uint8_t> bytes) override {
        pipe_->toServer.insert(pipe_->toServer.end(), bytes.begin(), bytes.end());
    }
    Bytes read() override { return std::exchange(pipe_->toClient, {}); }
    bool lost() const override { return !pipe_->open && pipe_->toClient.empty(); }

private:
    Ref<MemoryPipe> pipe_;
};

} // namespace ironshoal
