#include "server/login/Limits.h"

#include "server/core/Calendar.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace ironshoal::server {
namespace {

/// Guessing from many addresses is slowed by account, but never so much that the owner, who may have mistyped from an
/// address of their own, waits long.
constexpr double ACCOUNT_LONGEST_WAIT = MINUTE;
/// One address or two that fail at an account are slowed by their own limits; the account waits only when more guess
/// at it, so that one who floods it does not keep its owner out on a new address.
constexpr int GUESSERS_BEFORE_ACCOUNT_WAITS = 3;
constexpr double SIGN_UP_LONGEST_WAIT = 6 * HOUR;
constexpr double LOGIN_MEMORY = 90 * DAY;

constexpr std::size_t IPV6_BYTES = 16;
constexpr std::size_t NETWORK_BYTES = 8;
/// ::ffff:a.b.c.d
constexpr std::array<unsigned char, 12> MAPPED_IPV4 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

std::string pairOf(const std::string& address, const std::string& user) {
    return addressKey(address) + '\n' + user;
}

/// The IPv4 address that the text names, in the form in which it is given or mapped into IPv6.
std::optional<in_addr> ipv4Of(std::string_view address) {
    const std::string text(address.substr(0, address.find('%')));
    in_addr four{};
    if (inet_pton(AF_INET, text.c_str(), &four) == 1) {
        return four;
    }
    std::array<unsigned char, IPV6_BYTES> six{};
    if (inet_pton(AF_INET6, text.c_str(), six.data()) == 1 &&
        std::equal(MAPPED_IPV4.begin(), MAPPED_IPV4.end(), six.begin())) {
        std::copy_n(six.begin() + MAPPED_IPV4.size(), sizeof four, reinterpret_cast<unsigned char*>(&four));
        return four;
    }
    return std::nullopt;
}

} // namespace

std::string addressKey(std::string_view address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (const auto four = ipv4Of(address)) {
        inet_ntop(AF_INET, &*four, text.data(), text.size());
        return text.data();
    }
    // The zone of a link-local address names the machine's own interface, not the peer.
    const std::string written(address.substr(0, address.find('%')));
    std::array<unsigned char, IPV6_BYTES> six{};
    if (inet_pton(AF_INET6, written.c_str(), six.data()) != 1) {
        return std::string(address);
    }
    std::fill(six.begin() + NETWORK_BYTES, six.end(), 0);
    inet_ntop(AF_INET6, six.data(), text.data(), text.size());
    return std::string(text.data()) + "/64";
}

bool isLoopback(std::string_view address) {
    constexpr unsigned LOOPBACK_NETWORK = 127;
    if (const auto four = ipv4Of(address)) {
        return ntohl(four->s_addr) >> 24 == LOOPBACK_NETWORK;
    }
    const std::string written(address);
    in6_addr six{};
    return inet_pton(AF_INET6, written.c_str(), &six) == 1 && IN6_IS_ADDR_LOOPBACK(&six);
}

double Pace::waitAfter(int tries) const {
    const int doublings = std::min(tries - freeTries, 30);
    return doublings < 0 ? 0 : std::min(std::ldexp(firstWait, doublings), longestWait);
}

double TryLimit::waitOf(const std::string& name, double now) const {
    const Tries* tries = tries_.find(name);
    return tries ? std::max(0.0, tries->waitUntil - now) : 0;
}

double TryLimit::settledWaitOf(const std::string& name, double now) const {
    const Tries* tries = tries_.find(name);
    return tries ? std::max(0.0, (tries->underWay > 0 ? tries->settledWaitUntil : tries->waitUntil) - now) : 0;
}

void TryLimit::count(const std::string& name, double now) {
    Tries& tries = tries_.touch(name, now);
    if (tries.underWay++ == 0) {
        tries.settledWaitUntil = tries.waitUntil;
    }
    tries.waitBefore = tries.waitUntil;
    tries.waitUntil = now + pace_.waitAfter(++tries.count);
}

void TryLimit::settle(const std::string& name) {
    if (Tries* tries = tries_.find(name); tries && tries->underWay > 0) {
        --tries->underWay;
    }
}

void TryLimit::refund(const std::string& name) {
    settle(name);
    if (Tries* tries = tries_.find(name); tries && tries->count > 0) {
        --tries->count;
    }
}

void TryLimit::takeBack(const std::string& name) {
    settle(name);
    if (Tries* tries = tries_.find(name); tries && tries->count > 0) {
        --tries->count;
        tries->waitUntil = std::min(tries->waitUntil, tries->waitBefore);
    }
}

