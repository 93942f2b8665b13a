#include "app/config/GameTables.h"
#include "base/Clock.h"
#include "base/Resources.h"
#include "base/Strings.h"
#include "base/TempFolder.h"
#include "bench/Bench.h"
#include "bench/Crowd.h"
#include "bench/Measures.h"
#include "bench/ServerWorlds.h"
#include "server/HostedServer.h"
#include "server/RawClient.h"
#include "server/Wires.h"
#include "server/core/Calendar.h"
#include "server/core/Secrets.h"
#include "server/world/Map.h"

#include <httplib.h>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <latch>
#include <map>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ironshoal::server {
namespace {

using namespace std::chrono_literals;

constexpr auto SOLO_RUN = 3s;
constexpr int CROWD = 1000;
constexpr auto CROWD_RUN = 20s;
constexpr int LOGIN_CROWD = 2000;
constexpr int STALLERS = 300;
constexpr auto SETTLING = 2s;

constexpr int BIND = 1;
const std::string BOUND_USER = "ann@sea.org";

/// Requests one after another for a while, from a commander who is already in.
double requestsPerSecond(Bench& bench) {
    const auto hosted = bench.host();
    RawClient client = bench.connect(*hosted);
    client.enter("Solo");
    int answered = 0;
    const Moment start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < SOLO_RUN) {
        client.ask(Port::Binding, body(TELL_BINDING));
        ++answered;
    }
    return answered / secondsSince(start);
}

/// Runs `work(index)` on that many threads at once, and tells how many of them failed.
int together(int count, const std::function<void(int)>& work) {
    std::latch ready(count);
    std::atomic<int> failures = 0;
    std::vector<std::jthread> threads;
    threads.reserve(count);
    for (int index = 0; index < count; ++index) {
        threads.emplace_back([&, index] {
            ready.arrive_and_wait();
            try {
                work(index);
            } catch (const std::exception&) {
                ++failures;
            }
        });
    }
    threads.clear();
    return failures;
}

void reportFailures(int failures, const char* what) {
    if (failures > 0) {
        fmt::print(stderr, "{} of the {} failed\n", failures, what);
    }
}

using bench::connectFrom;
using bench::loopback;

