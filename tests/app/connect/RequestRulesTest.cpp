/// Every request that the client can send against the stand-in's rules. A port and type without a rule is answered
/// with a bare refusal, however sound the request, so a request that no rule takes fails here instead.

#include "app/connect/RequestTypes.h"
#include "base/ByteBuffer.h"
#include "server/Domains.h"
#include "server/core/Rules.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <set>
#include <string_view>
#include <utility>

namespace ironshoal {
namespace {

using testing::IsEmpty;

/// Whether an enum has a name for this value: the compiler writes a named value by its name, and any other as a cast.
template <auto VALUE>
constexpr bool isNamed() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view mark = "VALUE = ";
    return signature[signature.find(mark) + mark.size()] != '(';
}

template <class Enum, int... VALUES>
std::vector<int> namedAmong(std::integer_sequence<int, VALUES...>) {
    constexpr std::array named{isNamed<static_cast<Enum>(VALUES)>()...};
    std::vector<int> values;
    for (int value = 0; value < std::ssize(named); ++value) {
        if (named[value]) {
            values.push_back(value);
        }
    }
    return values;
}

/// The values that an enum names among the first `COUNT`.
template <class Enum, int COUNT>
std::vector<int> namedValues() {
    return namedAmong<Enum>(std::make_integer_sequence<int, COUNT>());
}

constexpr int TYPES = 256;
/// Every port lies below this.
constexpr int PORTS = 8192;

/// How a request's body begins.
enum class Shape {
    Bare,    ///< With its fields: the port has one request.
    Typed,   ///< With its type byte.
    AnyType, ///< With a byte that the person who sends it types, of which the server knows some.
};

struct Request {
    Port port;
    Shape shape = Shape::Bare;
    int type = 0;

    auto operator<=>(const Request&) const = default;
};

Request typed(auto type) {
    return {portOf(type), Shape::Typed, static_cast<int>(type)};
}

std::string describe(const Request& request) {
    const int port = static_cast<int>(request.port);
    return request.shape == Shape::Typed ? fmt::format("port {}, type {}", port, request.type)
                                         : fmt::format("port {}", port);
}

/// Every request that the named constants allow: each named type of each port that has types, and each other port.
std::set<Request> everyRequest() {
    std::set<Request> requests;
    std::set<Port> ported;
    const auto addTypes = [&]<class Type>(Type) {
        const Port port = portOf(Type{});
        ported.insert(port);
        const std::vector<int> types = namedValues<Type, TYPES>();
        if (types.empty()) {
            requests.insert({port, Shape::AnyType});
        }
        for (const int type : types) {
            requests.insert({port, Shape::Typed, type});
        }
    };
    std::apply([&](auto... types) { (addTypes(types), ...); }, RequestTypes{});
    for (const int port : namedValues<Port, PORTS>()) {
        if (!ported.contains(static_cast<Port>(port))) {
            requests.insert({static_cast<Port>(port)});
        }
    }
    return requests;
}

/// What the server's reception answers before any rule sees it: the steps of the login, and the requests that set a
/// password, which wait for its hash.
const std::set<Request> ANSWERED_BY_THE_RECEPTION{
    {Port::CERTIFY_CODE_PORT},   {Port::VERIFY_USER_PORT},
    {Port::VISITORID_PORT},      {Port::RANDOM_NAME},
    {Port::NEWPLAYER},           {Port::LOGIN_PORT},
    {Port::PLAYER_LOADING_PORT}, typed(PushRequest::VERSION),
    typed(BindingRequest::BIND), typed(BindingRequest::CHANGE_PASSWORD),
};

/// Requests that no screen sends, and that the server has no rule for. One that gains a rule leaves the list.
const std::set<Request> SENT_BY_NOBODY{
    typed(DailyRequest::GIVE_UP),
    typed(DailyRequest::REFRESH),
    typed(PlayerRequest::PROMOTE),
};

/// Whether the rules take the request as the client sends it. A port of one request must have no types on the
/// server either, and the other way round, or the type byte would be read as a field.
bool hasRule(const server::Rules& rules, const Request& request) {
    const auto port = static_cast<server::Port>(request.port);
    const auto takes = [&](Bytes body) {
        ByteBuffer buffer(std::move(body));
        return rules.findRoute(port, buffer) != nullptr;
    };
    const bool bare = takes({});
    switch (request.shape) {
    case Shape::Bare: return bare;
    case Shape::Typed: return !bare && takes({static_cast<std::uint8_t>(request.type)});
    case Shape::AnyType:
        for (int type = 0; type < TYPES && !bare; ++type) {
            if (takes({static_cast<std::uint8_t>(type)})) {
                return true;
            }
        }
        return false;
    }
    return false;
}

TEST(RequestRules, EveryRequestThatTheClientCanSendHasARuleOnTheServer) {
    const server::Rules rules = server::gameRules();
    std::vector<std::string> missing;
    std::vector<std::string> excusedButRuled;
    for (const Request& request : everyRequest()) {
        if (ANSWERED_BY_THE_RECEPTION.contains(request)) {
            continue;
        }
        if (SENT_BY_NOBODY.contains(request)) {
            if (hasRule(rules, request)) {
                excusedButRuled.push_back(describe(request));
            }
        } else if (!hasRule(rules, request)) {
            missing.push_back(describe(request));
        }
    }
    EXPECT_THAT(missing, IsEmpty());
    EXPECT_THAT(excusedButRuled, IsEmpty());
}

TEST(RequestRules, TheWalkFindsEveryNamedTypeAndOnlyThose) {
    EXPECT_EQ((namedValues<DailyRequest, TYPES>()), (std::vector{1, 2, 3, 4}));
    EXPECT_EQ((namedValues<FightEnterRequest, TYPES>()), (std::vector{1, 3}));
    EXPECT_THAT((namedValues<OperatorCommand, TYPES>()), IsEmpty());

    const std::set<Request> requests = everyRequest();
    EXPECT_TRUE(requests.contains(typed(BuildRequest::SWITCH_AUTO_BUILD)));
    EXPECT_TRUE(requests.contains({Port::CHAT_SEND_PORT}));
    EXPECT_TRUE(requests.contains({Port::GM_TOOL, Shape::AnyType}));
    EXPECT_FALSE(requests.contains({Port::BUILD})) << "a port with types is never sent bare";
    EXPECT_FALSE(requests.contains({Port::FIGHT_ENTER, Shape::Typed, 2}));
}

TEST(RequestRules, ARequestIsRefusedByTheWrongShapeOfRule) {
    server::Rules rules;
    rules.on(server::Port::Chat, [](server::Context&) {});
    rules.on(server::Port::Build, static_cast<int>(BuildRequest::BUILD), [](server::Context&) {});

    EXPECT_TRUE(hasRule(rules, {Port::CHAT_SEND_PORT}));
    EXPECT_FALSE(hasRule(rules, {Port::CHAT_SEND_PORT, Shape::Typed, 1})) << "the type would be read as the message";
    EXPECT_FALSE(hasRule(rules, {Port::CHAT_SEND_PORT, Shape::AnyType}));
    EXPECT_TRUE(hasRule(rules, typed(BuildRequest::BUILD)));
    EXPECT_TRUE(hasRule(rules, {Port::BUILD, Shape::AnyType}));
    EXPECT_FALSE(hasRule(rules, typed(BuildRequest::UPGRADE)));
    EXPECT_FALSE(hasRule(rules, {Port::BUILD}));
}

} // namespace
} // namespace ironshoal
