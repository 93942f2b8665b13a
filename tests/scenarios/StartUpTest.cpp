#include "app/login/LocalUserdata.h"
#include "framework/Flags.h"
#include "framework/Language.h"
#include "framework/Version.h"
#include "server/Packages.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace ironshoal {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using Answer = std::optional<HttpResult>;

void reachLoginScene(Driver& game) {
    game.waitUntil([&] { return game.scene() == "LoginScene"; }, 10);
}

// Empty until a server has been chosen. Callers use value(), which throws in that case and so
// fails the test.
const std::optional<ServerEntry>& chosenServer() {
    return LocalUserdata::getInstance().record().loginserver;
}

/// Replaces the next answer to a URL that holds `mark`.
void spoil(Driver& game, std::string mark, Answer spoilt) {
    // The hook outlives this call, so it keeps copies of both arguments. Setting it replaces any
    // earlier hook.
    game.server().tamper = [mark, spoilt, used = false](const std::string& url, Answer& answer) mutable {
        // The flag is touched after the URL has matched, so other requests do not use up the one
        // replacement. An empty mark matches whichever URL comes first.
        if (url.find(mark) != url.npos && !std::exchange(used, true)) {
            answer = spoilt;
        }
    };
}

void dismiss(Driver& game, std::string_view text) {
    game.waitUntil([&] { return game.shows(text); }, 10);
    game.tap("pop_confirm");
}

TEST(StartUp, EveryPlatformReachesTheLoginSceneWithAServer) {
    for (const Platform platform : {Platform::Phone, Platform::Android, Platform::Desktop}) {
        Driver game({.edition = Edition::French, .platform = platform});
        game.start();
        reachLoginScene(game);
        EXPECT_EQ(chosenServer().value().address, StandIn::GAME_ADDRESS);
        // A phone makes two requests before the login scene, while the desktop build must manage
        // without any.
        EXPECT_EQ(game.server().fetched.size(), platform == Platform::Desktop ? 0 : 2);
    }
}

TEST(StartUp, AStoredServerSparesTheList) {
    Driver game;
    game.login();
    game.restart();
    game.start();
    reachLoginScene(game);
    // The match is exact: a request for the server list would be a second element and fail it.
    EXPECT_THAT(game.server().fetched, ElementsAre("http://stand-in/?port=4"));
}

TEST(StartUp, AFailedSilentOrMalformedAnswerIsAskedForAgain) {
    // Holds the URL to spoil, the answer to give and the message expected. An empty optional
    // stands for no answer at all; the others fail by status, by an empty or foreign body, by
    // broken JSON or by a field of the wrong type.
    const std::vector<std::tuple<const char*, Answer, const char*>> cases{
        {"port=4", HttpResult{500}, "##515"},
        {"port=4", std::nullopt, "##515"},
        {"port=4", HttpResult{.body = ""}, "##515"},
        {"port=4", HttpResult{.body = "<h1>Error 0: please try again later</h1>"}, "##515"},
        {"port=5", std::nullopt, "##531"},
        {"port=5", HttpResult{.body = "[{"}, "##531"},
        {"port=5", HttpResult{.body = R"([{"sid": "one", "address": ""}])"}, "##531"},
    };
    for (const auto& [mark, answer, text] : cases) {
        Driver game;
        spoil(game, mark, answer);
        game.start();
        // Confirming the message asks again, and since spoil() works once, this time the true
        // answer arrives.
        dismiss(game, text);
        reachLoginScene(game);
        // The page with a 0 in its text must not pass for a version number, which could make the
        // client believe it is ahead.
        EXPECT_FALSE(Flags::getInstance().TEST_MODE);
    }
}

TEST(StartUp, NoServerAtAllEndsTheProgram) {
    Driver game;
    // An empty array is well formed, so this is no failure to be retried: there is simply no
    // server, and the program ends.
    spoil(game, "port=5", HttpResult{.body = "[]"});
    game.start();
    dismiss(game, "Server not lanuch");
    EXPECT_TRUE(game.application().hasEnded());
}

TEST(StartUp, AClientAheadGetsTheTestServerAndOneFarBehindGoesNoFurther) {
    {
        // The client reports itself as 1.1.3, so a server at 1.1.2 makes it the newer one. The
        // inner block destroys this driver before the next is built.
        Driver game({}, {.version = "1.1.2"});
        game.start();
        reachLoginScene(game);
        EXPECT_TRUE(Flags::getInstance().TEST_MODE);
        EXPECT_EQ(chosenServer().value().name, "SuperServer");
    }
    // Here the second number differs, and no update is offered as it would be for 1.1.5. The game
    // stays in its first scene after the message.
    Driver game({}, {.version = "1.2.0"});
    game.start();
    dismiss(game, "##516");
    game.advance(3);
    EXPECT_EQ(game.scene(), "StartScene");
}

struct Update : testing::Test {
    static constexpr int CHANGED_TEXT = 514;