/// Sends a header for a body of the greatest size, and all of that body but its last byte.
int stall(const std::string& from, sockaddr_in address) {
    const int socket = connectFrom(from, address);
    const timeval patience{.tv_sec = 5, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    if (socket >= 0) {
        Bytes frame =
            Frame{FrameKind::Request, static_cast<int>(Port::Binding), 1, Bytes(Frame::MAX_BODY_SIZE)}.encode();
        frame.pop_back();
        for (std::size_t sent = 0; sent < frame.size();) {
            const ssize_t more = send(socket, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
            if (more <= 0) {
                break;
            }
            sent += static_cast<std::size_t>(more);
        }
    }
    return socket;
}

/// The memory above the start while the stallers hold their half frames, and after they have been cut.
std::pair<double, double> stalledMegabytes() {
    Bench bench;
    const auto hosted = bench.host();
    bench.connect(*hosted).enter("Before");
    std::this_thread::sleep_for(SETTLING);
    const double start = bench::residentMegabytes();
    const sockaddr_in address = loopback(findnmb(hosted->gameAddress()).back());
    std::vector<int> sockets;
    for (int index = 0; index < STALLERS; ++index) {
        sockets.push_back(stall(bench::crowdAddress(index), address));
    }
    std::this_thread::sleep_for(SETTLING);
    const double held = bench::residentMegabytes() - start;
    std::ranges::for_each(sockets, close);
    std::this_thread::sleep_for(SETTLING);
    return {held, bench::residentMegabytes() - start};
}

/// A commander who has just come to a world that stores that many others, and asks in memory.
struct Asker {
    explicit Asker(int stored) : server(storedWorld(bench, still, stored)) { client.enter("Asker"); }

    static std::shared_ptr<Server> storedWorld(Bench& bench, const Clock& clock, int stored) {
        storeCommanders(bench, stored);
        return std::make_shared<Server>(bench.tables, clock, bench.options);
    }

    Bench bench;
    const ManualClock still;
    const std::shared_ptr<Server> server;
    RawClient client{std::make_unique<MemoryWire>(server), server->publicKey()};
};

/// What requests cost on a world that stores thousands of commanders over what they cost on a new world. A request
/// takes a fraction of a millisecond, so a moment of noise on a shared machine would move a single timing: batches on
/// the two worlds take turns, and the median of their ratios is kept.
double worldCostRatio(const Requests& requests) {
    constexpr int ROUNDS = 31;
    constexpr int BATCH = 100;
    Asker crowded(STORED_COMMANDERS);
    Asker fresh(0);
    const auto batch = [&](Asker& asker) {
        return bench::millisecondsPer(BATCH, [&] {
            for (const auto& [port, request] : requests) {
                asker.client.ask(port, request);
            }
        });
    };
    return medianRatio(batch, crowded, fresh, ROUNDS);
}

/// Map-area requests of the greatest size around the middle of the map, where the bases are.
Bytes mapAreaRequests(int count) {
    constexpr int AREA = 1;
    Bytes requests;
    for (int serial = 1; serial <= count; ++serial) {
        ByteBuffer request = body(AREA);
        writeCell(writeCell(request, {.x = 280, .y = 270}), {.x = 320, .y = 330});
        const Bytes frame = Frame{FrameKind::Request, static_cast<int>(Port::Map), serial, request.bytes()}.encode();
        requests.insert(requests.end(), frame.begin(), frame.end());
    }
    return requests;
}

/// Reads until that many replies have come, or the connection fails; with `came`, notes when each came.
void readReplies(RawClient& client, int count, std::vector<Moment>* came = nullptr) {
    FrameReader reader;
    for (int replies = 0; replies < count;) {
        const Bytes bytes = client.wire().receive();
        if (bytes.empty()) {
            return;
        }
        reader.feed(bytes);
        for (std::optional<Frame> frame; (frame = reader.next());) {
            if (frame->kind == FrameKind::Reply) {
                ++replies;
                if (came) {
                    came->push_back(std::chrono::steady_clock::now());
                }
            }
        }
    }
}

/// A keep-alive, which a connection may send before it logs in.
Bytes keepAlive() {
    return Frame{FrameKind::KeepAlive, 0, 0, ByteBuffer().writeInt(0).writeInt(0).writeInt(1).bytes()}.encode();
}

/// The answers of a crowd that is in, each of whom asks again as soon as it is answered: their waits, and how many
/// rounds of one request each of the others each waited for, counted as the others' answers that came meanwhile; and
/// the time in which the server answers one request of each of them, from how many it answers in the whole run.
struct CrowdWaits {
    double p50Ms = 0;
    double p99Ms = 0;
    double worstMs = 0;
    double roundMs = 0;
    double p50Rounds = 0;
    double p99Rounds = 0;
    double worstRounds = 0;
};

CrowdWaits askingCrowd() {
    struct Answer {
        double sent = 0;
        double came = 0;
    };
    Bench bench;
    const auto hosted = bench.host();
    std::vector<std::vector<Answer>> answers(CROWD);
    std::latch entered(CROWD);
    const Moment start = std::chrono::steady_clock::now();
    const int failures = together(CROWD, [&](int index) {
        RawClient client = bench.connect(*hosted, bench::crowdAddress(index));
        try {
            client.enter(fmt::format("Crowd{}", index));
        } catch (...) {
            entered.count_down();
            throw;
        }
        entered.arrive_and_wait();
        const double first = secondsSince(start);
        for (double sent = first; sent - first < std::chrono::duration<double>(CROWD_RUN).count();
             sent = secondsSince(start)) {
            client.ask(Port::Binding, body(TELL_BINDING));
            answers[index].push_back({sent, secondsSince(start)});
        }
    });
    reportFailures(failures, "clients");
    std::vector<float> waits;
    std::vector<double> came;
    for (const auto& some : answers) {
        for (const Answer& answer : some) {
            waits.push_back(static_cast<float>((answer.came - answer.sent) * 1000));
            came.push_back(answer.came);
        }
    }
    if (waits.empty()) {
        throw std::runtime_error("no request of the crowd was answered");
    }
    // A server that runs slower for a while, on a busy machine, makes every wait of that while longer, but not the
    // number of others' requests answered before it: that is what the order of turns decides.
    std::ranges::sort(came);
    std::vector<float> rounds;
    rounds.reserve(came.size());
    for (const auto& some : answers) {
        for (const Answer& answer : some) {
            const auto meanwhile =
                std::ranges::lower_bound(came, answer.came) - std::ranges::upper_bound(came, answer.sent);
            rounds.push_back(static_cast<float>(static_cast<double>(meanwhile) / (CROWD - 1)));
        }
    }
    const double runMs = std::chrono::duration<double, std::milli>(CROWD_RUN).count();
    return {.p50Ms = percentile(waits, 50),
            .p99Ms = percentile(waits, 99),
            .worstMs = *std::ranges::max_element(waits),
            .roundMs = runMs * CROWD / static_cast<double>(waits.size()),
            .p50Rounds = percentile(rounds, 50),
            .p99Rounds = percentile(rounds, 99),
            .worstRounds = *std::ranges::max_element(rounds)};
}

/// Another player's worst wait, asking every 10 ms, while a crowd that has been in but idle wakes at once, each sending
/// many map areas in one go and reading the replies; the time in which the server answers one of those requests of
/// each of the crowd, from how long it takes to answer them all; and how many of the crowd's answers came during that
/// worst wait, over the crowd's size.
struct Burst {
    double worstMs = 0;
    double roundMs = 0;
    double worstRounds = 0;
};

Burst crowdBurst() {
    constexpr int SLEEPERS = 1000;
    constexpr int BATCH = 50;
    constexpr auto IDLE = 5s;
    constexpr auto PAUSE = 10ms;
    Bench bench;
    const auto hosted = bench.host();
    RawClient other = bench.connect(*hosted);
    other.enter("Other");
    const Bytes requests = mapAreaRequests(BATCH);
    std::latch entered(SLEEPERS + 1);
    std::latch woken(1);
    std::atomic<bool> isAsking = true;
    std::vector<std::pair<Moment, double>> waits;
    std::jthread asking([&] {
        while (isAsking) {
            const Moment sent = std::chrono::steady_clock::now();
            other.ask(Port::Binding, body(TELL_BINDING));
            waits.emplace_back(sent, secondsSince(sent) * 1000);
            std::this_thread::sleep_for(PAUSE);
        }
    });
    std::mutex lastMutex;
    Moment last{};
    std::vector<std::vector<Moment>> came(SLEEPERS);
    std::jthread crowd([&] {
        reportFailures(together(SLEEPERS,
                                [&](int index) {
                                    RawClient client = bench.connect(*hosted, bench::crowdAddress(index));
                                    try {
                                        client.enter(fmt::format("Sleeper{}", index));
                                    } catch (...) {
                                        entered.count_down();
                                        throw;
                                    }
                                    entered.count_down();
                                    woken.wait();
                                    client.wire().send(requests);
                                    came[index].reserve(BATCH);
                                    readReplies(client, BATCH, &came[index]);
                                    const std::scoped_lock lock(lastMutex);
                                    last = std::max(last, std::chrono::steady_clock::now());
                                }),
                       "sleepers");
    });
    entered.arrive_and_wait();
    std::this_thread::sleep_for(IDLE);
    const Moment start = std::chrono::steady_clock::now();
    woken.count_down();
    crowd.join();
    isAsking = false;
    asking.join();
    Burst burst{.roundMs = std::chrono::duration<double, std::milli>(last - start).count() / BATCH};
    std::vector<Moment> answers;
    for (const auto& some : came) {
        answers.insert(answers.end(), some.begin(), some.end());
    }
    std::ranges::sort(answers);
    for (const auto& [sent, ms] : waits) {
        const Moment answered =
            sent + std::chrono::duration_cast<Moment::duration>(std::chrono::duration<double, std::milli>(ms));
        if (answered >= start && sent <= last && ms > burst.worstMs) {
            burst.worstMs = ms;
            const auto meanwhile =
                std::ranges::lower_bound(answers, answered) - std::ranges::upper_bound(answers, sent);
            burst.worstRounds = static_cast<double>(meanwhile) / SLEEPERS;
        }
    }
    if (burst.roundMs <= 0) {
        throw std::runtime_error("the sleepers were never answered");
    }
    return burst;
}

} // namespace

/// One client, one request after another, on a new world.
BENCH(server_requests_per_s) {
    Bench bench;
    return requestsPerSecond(bench);
}

/// The same on a world that stores thousands of commanders, over the figure of a new world.
BENCH(server_world_ratio) {
    const double fresh = bench::figure("server_requests_per_s");
    Bench bench;
    const Moment start = std::chrono::steady_clock::now();
    storeCommanders(bench, STORED_COMMANDERS);
    fmt::print(stderr, "{} commanders stored in {:.1f} s\n", STORED_COMMANDERS, secondsSince(start));
    return requestsPerSecond(bench) / fresh;
}

/// A crowd that is in, each sending one request after another: the slowest hundredth of the answers, with their worst
/// beside it.
BENCH(server_p99_ms) {
    const CrowdWaits waits = askingCrowd();
    fmt::print(stderr, "p50 {:.1f} ms, worst {:.1f} ms, a request of each {:.1f} ms\n", waits.p50Ms, waits.worstMs,
               waits.roundMs);
    return waits.p99Ms;
}

/// How many rounds of one request each of the others the slowest hundredth of the same crowd's answers waited for,
/// with the median and the worst beside it; and, for a machine that stays as fast through the run, the slowest
/// hundredth's wait over the time in which the server answered one request of each on average.
BENCH(server_crowd_rounds_p99) {
    const CrowdWaits waits = askingCrowd();
    fmt::print(stderr, "rounds: p50 {:.2f}, worst {:.2f}; p99 {:.1f} ms over a request of each {:.1f} ms: {:.2f}\n",
               waits.p50Rounds, waits.worstRounds, waits.p99Ms, waits.roundMs, waits.p99Ms / waits.roundMs);
    return waits.p99Rounds;
}

/// A crowd of new visitors at once, each through the whole login: until the last one is in.
BENCH(server_logins_s) {
    Bench bench;
    const auto hosted = bench.host();
    const Moment start = std::chrono::steady_clock::now();
    const int failures = together(LOGIN_CROWD, [&](int index) {
        RawClient client = bench.connect(*hosted, bench::crowdAddress(index));
        client.enter(fmt::format("Crowd{}", index));
    });
    reportFailures(failures, "logins");
    return secondsSince(start);
}

/// Another player's slowest hundredth of answers while connections try wrong passwords for one account again and again.
BENCH(server_flooded_ms) {
    constexpr int FLOODERS = 8;
    constexpr auto FLOOD = 5s;
    Bench bench;
    const auto hosted = bench.host();
    RawClient ann = bench.connect(*hosted);
    ann.enter("Ann");
    ann.ask(Port::Binding, body(BIND).writeUTF(BOUND_USER).writeUTF("the right one"));
    RawClient bo = bench.connect(*hosted);
    bo.enter("Bo");
    std::atomic<bool> isFlooding = true;
    std::vector<std::jthread> flooders;
    for (int index = 0; index < FLOODERS; ++index) {
        flooders.emplace_back([&] {
            while (isFlooding) {
                bench.connect(*hosted).check(BOUND_USER + "|udid:a wrong one");
            }
        });
    }
    std::vector<double> waits;
    for (const Moment start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < FLOOD;) {
        const Moment sent = std::chrono::steady_clock::now();
        bo.ask(Port::Binding, body(TELL_BINDING));
        waits.push_back(secondsSince(sent) * 1000);
    }
    isFlooding = false;
    return percentile(waits, 99);
}

/// How long a wrong password takes for a mail address that no account has, over one for an address that has one.
BENCH(server_unknown_user_ratio) {
    // Within the tries that are free for one account, each from an address of its own.
    constexpr int TRIES = 3;
    Bench bench;
    const ManualClock still;
    const auto server = std::make_shared<Server>(bench.tables, still, bench.options);
    RawClient ann(std::make_unique<MemoryWire>(server), server->publicKey());
    ann.enter("Ann");
    ann.ask(Port::Binding, body(BIND).writeUTF(BOUND_USER).writeUTF("the right one"));
    int tries = 0;
    const auto timeOf = [&](const std::string& user) {
        ++tries;
        return bench::millisecondsPer(1, [&] {
            RawClient(std::make_unique<MemoryWire>(server, fmt::format("10.0.0.{}", tries)), server->publicKey())
                .check(user + "|udid:a wrong one");
        });
    };
    timeOf("first@sea.org");
    double known = 0;
    double unknown = 0;
    for (int round = 0; round < TRIES; ++round) {
        known += timeOf(BOUND_USER);
        unknown += timeOf(fmt::format("nobody{}@sea.org", round));
    }
    return unknown / known;
}

/// A new account on a server that gives each the developed sample base, from the first request to the last.
BENCH(server_sample_signup_ms) {
    constexpr int SIGNUPS = 5;
    Bench bench;
    storeCommanders(bench, 2000);
    bench.options.sample = true;
    const auto hosted = bench.host();
    int index = 0;
    return bench::millisecondsPer(SIGNUPS, [&] {
        bench.connect(*hosted, bench::crowdAddress(index)).enter(fmt::format("Sample{}", index));
        ++index;
    });
}

/// Another player's slowest hundredth of answers, asking every tenth of a second, while clients from addresses of their
/// own sign up for sample bases one after another on a world of 1,200 commanders.
BENCH(server_sample_storm_p99_ms) {
    constexpr int STORED = 1200;
    constexpr int MAKERS = 20;
    constexpr auto STORM = 15s;
    Bench bench;
    storeCommanders(bench, STORED);
    bench.options.sample = true;
    const auto hosted = bench.host();
    RawClient bo = bench.connect(*hosted, bench::crowdAddress(0));
    bo.enter("Bo");
    std::atomic<bool> isStorming = true;
    std::atomic<int> made = 0;
    std::vector<std::jthread> makers;
    for (int maker = 0; maker < MAKERS; ++maker) {
        makers.emplace_back([&, maker] {
            for (int index = 0; isStorming; ++index) {
                try {
                    bench.connect(*hosted, bench::crowdAddress(1 + index * MAKERS + maker))
                        .enter(fmt::format("Storm{}x{}", maker, index));
                    ++made;
                } catch (const std::exception&) {
                }
            }
        });
    }
    std::vector<double> waits;
    for (const Moment start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < STORM;) {
        const Moment sent = std::chrono::steady_clock::now();
        bo.ask(Port::Binding, body(TELL_BINDING));
        waits.push_back(secondsSince(sent) * 1000);
        std::this_thread::sleep_until(sent + 100ms);
    }
    isStorming = false;
    makers.clear();
    if (made == 0) {
        throw std::runtime_error("server_sample_storm_p99_ms: no sample base was made");
    }
    const double p99 = percentile(waits, 99);
    fmt::print(stderr, "{} sample sign-ups; p50 {:.1f} ms, worst {:.1f} ms\n", made.load(), percentile(waits, 50),
               *std::ranges::max_element(waits));
    return p99;
}

/// Another player's slowest hundredth of answers while connections from one address make accounts with passwords.
BENCH(server_signup_flood_p99_ms) {
    constexpr int MAKERS = 8;
    constexpr auto FLOOD = 10s;
    Bench bench;
    const auto hosted = bench.host();
    RawClient bo = bench.connect(*hosted, bench::crowdAddress(0));
    bo.enter("Bo");
    std::atomic<bool> isFlooding = true;
    std::atomic<int> made = 0;
    std::vector<std::jthread> makers;
    for (int maker = 0; maker < MAKERS; ++maker) {
        makers.emplace_back([&, maker] {
            for (int index = 0; isFlooding; ++index) {
                try {
                    RawClient client = bench.connect(*hosted);
                    client.enter(fmt::format("Maker{}x{}", maker, index));
                    const std::string user = fmt::format("maker{}x{}@sea.org", maker, index);
                    made +=
                        client.resultOf(Port::Binding, body(BIND).writeUTF(user).writeUTF("a password")) == Result::Ok;
                } catch (const std::exception&) {
                }
            }
        });
    }
    std::vector<double> waits;
    for (const Moment start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < FLOOD;) {
        const Moment sent = std::chrono::steady_clock::now();
        bo.ask(Port::Binding, body(TELL_BINDING));
        waits.push_back(secondsSince(sent) * 1000);
    }
    isFlooding = false;
    makers.clear();
    fmt::print(stderr, "{} accounts with passwords made from one address\n", made.load());
    return percentile(waits, 99);
}

/// How long the owner takes to log in from an address of their own while another floods their account with wrong
/// passwords, trying again whenever they are turned away.
BENCH(server_lockout_ms) {
    constexpr int FLOODERS = 8;
    constexpr auto FLOOD_BEFORE = 5s;
    constexpr auto PATIENCE = 30s;
    Bench bench;
    const auto hosted = bench.host();
    RawClient ann = bench.connect(*hosted, bench::crowdAddress(0));
    ann.enter("Ann");
    ann.ask(Port::Binding, body(BIND).writeUTF(BOUND_USER).writeUTF("the right one"));
    std::atomic<bool> isFlooding = true;
    std::vector<std::jthread> flooders;
    for (int index = 0; index < FLOODERS; ++index) {
        flooders.emplace_back([&] {
            while (isFlooding) {
                bench.connect(*hosted).check(BOUND_USER + "|udid:a wrong one");
            }
        });
    }
    std::this_thread::sleep_for(FLOOD_BEFORE);
    const Moment start = std::chrono::steady_clock::now();
    while (!bench.connect(*hosted, bench::crowdAddress(1)).check(BOUND_USER + "|udid:the right one") &&
           std::chrono::steady_clock::now() - start < PATIENCE) {
        std::this_thread::sleep_for(100ms);
    }
    isFlooding = false;
    return secondsSince(start) * 1000;
}

/// Accounts with passwords, each from an address of its own, all logging in at once: until the last one is in.
BENCH(server_password_logins_s) {
    constexpr int LOGINS = 200;
    Bench bench;
    const auto hosted = bench.host();
    const auto credential = [](int index) { return fmt::format("keyed{}@sea.org|udid:password {}", index, index); };
    reportFailures(together(LOGINS,
                            [&](int index) {
                                RawClient client = bench.connect(*hosted, bench::crowdAddress(index));
                                client.enter(fmt::format("Keyed{}", index));
                                const std::string user = fmt::format("keyed{}@sea.org", index);
                                const ByteBuffer bind =
                                    body(BIND).writeUTF(user).writeUTF(fmt::format("password {}", index));
                                if (client.resultOf(Port::Binding, bind) != Result::Ok) {
                                    throw std::runtime_error("not bound");
                                }
                            }),
                   "bindings");
    const Moment start = std::chrono::steady_clock::now();
    const int failures = together(LOGINS, [&](int index) {
        if (!bench.connect(*hosted, bench::crowdAddress(index)).check(credential(index))) {
            throw std::runtime_error("not let in");
        }
    });
    reportFailures(failures, "password logins");
    return secondsSince(start);
}

/// The text with which a user check was turned away; empty when it was let in.
std::string turnedAwayWith(RawClient client, const std::string& credential) {
    const int code = ByteBuffer(client.exchange(Port::CertifyCode).value().body).readInt();
    const auto frame = client.exchange(Port::UserCheck, ByteBuffer(client.sealed(code, credential)));
    if (!frame) {
        return "no answer";
    }
    return frame->kind == FrameKind::ErrorText ? ByteBuffer(frame->body).readUTF() : "";
}

/// How often the right password is answered as a wrong one, or its owner made to wait, while compares fail for lack of
/// memory: first in workers held to 40 MB, then in place as well; and whether the owner is let in at once after.
BENCH(server_compare_failed_locks) {
    constexpr int TRIES = 10;
    const std::string wrong = "Wrong account or password.";
    const std::string tooMany = "Too many password tries.";
    Bench bench;
    const std::string worker = bench.folder.path() + "/held-worker";
    if (!writeFile(worker, fmt::format("#!/bin/sh\nulimit -v 40960\nexec '{}/ironshoal-password-worker' \"$@\"\n",
                                       programFolder()))) {
        throw std::runtime_error("no worker");
    }
    std::filesystem::permissions(worker, std::filesystem::perms::owner_all);
    const auto canCompare = std::make_shared<std::atomic<bool>>(true);
    bench.options.passwordWorker = worker;
    bench.options.compareInPlace = [canCompare](const std::string& hash, std::string_view password) {
        if (!*canCompare) {
            throw std::runtime_error("there is not enough memory to compare a password");
        }
        return matchesPassword(hash, password);
    };
    const auto hosted = bench.host();
    RawClient ann = bench.connect(*hosted, bench::crowdAddress(0));
    ann.enter("Ann");
    if (ann.resultOf(Port::Binding, body(BIND).writeUTF(BOUND_USER).writeUTF("the right one")) != Result::Ok) {
        throw std::runtime_error("not bound");
    }
    int locks = 0;
    std::map<std::string, int> answers;
    const auto tryRight = [&] {
        const std::string text =
            turnedAwayWith(bench.connect(*hosted, bench::crowdAddress(1)), BOUND_USER + "|udid:the right one");
        ++answers[text.starts_with(tooMany) ? tooMany : text];
        return text;
    };
    for (const bool inPlace : {true, false}) {
        *canCompare = inPlace;
        for (int tries = 0; tries < TRIES; ++tries) {
            const std::string text = tryRight();
            locks += text == wrong || text.starts_with(tooMany) ? 1 : 0;
        }
    }
    *canCompare = true;
    locks += tryRight().empty() ? 0 : 1;
    for (const auto& [text, count] : answers) {
        fmt::print(stderr, "{} times: {}\n", count, text.empty() ? "let in" : text);
    }
    return locks;
}

/// The server's growth, at its peak, while 200 accounts with passwords log in at once with no worker program: the
/// password threads hash in place.
BENCH(server_no_worker_mb) {
    constexpr int LOGINS = 200;
    Bench bench;
    bench.options.passwordWorker = bench.folder.path() + "/no-such-worker";
    const double start = bench::residentMegabytes();
    std::atomic<double> peak = start;
    std::atomic<bool> isWatching = true;
    const std::jthread watcher([&] {
        while (isWatching) {
            peak = std::max(peak.load(), bench::residentMegabytes());
            std::this_thread::sleep_for(2ms);
        }
    });
    const auto hosted = bench.host();
    const auto credential = [](int index) { return fmt::format("bare{}@sea.org|udid:password {}", index, index); };
    reportFailures(together(LOGINS,
                            [&](int index) {
                                RawClient client = bench.connect(*hosted, bench::crowdAddress(index));
                                client.enter(fmt::format("Bare{}", index));
                                const ByteBuffer bind = body(BIND)
                                                            .writeUTF(fmt::format("bare{}@sea.org", index))
                                                            .writeUTF(fmt::format("password {}", index));
                                if (client.resultOf(Port::Binding, bind) != Result::Ok) {
                                    throw std::runtime_error("not bound");
                                }
                            }),
                   "bindings");
    reportFailures(together(LOGINS,
                            [&](int index) {
                                if (!bench.connect(*hosted, bench::crowdAddress(index)).check(credential(index))) {
                                    throw std::runtime_error("not let in");
                                }
                            }),
                   "password logins");
    isWatching = false;
    return peak - start;
}

/// The memory above the start while connections each hold an unfinished frame of the greatest size.
BENCH(server_stalled_mb) {
    return stalledMegabytes().first;
}

/// The same once those connections have been cut.
BENCH(server_released_mb) {
    return stalledMegabytes().second;
}

/// A ranking's cost on a world that stores thousands of commanders, over its cost on a new world.
BENCH(server_ranking_ratio) {
    return worldCostRatio(rankingRequests());
}

/// The same for an area of the map.
BENCH(server_map_area_ratio) {
    return worldCostRatio(mapAreaRequest());
}

/// Another player's slowest answer while midnight comes for thousands of stored commanders, from just before it until
/// well after their new day should have been done.
BENCH(server_new_day_max_ms) {
    constexpr auto BEFORE = 2s;
    constexpr auto AFTER = 20s;
    const Timestamp midnight = startOfDay(dayOf(ManualClock::DEFAULT_START) + 1);
    Bench bench;
    storeCommanders(bench, STORED_COMMANDERS, midnight - HOUR);
    const ShiftedClock clock(midnight - std::chrono::seconds(BEFORE).count());
    const auto hosted = std::make_unique<HostedServer>(bench.tables, clock, bench.options);
    RawClient other = bench.connect(*hosted);
    other.enter("Other");
    double slowest = 0;
    for (const Moment start = std::chrono::steady_clock::now();
         std::chrono::steady_clock::now() - start < BEFORE + AFTER;) {
        const Moment sent = std::chrono::steady_clock::now();
        other.ask(Port::Binding, body(TELL_BINDING));
        slowest = std::max(slowest, secondsSince(sent) * 1000);
    }
    return slowest;
}

/// Another player's slowest answer while one client sends many map-area requests at once and then reads the replies.
BENCH(server_pipeline_max_ms) {
    constexpr int PIPELINED = 800;
    constexpr int ROUNDS = 5;
    Bench bench;
    const auto hosted = bench.host();
    RawClient flooder = bench.connect(*hosted, bench::crowdAddress(0));
    flooder.enter("Flooder");
    RawClient other = bench.connect(*hosted, bench::crowdAddress(1));
    other.enter("Other");
    const Bytes requests = mapAreaRequests(PIPELINED);
    double worst = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        std::atomic<bool> isFlooding = true;
        const std::jthread flood([&] {
            flooder.wire().send(requests);
            readReplies(flooder, PIPELINED);
            isFlooding = false;
        });
        while (isFlooding) {
            const Moment sent = std::chrono::steady_clock::now();
            other.ask(Port::Binding, body(TELL_BINDING));
            worst = std::max(worst, secondsSince(sent) * 1000);
        }
    }
    return worst;
}

