#include "ServerFixture.h"
#include "Wires.h"
#include "server/HostedServer.h"
#include "server/core/Secrets.h"
#include "server/login/Limits.h"

#include <fmt/format.h>

#include <atomic>

#include <thread>

namespace ironshoal::server {
namespace {

using namespace std::chrono_literals;
using LoginLimitsTest = ServerFixture;

constexpr int BIND = 1;
constexpr int TELL_BINDING = 2;
constexpr int CHANGE_PASSWORD = 3;
const std::string ADDRESS_BUSY = "Too many logins from your network at once. Please try again in a few seconds.";
const std::string SERVER_BUSY = "The server is busy with many logins. Please try again in a few seconds.";
const std::string WRONG = "Wrong account or password.";
const std::string TOO_MANY_TRIES = "Too many password tries. Please try again in ";
const std::string TOO_MANY_SIGN_UPS = "Too many new accounts from your network. Please try again in ";

ByteBuffer binding(const std::string& user, const std::string& password) {
    return body(BIND).writeUTF(user).writeUTF(password);
}

void bind(RawClient& client, const std::string& user, const std::string& password) {
    ASSERT_EQ(client.resultOf(Port::Binding, binding(user, password)), Result::Ok);
}

Bytes requestFrame(Port port, int serial, const ByteBuffer& request) {
    return Frame{FrameKind::Request, static_cast<int>(port), serial, request.bytes()}.encode();
}

/// Certifies each client, then sends each a user check without waiting for the answers, so that they arrive together.
void sendChecks(std::vector<RawClient>& clients, const std::function<std::string(std::size_t)>& credentialOf) {
    std::vector<Bytes> checks;
    for (RawClient& client : clients) {
        const int code = ByteBuffer(client.exchange(Port::CertifyCode).value().body).readInt();
        const std::string credential = credentialOf(checks.size());
        checks.push_back(requestFrame(Port::UserCheck, 100, ByteBuffer(client.sealed(code, credential))));
    }
    for (std::size_t index = 0; index < clients.size(); ++index) {
        clients[index].wire().send(checks[index]);
    }
}

void sendChecks(std::vector<RawClient>& clients, const std::string& credential) {
    sendChecks(clients, [&](std::size_t) { return credential; });
}

/// The error text with which the user check was turned away; empty when it was let in.
std::string turnedAwayWith(RawClient& client) {
    for (const Frame& frame : client.takePushes()) {
        if (frame.kind == FrameKind::ErrorText) {
            return ByteBuffer(frame.body).readUTF();
        }
    }
    return "";
}

TEST_F(LoginLimitsTest, FailuresSlowTheirAddressAndPairButNeverShutTheOwnerOut) {
    RawClient ann = enter("Ann");
    bind(ann, "ann@sea.org", "secret one");
    RawClient bo = enter("Bo");
    bind(bo, "bo@sea.org", "secret two");
    const auto opens = [&](const std::string& address, const std::string& credential) {
        return connect(address).check(credential);
    };
    const std::string annRight = "ann@sea.org|udid:secret one";
    const std::string annWrong = "ann@sea.org|udid:secret two";
    const std::string boRight = "bo@sea.org|udid:secret two";
    const std::string boWrong = "bo@sea.org|udid:secret one";

    // Late in a second of the clock, which must not shorten the wait.
    advance(0.9);
    for (int tries = 0; tries < 3; ++tries) {
        EXPECT_FALSE(opens("10.0.0.1", annWrong));
    }
    EXPECT_FALSE(opens("10.0.0.1", annRight)) << "the address waits for that account";
    EXPECT_TRUE(opens("10.0.0.2", annRight)) << "but not the owner from another";
    EXPECT_TRUE(opens("10.0.0.1", boRight)) << "nor the address for another account";
    advance(0.5);
    EXPECT_FALSE(opens("10.0.0.1", annRight)) << "the first wait is a whole second";
    advance(0.6);
    EXPECT_TRUE(opens("10.0.0.1", annRight));

    // An address that fails for many accounts waits for them all, and a user that does not exist counts too.
    for (int user = 0; user < 10; ++user) {
        EXPECT_FALSE(opens("10.0.0.3", "nobody" + std::to_string(user) + "@sea.org|udid:secret"));
    }
    EXPECT_FALSE(opens("10.0.0.3", boRight));

    // Guessing from many addresses that have failed before is slowed by account, but never for an address that has
    // logged in to it, and for a minute at most.
    const auto guesser = [](int index) { return "10.1.0." + std::to_string(index); };
    for (int index = 0; index < 10; ++index) {
        opens(guesser(index), "nobody@sea.org|udid:secret");
        opens(guesser(index), annWrong);
        opens(guesser(index), boWrong);
    }
    EXPECT_FALSE(opens(guesser(0), annRight));
    EXPECT_TRUE(opens("10.0.0.1", annRight)) << "an address that has failed, but has logged in to the account";
    for (int index = 0; index < 10; ++index) {
        advance(61);
        opens(guesser(index), boWrong);
    }
    EXPECT_FALSE(opens(guesser(0), boRight));
    advance(61);
    EXPECT_TRUE(opens(guesser(0), boRight));
}

/// The first try from each fresh address used to be trusted, so that guessers with many addresses were never slowed.
TEST_F(LoginLimitsTest, ManyFreshAddressesGuessingOneAccountAreSlowedButNotTheOwnerAtHome) {
    RawClient ann = enter("Ann");
    bind(ann, "ann@sea.org", "secret one");
    ASSERT_TRUE(connect("10.9.0.1").check("ann@sea.org|udid:secret one")) << "the owner's own address";
    std::map<std::string, int> answers;
    for (int index = 0; index < 200; ++index) {
        std::vector<RawClient> guesser;
        guesser.push_back(connect(fmt::format("10.{}.{}.1", 10 + index / 100, index % 100)));
        sendChecks(guesser, "ann@sea.org|udid:guess " + std::to_string(index));
        const std::string text = turnedAwayWith(guesser.front());
        ++answers[text.starts_with(TOO_MANY_TRIES) ? TOO_MANY_TRIES : text];
    }
    EXPECT_LE(answers[WRONG], 3) << "compared";
    EXPECT_EQ(answers[TOO_MANY_TRIES] + answers[WRONG], 200);

    // The owner on an address of no history waits with the guessers, and is told so; at home, not at all.
    std::vector<RawClient> owner;
    owner.push_back(connect("10.20.0.1"));
    sendChecks(owner, "ann@sea.org|udid:secret one");
    EXPECT_EQ(turnedAwayWith(owner.front()), TOO_MANY_TRIES + "a second.");
    EXPECT_TRUE(connect("10.9.0.1").check("ann@sea.org|udid:secret one"));
}

/// Guessers do not need fresh addresses once they are counted: they go on from those they have, and the owner's login
/// must not make those strangers again.
TEST_F(LoginLimitsTest, TheOwnersLoginLeavesTheGuessersAlreadyAtWorkSlowed) {
    RawClient ann = enter("Ann");
    bind(ann, "ann@sea.org", "secret one");
    ASSERT_TRUE(connect("10.9.0.1").check("ann@sea.org|udid:secret one"));
    // A round of one guess from each of ten addresses, within what each address and pair has free.
    const auto comparedOfRound = [&](int round) {
        int compared = 0;
        for (int index = 0; index < 10; ++index) {
            std::vector<RawClient> guesser;
            guesser.push_back(connect("10.1.0." + std::to_string(index)));
            sendChecks(guesser, fmt::format("ann@sea.org|udid:guess {} {}", round, index));
            compared += turnedAwayWith(guesser.front()) == WRONG;
        }
        return compared;
    };
    EXPECT_EQ(comparedOfRound(1), 3);
    ASSERT_TRUE(connect("10.9.0.1").check("ann@sea.org|udid:secret one")) << "the owner at home";
    EXPECT_EQ(comparedOfRound(2), 3) << "the account's tries are forgiven, not its guessers";
}

/// One subscriber holds a whole IPv6 /64, and could take a fresh address of it for every try or sign-up.
TEST_F(LoginLimitsTest, TheAddressesOfOneIPv6NetworkShareTheirLimits) {
    const auto inNetwork = [](int network, int host) { return fmt::format("2001:db8:0:{:x}::{:x}", network, host); };
    for (int host = 1; host <= 10; ++host) {
        EXPECT_FALSE(connect(inNetwork(1, host)).check("nobody" + std::to_string(host) + "@sea.org|udid:guess"));
    }
    std::vector<RawClient> next;
    next.push_back(connect(inNetwork(1, 0xffff)));
    sendChecks(next, "nobody@sea.org|udid:guess");
    EXPECT_EQ(turnedAwayWith(next.front()), TOO_MANY_TRIES + "a second.");
    EXPECT_FALSE(connect(inNetwork(2, 1)).check("nobody@sea.org|udid:guess")) << "compared, not limited";

    int visitors = 0;
    const auto signsUp = [&](const std::string& address) {
        return connect(address).check(visitor("v" + std::to_string(++visitors)));
    };
    for (int host = 1; host <= 5; ++host) {
        EXPECT_TRUE(signsUp(inNetwork(3, host)));
    }
    EXPECT_FALSE(signsUp(inNetwork(3, 6)));
    EXPECT_TRUE(signsUp(inNetwork(4, 1)));
}

TEST(AddressKey, IsTheWholeIPv4AddressAndTheNetworkOfAnIPv6One) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"10.0.0.1", "10.0.0.1"},
        {"::ffff:10.0.0.1", "10.0.0.1"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:DB8:1:2::9", "2001:db8:1:2::/64"},
        {"fe80::1%eth0", "fe80::/64"},
        {"", ""},
        {"no address", "no address"},
    };
    for (const auto& [address, key] : cases) {
        EXPECT_EQ(addressKey(address), key) << address;
    }
    for (const std::string loopback : {"127.0.0.1", "127.8.9.10", "::1", "::ffff:127.0.0.1"}) {
        EXPECT_TRUE(isLoopback(loopback)) << loopback;
    }
    for (const std::string other : {"10.0.0.1", "::", "2001:db8::1", "", "localhost"}) {
        EXPECT_FALSE(isLoopback(other)) << other;
    }
}

