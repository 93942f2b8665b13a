#include "ServerFixture.h"
#include "base/Strings.h"
#include "server/HostedServer.h"

#include <fmt/format.h>

#include <atomic>
#include <cerrno>
#include <memory>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ironshoal::server {
namespace {

using namespace std::chrono_literals;
using HttpLimitsTest = ServerFixture;
using Moment = std::chrono::steady_clock::time_point;

/// As many connections as the server has ever had threads to answer on.
constexpr int HTTP_THREADS_BEFORE = 64;
constexpr std::string_view HALF_REQUEST = "GET /?port=4 HTTP/1.1\r\nX-Half: ";

std::string versionRequest(const std::string& headers = {}) {
    return "GET /?port=4 HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n";
}

std::uint16_t servicesPort(const HostedServer& hosted) {
    return static_cast<std::uint16_t>(findnmb(hosted.servicesUrl()).back());
}

/// A connection of its own to the services, from an address of the loopback network, that sends and reads bytes.
class HttpConnection {
public:
    HttpConnection(std::uint16_t port, const std::string& from) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A server that stops reading without closing would hold a send for ever.
        const timeval patience{.tv_sec = 5, .tv_usec = 0};
        setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        if (bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
            connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
            ADD_FAILURE() << "cannot connect from " << from;
        }
    }

    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;
    ~HttpConnection() { close(socket_); }

    /// Whether the connection took all of it.
    bool send(std::string_view bytes) {
        return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

    /// All that comes until the server closes the connection; nothing when it is still open after `patience`.
    std::optional<std::string> answer(std::chrono::milliseconds patience) {
        const Moment until = std::chrono::steady_clock::now() + patience;
        std::string received;
        std::array<char, 4096> buffer{};
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
            if (poll(&ready, 1, static_cast<int>(std::max(left.count(), std::int64_t{0}))) <= 0) {
                return std::nullopt;
            }
            const ssize_t got = recv(socket_, buffer.data(), buffer.size(), 0);
            if (got <= 0) {
                isReset_ = got < 0 && errno == ECONNRESET;
                return received;
            }
            received.append(buffer.data(), static_cast<std::size_t>(got));
        }
    }

    bool isClosedWithin(std::chrono::milliseconds patience) { return answer(patience).has_value(); }

    /// Whether the answer ended in a reset rather than a close, which may throw away what of it the client has not
    /// read yet.
    bool wasReset() const { return isReset_; }

    /// Whether something has come to be read within `patience`.
    bool hasBytesWithin(std::chrono::milliseconds patience) {
        pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
        return poll(&ready, 1, static_cast<int>(patience.count())) > 0;
    }

    /// Up to `size` bytes of what has come, waiting at most `patience` for them; none once the connection has ended.
    std::string receive(std::size_t size, std::chrono::milliseconds patience) {
        std::string buffer(size, '\0');
        const ssize_t got = hasBytesWithin(patience) ? recv(socket_, buffer.data(), size, 0) : 0;
        buffer.resize(static_cast<std::size_t>(std::max(got, ssize_t{0})));
        return buffer;
    }

private:
    int socket_;
    bool isReset_ = false;
};

using Connections = std::vector<std::unique_ptr<HttpConnection>>;

/// An update package larger than what the loopback buffers of both ends hold, so that its answer is written a while.
constexpr std::size_t LARGE_PACKAGE = 24 << 20;
const std::string LARGE_PACKAGE_REQUEST = "GET /packages/1.ispk HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

void offerLargePackage(ServerOptions& options) {
    options.packages.push_back({.version = "", .content = Bytes(LARGE_PACKAGE, 'p')});
}