/// The memory above the start while that many connections that are in, each from an address of its own, send map-area
/// requests all along and never read a reply, once they have done so for that long.
double slowReadersMegabytes(int readers, std::chrono::seconds notReading) {
    constexpr int BATCH = 2000;
    Bench bench;
    auto hosted = bench.host();
    std::vector<RawClient> crowd;
    for (int index = 0; index < readers; ++index) {
        crowd.push_back(bench.connect(*hosted, bench::crowdAddress(index)));
        crowd.back().enter(fmt::format("Reader{}", index));
    }
    std::this_thread::sleep_for(SETTLING);
    const double start = bench::residentMegabytes();
    const Bytes requests = mapAreaRequests(BATCH);
    std::atomic<bool> isSending = true;
    std::vector<std::jthread> senders;
    for (RawClient& reader : crowd) {
        senders.emplace_back([&] {
            while (isSending && reader.wire().isOpen()) {
                reader.wire().send(requests);
            }
        });
    }
    std::this_thread::sleep_for(notReading);
    const double held = bench::residentMegabytes() - start;
    // Sends that wait for a server that reads no more fail when it goes.
    isSending = false;
    hosted.reset();
    senders.clear();
    return held;
}

/// A few of them.
BENCH(server_slow_readers_mb) {
    return slowReadersMegabytes(40, 5s);
}

