/*
 * Moves a manual clock, the in-memory server and the client forward together, and feeds touches
 * and keys to the client as a player's hands would. Waiting, settling and dragging all come down
 * to `step()`, so no real time is waited for. A tap on a target goes through `reach()`, which asks
 * for the candidates anew at each frame until one offers a free point. What fails on the way
 * throws through `fail()`, while faults from the log gather in `faults_` and fail the test at
 * destruction.
 */
#include "support/Driver.h"

#include "app/config/GameTables.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/login/LoginConnects.h"
#include "app/data/player/Player.h"
#include "app/login/LocalUserdata.h"
#include "app/login/LoginManager.h"
#include "base/Resources.h"
#include "base/Utf8.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/Screen.h"
#include "engine/TextField.h"
#include "framework/Command.h"
#include "framework/Keys.h"
#include "framework/ScreenMask.h"
#include "framework/display.h"
#include "framework/window/WindowManager.h"
#include "support/SceneQuery.h"
#include "uiscript/view/main/OpenSystemPopwindow.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace ironshoal {
namespace {

constexpr int FINGER = 0;

TouchDispatcher& touches() {
    return Director::getInstance().getTouches();
}

// The static keeps the tables to the end of the process, so later drivers need not load them
// again. Where an instance exists already, nothing is made and the folder is ignored.
void shareTables(const std::string& shippedDir) {
    static std::optional<GameTables> shared;
    if (!GameTables::hasInstance()) {
        shared.emplace(Resources({shippedDir}));
    }
}

// Rounds to the nearest frame, so a time under half a frame gives none.
long framesIn(double seconds) {
    return std::lround(seconds * FRAMES_PER_SECOND);
}

} // namespace

Driver::Driver(Options options, server::ServerOptions serverOptions) : options_(std::move(options)) {
    if (options_.dataDir.empty()) {
        options_.dataDir = dataFolder_.path();
    }
    options_.shippedDir = programFolder() + "/..";
    shareTables(options_.shippedDir);
    // Listens before the application exists, so that faults of its start are caught too.
    log_.faulted.addEventListener(handler(this, [this](std::string_view fault) { faults_.emplace_back(fault); }));

    serverOptions.edition = options_.edition;
    serverOptions.sample = options_.sample;
    serverOptions.cheapHashing = true;
    serverOptions.raids = false;
    const Resources shipped({options_.shippedDir}); // The server reads its texts as it starts.
    standIn_.emplace(gameTables(), clock_, std::move(serverOptions));
    options_.services = StandIn::SERVICES_ADDRESS;
    options_.testServer = StandIn::GAME_ADDRESS;
    options_.serverKey = standIn_->server().publicKey();
    options_.dialer = standIn_->dialer();
    options_.fetcher = standIn_->fetcher();
    restart();
}

Driver::~Driver() {
    // Ends the application by hand, so that faults logged while it shuts down are still in the
    // report below.
    application_.reset();
    // The set drops repeats: a fault logged at every frame is reported once.
    for (const auto& fault : std::set(faults_.begin(), faults_.end())) {
        ADD_FAILURE() << fault;
    }
}

void Driver::restart() {
    // `emplace` destroys the old application before it makes the new one, so the two never
    // overlap. The clock and the server run on untouched.
    application_.emplace(options_);
    SoundManager::getInstance().played.addEventListener(
        handler(this, [this](const std::string& path) { sounds_.push_back(path); }));
}

void Driver::start() {
    application_->start();
    step();
}

void Driver::login() {
    Command::loadSpriteFrameCache();
    Command::loadAnimation();

    auto& manager = LoginManager::getInstance();
    const AccountRecord& account = LocalUserdata::getInstance().record();
    // The listener below writes to a local variable, so it belongs to this scope and not to the
    // driver.
    const Scope scope;
    bool completed = false;
    manager.completed.addEventListener(handler(&scope, [&] { completed = true; }));
    manager.launch(account.user, account.password, {.sid = 1, .name = "Stand-in", .address = StandIn::GAME_ADDRESS});
    // The chain ends in one of two ways: completed, or at the scene where an account without a
    // commander makes one. In the second case the login goes on only after the request below.
    waitUntil([&] { return completed || scene() == "NewPlayerScene"; });
    if (!completed) {
        ConnectManager::connect<NewPalyerConnect>(COMMANDER_NAME, "10001",
                                                  handler(&manager, &LoginManager::continueLogin));
        waitUntil([&] { return completed; });
    }
    // A developed base would otherwise be greeted with the announcements of all that its levels have opened.
    display::saveKey(Player::getInstance().getInstanceCode(SystemAnnouncer::ANNOUNCED_KEY), ",1,2,3,4,6,8,9,1001,1002");
    // Settles before forgetting, so that what the first scene sends and plays as it opens is
    // dropped as well.
    settle();
    standIn_->forgetSent();
    sounds_.clear();
}

