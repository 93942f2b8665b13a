/// The shape of an index that a domain keeps beside the store: entries under keys, each put in by one id.
#pragma once

#include "server/core/Context.h"

#include <algorithm>
#include <concepts>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ironshoal::server {

/// The entries under one key, each beside the id that put it in: by id, and those of one id in the order in which it
/// put them in. Two indexes that hold the same entries hold them in the same order, whichever of their ids changed
/// first.
template <class Entry>
using KeyEntries = std::vector<std::pair<int, Entry>>;

/// The first of the entries that an index holds under a key, which has some as long as the key stands there: a key
/// without any is a fault of the index, said as such rather than read past the end.
template <class Entry>
const Entry& firstEntry(const KeyEntries<Entry>& entries) {
    if (entries.empty()) {
        throw std::logic_error("an index of entries by key holds a key without entries");
    }
    return entries.front().second;
}

/// A map kept as a vector in the order of its keys, for an index that counts what stands before a key by halving.
template <class Key, class Value>
class SortedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    iterator lower_bound(const Key& key) { return std::ranges::lower_bound(items_, key, {}, &value_type::first); }
    const_iterator lower_bound(const Key& key) const {
        return std::ranges::lower_bound(items_, key, {}, &value_type::first);
    }

    iterator find(const Key& key) {
        const auto found = lower_bound(key);
        return found != end() && found->first == key ? found : end();
    }

    /// Made empty where there is none.
    Value& operator[](const Key& key) {
        auto found = lower_bound(key);
        if (found == end() || found->first != key) {
            found = items_.insert(found, {key, Value()});
        }
        return found->second;
    }

    void erase(iterator item) { items_.erase(item); }

    bool operator==(const SortedMap&) const = default;

private:
    std::vector<value_type> items_;
};

/// An index of `Context::kept` whose entries each id works out from its own records: made from every id that has a
/// `Record`, and updated by id, all of the id's old entries taken out and its new ones put in, by the listener that
/// `Rules::keep` adds for it. So it holds exactly what a new one made from the same store would.
///
/// `Self` derives from it and says what an id puts in, as the store holds it now, with a
/// `static void entriesOf(const Context& world, int id, const auto& put)` that calls `put(key, entry)` for each entry:
/// none, or several, also under one key. `Map` takes each key to its `KeyEntries`; it is the container that suits the
/// domain's questions: a hash for lookups, a tree in the order of a walk, a `SortedMap` for a count by halving.
template <class Self, class Record, class Map>
class EntriesByKey {
public:
    using ByKey = Map;
    using Key = typename ByKey::key_type;
    using Entry = typename ByKey::mapped_type::value_type::second_type;
    /// What `Rules::keep` knows such an index by.
    using ByKeyIndex = EntriesByKey;

    explicit EntriesByKey(const Context& world) {
        for (const int id : world.store().ids<Record>()) {
            update(world, id);
        }
    }

    /// Should `entriesOf` throw, the id is left with no entries, as if it had none, rather than with those it put in
    /// before, which no later update would know to take out.
    void update(const Context& world, int id) {
        if (const auto known = keysOf_.find(id); known != keysOf_.end()) {
            takeOut(id, known->second);
            keysOf_.erase(known);
        }
        std::vector<Key> keys;
        try {
            Self::entriesOf(world, id, [&](const Key& key, Entry entry) {
                auto& entries = byKey_[key];
                const auto after = std::ranges::upper_bound(entries, id, {}, &Holder::first);
                if (after == entries.begin() || std::prev(after)->first != id) {
                    keys.push_back(key);
                }
                entries.insert(after, {id, std::move(entry)});
            });
        } catch (...) {
            takeOut(id, keys);
            throw;
        }
        if (!keys.empty()) {
            keysOf_.emplace(id, std::move(keys));
        }
    }

    const ByKey& byKey() const { return byKey_; }

    /// Each key under which the id has entries, once; null for an id that has none.
    const std::vector<Key>* keysOf(int id) const {
        const auto found = keysOf_.find(id);
        return found != keysOf_.end() ? &found->second : nullptr;
    }

    bool operator==(const EntriesByKey&) const = default;

private:
    using Holder = typename ByKey::mapped_type::value_type;

    /// The id has entries under each of the keys, which it holds once however many entries stand there.
    void takeOut(int id, const std::vector<Key>& keys) {
        for (const Key& key : keys) {
            const auto entries = byKey_.find(key);
            if (entries == byKey_.end()) {
                throw std::logic_error("an index of entries by key has lost a key under which an id put entries");
            }
            const auto [first, last] = std::ranges::equal_range(entries->second, id, {}, &Holder::first);
            entries->second.erase(first, last);
            if (entries->second.empty()) {
                byKey_.erase(entries);
            }
        }
    }

    ByKey byKey_;
    std::unordered_map<int, std::vector<Key>> keysOf_;
};

/// An index that derives from `EntriesByKey`.
template <class T>
concept KeptByKey = requires {
    typename T::ByKeyIndex;
}
&&std::derived_from<T, typename T::ByKeyIndex>;

} // namespace ironshoal::server