/// Hundreds of them, which the bound of each alone would let hold far more than the bound of all.
BENCH(server_output_total_mb) {
    return slowReadersMegabytes(400, 20s);
}

/// Another player's slowest hundredth of answers, asking every 10 ms, while a crowd that is in pipelines map areas:
/// each of them sends a batch at once and reads the replies, again and again.
BENCH(server_crowd_pipeline_p99_ms) {
    constexpr int PIPELINERS = 1000;
    constexpr int BATCH = 20;
    constexpr auto RUN = 10s;
    constexpr auto PAUSE = 10ms;
    Bench bench;
    const auto hosted = bench.host();
    RawClient other = bench.connect(*hosted);
    other.enter("Other");
    const Bytes requests = mapAreaRequests(BATCH);
    std::latch entered(PIPELINERS + 1);
    std::atomic<bool> isRunning = true;
    std::vector<double> waits;
    std::jthread asking([&] {
        entered.arrive_and_wait();
        for (const Moment start = std::chrono::steady_clock::now(); secondsSince(start) < RUN.count();
             std::this_thread::sleep_for(PAUSE)) {
            const Moment sent = std::chrono::steady_clock::now();
            other.ask(Port::Binding, body(TELL_BINDING));
            waits.push_back(secondsSince(sent) * 1000);
        }
        isRunning = false;
    });
    const int failures = together(PIPELINERS, [&](int index) {
        RawClient client = bench.connect(*hosted, bench::crowdAddress(index));
        try {
            client.enter(fmt::format("Pipeliner{}", index));
        } catch (...) {
            entered.count_down();
            throw;
        }
        entered.arrive_and_wait();
        while (isRunning && client.wire().isOpen()) {
            client.wire().send(requests);
            readReplies(client, BATCH);
        }
    });
    reportFailures(failures, "pipelining clients");
    asking.join();
    fmt::print(stderr, "p50 {:.1f} ms, worst {:.1f} ms\n", percentile(waits, 50),
               waits.empty() ? 0.0 : std::ranges::max(waits));
    return percentile(waits, 99);
}