/// Such as for too little memory: the try is refused with a text, the server goes on, and the address's place in the
/// queue of password work is free again.
TEST_F(LoginLimitsTest, AHashThatFailsIsARefusalWithATextAndCostsNoPlaceInTheQueue) {
    options.hashInPlace = [](std::string_view, bool) -> std::string { throw std::runtime_error("out of memory"); };
    RawClient ann = enter("Ann");
    for (int tries = 0; tries < 3; ++tries) {
        EXPECT_EQ(ann.resultOf(Port::Binding, binding("ann@sea.org", "secret one")), Result::ServerFault) << tries;
    }
    EXPECT_EQ(ann.resultOf(Port::Binding, body(TELL_BINDING)), Result::Ok) << "the session goes on";
    // A user that no account has is compared with a hash made at the first such try.
    for (int tries = 0; tries < 3; ++tries) {
        std::vector<RawClient> guesser;
        guesser.push_back(connect("10.0.0.1"));
        sendChecks(guesser, "nobody@sea.org|udid:guess");
        EXPECT_EQ(turnedAwayWith(guesser.front()), SERVER_BUSY) << tries;
    }
}

/// Such as for too little memory: nothing is known of the password, so the owner is neither told it is wrong nor
/// slowed for it, however often it happens.
TEST_F(LoginLimitsTest, ACompareThatCannotBeMadeSaysTheServerIsBusyAndCostsNoTry) {
    auto canCompare = std::make_shared<std::atomic<bool>>(true);
    options.compareInPlace = [canCompare](const std::string& hash, std::string_view password) {
        if (!*canCompare) {
            throw std::runtime_error("out of memory");
        }
        return matchesPassword(hash, password);
    };
    RawClient ann = enter("Ann");
    bind(ann, "ann@sea.org", "secret one");
    // Its owner has mistyped it as often as the pair has free, and has waited the wait that began.
    for (int tries = 0; tries < 3; ++tries) {
        EXPECT_FALSE(connect("10.0.0.1").check("ann@sea.org|udid:secret two"));
    }
    advance(1.1);
    *canCompare = false;
    for (int tries = 0; tries < 8; ++tries) {
        // A user that no account has is told the same, or the trouble would tell which accounts there are.
        for (const std::string credential :
             {"ann@sea.org|udid:secret one", "ann@sea.org|udid:secret two", "nobody@sea.org|udid:secret one"}) {
            std::vector<RawClient> owner;
            owner.push_back(connect("10.0.0.1"));
            sendChecks(owner, credential);
            EXPECT_EQ(turnedAwayWith(owner.front()), SERVER_BUSY) << tries;
        }
    }
    *canCompare = true;
    EXPECT_TRUE(connect("10.0.0.1").check("ann@sea.org|udid:secret one")) << "let in at once, with no wait of its own";
}

