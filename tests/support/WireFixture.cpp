/*
 * Plays the far end of the client's connection, and turns hex notation into bytes. What the client
 * writes is read as frames into a queue, from which takeSent hands out the oldest and remembers
 * it, so that reply can copy its port and serial. A new dial replaces the pipe and clears the
 * queue and the remembered request, so nothing from an old link is answered on the new one.
 */
#include "support/WireFixture.h"

#include "base/Strings.h"

#include <fmt/ranges.h>

#include <cmath>

namespace ironshoal {

Bytes hex(std::string_view notation) {
    ByteBuffer out;
    while (!notation.empty()) {
        std::size_t used = 1;
        if (notation.front() == '\'') {
            used = notation.find('\'', 1) + 1;
            // With no closing quote, find gives npos, and adding 1 wraps it to 0. For 'Ann' the
            // closing quote is at 4, so 5 characters are used and 3 are written.
            if (used == 0) {
                throw std::invalid_argument("a text without its closing quote");
            }
            out.writeUTF(notation.substr(1, used - 2));
        } else if (notation.front() != ' ' && notation.front() != '\n') {
            used = 2;
            const auto byte = notation.size() < used ? std::nullopt : parseInteger(notation.substr(0, used), 16);
            if (!byte) {
                throw std::invalid_argument("not a pair of hex digits: " + std::string(notation));
            }
            out.writeByte(*byte);
        }
        notation.remove_prefix(used);
    }
    return out.bytes();
}

void PrintTo(const Message& message, std::ostream* out) {
    *out << fmt::format("text {} {}", message.textId, message.arguments);
}

void PrintTo(const Sent& sent, std::ostream* out) {
    *out << fmt::format("port {}: {:02x}", static_cast<int>(sent.port), fmt::join(sent.body, " "));
}

std::vector<int> RecordingPresenter::takeToastIds() {
    std::vector<int> ids;
    for (const Message& toast : std::exchange(toasts, {})) {
        ids.push_back(toast.textId);
    }
    return ids;
}

Message RecordingPresenter::closeAlert() {
    // The alert is copied and taken off the queue before its callback runs, as that may show
    // another. With no alert waiting, at throws.
    const Alert alert = alerts.at(0);
    alerts.pop_front();
    alert.onClose();
    return alert.message;
}

WireFixture::WireFixture() : connection([this](const std::string&) { return dial(); }) {
    log.faulted.addEventListener(handler(this, [](std::string_view fault) { ADD_FAILURE() << fault; }));
    connection.openSocket("memory");
    connectManager.registorTranmitPort();
}

std::unique_ptr<Link> WireFixture::dial() {
    pipe = std::make_shared<MemoryPipe>();
    reader_ = {};
    sent_.clear();
    unanswered_.reset();
    return std::make_unique<MemoryLink>(pipe);
}

std::deque<Frame>& WireFixture::sentFrames() {
    reader_.feed(std::exchange(pipe->toServer, {}));
    while (auto frame = reader_.next()) {
        sent_.push_back(std::move(*frame));
    }
    return sent_;
}

Sent WireFixture::takeSent() {
    if (sentFrames().empty()) {
        throw std::logic_error("nothing was sent");
    }
    // Taking two in a row leaves only the later one open to a reply.
    unanswered_ = sent_.front();
    sent_.pop_front();
    return {static_cast<Port>(unanswered_->port), unanswered_->body};
}

void WireFixture::reply(const Bytes& body) {
    if (!unanswered_) {
        takeSent();
    }
    // Emptied before delivery, so that a second reply goes to the next request.
    const Frame request = *std::exchange(unanswered_, std::nullopt);
    deliver({FrameKind::Reply, request.port, request.serial, body});
}

void WireFixture::push(Channel channel, const Bytes& body) {
    deliver({FrameKind::Push, static_cast<int>(channel), 0, body});
}

void WireFixture::deliver(const Frame& frame) {
    std::ranges::copy(frame.encode(), std::back_inserter(pipe->toClient));
    connection.poll();
}

void WireFixture::cutLink() {
    pipe->open = false;
    connection.poll();
}

void WireFixture::advance(double seconds) {
    // Rounded, since a product just under a whole number would otherwise lose a frame. The clock
    // moves before the scheduler, so tasks run at the new time.
    for (auto frames = std::lround(seconds * FRAMES_PER_SECOND); frames > 0; --frames) {
        clock.advance(FRAME_TIME);
        scheduler.step();
    }
}

} // namespace ironshoal