/// Another player's worst wait, asking every 10 ms, while a thousand idle connections that are in each send 50 map
/// areas at once.
BENCH(server_crowd_burst_max_ms) {
    const Burst burst = crowdBurst();
    fmt::print(stderr, "a request of each {:.1f} ms\n", burst.roundMs);
    return burst.worstMs;
}

/// That worst wait over the time that answering one of those requests of each of them takes in the same run: how many
/// of each one's requests the player waited for.
BENCH(server_crowd_burst_rounds) {
    const Burst burst = crowdBurst();
    fmt::print(stderr, "worst {:.1f} ms, a request of each {:.1f} ms; the crowd's answers meanwhile {:.2f} of each\n",
               burst.worstMs, burst.roundMs, burst.worstRounds);
    return burst.worstMs / burst.roundMs;
}

/// Of connections that fill the cap but never log in, sending keep-alives all along, how many are left after the
/// login deadline, which is short here.
BENCH(server_holders_left) {
    constexpr int HOLDERS = 50;
    constexpr auto LOGIN_LIMIT = 2s;
    constexpr auto PAUSE = 250ms;
    Bench bench;
    const auto hosted = bench.host({.maxConnections = HOLDERS, .loginLimit = LOGIN_LIMIT});
    std::vector<std::unique_ptr<TcpWire>> holders;
    for (int index = 0; index < HOLDERS; ++index) {
        holders.push_back(crowdWire(*hosted, 5s, bench::crowdAddress(index)));
    }
    // A send to a closed connection fails once the peer's answer to the one before has come.
    for (const Moment start = std::chrono::steady_clock::now(); secondsSince(start) < 1.5 * LOGIN_LIMIT.count();
         std::this_thread::sleep_for(PAUSE)) {
        for (const auto& holder : holders) {
            holder->send(keepAlive());
        }
    }
    return static_cast<double>(std::ranges::count_if(holders, [](const auto& holder) { return holder->isOpen(); }));
}