/// A try whose password could not be compared takes back its own count and the wait it began, and nothing of those of
/// the real failures before it: by address, by an address and an account, and by an account from many addresses, the
/// next real failure still begins the wait that follows theirs.
TEST_F(LoginLimitsTest, ATryThatCouldNotBeComparedTakesBackOnlyItsOwn) {
    auto canCompare = std::make_shared<std::atomic<bool>>(true);
    options.compareInPlace = [canCompare](const std::string& hash, std::string_view password) {
        if (!*canCompare) {
            throw std::runtime_error("out of memory");
        }
        return matchesPassword(hash, password);
    };
    RawClient ann = enter("Ann");
    bind(ann, "ann@sea.org", "secret one");
    const struct {
        const char* what;
        /// The real failures that come first, then the try that cannot be compared, then one more real failure.
        int failures;
        std::function<std::string(int)> addressOf;
        std::function<std::string(int)> credentialOf;
    } cases[] = {
        {"by address", 10, [](int) { return std::string("10.1.0.1"); },
         [](int index) { return fmt::format("nobody{}@sea.org|udid:guess", index); }},
        {"by address and account", 3, [](int) { return std::string("10.2.0.1"); },
         [](int) { return std::string("ann@sea.org|udid:guess"); }},
        {"by account", 3, [](int index) { return fmt::format("10.3.{}.1", index); },
         [](int) { return std::string("ann@sea.org|udid:guess"); }},
    };
    for (const auto& [what, failures, addressOf, credentialOf] : cases) {
        SCOPED_TRACE(what);
        int index = 0;
        for (; index < failures; ++index) {
            EXPECT_FALSE(connect(addressOf(index)).check(credentialOf(index))) << index;
        }
        advance(1.1);
        *canCompare = false;
        std::vector<RawClient> busy;
        busy.push_back(connect(addressOf(index)));
        sendChecks(busy, credentialOf(index));
        EXPECT_EQ(turnedAwayWith(busy.front()), SERVER_BUSY);
        *canCompare = true;
        ++index;
        EXPECT_FALSE(connect(addressOf(index)).check(credentialOf(index)));
        ++index;
        std::vector<RawClient> next;
        next.push_back(connect(addressOf(index)));
        sendChecks(next, credentialOf(index));
        EXPECT_TRUE(turnedAwayWith(next.front()).starts_with(TOO_MANY_TRIES));
        advance(HOUR);
    }
}

