#include "ServerFixture.h"
#include "Wires.h"
#include "server/HostedServer.h"
#include "server/login/PasswordChecks.h"

#include <thread>

namespace ironshoal::server {
namespace {

using namespace std::chrono_literals;
using LoginLimitsTest = ServerFixture;

constexpr int BIND = 1;
constexpr int TELL_BINDING = 2;
constexpr int CHANGE_PASSWORD = 3;
const std::string BUSY = "The server ran into a problem. Please try again.";
const std::string WRONG = "Wrong account or password.";
const std::string LIMITED = "You have reached today's limit.";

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
void sendChecks(std::vector<RawClient>& clients, const std::string& credential) {
    std::vector<Bytes> checks;
    for (RawClient& client : clients) {
        const int code = ByteBuffer(client.exchange(Port::CertifyCode).value().body).readInt();
        checks.push_back(requestFrame(Port::UserCheck, 100, ByteBuffer(client.sealed(code, credential))));
    }
    for (std::size_t index = 0; index < clients.size(); ++index) {
        clients[index].wire().send(checks[index]);
    }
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
            EXPECT_TRUE(text.empty() || text == LIMITED) << text;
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
    EXPECT_EQ(change("secret one", "secret two"), Result::WrongPassword) << "it waits";
    advance(1);
    EXPECT_EQ(change("secret one", "secret two"), Result::Ok);
    EXPECT_EQ(change("secret two", "secret one"), Result::WrongPassword) << "it waits twice as long";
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
        sendChecks(flood, "nobody@sea.org|udid:a guess");
        int busy = 0;
        for (RawClient& client : flood) {
            const std::string text = turnedAwayWith(client);
            EXPECT_TRUE(text == BUSY || text == WRONG) << text;
            busy += text == BUSY;
        }
        EXPECT_GE(busy, fromOne ? 6 : 4) << fromOne;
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