TEST_F(HttpLimitsTest, HalfSentRequestsKeepNobodyWaitingAndAreCutOffTheirLimitAfterTheyCame) {
    // Together, more than there have ever been threads to answer requests.
    constexpr int FROM_MANY = 70;
    constexpr int FROM_ONE = 30;
    constexpr int PER_ADDRESS = 4;
    constexpr auto LIMIT = 3s;
    const HostedServer hosted(tables, clock, options, {.requestLimit = LIMIT, .maxHttpPerAddress = PER_ADDRESS});
    const std::uint16_t port = servicesPort(hosted);
    const Moment accepted = std::chrono::steady_clock::now();
    Connections fromMany;
    Connections fromOne;
    for (int index = 0; index < FROM_MANY; ++index) {
        fromMany.push_back(std::make_unique<HttpConnection>(port, fmt::format("127.0.1.{}", index + 1)));
        fromMany.back()->send(HALF_REQUEST);
    }
    for (int index = 0; index < FROM_ONE; ++index) {
        fromOne.push_back(std::make_unique<HttpConnection>(port, "127.0.0.2"));
        fromOne.back()->send(HALF_REQUEST);
    }

    HttpConnection asker(port, "127.0.0.3");
    asker.send(versionRequest());
    const auto answer = asker.answer(std::chrono::milliseconds(LIMIT) / 2);
    ASSERT_TRUE(answer) << "a whole request is answered at once";
    EXPECT_TRUE(answer->starts_with("HTTP/1.1 200 ") && answer->ends_with(options.version)) << *answer;

    std::this_thread::sleep_for(200ms);
    for (int index = PER_ADDRESS; index < FROM_ONE; ++index) {
        EXPECT_TRUE(fromOne[index]->isClosedWithin(0ms)) << "one address has only a few: " << index;
    }
    fromOne.resize(PER_ADDRESS);
    for (const auto& connection : fromOne) {
        EXPECT_FALSE(connection->isClosedWithin(0ms)) << "those within the cap wait for the rest of their request";
    }
    // Whether or not a thread has looked at them: the limit counts from their acceptance.
    const Moment cutOffBy = accepted + LIMIT + 1500ms;
    fromMany.insert(fromMany.end(), std::make_move_iterator(fromOne.begin()), std::make_move_iterator(fromOne.end()));
    int open = 0;
    for (const auto& connection : fromMany) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(cutOffBy - std::chrono::steady_clock::now());
        open += !connection->isClosedWithin(std::max(left, 0ms));
    }
    EXPECT_EQ(open, 0);
}

TEST_F(HttpLimitsTest, WhatComesBeforeTheBlankLineIsBoundedAsItComes) {
    const HostedServer hosted(tables, clock, options);
    const std::uint16_t port = servicesPort(hosted);
    const auto longLines = [](int count) {
        std::string lines;
        for (int index = 0; index < count; ++index) {
            lines += fmt::format("X-Long-{}: {}\r\n", index, std::string(1000, 'x'));
        }
        return lines;
    };
    // Each comes after the Host line.
    const auto shortLines = [](int count, const char* name) {
        std::string lines;
        for (int index = 0; index < count; ++index) {
            lines += fmt::format("{}: bytes=0-{}\r\n", name, index);
        }
        return lines;
    };
    struct Case {
        const char* what;
        std::string headers;
        int status;
    };
    const std::vector<Case> cases{
        {"a few long headers", longLines(15), 200},
        {"as few, but beyond the bound in all", longLines(17), 431},
        {"as many headers as are allowed", shortLines(63, "X-Short"), 200},
        {"one more", shortLines(64, "X-Short"), 431},
        {"as many, the last of them a Range", shortLines(63, "X-Short") + shortLines(1, "Range"), 431},
        {"many Range lines", shortLines(70, "Range"), 431},
    };
    for (const Case& test : cases) {
        HttpConnection connection(port, "127.0.0.2");
        connection.send(versionRequest(test.headers));
        const auto answer = connection.answer(5s);
        ASSERT_TRUE(answer) << test.what;
        EXPECT_TRUE(answer->starts_with(fmt::format("HTTP/1.1 {} ", test.status))) << test.what << ": " << *answer;
    }

    // Lines that never end in a blank one, far more than the server would keep: it stops taking them soon, once what
    // both ends of the connection hold in their buffers (a few MiB on loopback) has gone.
    constexpr std::size_t FLOOD = 32 << 20;
    constexpr std::size_t CUT_OFF_BY = 12 << 20;
    HttpConnection flood(port, "127.0.0.3");
    flood.send("GET /?port=4 HTTP/1.1\r\n");
    std::string lines;
    for (int index = 0; lines.size() < 64 * 1024; ++index) {
        lines += fmt::format("X-Flood-{}: 1\r\n", index);
    }
    std::size_t taken = 0;
    while (taken < FLOOD && flood.send(lines)) {
        taken += lines.size();
    }
    EXPECT_LT(taken, CUT_OFF_BY);

    HttpConnection asker(port, "127.0.0.3");
    asker.send(versionRequest());
    const auto answer = asker.answer(5s);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->starts_with("HTTP/1.1 200 ")) << *answer;
}