void Driver::step() {
    // The clock moves first, so that server and client see the same new time within a frame.
    clock_.advance(FRAME_TIME);
    standIn_->step();
    application_->frame();
}

void Driver::advance(double seconds) {
    for (auto frames = framesIn(seconds); frames > 0; --frames) {
        step();
    }
}

void Driver::skip(double seconds) {
    // Neither side runs here; both meet the whole gap at the next `step()`.
    clock_.advance(seconds);
}

void Driver::settle() {
    constexpr double GLANCE = 0.1;
    constexpr double LONGEST_ANIMATION = 1.5;
    // Gives the last input a moment to raise the mask; without it the check below could come too
    // early.
    advance(GLANCE);
    if (ScreenMask::isShown()) {
        // The result is ignored on purpose: a mask that stays up longer is no failure here.
        // Settling thus plays 1.7 seconds at most.
        playUntil([] { return !ScreenMask::isShown(); }, LONGEST_ANIMATION);
        advance(GLANCE);
    }
}

bool Driver::playUntil(const std::function<bool()>& condition, double seconds) {
    // Checks before the first frame and again after the last. With two frames that makes three
    // checks, and with none the condition still gets one.
    for (auto frames = framesIn(seconds); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        step();
    }
    return true;
}

void Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    if (!playUntil(condition, seconds)) {
        fail("waited in vain for", "a condition");
    }
}

void Driver::waitFor(std::string_view target, double seconds) {
    if (!playUntil([&] { return has(target); }, seconds)) {
        fail("waited in vain for", target);
    }
}

Vec2 Driver::reach(std::string_view what, const Candidates& candidates) {
    std::optional<Vec2> point;
    const auto reachable = [&] {
        Director::getInstance().settle();
        // Stops at the first candidate with a free point. Those tried before it may have been
        // scrolled into view all the same.
        return std::ranges::any_of(candidates(), [&](const Ref<Node>& node) {
            query::reveal(*node);
            point = query::reachablePoint(node);
            return point.has_value();
        });
    };
    if (!playUntil(reachable, PATIENCE)) {
        fail(candidates().empty() ? "cannot find" : "something covers", what);
    }
    // Holds a value here, since `fail()` does not return.
    return *point;
}

void Driver::tapFirst(std::string_view what, const Candidates& candidates) {
    tapAt(reach(what, candidates));
    settle();
}

void Driver::tap(std::string_view target, std::optional<int> index) {
    tapFirst(target, [&] {
        const auto all = findAll(target);
        if (!index) {
            return all;
        }
        // An index beyond the matches gives no candidates, so the tap goes on waiting. With index
        // 2 and two matches, it waits for a third.
        return *index < std::ssize(all) ? query::Nodes{all.at(*index)} : query::Nodes{};
    });
}

void Driver::tap(const Ref<Node>& node) {
    // A hidden node counts as missing, so the tap waits for it to show.
    tapFirst(node->getClassName(), [&] { return node->isShown() ? query::Nodes{node} : query::Nodes{}; });
}

void Driver::tapBeside(std::string_view neighbour, std::string_view target) {
    tapFirst(fmt::format("{} beside {}", target, neighbour), [&] {
        const auto neighbours = findAll(neighbour);
        query::Nodes found;
        // Climbs from the first neighbour through its parents until one holds the target. From a
        // name in a row, the row's own button is thus found before those of other rows.
        for (Node* panel = neighbours.empty() ? nullptr : neighbours.front().get(); panel && found.empty();
             panel = panel->getParent()) {
            found = query::matching(panel->shared_from_this(), target);
        }
        return found;
    });
}

