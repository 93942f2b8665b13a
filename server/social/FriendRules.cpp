/*
 * Keeps a commander's lists of friends and blocked commanders and looks up others by name or id.
 * Adding to either list runs through one step that takes the id from the request, checks it and
 * removes it from the opposite list. The lists hold bare ids; names, portraits and levels are read
 * from the directory when a commander is described.
 */
#include "server/Domains.h"

#include "server/alliance/Alliance.h"
#include "server/core/Rules.h"
#include "server/player/Directory.h"
#include "server/social/Friends.h"

namespace ironshoal::server {
namespace {

enum FriendRequest { ADD_FRIEND = 1, REMOVE_FRIEND, BLOCK, UNBLOCK, FIND_BY_NAME, FIND_BY_ID };

constexpr std::size_t LIST_CAPACITY = 40;

/// Nobody is on both lists.
int enlist(Context& context, std::vector<int>& list, std::vector<int>& otherList) {
    const int id = context.request().readInt();
    require(findCard(context, id).has_value(), Result::NoSuchCommander);
    require(id != context.id(), Result::Oneself);
    require(std::ranges::count(list, id) == 0, Result::AlreadyDone);
    require(list.size() < LIST_CAPACITY, Result::ListFull);
    // Changes start only after all the checks have passed. Blocking a friend thus ends the
    // friendship, and befriending a blocked commander lifts the block.
    std::erase(otherList, id);
    list.push_back(id);
    return id;
}

void addFriend(Context& context) {
    auto& lists = context.state<Friends>();
    // The deed is announced after enlist has returned, so a refused request counts for nothing.
    // Blocking announces no deed.
    context.announce({DeedKind::MadeFriend, enlist(context, lists.friends, lists.blocked)});
}

void block(Context& context) {
    auto& lists = context.state<Friends>();
    enlist(context, lists.blocked, lists.friends);
}

void strikeOff(Context& context, std::vector<int>& list) {
    // The number of erased entries tells whether the id was on the list.
    require(std::erase(list, context.request().readInt()) > 0, Result::NotFound);
}

void describe(Context& context, int id) {
    const Card card = cardOf(context, id);
    context.reply().writeUTF(card.name).writeUTF(card.portrait).writeByte(card.level).writeInt(card.power);
    context.reply().writeUTF(allianceNameOf(context.as(id)));
}

void findByName(Context& context) {
    const int id = addressee(context, context.request().readUTF()).id();
    // The client searched by name and does not know the id, so it goes ahead of the description. A
    // search by id gets the description alone.
    context.reply().writeInt(id);
    describe(context, id);
}

void developSample(Context& context) {
    // Replaces both lists. The sample mailbox takes its correspondent from the front of the
    // friends, so that list must not be empty.
    context.state<Friends>() = {.friends = {42, 97, 118, 131, 176}, .blocked = {64, 203}};
}

} // namespace

void addFriendRules(Rules& rules) {
    rules.on(Port::Friend, ADD_FRIEND, addFriend);
    rules.on(Port::Friend, REMOVE_FRIEND,
             [](Context& context) { strikeOff(context, context.state<Friends>().friends); });
    rules.on(Port::Friend, BLOCK, block);
    rules.on(Port::Friend, UNBLOCK, [](Context& context) { strikeOff(context, context.state<Friends>().blocked); });
    rules.on(Port::Friend, FIND_BY_NAME, findByName);
    rules.on(Port::Friend, FIND_BY_ID, [](Context& context) { describe(context, context.request().readInt()); });
    rules.onSample(developSample);
}

} // namespace ironshoal::server
