#include "scenarios/Monkey.h"

#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "command/Jump.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TextField.h"
#include "framework/ScreenMask.h"
#include "framework/display.h"
#include "framework/mComponent/MUILoading.h"
#include "platform/net/PortServerInstance.h"
#include "server/Domains.h"
#include "server/player/Assets.h"
#include "support/GuidePlay.h"
#include "support/SceneQuery.h"

#include <fmt/ranges.h>

namespace ironshoal {
namespace {

constexpr std::size_t HISTORY_LENGTH = 20;
/// Longer than the longest wait after which the client gives up by itself.
constexpr double LONGEST_WAIT = 70;
constexpr int MOST_ACTIONS_OUTSIDE = 25;
constexpr int MOST_ACTIONS_AT_GUIDE_STEP = 400;

enum class Commander { Sample, New, Guided };
// Indexed by the seed modulo 5: seeds 0, 2 and 4 get the sample commander, 1 the guided and 3 the
// new one, and seed 5 begins again with the sample.
constexpr std::array COMMANDERS{Commander::Sample, Commander::Guided, Commander::Sample, Commander::New,
                                Commander::Sample};

/// These are answered before there is a commander, and so not by the game's rules.
constexpr std::array LOGIN_PORTS{Port::CERTIFY_CODE_PORT,   Port::VERIFY_USER_PORT, Port::LOGIN_PORT,
                                 Port::PLAYER_LOADING_PORT, Port::VISITORID_PORT,   Port::NEWPLAYER,
                                 Port::RANDOM_NAME,         Port::SERVER_TIME_PORT, Port::PUSH};

/// The last step of a login. No real line loses it and stays open, which would leave the client deaf.
constexpr RequestMatch BEGINS_PUSHES{Port::PLAYER_PORT, 5};

// Among these are a number too big for 64 bits, a negative one, an exponent, multi-byte and
// control characters, format placeholders and unclosed markup.
constexpr std::array TYPED{"",
                           " ",
                           "0",
                           "1",
                           "7",
                           "300",
                           "600",
                           "-1",
                           "1e9",
                           "99999999999999999999",
                           "Aurora",
                           "Dawn Fleet",
                           "ann@example.org",
                           "钢铁浅滩的指挥官",
                           "é😀\n\t",
                           "##1037",
                           "##99999999",
                           "%s%n{}{0}%1",
                           "<color=",
                           "</b><img src='none.png'>",
                           "[[a]]>::|,;\\\"'"};

Commander commanderOf(unsigned seed) {
    return COMMANDERS[seed % COMMANDERS.size()];
}

// The remainder of the seed picks the edition and the quotient the height. With two editions,
// seeds 0 and 1 would be tall, 2 and 3 short, and 4 tall again.
Options optionsOf(unsigned seed) {
    return {.edition = EDITIONS[seed % EDITIONS.size()],
            .view = seed / EDITIONS.size() % 2 == 0 ? TALL_DESIGN : SHORT_DESIGN,
            .sample = commanderOf(seed) == Commander::Sample};
}

TouchDispatcher& touches() {
    return Director::getInstance().getTouches();
}

bool isBlocked() {
    return MUILoading::isUp() || ScreenMask::isShown();
}

// Unnamed nodes go by their class, and the parent is put in front to tell apart controls that
// share a name: "ok" below an unnamed Panel gives "Panel/ok".
std::string nameOf(const Node& node) {
    const auto own = [](const Node& one) { return one.getName().empty() ? one.getClassName() : one.getName(); };
    return node.getParent() ? own(*node.getParent()) + "/" + own(node) : own(node);
}

} // namespace

Monkey::Monkey(unsigned seed)
    : random_(seed), game_(optionsOf(seed), {.seed = seed, .guided = commanderOf(seed) == Commander::Guided}),
      rules_(server::gameRules()) {
    game_.login();
}

// The order matters. Checking the screen and the belongings can let game time pass, so the
// requests are read afterwards and include what was sent meanwhile. The way back in follows, since
// it may restart the game. Faults are taken last and so cover all these steps.
void Monkey::act() {
    doSomething();
    // Squaring the share favours short pauses: 0.5 gives 0.15, and the longest stays below 0.45.
    game_.advance(0.05 + 0.4 * share() * share());
    checkUnblocked();
    checkBelongings();
    checkRequests();
    findWayBackIn();
    reached_.insert(game_.topWindow().empty() ? game_.scene() : game_.topWindow());
    if (const auto faults = game_.takeFaults(); !faults.empty()) {
        throw std::runtime_error(faults.front());
    }
}

std::string Monkey::history() const {
    return fmt::to_string(fmt::join(history_, "\n"));
}

double Monkey::share() {
    return std::uniform_real_distribution()(random_);
}

Vec2 Monkey::anywhere() {
    return UI_VSIZE().at({share(), share()});
}

// Called before the action is carried out, so that the history still names the action that failed.
// The guide step shown is the one stored by the last checkUnblocked().
void Monkey::note(std::string_view action) {
    history_.push_back(fmt::format("  {} {}, guide {}: {}", game_.scene(), game_.topWindow(), guideStep_, action));
    if (history_.size() > HISTORY_LENGTH) {
        history_.pop_front();
    }
}

void Monkey::doSomething() {
    double choice = share();
    // Successive calls cut slices off a single roll. With no focus and no guide, a roll of 0.10
    // passes the drag (0.04 left) and the wheel (0.02 left) and falls into "tap anywhere". A part
    // is subtracted only if the condition before it holds, so about 0.8 is left for tapSomething()
    // here, but only about 0.3 while the guide points somewhere.
    const auto chance = [&](double part) { return (choice -= part) < 0; };
    if (Director::getInstance().getFocus() && chance(0.8)) {
        typeSomething();
    } else if (game_.has("guide_target") && chance(0.5)) {
        note("follow the guide");
        game_.tapAt(guided::hole(game_).center());
    } else if (chance(0.06)) {
        note("drag");
        // Drawn in two statements because the order in which function arguments are evaluated is
        // not fixed, and the same seed must give the same drag.
        const Vec2 from = anywhere();
        const Vec2 to = anywhere();
        game_.drag(from, to, 0.3 * share());
    } else if (chance(0.02)) {
        note("wheel");
        const Vec2 point = anywhere();
        touches().wheel(point, oneOf(std::array{-9.F, -1.F, 1.F, 9.F}));
    } else if (chance(0.06)) {
        note("tap anywhere");
        game_.tapAt(anywhere());
    } else if (chance(0.01)) {
        const double seconds = oneOf(std::array{5, 5, 60, 60, 600, 3600, 30000});
        note(fmt::format("skip {} s", seconds));
        game_.skip(seconds);
    } else if (chance(0.02)) {
        planMishap();
    } else if (chance(0.015)) {
        jump();
    } else {
        tapSomething();
    }
}

/// Prefers what it has tapped least, since an even hand would close each window before it got far into it.
void Monkey::tapSomething() {
    const std::string window = game_.topWindow() + ":";
    std::multimap<double, Ref<Node>> byStaleness;
    for (const auto& node : query::shownBelow(display::getRunningScene())) {
        if (node->isTouchEnabled()) {
            // The lowest score is tried first. A control tapped 9 times scores up to 10 and an
            // untapped one below 1, so the new one usually wins, though the random factor leaves
            // the other a chance.
            byStaleness.emplace((1 + tapsByControl_[window + nameOf(*node)]) * share(), node);
        }
    }
    for (const auto& [staleness, node] : byStaleness) {
        // A control whose centre is covered by another node, or lies where touches do not reach
        // it, is passed over without being counted.
        if (const Vec2 point = node->getWorldBox().center(); touches().nodeAt(point) == node) {
            ++tapsByControl_[window + nameOf(*node)];
            note("tap " + nameOf(*node));
            return game_.tapAt(point);
        }
    }
    note("tap anywhere");
    game_.tapAt(anywhere());
}

void Monkey::typeSomething() {
    const auto field = Director::getInstance().getFocus();
    const std::string text = oneOf(TYPED);
    const int times = oneOf(std::array{1, 1, 1, 1, 40});
    note(fmt::format("type \"{}\" {} times", text, times));
    // Four times in five the old text is deleted first; otherwise the new text is added to it.
    for (auto presses = share() < 0.8 ? field->getString().size() : 0; presses > 0; --presses) {
        field->deleteBackward();
    }
    for (int count = 0; count < times; ++count) {
        field->insertText(text);
    }
    field->detachWithIME();
}

/// Goes where a task's "Go" would lead, so that no corner of the game keeps it for a whole run.
void Monkey::jump() {
    // Codes from 1 to this one are drawn. NavigationTest also follows 100 and 101, which lead to
    // scenes of their own.
    constexpr int LAST_PLAIN_CODE = 21;
    if (isPlaying() && guided::step() == GUIDE_FINISHED_STEP && !game_.has("pop_confirm")) {
        const auto code = std::to_string(1 + random_() % LAST_PLAIN_CODE);
        note("jump to " + code);
        Command::returnToMap(MainView::City);
        Command::gotoWindow(code);
    }
}

void Monkey::planMishap() {
    StandIn& standIn = game_.server();
    const double choice = share();
    // Nothing can be refused before checkRequests() has met a request with a result, so until then
    // the mishap is a cut link. Past this line requests_ is filled too, since what enters
    // refusable_ enters requests_ first, and oneOf() needs a range that is not empty.
    if (choice < 0.15 || refusable_.empty()) {
        note("cut the link");
        return standIn.cutLink();
    }
    const bool refuse = choice < 0.5;
    const RequestMatch request = oneOf(refuse ? refusable_ : requests_);
    const auto plan = [&](std::string_view mishap) {
        note(fmt::format("{} the next {}/{}", mishap, static_cast<int>(request.port), request.type.value_or(0)));
    };
    if (refuse) {
        plan("refuse");
        standIn.refuse(request, static_cast<int>(server::Result::Refused));
    } else if (choice < 0.8) {
        plan("delay");
        standIn.delay(request, 4 * share());
    } else if (choice < 0.9) {
        plan("drop");
        standIn.drop(request);
    } else {
        plan("cut the link at");
        standIn.cutLinkAt(request);
    }
}

/// It plays with the scenes before the game for a while, and often gets through them by itself.
void Monkey::findWayBackIn() {
    const bool outside = !PortServerInstance::getInstance().isOpen() || game_.scene() == "NewPlayerScene";
    // Counts actions in a row, so a single action back inside sets it to zero. The restart comes
    // with the 26th outside, or at once if the application has ended.
    actionsOutside_ = outside ? actionsOutside_ + 1 : 0;
    if (actionsOutside_ > MOST_ACTIONS_OUTSIDE || game_.application().hasEnded()) {
        note("start again");
        // Done before the new login, so that no mishap planned earlier is left to strike it.
        game_.server().forgetPlans();
        game_.restart();
        game_.login();
    }
}

void Monkey::checkRequests() {
    for (const Frame& frame : game_.server().sent()) {
        const auto port = static_cast<Port>(frame.port);
        if (std::ranges::count(LOGIN_PORTS, port) > 0) {
            continue;
        }
        ByteBuffer body(frame.body);
        const auto* route = rules_.findRoute(static_cast<server::Port>(frame.port), body);
        // Finding the route reads the type byte if the port has types. A body of 5 bytes with 4
        // remaining is thus typed, and its first byte is the type; with 5 remaining the request
        // has none and is named with 0.
        const bool typed = body.remaining() < frame.body.size();
        const RequestMatch request{port, typed ? std::optional<int>(frame.body.front()) : std::nullopt};
        const auto name = fmt::format("{}/{}", frame.port, request.type.value_or(0));
        if (!route) {
            throw std::runtime_error("the server has no rule for " + name);
        }
        // The set also serves to list a request only once, however often it is sent. The request
        // that begins the pushes counts as reached but is kept out of both lists, so planMishap()
        // cannot pick it.
        if (reached_.insert(name).second && !BEGINS_PUSHES(frame)) {
            requests_.push_back(request);
            if (route->hasResult) {
                refusable_.push_back(request);
            }
        }
    }
    game_.server().forgetSent();
}

void Monkey::checkUnblocked() {
    game_.waitUntil([] { return !isBlocked(); }, LONGEST_WAIT);
    const int step = guided::step();
    // The exchange stores the new step and returns the old one, so the count grows while they are
    // equal and starts again at 0 when the guide moves on.
    actionsAtGuideStep_ = std::exchange(guideStep_, step) == step ? actionsAtGuideStep_ + 1 : 0;
    if (step != GUIDE_FINISHED_STEP && actionsAtGuideStep_ > MOST_ACTIONS_AT_GUIDE_STEP) {
        throw std::runtime_error(fmt::format("the guide is stuck at step {}", step));
    }
}

/// A difference may be a reply on its way, so only one that lasts counts.
void Monkey::checkBelongings() {
    // Compares again after each second of game time and gives up after 71 of them. Whether it is
    // still playing is asked each time, because the link may close or the scene change during the
    // wait, and then there is nothing to compare.
    for (int seconds = 0; isPlaying(); ++seconds) {
        const std::string difference = disagreement();
        if (difference.empty()) {
            return;
        }
        if (seconds > LONGEST_WAIT) {
            throw std::runtime_error(difference);
        }
        game_.advance(1);
    }
}

bool Monkey::isPlaying() const {
    return game_.scene() == "MainScene" && PortServerInstance::getInstance().isOpen();
}

// Gathers all the differences into one text, so that a failure shows them together. An empty text
// means that both sides agree.
std::string Monkey::disagreement() {
    const Player& player = Player::getInstance();
    std::string found;
    const auto compare = [&](std::string_view what, int which, std::int64_t shown, std::int64_t held) {
        if (shown != held) {
            found += fmt::format("{} {}: the client has {}, the server {}. ", what, which, shown, held);
        }
    };
    game_.server().server().act(player.id(), [&](server::Context& context) {
        const auto& purse = context.peek<server::Purse>();
        for (const Resource resource : ALL_RESOURCES) {
            compare("resource", static_cast<int>(resource), player.getResourceByType(resource),
                    purse.resources[resource]);
        }
        compare("diamonds", 0, player.diamond(), purse.diamonds);
        const auto& bag = context.peek<server::Bag>();
        // Goes through the whole table of items instead of either bag, so that an item held by one
        // side alone is found as well.
        for (const auto& item : gameTables().prop_config) {
            compare("item", item.sid, player.bundle().getPropCount(item.sid), server::numberIn(bag.items, item.sid));
        }
    });
    return found;
}

} // namespace ironshoal