/// Nor do the addresses that tried while it could not be made count among the account's guessers, who slow every
/// address that has not logged in to it.
TEST_F(LoginLimitsTest, TriesThatCouldNotBeComparedMakeNoGuessers) {
    auto canCompare = std::make_shared<std::atomic<bool>>(true);
    options.compareInPlace = [canCompare](const std::string& hash, std::string_view password) {
        if (!*canCompare) {
            throw std::runtime_error("out of memory");
        }
        return matchesPassword(hash, password);
    };
    RawClient ann = enter("Ann");
    bind(ann, "ann@sea.org", "secret one");
    *canCompare = false;
    for (int index = 0; index < 3; ++index) {
        std::vector<RawClient> owner;
        owner.push_back(connect("10.0.1." + std::to_string(index)));
        sendChecks(owner, "ann@sea.org|udid:secret one");
        EXPECT_EQ(turnedAwayWith(owner.front()), SERVER_BUSY);
    }
    *canCompare = true;
    // One guesser, who passes the account's free tries; the pair's wait is his own.
    for (int tries = 0; tries < 4; ++tries) {
        EXPECT_FALSE(connect("10.0.2.1").check("ann@sea.org|udid:guess"));
        advance(1.1);
    }
    EXPECT_TRUE(connect("10.0.3.1").check("ann@sea.org|udid:secret one")) << "one guesser does not slow the account";
}