/// Of many connections from one address, how many are served: the others are told why and closed.
BENCH(server_one_address_connections) {
    constexpr int MANY = 50;
    Bench bench;
    const auto hosted = bench.host();
    std::vector<std::unique_ptr<TcpWire>> wires;
    int served = 0;
    for (int index = 0; index < MANY; ++index) {
        auto& wire = *wires.emplace_back(crowdWire(*hosted, 5s));
        wire.send(Frame{FrameKind::Request, static_cast<int>(Port::CertifyCode), 1, {}}.encode());
        FrameReader reader;
        reader.feed(wire.receive());
        const std::optional<Frame> answer = reader.next();
        served += answer && answer->kind == FrameKind::Reply;
    }
    return served;
}

/// The slowest of a few plain requests to the HTTP services while many connections send their headers a byte at a time.
BENCH(server_http_slow_ms) {
    constexpr int SLOW_SENDERS = 32;
    constexpr int REQUESTS = 5;
    constexpr auto BYTE_PAUSE = 100ms;
    Bench bench;
    const auto hosted = bench.host();
    const std::string base = hosted->servicesUrl();
    const sockaddr_in address = loopback(findnmb(base).back());
    std::vector<int> sockets;
    for (int index = 0; index < SLOW_SENDERS; ++index) {
        sockets.push_back(connectFrom(bench::crowdAddress(index), address));
    }
    std::atomic<bool> isSending = true;
    std::jthread slowly([&] {
        const std::string head = "GET /?port=4 HTTP/1.1\r\nX-Slow: " + std::string(1000, 'x');
        for (std::size_t sent = 0; isSending && sent < head.size(); ++sent) {
            for (const int socket : sockets) {
                send(socket, &head[sent], 1, MSG_NOSIGNAL);
            }
            std::this_thread::sleep_for(BYTE_PAUSE);
        }
    });
    std::this_thread::sleep_for(SETTLING);
    httplib::Client client(base.substr(0, base.size() - 1));
    client.set_read_timeout(2min);
    double worst = 0;
    for (int request = 0; request < REQUESTS; ++request) {
        const Moment sent = std::chrono::steady_clock::now();
        if (!client.Get("/?port=4")) {
            fmt::print(stderr, "a plain request failed\n");
        }
        worst = std::max(worst, secondsSince(sent) * 1000);
    }
    isSending = false;
    slowly.join();
    std::ranges::for_each(sockets, close);
    return worst;
}

} // namespace ironshoal::server
