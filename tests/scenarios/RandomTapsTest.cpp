#include "app/config/GameTables.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "base/Strings.h"
#include "command/GuideManager.h"
#include "command/Jump.h"
#include "engine/Director.h"
#include "engine/TextField.h"
#include "framework/display.h"
#include "server/player/Assets.h"
#include "support/Driver.h"
#include "support/SceneQuery.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace ironshoal {
namespace {

constexpr double LONGEST_DELAY = 2;
/// Longer than any wait that the game itself gives up on.
constexpr double LONGEST_BLOCK = 70;

/// Names whatever the client counts otherwise than the server. It may lag by the output that it has not yet asked for.
std::string compareBooks(server::Context& context) {
    constexpr double HOURS_UNASKED = 2.0 / 60;
    const Player& player = Player::getInstance();
    std::string differences;
    const auto compare = [&](std::string_view what, std::int64_t shown, std::int64_t kept, double lag = 0) {
        if (shown > kept || static_cast<double>(kept - shown) > std::ceil(lag)) {
            differences += fmt::format("{}: {} for {}\n", what, shown, kept);
        }
    };
    const auto& [resources, diamonds] = context.peek<server::Purse>();
    compare("diamonds", player.diamond(), diamonds);
    for (const auto& [field, kept] : {std::pair{BUILD_COINFACTORY, resources.coin},
                                      {BUILD_METAIL, resources.metail},
                                      {BUILD_OIL, resources.oil},
                                      {BUILD_TI, resources.ti},
                                      {BUILD_URA, resources.ura}}) {
        compare(fmt::format("yield of {}", static_cast<int>(field)), player.getSourceBytype(field), kept,
                player.island().getBuildBox().getSourceProduct(field).totalProduct * HOURS_UNASKED);
    }
    for (const auto& item : gameTables().prop_config) {
        compare(fmt::format("item {}", item.sid), player.bundle().getPropCount(item.sid),
                server::numberIn(context.peek<server::Bag>().items, item.sid));
    }
    return differences;
}

/// A restless player on a bad line. Everything follows from the seed.
class Monkey {
public:
    explicit Monkey(unsigned seed)
        : luck_(seed), game_({.edition = EDITIONS[below(EDITIONS.size())],
                              .view = chance(0.5) ? SHORT_DESIGN : TALL_DESIGN,
                              .sample = seed % 3 != 0},
                             {.seed = seed, .guided = seed % 6 == 0}) {}

    /// Gives the number of actions played, which is fewer when the monkey has got itself logged out.
    int play(int actions) {
        constexpr int ACTIONS_BETWEEN_AUDITS = 50;
        game_.login();
        int played = 0;
        while (played < actions && isInGame() && !testing::Test::HasFailure()) {
            act();
            game_.advance(share() * share() * 0.6);
            game_.waitUntil([this] { return chance(0.05) || !isBlocked(); }, LONGEST_BLOCK);
            if (++played % ACTIONS_BETWEEN_AUDITS == 0) {
                audit();
            }
        }
        return played;
    }

    std::string lastActions() const { return fmt::format("{}", fmt::join(journal_, "\n")); }

private:
    double share() { return static_cast<double>(luck_()) / std::mt19937::max(); }
    bool chance(double odds) { return share() < odds; }
    std::size_t below(std::size_t count) { return luck_() % count; }
    Vec2 anywhere() { return UI_VSIZE().at({share(), share()}); }

    bool isInGame() const { return game_.scene() == "MainScene" || game_.scene() == "AnimationScene"; }

    static bool isBlocked() {
        return std::ranges::any_of(display::getRunningScene()->getChildren(), [](const Ref<Node>& overlay) {
            return overlay->getClassName() == "ScreenMask" || overlay->getClassName() == "MUILoading";
        });
    }

    void note(const std::string& action) {
        constexpr std::size_t REMEMBERED = 25;
        journal_.push_back(game_.topWindow() + ": " + action);
        if (journal_.size() > REMEMBERED) {
            journal_.pop_front();
        }
    }

    void act() {
        if (const auto field = Director::getInstance().getFocus(); field && chance(0.8)) {
            type(*field);
        } else if (chance(0.08)) {
            note("drag");
            game_.drag(anywhere(), anywhere(), share() * 0.3);
        } else if (chance(0.03)) {
            note("wheel");
            Director::getInstance().getTouches().wheel(anywhere(), static_cast<float>(share() * 10 - 5));
        } else if (chance(0.05)) {
            note("tap anywhere");
            game_.tapAt(anywhere());
        } else if (chance(0.02)) {
            sabotage();
        } else if (chance(0.004)) {
            sleep();
        } else if (chance(0.01) && GuideManager::getInstance().isover() && !game_.has("fightScene") && !isBlocked() &&
                   !game_.has("MUIAlter")) {
            jump();
        } else {
            tapSomething();
        }
    }