TEST_F(HttpLimitsTest, ConnectionsBeyondTheCapsAreAnswered503AtOnceUntilOthersClose) {
    const HostedServer hosted(tables, clock, options, {.maxHttpConnections = 3, .maxHttpPerAddress = 2});
    const std::uint16_t port = servicesPort(hosted);
    const auto isRefused = [](HttpConnection& connection) {
        const auto answer = connection.answer(2s);
        return answer && answer->starts_with("HTTP/1.1 503 ");
    };
    const auto isAnswered = [](HttpConnection& connection) {
        connection.send(versionRequest());
        const auto answer = connection.answer(2s);
        return answer && answer->starts_with("HTTP/1.1 200 ");
    };
    auto first = std::make_unique<HttpConnection>(port, "127.0.0.2");
    HttpConnection second(port, "127.0.0.2");
    HttpConnection third(port, "127.0.0.2");
    EXPECT_TRUE(isRefused(third)) << "beyond what one address may have";
    HttpConnection elsewhere(port, "127.0.0.3");
    HttpConnection beyond(port, "127.0.0.4");
    EXPECT_TRUE(isRefused(beyond)) << "beyond what all may have";

    EXPECT_TRUE(isAnswered(*first)) << "one within the caps";
    first.reset();
    std::this_thread::sleep_for(200ms);
    HttpConnection again(port, "127.0.0.2");
    EXPECT_TRUE(isAnswered(again)) << "a connection that was answered makes room";
    EXPECT_TRUE(isAnswered(elsewhere));
}

TEST_F(HttpLimitsTest, ARefusalReachesAClientWhoseRequestWasNotRead) {
    const HostedServer hosted(tables, clock, options, {.maxHttpConnections = 3, .maxHttpPerAddress = 1});
    const std::uint16_t port = servicesPort(hosted);
    HttpConnection holder(port, "127.0.0.2");
    HttpConnection other(port, "127.0.0.3");
    auto third = std::make_unique<HttpConnection>(port, "127.0.0.4");
    // What comes after a request is never read, so a client that has sent more than its head leaves bytes unread.
    const std::string withBody = versionRequest() + std::string(60000, 'b');
    struct Case {
        const char* what;
        const char* from;
        std::string request;
        std::string_view status;
        bool isAtTheCap;
    };
    const std::vector<Case> cases{
        {"beyond what one address may have", "127.0.0.2", withBody, "HTTP/1.1 503 ", true},
        {"beyond what all may have", "127.0.0.5", withBody, "HTTP/1.1 503 ", true},
        {"a head beyond its bound", "127.0.0.5", versionRequest(std::string(40000, 'x') + ": 1\r\n"), "HTTP/1.1 431 ",
         false},
    };
    for (const Case& test : cases) {
        if (!test.isAtTheCap) {
            third.reset();
            std::this_thread::sleep_for(200ms);
        }
        // Many times over, since whether the request has come before the refusal is a race.
        for (int round = 0; round < 20; ++round) {
            HttpConnection refused(port, test.from);
            refused.send(test.request);
            const auto answer = refused.answer(5s);
            ASSERT_TRUE(answer) << test.what;
            ASSERT_TRUE(answer->starts_with(test.status)) << test.what << " in round " << round << ": " << *answer;
            ASSERT_FALSE(refused.wasReset()) << test.what << " in round " << round;
            if (!test.isAtTheCap) {
                // It counts against the caps until the server has seen it close too.
                std::this_thread::sleep_for(50ms);
            }
        }
    }
}

TEST_F(HttpLimitsTest, AnAnswerComesWholeWhateverTheClientSendsAfterItsRequest) {
    offerLargePackage(options);
    const HostedServer hosted(tables, clock, options);
    const std::uint16_t port = servicesPort(hosted);
    struct Case {
        const char* what;
        std::string after;
    };
    const std::vector<Case> cases{
        {"a second request", versionRequest()},
        {"a body that the server does not read", std::string(1000, 'b')},
    };
    for (const Case& test : cases) {
        HttpConnection connection(port, "127.0.0.2");
        connection.send(LARGE_PACKAGE_REQUEST);
        ASSERT_TRUE(connection.hasBytesWithin(5s)) << test.what;
        connection.send(test.after);
        const auto answer = connection.answer(20s);
        ASSERT_TRUE(answer) << test.what;
        const auto head = answer->find("\r\n\r\n");
        ASSERT_NE(head, std::string::npos) << test.what;
        EXPECT_EQ(answer->size() - head - 4, LARGE_PACKAGE) << test.what;
    }
}

