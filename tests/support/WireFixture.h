/// A fixture for wire tests: the client's connection on an in-memory link whose other end is the test, and no screen.
#pragma once

#include "app/Presenter.h"
#include "app/connect/ConnectManager.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "framework/api/NoticeCenter.h"
#include "platform/KeyStore.h"
#include "platform/LocalPushProxy.h"
#include "platform/net/PortServerInstance.h"

#include <gmock/gmock.h>

namespace ironshoal {

/// Bytes from pairs of hex digits, spaced at will. Between single quotes stands a text, which gets its length before
/// it:
///     hex("02 0007 'Ann'") is 02 00 07 00 03 41 6e 6e.
Bytes hex(std::string_view notation);

void PrintTo(const Message& message, std::ostream* out);

/// Notes what would have been shown.
class RecordingPresenter final : public Presenter {
public:
    void showLoading(Busy form) override { busy = busy.value_or(form); }
    void closeLoading() override { busy.reset(); }
    void showMsg(const Message& message) override { toasts.push_back(message); }
    void showPop(Alert alert) override { alerts.push_back(std::move(alert)); }
    void playEffect(const std::string& name) override { effects.push_back(name); }
    Stage runningStage() const override { return stage; }
    void enter(Stage next) override { stage = next; }
    void exitProgram() override { exited = true; }

    /// The text ids of the toasts since the last call.
    std::vector<int> takeToastIds();
    /// Closes the oldest dialog as the player would, and returns what it said.
    Message closeAlert();

    std::optional<Busy> busy;
    std::vector<Message> toasts;
    std::deque<Alert> alerts;
    std::vector<std::string> effects;
    Stage stage = Stage::Main;
    bool exited = false;
};

/// A request as the server sees it: `EXPECT_EQ(takeSent(), (Sent{Port::BUILD, hex("02 07")}))`.
struct Sent {
    Port port;
    Bytes body;

    bool operator==(const Sent&) const = default;
};

void PrintTo(const Sent& sent, std::ostream* out);

/// Begins connected, in the main scene, with the push channels registered. A fault fails the test.
class WireFixture : public testing::Test, public Owner {
protected:
    WireFixture();

    /// The frames that the client has sent and the test has not yet taken.
    std::deque<Frame>& sentFrames();
    /// Takes the oldest of them; there must be one.
    Sent takeSent();
    /// Answers the request taken last or, if that has its answer, the next one.
    void reply(const Bytes& body);
    void push(Channel channel, const Bytes& body);
    /// Hands a frame to the client, which handles it at once.
    void deliver(const Frame& frame);
    void cutLink();

    /// Runs the clock and the scheduler; with no argument, for one frame.
    void advance(double seconds = FRAME_TIME);

    Log log;
    ManualClock clock;
    Scheduler scheduler;
    NoticeCenter bus;
    NoticeToolkit notices;
    KeyStore keyStore;
    LocalPushProxy localPush;
    RecordingPresenter screen;
    Ref<MemoryPipe> pipe;
    PortServerInstance connection;
    ConnectManager connectManager;

private:
    std::unique_ptr<Link> dial();

    FrameReader reader_;
    std::deque<Frame> sent_;
    std::optional<Frame> unanswered_;
};

} // namespace ironshoal
