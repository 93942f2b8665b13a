/*
 * Detects a dead connection by sending small pings and waiting for their echo. Starting it
 * schedules a tick, which compares the clock with the time of the last ping and then sends
 * another, gives the connection up or does nothing. An echo just clears the outstanding flag, and
 * that lets the next ping go out.
 */
#include "app/connect/push/PingTransifPort.h"

#include "app/connect/ConnectManager.h"
#include "base/Log.h"
#include "engine/Scheduler.h"
#include "platform/net/PortServerInstance.h"

#include <fmt/format.h>

namespace ironshoal {
namespace {

constexpr int PING_INTERVAL = 5;
constexpr int PING_TIMEOUT = 22;
constexpr int PING_FIELDS_SIZE = 8;
constexpr int PING_PORT = 0;

} // namespace

void PingTransifPort::loop() {
    // Dropping the old callback first keeps a second start from leaving two ticks running.
    stop();
    lastPingTime_ = Clock::getInstance().now();
    Scheduler::getInstance().schedule(handler(this, &PingTransifPort::tick), 1);
}

void PingTransifPort::stop() {
    outstanding_ = false;
    lastPingTime_ = 0;
    dropCallbacks();
}

void PingTransifPort::readEcho(ByteBuffer& push) {
    push.readInt();
    outstanding_ = false;
}

void PingTransifPort::tick() {
    const Timestamp now = Clock::getInstance().now();
    // A clock that was set back must not suspend the keep-alive until it has caught up.
    lastPingTime_ = std::min(lastPingTime_, now);
    const Timestamp silence = now - lastPingTime_;
    // Silence counts from the last ping sent, not from the last echo. After a start at 100 with no
    // echo, the ping goes at 105 and the connection is given up at 127.
    if (silence >= PING_TIMEOUT) {
        ASSERT(fmt::format("<PingTransifPort>：ping timeout , timeout = {}", silence), DEBUG_WARN);
        stop();
        ConnectManager::getInstance().giveUp(LinkLoss::NoEcho);
    } else if (silence >= PING_INTERVAL && !outstanding_) {
        sendPing();
        lastPingTime_ = now;
        outstanding_ = true;
    }
}

void PingTransifPort::sendPing() {
    const auto milliseconds = static_cast<std::int64_t>(Scheduler::getInstance().elapsed() * 1000);
    ByteBuffer body;
    // The size leaves itself out and counts the fields behind it: 2 + 2 + 4 = 8 bytes.
    body.writeInt(PING_FIELDS_SIZE)
        .writeShort(static_cast<int>(Channel::ECHO_CHANNEL))
        .writeShort(static_cast<int>(Channel::PING_CHANNEL))
        .writeInt(milliseconds);
    PortServerInstance::getInstance().send(FrameKind::KeepAlive, PING_PORT, body);
}

} // namespace ironshoal