TEST_F(LoginLimitsTest, ATryCountsWhenItStarts) {
    options.loginLimits.waitingChecksPerAddress = 10;
    RawClient ann = enter("Ann");
    bind(ann, "ann@sea.org", "secret one");
    std::vector<RawClient> guessers;
    for (int index = 0; index < 8; ++index) {
        guessers.push_back(connect("10.0.0.1"));
    }
    sendChecks(guessers, "ann@sea.org|udid:wrong");
    server().poll();
    // Had all eight been compared, the account would wait 32 seconds; three of them make one second.
    advance(1.5);
    EXPECT_TRUE(connect("10.0.0.1").check("ann@sea.org|udid:secret one"));
}

TEST_F(LoginLimitsTest, SignUpsFromOneAddressWaitLongerAndLonger) {
    for (const bool sample : {false, true}) {
        stopServer();
        options.sample = sample;
        int visitors = 0;
        const auto signsUp = [&](const std::string& address) {
            std::vector<RawClient> client;
            client.push_back(connect(address));
            sendChecks(client, visitor(std::to_string(sample) + "v" + std::to_string(++visitors)));
            const std::string text = turnedAwayWith(client.front());
            EXPECT_TRUE(text.empty() || text.starts_with(TOO_MANY_SIGN_UPS)) << text;
            return text.empty();
        };
        for (int index = 0; index < 5; ++index) {
            EXPECT_TRUE(signsUp("10.0.0.1")) << sample;
        }
        EXPECT_FALSE(signsUp("10.0.0.1")) << sample;
        EXPECT_TRUE(signsUp("10.0.0.2")) << sample;
        EXPECT_TRUE(signsUp("")) << "the game's own player";
        EXPECT_TRUE(connect("10.0.0.1").check(visitor(std::to_string(sample) + "v1"))) << "a known visitor";
        advance(60);
        EXPECT_TRUE(signsUp("10.0.0.1")) << sample;
        advance(60);
        EXPECT_FALSE(signsUp("10.0.0.1")) << "the next waits two minutes";
        advance(60);
        EXPECT_TRUE(signsUp("10.0.0.1")) << sample;
    }
}