TEST_F(HttpLimitsTest, StoppingEndsAnAnswerThatAClientIsStillTaking) {
    offerLargePackage(options);
    auto hosted = std::make_unique<HostedServer>(tables, clock, options);
    HttpConnection connection(servicesPort(*hosted), "127.0.0.2");
    connection.send(LARGE_PACKAGE_REQUEST);
    // Steadily, but so slowly that the whole answer would take far longer than the test.
    std::atomic<std::size_t> taken = 0;
    std::atomic<bool> isStopped = false;
    std::jthread reader([&] {
        while (taken < LARGE_PACKAGE && !isStopped) {
            const std::size_t got = connection.receive(64 * 1024, 5s).size();
            if (got == 0) {
                return;
            }
            taken += got;
            std::this_thread::sleep_for(40ms);
        }
    });
    for (int waits = 0; taken < 1 << 20 && waits < 500; ++waits) {
        std::this_thread::sleep_for(10ms);
    }
    hosted.reset();
    isStopped = true;
    EXPECT_LT(taken, LARGE_PACKAGE / 2) << "the server waited for the client to take its answer before it stopped";
}

/// A client that resumes a download takes a 206 for the part it asked, and a 200 for the whole: each must be what HTTP
/// says, or it would put a part where the whole belongs. A Range that the services do not serve is answered whole.
TEST_F(HttpLimitsTest, APackageIsAnsweredByRangeAsHttpAsks) {
    std::string content;
    for (int index = 0; index < 300; ++index) {
        content += static_cast<char>('a' + index % 26);
    }
    options.packages.push_back({.version = "", .content = Bytes(content.begin(), content.end())});
    const HostedServer hosted(tables, clock, options);
    const std::uint16_t port = servicesPort(hosted);
    struct Case {
        std::string method;
        std::string headers;
        int status;
        /// The part given, as first and last position; the whole when none.
        std::optional<std::pair<std::size_t, std::size_t>> part;
    };
    const auto range = [](std::string_view value) { return fmt::format("Range: {}\r\n", value); };
    const auto part = [](std::size_t first, std::size_t last) { return std::optional(std::pair(first, last)); };
    const std::vector<Case> cases{
        {"GET", "", 200, {}},
        {"GET", range("bytes=0-9"), 206, part(0, 9)},
        {"GET", range("bytes=-10"), 206, part(290, 299)},
        {"GET", range("bytes=290-"), 206, part(290, 299)},
        {"GET", range("bytes=0-"), 206, part(0, 299)},
        {"GET", range("bytes=0-299"), 206, part(0, 299)},
        {"GET", range("bytes=299-299"), 206, part(299, 299)},
        {"GET", range("bytes=250-400"), 206, part(250, 299)},
        {"GET", range("bytes=0-9223372036854775807"), 206, part(0, 299)},
        {"GET", range("bytes=0-18446744073709551615"), 206, part(0, 299)},
        {"GET", range("bytes=10-999999999999999999999999999"), 206, part(10, 299)},
        {"GET", range("bytes=-300"), 206, part(0, 299)},
        {"GET", range("bytes=-400"), 206, part(0, 299)},
        {"GET", range("bytes=-99999999999999999999999"), 206, part(0, 299)},
        {"GET", range("BYTES=5-6"), 206, part(5, 6)},
        {"GET", range(" bytes=5-6 "), 206, part(5, 6)},
        {"GET", "range:bytes=5-6\r\n", 206, part(5, 6)},
        {"GET", range("bytes=300-"), 416, {}},
        {"GET", range("bytes=300-400"), 416, {}},
        {"GET", range("bytes=9223372036854775807-"), 416, {}},
        {"GET", range("bytes=99999999999999999999999-"), 416, {}},
        {"GET", range("bytes=-0"), 416, {}},
        // Not served: answered whole.
        {"GET", range("bytes=300-1"), 200, {}},
        {"GET", range("bytes=5-2"), 200, {}},
        {"GET", range("bytes=99999999999999999999999-18446744073709551616"), 200, {}},
        {"GET", range("bytes=5-0000000000000000000000000000000003"), 200, {}},
        {"GET", range("bytes=-"), 200, {}},
        {"GET", range("bytes="), 200, {}},
        {"GET", range("bytes=+1-2"), 200, {}},
        {"GET", range("bytes=1-2-3"), 200, {}},
        {"GET", range("abc"), 200, {}},
        {"GET", range("lines=0-9"), 200, {}},
        {"GET", range("bytes=0-1,5-6"), 200, {}},
        {"GET", range("bytes=0-1") + range("bytes=5-6"), 200, {}},
        {"GET", range("bytes=0-9") + "If-Range: \"one\"\r\n", 200, {}},
        {"HEAD", range("bytes=0-9"), 200, {}},
        {"HEAD", "", 200, {}},
    };
    for (const Case& one : cases) {
        HttpConnection connection(port, "127.0.0.2");
        connection.send(one.method + " /packages/1.ispk HTTP/1.1\r\nHost: 127.0.0.1\r\n" + one.headers + "\r\n");
        const std::string answer = connection.answer(5s).value_or("");
        const std::size_t headEnd = answer.find("\r\n\r\n");
        ASSERT_NE(headEnd, std::string::npos) << one.headers;
        const std::string head = answer.substr(0, headEnd + 2);
        const std::string body = answer.substr(headEnd + 4);
        const auto [first, last] = one.part.value_or(std::pair<std::size_t, std::size_t>(0, content.size() - 1));
        const std::string given = one.status == 416 ? "" : content.substr(first, last - first + 1);
        EXPECT_TRUE(head.starts_with(fmt::format("HTTP/1.1 {} ", one.status))) << one.headers << head;
        EXPECT_NE(head.find(fmt::format("\r\nContent-Length: {}\r\n", given.size())), std::string::npos)
            << one.headers << head;
        const std::string position = one.status == 206   ? fmt::format("bytes {}-{}/300", first, last)
                                     : one.status == 416 ? "bytes */300"
                                                         : "";
        const std::size_t written = head.find("\r\nContent-Range: ");
        EXPECT_EQ(written == std::string::npos ? ""
                                               : head.substr(written + 17, head.find('\r', written + 2) - written - 17),
                  position)
            << one.method << " " << one.headers;
        EXPECT_EQ(body, one.method == "HEAD" ? "" : given) << one.method << " " << one.headers;
    }
}