void Driver::tapAt(Vec2 point) {
    // Press and release fall within the same frame, with no time for a long press.
    touches().press(FINGER, point);
    touches().release(FINGER, point);
    step();
}

void Driver::drag(std::string_view target, Vec2 offset) {
    const auto from = reach(target, [&] { return findAll(target); });
    drag(from, from + offset);
    settle();
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
    // At least one frame, so that a drag of zero seconds does not divide by zero. It is a double
    // to keep `frame / frames` a fraction: frame 9 of 18 lies halfway.
    const auto frames = static_cast<double>(std::max(framesIn(seconds), 1L));
    touches().press(FINGER, from);
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        touches().move(FINGER, from + (to - from) * (frame / frames));
    }
    touches().release(FINGER, to);
    step();
}

void Driver::type(std::string_view field, std::string_view text) {
    keyIn(field, text);
    if (const auto input = Director::getInstance().getFocus()) {
        input->detachWithIME();
    }
    // The scene is away from its origin while the keyboard is up; a tap before its return would
    // aim at a moving target.
    waitUntil([] { return display::getRunningScene()->getPosition() == Vec2(); });
    settle();
}

void Driver::keyIn(std::string_view field, std::string_view text) {
    // Noted before the tap, so the text counts even if the field is never reached.
    typed_.emplace_back(text);
    tap(field);
    const auto input = Director::getInstance().getFocus();
    if (!input) {
        fail("no keyboard came up for", field);
    }
    // The length is taken once, so a field that refuses to delete cannot hold the loop forever.
    for (auto characters = utf8::length(input->getString()); characters > 0; --characters) {
        input->deleteBackward();
    }
    // A key, or a pick from the emoji board, gives one character as a reader sees it: a flag comes whole.
    for (std::string_view rest = text; !rest.empty();) {
        input->insertText(utf8::takeCluster(rest));
    }
}

void Driver::pressReturn(std::string_view field) {
    tap(field);
    const auto input = Director::getInstance().getFocus();
    if (!input) {
        fail("no keyboard came up for", field);
    }
    input->pressReturn();
    waitUntil([] { return display::getRunningScene()->getPosition() == Vec2(); });
    settle();
}

std::vector<Ref<Node>> Driver::findAll(std::string_view target) const {
    return query::matching(display::getRunningScene(), target);
}

std::vector<std::string> Driver::texts() const {
    return query::textsBelow(display::getRunningScene());
}

std::string Driver::textOf(std::string_view target) const {
    // Throws without a match, but gives an empty string for a match without texts.
    return fmt::to_string(fmt::join(query::textsBelow(find(target)), " "));
}

bool Driver::shows(std::string_view text) const {
    const auto wanted = display::trans(text);
    // Looks within one text at a time: words spread over two labels are not found together.
    return std::ranges::any_of(texts(), [&](const std::string& shown) { return shown.find(wanted) != shown.npos; });
}

std::string Driver::topWindow() const {
    const auto window = WindowManager::getInstance().getRunningWindow();
    return window ? window->getClassName() : "";
}

std::string Driver::scene() const {
    return display::getRunningScene()->getClassName();
}

Screen& Driver::screen() const {
    // Making one takes longer than a whole test, so it serves the next too.
    static std::unique_ptr<Screen> kept;
    static Size keptSize;
    // Stores the new size and compares the old one. A change of size destroys the kept screen, and
    // with it any reference from an earlier call.
    if (std::exchange(keptSize, options_.view) != options_.view) {
        kept.reset();
        kept = std::make_unique<Screen>("Ironshoal", options_.view, Screen::Mode::Offscreen);
    }
    return *kept;
}

Bitmap Driver::capture() const {
    return screen().capture(Director::getInstance());
}

void Driver::screenshot(const std::string& file) const {
    if (!capture().save(file)) {
        fail("cannot write", file);
    }
}

void Driver::fail(std::string_view problem, std::string_view target) const {
    throw std::runtime_error(
        fmt::format("{} \"{}\" in {} {}, which shows {}", problem, target, scene(), topWindow(), texts()));
}

} // namespace ironshoal