TEST_F(LoginLimitsTest, EveryChangeOfPasswordCountsAndWrongOldOnesToo) {
    RawClient ann = enter("Ann");
    bind(ann, "ann@sea.org", "secret one");
    const auto change = [&](const std::string& from, const std::string& to) {
        return ann.resultOf(Port::Binding, body(CHANGE_PASSWORD).writeUTF(from).writeUTF(to));
    };
    EXPECT_EQ(change("secret one", "secret two"), Result::Ok);
    EXPECT_EQ(change("secret two", "secret one"), Result::Ok);
    EXPECT_EQ(change("wrong", "secret two"), Result::WrongPassword);
    EXPECT_EQ(change("secret one", "secret two"), Result::TooManyTries) << "it waits";
    advance(1);
    EXPECT_EQ(change("secret one", "secret two"), Result::Ok);
    EXPECT_EQ(change("secret two", "secret one"), Result::TooManyTries) << "it waits twice as long";
}

/// A server on loopback whose passwords cost what they do in play, on one thread.
class HostedLoginTest : public LoginLimitsTest {
protected:
    HostedLoginTest() {
        options.cheapHashing = false;
        options.passwordThreads = 1;
    }

    RawClient connectTo(const HostedServer& hosted, const std::string& from = {}) {
        return {std::make_unique<TcpWire>(hosted.gameAddress(), 30s, from), hosted.publicKey()};
    }
};

TEST_F(HostedLoginTest, AFloodOfChecksIsTurnedAwayAtOnce) {
    options.loginLimits.waitingChecksPerThread = 4;
    const HostedServer hosted(tables, clock, options);
    // From one address, and from as many addresses as there are tries.
    for (const bool fromOne : {true, false}) {
        std::vector<RawClient> flood;
        for (int index = 0; index < 10; ++index) {
            flood.push_back(connectTo(hosted, fromOne ? "127.0.2.1" : "127.0.3." + std::to_string(index + 1)));
        }
        // For as many users, which the limits of one account would otherwise slow before the queue is full.
        sendChecks(flood, [&](std::size_t index) { return fmt::format("nobody{}@sea.org|udid:a guess", index); });
        int busy = 0;
        const std::string& whyBusy = fromOne ? ADDRESS_BUSY : SERVER_BUSY;
        for (RawClient& client : flood) {
            const std::string text = turnedAwayWith(client);
            EXPECT_TRUE(text == whyBusy || text == WRONG) << text;
            busy += text == whyBusy;
        }
        EXPECT_GE(busy, fromOne ? 6 : 4) << fromOne;
    }
}