TEST_F(HttpLimitsTest, ClientsThatTakeLargeAnswersSlowlyKeepNobodyWaiting) {
    // More than there have ever been threads to answer requests, each from an address of its own, reading steadily
    // enough that the server never waits long for it, and far too slowly to have the package before the test ends.
    constexpr int READERS = 72;
    constexpr std::size_t READ_SIZE = 64 * 1024;
    constexpr auto READ_PAUSE = 100ms;
    offerLargePackage(options);
    const HostedServer hosted(tables, clock, options);
    const std::uint16_t port = servicesPort(hosted);
    Connections readers;
    for (int index = 0; index < READERS; ++index) {
        readers.push_back(std::make_unique<HttpConnection>(port, fmt::format("127.0.2.{}", index + 1)));
        readers.back()->send(LARGE_PACKAGE_REQUEST);
    }
    std::atomic<int> answered = 0;
    std::jthread reading([&](const std::stop_token& stop) {
        std::vector<bool> hasBytes(readers.size());
        while (!stop.stop_requested()) {
            for (std::size_t index = 0; index < readers.size(); ++index) {
                if (!readers[index]->receive(READ_SIZE, 0ms).empty() && !hasBytes[index]) {
                    hasBytes[index] = true;
                    ++answered;
                }
            }
            std::this_thread::sleep_for(READ_PAUSE);
        }
    });
    for (int waits = 0; answered < READERS && waits < 100; ++waits) {
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_GE(answered, HTTP_THREADS_BEFORE) << "the downloads have begun";

    HttpConnection asker(port, "127.0.0.3");
    asker.send(versionRequest());
    const auto answer = asker.answer(1s);
    ASSERT_TRUE(answer) << "a plain request is answered at once";
    EXPECT_TRUE(answer->starts_with("HTTP/1.1 200 ") && answer->ends_with(options.version)) << *answer;
}

/// A slow line that takes a large package steadily, a little above the least pace, has it whole, however long past the
/// write wait that takes; one that takes it as steadily below that pace is cut off when the whole was due, though it
/// never stops taking for a write wait.
TEST_F(HttpLimitsTest, AClientThatTakesALargeAnswerSteadilyHasItWholeOnlyAboveTheLeastPace) {
    // The write wait and the least pace scaled down, so that the package takes two seconds above that pace: twice the
    // write wait. Below it, what the client has taken by the cut-off and what both ends' buffers hold fall far short.
    constexpr auto WAIT = 1s;
    constexpr std::size_t PACE = 12 << 20;
    constexpr std::size_t SIZE = 32 << 20;
    std::string content(SIZE, '\0');
    for (std::size_t index = 0; index < SIZE; ++index) {
        content[index] = static_cast<char>(index % 251);
    }
    options.packages.push_back({.version = "", .content = Bytes(content.begin(), content.end())});
    const HostedServer hosted(tables, clock, options, {.httpWriteWait = WAIT, .minHttpPace = PACE});
    // The client's pace over the least one.
    for (const double share : {1.25, 0.25}) {
        SCOPED_TRACE(share);
        HttpConnection connection(servicesPort(hosted), "127.0.0.2");
        connection.send(LARGE_PACKAGE_REQUEST);
        // At that pace all along: what it has not taken by now, it takes at once.
        const Moment begun = std::chrono::steady_clock::now();
        std::string answer;
        for (;;) {
            const std::chrono::duration<double> since = std::chrono::steady_clock::now() - begun;
            const auto due = static_cast<std::size_t>(since.count() * static_cast<double>(PACE) * share);
            if (answer.size() >= due) {
                std::this_thread::sleep_for(2ms);
                continue;
            }
            const std::string got = connection.receive(due - answer.size(), 2s);
            if (got.empty()) {
                break;
            }
            answer += got;
        }
        const auto took = std::chrono::steady_clock::now() - begun;
        const std::size_t headEnd = answer.find("\r\n\r\n");
        ASSERT_NE(headEnd, std::string::npos);
        if (share > 1) {
            EXPECT_EQ(answer.size() - headEnd - 4, SIZE)
                << "taken in " << std::chrono::duration<double>(took).count() << " s";
            EXPECT_TRUE(answer.ends_with(content)) << "byte for byte";
            EXPECT_GT(took, 2 * WAIT) << "long past the write wait";
        } else {
            EXPECT_LT(answer.size() - headEnd - 4, SIZE * 3 / 4) << "cut off";
        }
    }
}

/// A least pace of none bounds only the write wait: a client that keeps taking has the answer whole, however long it
/// takes.
TEST_F(HttpLimitsTest, WithNoLeastPaceAClientThatKeepsTakingHasTheWholeAnswer) {
    offerLargePackage(options);
    const HostedServer hosted(tables, clock, options, {.httpWriteWait = 1s, .minHttpPace = 0});
    HttpConnection connection(servicesPort(hosted), "127.0.0.2");
    connection.send(LARGE_PACKAGE_REQUEST);
    const Moment begun = std::chrono::steady_clock::now();
    std::size_t taken = 0;
    for (std::string got; !(got = connection.receive(64 * 1024, 2s)).empty(); taken += got.size()) {
        std::this_thread::sleep_for(4ms);
    }
    EXPECT_GT(taken, LARGE_PACKAGE);
    EXPECT_GT(std::chrono::steady_clock::now() - begun, 1s) << "taken for longer than the write wait";
}

TEST_F(HttpLimitsTest, AClientThatTakesNoneOfItsAnswerIsCutOffAfterTheWriteWait) {
    offerLargePackage(options);
    const HostedServer hosted(tables, clock, options);
    HttpConnection connection(servicesPort(hosted), "127.0.0.2");
    connection.send(LARGE_PACKAGE_REQUEST);
    std::this_thread::sleep_for(7s);
    // What both ends' buffers held comes still, and then the end of the connection.
    const auto answer = connection.answer(5s);
    ASSERT_TRUE(answer);
    EXPECT_LT(answer->size(), LARGE_PACKAGE / 2);
}

} // namespace
} // namespace ironshoal::server
