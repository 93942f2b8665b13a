/// Paying and granting: the one way in which a commander's belongings change, with the pushes that go with it.
#pragma once

#include "app/config/ResourceAmounts.h"
#include "app/config/Reward.h"
#include "server/core/Context.h"
#include "server/core/Tally.h"

namespace ironshoal {
struct ConsumeRow;
struct TaskAward;
} // namespace ironshoal

namespace ironshoal::server {

void visitFields(ResourceAmounts& amounts, auto& visitor) {
    visitor.visit(FieldTags("coin, metal, oil, titanium, uranium"), amounts.coin, amounts.metail, amounts.oil,
                  amounts.ti, amounts.ura);
}

void visitFields(SidCount& entry, auto& visitor) {
    visitor.visit(FieldTags("sid, count"), entry.sid, entry.count);
}

/// A price or a reward: `pay(context, {.diamonds = 15})`, `grant(context, {.items = {{ITEM_LUCKY_COIN, 2}}})`.
struct Assets {
    ResourceAmounts resources;
    std::int64_t diamonds = 0;
    int energy = 0;
    /// `ITEM_COIN` among them is coin.
    std::vector<SidCount> items;
    /// At home.
    std::vector<SidCount> mechas;
    /// These two can only be granted. Each equipment sid becomes a new piece.
    std::int64_t experience = 0;
    std::vector<int> equipment;
    STORED_FIELDS(resources, diamonds, energy, items, mechas, experience, equipment)
};

struct Purse {
    static constexpr auto KIND = "purse";
    ResourceAmounts resources;
    std::int64_t diamonds = 0;
    STORED_FIELDS(resources, diamonds)
};

struct Bag {
    static constexpr auto KIND = "bag";
    Tally items;
    STORED_FIELDS(items)
};

/// Refuses with the code of the first thing that is short, and refuses any amount below 0.
void pay(Context& context, const Assets& price);
/// Pays no heed to storage capacity, which only stops the base's own output.
void grant(Context& context, const Assets& reward);

/// What `count` units of a cost row cost, extra needs included.
Assets priceOf(const ConsumeRow& row, int count = 1);
Assets assetsOf(const std::vector<Reward>& rewards);
Assets assetsOf(const TaskAward& award);

/// Coin, then the other four.
void pushResources(Context& context);
void writeResources(ByteBuffer& out, const ResourceAmounts& amounts);
void writeBag(ByteBuffer& out, const Bag& bag);
/// As fights, letters and reports show a reward. It has no place for diamonds, energy or any resource but coin.
void writeAward(ByteBuffer& out, const Assets& award);

} // namespace ironshoal::server