    // Builds a signed package with one text file. The same words go in for all four languages, so
    // the tests need not care which one is active. Doubled braces print as single ones: with
    // "second", entry 514 reads "second" throughout.
    server::UpdatePackage package(const std::string& version, const std::string& text) const {
        const std::string line =
            fmt::format(R"("{0}": {{"sc": "{1}", "tc": "{1}", "en": "{1}", "fr": "{1}"}})", CHANGED_TEXT, text);
        return server::makePackage(version, {{"res/text/a.json", "{\n" + line + "\n}\n"}}, keys.secretKey);
    }

    // Must stay above `game`: members are initialised in the order of their declaration, and the
    // driver's set-up uses both keys.
    server::SigningKeys keys = server::makeSigningKeys();
    Driver game{{.updateKey = keys.publicKey},
                {.version = "1.1.5", .packages = {package("1.1.4", "first"), package("1.1.5", "second")}}};
};

TEST_F(Update, IsAppliedInOrderTakesEffectAtOnceAndLasts) {
    game.server().tamper = [](const std::string& url, Answer& answer) {
        // Lists the packages backwards, leaving their order to their numbers.
        if (const auto second = answer->body.rfind('{'); url.ends_with("version=1.1.3")) {
            const std::string& list = answer->body;
            // Cuts one entry out of the list, from its opening brace up to and including the next
            // closing one.
            const auto entry = [&](std::size_t from) { return list.substr(from, list.find('}', from) + 1 - from); };
            // The new text is complete before it is assigned, so it does not matter that `list`
            // refers to the body being replaced.
            answer->body = "[" + entry(second) + "," + entry(list.find('{')) + "]";
        }
    };
    game.start();
    game.waitUntil([&] { return game.shows(display::trans(522, 1, 2, 50)); });
    // The new text shows in the running game. It also proves the order: had 1.1.4 been applied
    // last, "first" would be there.
    game.waitFor("second");
    EXPECT_EQ(getVersion(), "1.1.5");
    reachLoginScene(game);
    game.login();

    game.restart();
    // Forgets the first run's requests, so the check below sees that the second run asks for the
    // version alone and loads no package.
    game.server().fetched.clear();
    game.start();
    game.waitFor("second");
    EXPECT_THAT(game.server().fetched, ElementsAre(EndsWith("port=4")));
}

TEST_F(Update, ThatIsOlderThanTheInstalledDataIsPassedOverAndTheGameGoesOn) {
    std::string olderEntry;
    game.server().tamper = [&](const std::string& url, Answer& answer) {
        if (const std::string& list = answer->body; url.ends_with("version=1.1.3")) {
            olderEntry = list.substr(list.find('{'), list.find('}') + 1 - list.find('{'));
        }
    };
    game.start();
    game.waitFor("second");
    // Makes sure that the entry cut out is the older package, on which the rest of the test
    // depends.
    ASSERT_THAT(olderEntry, testing::HasSubstr("1.1.4"));

    game.restart();
    // The plain services are in other hands now: they claim a newer version and offer the older package for it.
    game.server().tamper = [&](const std::string& url, Answer& answer) {
        if (url.ends_with("port=4")) {
            // The claim of 1.1.6 makes the client at 1.1.5 look for an update, and it is then
            // offered the entry for 1.1.4, whose signature is genuine. Its age alone must rule it
            // out.
            answer->body = "1.1.6";
        } else if (url.ends_with("version=1.1.5")) {
            answer->body = "[" + olderEntry + "]";
        }
    };
    Scope owner;
    std::vector<std::string> lines;
    Log::getInstance().written.addEventListener(
        handler(&owner, [&](std::string_view line, LogLevel) { lines.emplace_back(line); }));
    game.start();
    reachLoginScene(game);
    EXPECT_EQ(getVersion(), "1.1.5");
    EXPECT_EQ(display::trans(CHANGED_TEXT), "second");
    // One such line shows that the package was looked at, refused and not tried over and over.
    EXPECT_EQ(std::ranges::count_if(lines, [](std::string_view line) { return line.find("not newer") != line.npos; }),
              1);
}

TEST_F(Update, ThatWasTamperedWithOrBrokeOffChangesNothingAndIsFetchedAgain) {
    const std::string shipped = display::trans(CHANGED_TEXT);
    game.server().tamper = [](const std::string&, Answer& answer) {
        if (answer->body.starts_with("ISPK")) {
            // Flips one bit at the end of a package and leaves other answers alone, so the list is
            // read correctly and it is the package that fails.
            answer->body.back() ^= 1;
        }
    };
    game.start();
    game.waitUntil([&] { return game.shows("##532"); });
    EXPECT_EQ(getVersion(), SHIPPED_VERSION);
    EXPECT_EQ(display::trans(CHANGED_TEXT), shipped);

    // Takes the place of the damaging hook and spoils the next answer, whatever its URL. The retry
    // therefore breaks off with another message, and the one after it succeeds.
    spoil(game, "", HttpResult{18, "cut short"});
    dismiss(game, "##532");
    dismiss(game, "##521");
    game.waitFor("second");
}

} // namespace
} // namespace ironshoal