    /// Aims at what a finger can reach, and is slow to close things: a blind finger would hardly get past a first page.
    void tapSomething() {
        auto targets = query::shownBelow(display::getRunningScene());
        std::erase_if(targets, [](const Ref<Node>& node) { return !node->isTouchEnabled(); });
        for (int tries = 0; tries < 40 && !targets.empty(); ++tries) {
            const auto& target = targets[below(targets.size())];
            const Vec2 middle = target->getWorldBox().center();
            const bool reachable =
                Rect({}, UI_VSIZE()).contains(middle) && Director::getInstance().getTouches().nodeAt(middle) == target;
            if (reachable && (target->getName() != "btn_close" || chance(0.3))) {
                note("tap " + target->getClassName() + " " + target->getName());
                game_.tapAt(middle);
                return;
            }
        }
        game_.tapAt(anywhere());
    }

    void type(TextField& field) {
        const std::string samples[] = {"7",
                                       "0",
                                       "300",
                                       "99999999999999999999",
                                       "Stormfin",
                                       "##1037",
                                       "100% #1 <p>",
                                       "<img src='../../x.png'/><event e='x'>",
                                       "钢铁浅滩的指挥官",
                                       " ",
                                       "ann@example.org",
                                       std::string(600, 'w')};
        const std::string& text = samples[below(std::size(samples))];
        note("type " + text.substr(0, 40));
        for (auto erased = below(8); erased > 0; --erased) {
            field.deleteBackward();
        }
        field.insertText(text);
        chance(0.5) ? field.pressReturn() : field.detachWithIME();
    }

    /// Troubles the next request of a kind that was sent lately.
    void sabotage() {
        StandIn& server = game_.server();
        const auto& sent = server.sent();
        if (sent.empty() || chance(0.15)) {
            note("cut the link");
            server.cutLink();
            return;
        }
        const int port = sent[sent.size() - 1 - below(std::min<std::size_t>(sent.size(), 5))].port;
        const auto mishap = below(4);
        note(fmt::format("mishap {} on port {}", mishap, port));
        RequestMatch next{static_cast<Port>(port)};
        // A server that never hears the login's last request holds its pushes back, and rightly so.
        if (next.port == Port::PLAYER_PORT) {
            constexpr int RAISE_LEADERSHIP = 3;
            next.type = RAISE_LEADERSHIP;
        }
        if (mishap == 0) {
            server.drop(next);
        } else if (mishap == 1) {
            server.refuse(next, static_cast<int>(server::Result::Refused));
        } else {
            server.delay(next, share() * LONGEST_DELAY);
        }
    }

    /// Does what a task's button would.
    void jump() {
        constexpr int LAST_PLAIN_CODE = 21;
        const auto code = std::to_string(1 + below(LAST_PLAIN_CODE));
        note("jump " + code);
        Command::gotoWindow(code);
    }

    /// The client asks for its output only once a minute, so after a long sleep it is told at once.
    void sleep() {
        note("sleep");
        game_.skip(share() * share() * 40 * 3600);
        game_.server().server().act(Player::getInstance().id(), server::pushResources);
    }

    /// Once the link is quiet, the screen must be free and the client's books must be the server's.
    void audit() {
        constexpr int PATIENCE = 30;
        std::string differences;
        for (int second = 0; second < PATIENCE && isInGame(); ++second) {
            game_.waitUntil([] { return !isBlocked(); }, LONGEST_BLOCK);
            game_.server().server().act(Player::getInstance().id(),
                                        [&](server::Context& context) { differences = compareBooks(context); });
            if (differences.empty()) {
                return;
            }
            game_.advance(1);
        }
        EXPECT_FALSE(isInGame()) << differences;
    }

    std::mt19937 luck_;
    Driver game_;
    std::deque<std::string> journal_;
};

int setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return static_cast<int>(parseInteger(value ? value : "").value_or(otherwise));
}

/// A few seeds among the tests; `./run fuzz` names many more, and a failure names its own.
TEST(RandomTaps, BreakNothingBlockNothingAndKeepTheBooksTrue) {
    constexpr int ACTIONS_A_SEED = 500;
    const int wanted = setting("IRONSHOAL_TAP_ACTIONS", 1500);
    int played = 0;
    for (int seed = setting("IRONSHOAL_TAP_SEED", 1); played < wanted && !HasFailure(); ++seed) {
        SCOPED_TRACE(fmt::format("IRONSHOAL_TAP_SEED={}", seed));
        Monkey monkey(static_cast<unsigned>(seed));
        try {
            played += monkey.play(ACTIONS_A_SEED);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        EXPECT_FALSE(HasFailure()) << monkey.lastActions();
    }
    fmt::print("{} random actions played\n", played);
}

} // namespace
} // namespace ironshoal