/// A try under way begins the wait it would cost, so that tries sent together cannot pass the limit; but until its
/// password has been compared, a try that only that wait holds up is told the network is busy, not that there were too
/// many tries: the first may yet not be compared at all.
TEST_F(HostedLoginTest, ATryHeldUpOnlyByTriesUnderWayIsNotToldOfTooManyTries) {
    // Compares in place, each held until the test lets it go on.
    struct Gate {
        std::atomic<int> entered = 0;
        std::atomic<bool> isOpen = true;
        std::atomic<bool> canCompare = true;
    };
    const auto gate = std::make_shared<Gate>();
    options.cheapHashing = true;
    options.passwordWorker = "/nonexistent/ironshoal-password-worker";
    options.compareInPlace = [gate](const std::string& hash, std::string_view password) {
        ++gate->entered;
        while (!gate->isOpen) {
            std::this_thread::sleep_for(1ms);
        }
        if (!gate->canCompare) {
            throw std::runtime_error("out of memory");
        }
        return matchesPassword(hash, password);
    };
    const HostedServer hosted(tables, clock, options);
    RawClient ann = connectTo(hosted);
    ann.enter("Ann");
    bind(ann, "ann@sea.org", "secret one");
    /// The text that the try which is held gets, and the one that a try sent meanwhile gets at once.
    const auto whileUnderWay = [&](const std::string& from, const std::string& credential) {
        std::vector<RawClient> held;
        held.push_back(connectTo(hosted, from));
        gate->isOpen = false;
        const int entered = gate->entered;
        sendChecks(held, credential);
        while (gate->entered == entered) {
            std::this_thread::sleep_for(1ms);
        }
        std::vector<RawClient> meanwhile;
        meanwhile.push_back(connectTo(hosted, from));
        sendChecks(meanwhile, credential);
        const std::string second = turnedAwayWith(meanwhile.front());
        gate->isOpen = true;
        return std::pair(turnedAwayWith(held.front()), second);
    };
    // The owner has mistyped it twice, one try short of a wait, and then sends it right while it cannot be compared.
    for (int tries = 0; tries < 2; ++tries) {
        EXPECT_FALSE(connectTo(hosted, "127.0.4.1").check("ann@sea.org|udid:secret two"));
    }
    gate->canCompare = false;
    EXPECT_EQ(whileUnderWay("127.0.4.1", "ann@sea.org|udid:secret one"), std::pair(SERVER_BUSY, ADDRESS_BUSY));
    gate->canCompare = true;
    EXPECT_TRUE(connectTo(hosted, "127.0.4.1").check("ann@sea.org|udid:secret one")) << "let in at once";

    // Once its password has been compared, a try that was under way holds up the next for what it was.
    for (int tries = 0; tries < 2; ++tries) {
        EXPECT_FALSE(connectTo(hosted, "127.0.5.1").check("ann@sea.org|udid:guess"));
    }
    EXPECT_EQ(whileUnderWay("127.0.5.1", "ann@sea.org|udid:guess"), std::pair(WRONG, ADDRESS_BUSY));
    std::vector<RawClient> later;
    later.push_back(connectTo(hosted, "127.0.5.1"));
    sendChecks(later, "ann@sea.org|udid:secret one");
    EXPECT_TRUE(turnedAwayWith(later.front()).starts_with(TOO_MANY_TRIES)) << "once it was known to be wrong";
}

