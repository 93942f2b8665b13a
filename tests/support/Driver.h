/// Plays the real client as a person would, on a clock that the test turns and without a display.
#pragma once

#include "application/Application.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/TempFolder.h"
#include "engine/Node.h"
#include "support/StandIn.h"

#include <functional>

namespace ironshoal {

class Screen;

/// A target is a widget's name, a class's name, a whole text, or "##" and a text's id; "a/b" is a b somewhere below an
/// a. What cannot be found or reached throws, saying what is on screen. Any reported fault fails the test.
class Driver : public Owner {
public:
    static constexpr const char* COMMANDER_NAME = "Tester";

    /// Begins on an empty scene, and with a data folder of its own unless the options name one.
    /// The server is a stand-in of its own, in memory, with the options' edition and sample.
    explicit Driver(Options options = {}, server::ServerOptions serverOptions = {});
    ~Driver();

    /// Starts up as the program does.
    void start();
    /// Quits and begins again on the same data folder and the same server.
    void restart();
    /// Logs in through the real chain, past the scenes before it, and makes a commander if the account has none.
    /// Ends in the first scene of the game, and forgets the requests sent and the sounds played on the way.
    void login();

    /// What was sent to it, and its switches.
    StandIn& server() { return *standIn_; }

    // Time.

    void step();
    void advance(double seconds);
    /// Lets time pass without playing its frames, as for a device that slept.
    void skip(double seconds);
    /// Plays a few frames, and on to the end of an animation that keeps taps out.
    void settle();
    /// Plays until the condition holds; throws when it has not within `seconds`.
    void waitUntil(const std::function<bool()>& condition, double seconds = PATIENCE);
    void waitFor(std::string_view target, double seconds = PATIENCE);

    // Fingers and keys. Those that take a target wait for it, scroll it into view and settle afterwards.

    /// Without an `index` among the matches, takes the first that can be reached.
    void tap(std::string_view target, std::optional<int> index = std::nullopt);
    void tap(const Ref<Node>& node);
    /// Taps the target that shares the smallest panel with `neighbour`, such as a button in the row of a name.
    void tapBeside(std::string_view neighbour, std::string_view target);
    /// At once, whatever lies there; plays one frame.
    void tapAt(Vec2 point);
    void drag(std::string_view target, Vec2 offset);
    void drag(Vec2 from, Vec2 to, double seconds = 0.3);
    /// Taps a field, replaces its text key by key, and puts the keyboard away.
    void type(std::string_view field, std::string_view text);
    /// As `type`, but leaves the keyboard up, as a player does who taps a button next.
    void keyIn(std::string_view field, std::string_view text);
    /// Taps a field and presses Return on its keyboard.
    void pressReturn(std::string_view field);
    /// What `type` has typed so far, in order: the words of a player.
    const std::vector<std::string>& typedTexts() const { return typed_; }

    // What is on screen. Rows that are scrolled out of view count.

    bool has(std::string_view target) const { return !findAll(target).empty(); }
    std::vector<Ref<Node>> findAll(std::string_view target) const;
    template <class T = Node>
    Ref<T> find(std::string_view target) const {
        for (const auto& node : findAll(target)) {
            if (auto typed = std::dynamic_pointer_cast<T>(node)) {
                return typed;
            }
        }
        fail("cannot find", target);
    }

    std::vector<std::string> texts() const;
    /// The texts of the first match of a target, joined by blanks.
    std::string textOf(std::string_view target) const;
    /// Whether some text on screen contains this one, which may be "##" and an id.
    bool shows(std::string_view text) const;
    /// The names of their classes; empty when no window is open.
    std::string topWindow() const;
    std::string scene() const;

    /// The paths of the sounds played since the last call.
    std::vector<std::string> takeSounds() { return std::exchange(sounds_, {}); }
    /// For a test that provokes faults: those that it takes do not fail it.
    std::vector<std::string> takeFaults() { return std::exchange(faults_, {}); }

    /// The offscreen window of this size, made at the first call.
    Screen& screen() const;
    Bitmap capture() const;
    void screenshot(const std::string& file) const;

    Application& application() { return *application_; }

private:
    using Candidates = std::function<std::vector<Ref<Node>>()>;

    /// The seconds for which a person would wait for something to appear.
    static constexpr double PATIENCE = 5;

    bool playUntil(const std::function<bool()>& condition, double seconds);
    Vec2 reach(std::string_view what, const Candidates& candidates);
    void tapFirst(std::string_view what, const Candidates& candidates);
    [[noreturn]] void fail(std::string_view problem, std::string_view target) const;

    TempFolder dataFolder_;
    Options options_;
    ManualClock clock_;
    Log log_;
    std::vector<std::string> faults_;
    std::vector<std::string> sounds_;
    std::vector<std::string> typed_;
    std::optional<StandIn> standIn_;
    std::optional<Application> application_;
};

} // namespace ironshoal