int TryLimit::counted(const std::string& name) const {
    const Tries* tries = tries_.find(name);
    return tries ? tries->count : 0;
}

LoginLimiter::LoginLimiter(const LoginLimits& limits)
    : addressTries_({.freeTries = limits.freeTriesPerAddress}), pairTries_(Pace{}),
      accountTries_({.longestWait = ACCOUNT_LONGEST_WAIT}), guessers_(Pace{}.memory), changeTries_(Pace{}),
      signUps_({.freeTries = limits.freeSignupsPerAddress,
                .firstWait = MINUTE,
                .longestWait = SIGN_UP_LONGEST_WAIT,
                .memory = DAY}),
      loggedIn_(LOGIN_MEMORY) {}

double LoginLimiter::passwordWait(const std::string& address, const std::string& user, double now) const {
    return passwordWait(address, user, now, false);
}

double LoginLimiter::settledPasswordWait(const std::string& address, const std::string& user, double now) const {
    return passwordWait(address, user, now, true);
}

double LoginLimiter::passwordWait(const std::string& address, const std::string& user, double now,
                                  bool isSettled) const {
    if (address.empty()) {
        return 0;
    }
    const auto waitOf = [&](const TryLimit& limit, const std::string& name) {
        return isSettled ? limit.settledWaitOf(name, now) : limit.waitOf(name, now);
    };
    const std::string pair = pairOf(address, user);
    double wait = std::max(waitOf(addressTries_, addressKey(address)), waitOf(pairTries_, pair));
    // Each address that has not logged in to the account is one more that may be guessing, however fresh it is.
    const int* guessers = guessers_.find(user);
    if (!loggedIn_.find(pair) && guessers && *guessers >= GUESSERS_BEFORE_ACCOUNT_WAITS) {
        wait = std::max(wait, waitOf(accountTries_, user));
    }
    return wait;
}

void LoginLimiter::countPassword(const std::string& address, const std::string& user, double now) {
    if (address.empty()) {
        return;
    }
    const std::string pair = pairOf(address, user);
    if (!loggedIn_.find(pair)) {
        // Remembered for as long as any of them goes on guessing.
        int& guessers = guessers_.touch(user, now);
        guessers += pairTries_.counted(pair) == 0 ? 1 : 0;
        accountTries_.count(user, now);
    }
    addressTries_.count(addressKey(address), now);
    pairTries_.count(pair, now);
}

void LoginLimiter::passwordDiffered(const std::string& address, const std::string& user) {
    if (address.empty()) {
        return;
    }
    const std::string pair = pairOf(address, user);
    if (!loggedIn_.find(pair)) {
        accountTries_.settle(user);
    }
    addressTries_.settle(addressKey(address));
    pairTries_.settle(pair);
}

void LoginLimiter::passwordMatched(const std::string& address, const std::string& user, double now) {
    if (address.empty()) {
        return;
    }
    const std::string pair = pairOf(address, user);
    addressTries_.refund(addressKey(address));
    pairTries_.forgive(pair);
    // Its guessers are not forgotten with its tries: they would go on from the addresses they have, unslowed.
    accountTries_.forgive(user);
    loggedIn_.touch(pair, now) = true;
}

void LoginLimiter::passwordNotCompared(const std::string& address, const std::string& user) {
    if (address.empty()) {
        return;
    }
    const std::string pair = pairOf(address, user);
    if (!loggedIn_.find(pair)) {
        // The pair's first try made it one more guesser.
        if (int* guessers = guessers_.find(user); guessers && *guessers > 0 && pairTries_.counted(pair) == 1) {
            --*guessers;
        }
        accountTries_.takeBack(user);
    }
    addressTries_.takeBack(addressKey(address));
    pairTries_.takeBack(pair);
}

double LoginLimiter::signUpWait(const std::string& address, double now) const {
    return address.empty() ? 0 : signUps_.waitOf(addressKey(address), now);
}

void LoginLimiter::countSignUp(const std::string& address, double now) {
    if (!address.empty()) {
        signUps_.count(addressKey(address), now);
    }
}

double LoginLimiter::changeWait(int accountId, double now) const {
    return changeTries_.waitOf(std::to_string(accountId), now);
}

void LoginLimiter::countChange(int accountId, double now) {
    changeTries_.count(std::to_string(accountId), now);
}

} // namespace ironshoal::server