/// While its password is compared its socket is not read, so the client's keep-alives wait there unheard: the
/// connection counts as heard until it is answered, however long the compare takes, and one that says nothing is
/// still closed meanwhile.
TEST_F(HostedLoginTest, ATryWhosePasswordWorkOutlastsTheSilenceLimitIsStillAnswered) {
    std::atomic<int> entered = 0;
    std::atomic<bool> isOpen = false;
    options.cheapHashing = true;
    options.passwordWorker = "/nonexistent/ironshoal-password-worker";
    options.compareInPlace = [&](const std::string& hash, std::string_view password) {
        ++entered;
        while (!isOpen) {
            std::this_thread::sleep_for(1ms);
        }
        return matchesPassword(hash, password);
    };
    const HostedServer hosted(tables, clock, options, {.silenceLimit = 300ms});
    TcpWire silent(hosted.gameAddress(), 10s);
    std::vector<RawClient> held;
    held.push_back(connectTo(hosted, "127.0.4.1"));
    sendChecks(held, "nobody@sea.org|udid:a guess");
    for (int waits = 0; waits < 10'000 && entered == 0; ++waits) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(entered, 1);
    // The silent one is closed by then, and the held one would be, were it not heard.
    EXPECT_TRUE(silent.receive().empty());
    EXPECT_TRUE(silent.wasClosed());
    std::this_thread::sleep_for(1s);
    isOpen = true;
    EXPECT_EQ(turnedAwayWith(held.front()), WRONG) << "answered, not closed";
}

/// The desktop game's player dials its embedded server on loopback, and may make commanders in every edition.
TEST_F(HostedLoginTest, TheEmbeddedGamesOwnPlayerIsNeverLimited) {
    options.cheapHashing = true;
    for (const bool embedded : {false, true}) {
        options.embedded = embedded;
        const HostedServer hosted(tables, clock, options);
        RawClient ann = connectTo(hosted, "127.0.0.1");
        ann.enter("Ann" + std::to_string(embedded));
        const std::string user = fmt::format("ann{}@sea.org", embedded);
        ASSERT_EQ(ann.resultOf(Port::Binding, binding(user, "secret one")), Result::Ok);
        int signedUp = 0;
        for (int index = 0; index < 8; ++index) {
            signedUp += connectTo(hosted, "127.0.0.1").check(visitor(fmt::format("{}v{}", embedded, index)));
        }
        EXPECT_EQ(signedUp, embedded ? 8 : 4) << "the first was Ann's, " << embedded;
        for (int tries = 0; tries < 12; ++tries) {
            EXPECT_FALSE(connectTo(hosted, "127.0.0.1").check(user + "|udid:a typo"));
        }
        EXPECT_EQ(connectTo(hosted, "127.0.0.1").check(user + "|udid:secret one"), embedded) << embedded;
    }
}

TEST_F(HostedLoginTest, SignUpsAreCountedByThePeersAddress) {
    const HostedServer hosted(tables, clock, options);
    int visitors = 0;
    const auto signsUp = [&](const std::string& from) {
        return connectTo(hosted, from).check(visitor("v" + std::to_string(++visitors)));
    };
    for (int index = 0; index < 5; ++index) {
        EXPECT_TRUE(signsUp("127.0.5.1"));
    }
    EXPECT_FALSE(signsUp("127.0.5.1"));
    EXPECT_TRUE(signsUp("127.0.5.2"));
}

TEST_F(HostedLoginTest, PasswordsAreHashedAsideAndTheirRequestsStillAnsweredInOrder) {
    const HostedServer hosted(tables, clock, options);
    RawClient ann = connectTo(hosted);
    ann.enter("Ann");
    RawClient bo = connectTo(hosted, "127.0.4.1");
    bo.enter("Bo");

    std::atomic<int> answers = 0;
    int binding = 0;
    std::jthread annBinds([&] {
        bind(ann, "ann@sea.org", "secret one");
        binding = ++answers;
    });
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(bo.resultOf(Port::Binding, body(TELL_BINDING)), Result::Ok);
    const int telling = ++answers;
    annBinds.join();
    EXPECT_LT(telling, binding) << "another player is answered while the password is hashed";

    // A change, and the request after it, which waits for it.
    Bytes both = requestFrame(Port::Binding, 50, body(CHANGE_PASSWORD).writeUTF("secret one").writeUTF("secret two"));
    const Bytes tell = requestFrame(Port::Binding, 51, body(TELL_BINDING));
    both.insert(both.end(), tell.begin(), tell.end());
    ann.wire().send(both);
    std::vector<std::pair<int, int>> replies;
    FrameReader reader;
    while (replies.size() < 2) {
        reader.feed(ann.wire().receive());
        for (std::optional<Frame> frame; (frame = reader.next());) {
            if (frame->kind == FrameKind::Reply) {
                replies.emplace_back(frame->serial, ByteBuffer(frame->body).readUnsignedShort());
            }
        }
    }
    EXPECT_EQ(replies, (std::vector<std::pair<int, int>>{{50, 0}, {51, 0}}));
    EXPECT_TRUE(connectTo(hosted).check("ann@sea.org|udid:secret two"));
}

TEST(RecentNames, ForgetsTheQuietAndTheLongestQuietBeyondItsRoom) {
    RecentNames<int> names(10, 3);
    names.touch("a", 0) = 1;
    names.touch("b", 1) = 2;
    names.touch("c", 2) = 3;
    names.touch("a", 3);
    names.touch("d", 4) = 4;
    EXPECT_FALSE(names.find("b")) << "the longest quiet makes room";
    EXPECT_EQ(*names.find("a"), 1);
    names.touch("e", 13.5);
    EXPECT_FALSE(names.find("a")) << "quiet for longer than its memory";
    EXPECT_FALSE(names.find("c"));
    EXPECT_TRUE(names.find("d"));
}

} // namespace
} // namespace ironshoal::server
