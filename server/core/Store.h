/// All that the server remembers: plain structs, each under its type and an id, changed in transactions.
///
/// A stored struct has `static constexpr auto KIND = "a name of its own"` and `STORED_FIELDS`. The id is a commander's,
/// an alliance's, a cell's or whatever suits; 0 for a thing of which there is one. References last until the
/// transaction ends.
#pragma once

#include "server/core/Fields.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace ironshoal::server {

class Database;

/// What a key of `Store::idsWhere` reads, a field or a function of a stored struct, and from which struct.
template <class Getter>
struct KeyTraits;

template <class T, class Field>
struct KeyTraits<Field T::*> {
    using Record = T;
    using Value = Field;
};

template <class T, class Result>
struct KeyTraits<Result (*)(const T&)> {
    using Record = T;
    using Value = std::remove_cvref_t<Result>;
};

template <class Getter>
using KeyedType = typename KeyTraits<Getter>::Record;
template <class Getter>
using KeyOf = typename KeyTraits<Getter>::Value;

/// A key that gives a list finds a record by each of its elements.
template <class Value>
struct KeyElements {
    using Element = Value;

    static void forEach(const Value& value, const auto& use) { use(value); }
    static bool holds(const Value& value, const Element& wanted) { return value == wanted; }
};

template <class Element_>
struct KeyElements<std::vector<Element_>> {
    using Element = Element_;

    static void forEach(const std::vector<Element>& values, const auto& use) { std::ranges::for_each(values, use); }
    static bool holds(const std::vector<Element>& values, const Element& wanted) {
        return std::ranges::find(values, wanted) != values.end();
    }
};

template <class Getter>
using KeyElementOf = typename KeyElements<KeyOf<Getter>>::Element;

class Store {
public:
    /// An empty name keeps everything in memory.
    explicit Store(const std::string& file);
    ~Store();

    /// The record to change, made when there is none.
    template <class T>
    T& edit(int id = 0) {
        return valueOf<T>(touch(T::KIND, id, true));
    }

    /// The record, or a default one that is not kept.
    template <class T>
    const T& read(int id = 0) const {
        return valueOf<T>(entry(T::KIND, id));
    }

    /// Null when there is no such record: for an id that came from outside.
    template <class T>
    const T* find(int id) const {
        return exists(T::KIND, id) ? &read<T>(id) : nullptr;
    }

    /// In ascending order.
    template <class T>
    std::vector<int> ids() const {
        return idsOf(T::KIND);
    }

    /// The ids, in ascending order, of the records whose `key` is `value`, or holds it where the key is a list, as this
    /// transaction sees them. An index of the saved records, made at the first call, spares reading every record of the
    /// kind.
    template <auto key, class T = KeyedType<decltype(key)>>
    std::vector<int> idsWhere(const KeyElementOf<decltype(key)>& value) const {
        auto& slot = indexes_[T::KIND][&IndexOf<key, T>::TAG];
        if (!slot) {
            slot = std::make_unique<IndexOf<key, T>>(*this);
        }
        std::set<int> candidates = static_cast<IndexOf<key, T>&>(*slot).idsOf(value);
        for (auto touched = touched_.lower_bound({T::KIND, INT_MIN});
             touched != touched_.end() && touched->first == T::KIND; ++touched) {
            candidates.insert(touched->second);
        }
        std::vector<int> ids;
        std::ranges::copy_if(candidates, std::back_inserter(ids), [&](int id) {
            return exists(T::KIND, id) &&
                   KeyElements<KeyOf<decltype(key)>>::holds(std::invoke(key, read<T>(id)), value);
        });
        return ids;
    }

    /// Whether this transaction has changed the record, or taken it to change.
    template <class T>
    bool isTouched(int id) const {
        return touched_.contains({T::KIND, id});
    }

    /// The ids under which this transaction has changed a record, or taken one to change.
    std::set<int> touchedIds() const;

    template <class T>
    void erase(int id) {
        valueOf<T>(touch(T::KIND, id, false)) = T{};
    }

    /// 1, 2, 3 and so on for each name, never the same twice.
    int nextNumber(const std::string& counter);

    /// Saves what was edited since the last commit or rollback, and tells the ids under which something changed.
    std::set<int> commit();
    void rollback();
    /// Runs `work`, which only reads, on the store as it was last committed, and then gives the edits back.
    void asCommitted(const std::function<void()>& work);
    /// Runs `work`, whose commits reach the file together, in one write, as it ends, and not at all if it throws: for
    /// work that can be done again from what the file holds, whose tens of thousands of commits would otherwise each
    /// write their records anew.
    void writeAtOnce(const std::function<void()>& work);

    /// In the builds for tests, the ids under which the transaction has read or changed a record, for the check that a
    /// rule saw every commander whom it read; otherwise nothing is noted.
    const std::set<int>& idsRead() const { return idsRead_; }
    static bool notesReads();

private:
    struct Record {
        virtual ~Record() = default;
        virtual std::string encode() const = 0;
    };

    template <class T>
    struct RecordOf final : Record {
        std::string encode() const override {
            FieldWriter writer;
            writer.write(value);
            return writer.bytes();
        }

        T value{};
    };

    struct Entry {
        /// As in the database.
        std::optional<std::string> saved;
        /// Decoded when first asked for.
        std::unique_ptr<Record> live;
        bool exists = false;
    };

    using Key = std::pair<std::string_view, int>;

    /// The saved records of one kind by one key. Commits keep it up to date; a rollback leaves it alone.
    struct Index {
        virtual ~Index() = default;
        virtual void update(int id, const Entry& entry) = 0;
    };

    template <auto key, class T>
    struct IndexOf final : Index {
        using Value = KeyOf<decltype(key)>;
        using Elements = KeyElements<Value>;
        static constexpr char TAG = 0;

        explicit IndexOf(const Store& store) {
            for (const auto& [id, entry] : store.entriesOf(T::KIND)) {
                add(id, entry);
            }
        }

        void update(int id, const Entry& entry) override {
            if (const auto known = values.find(id); known != values.end()) {
                Elements::forEach(known->second, [&](const auto& element) {
                    if (const auto holders = ids.find(element);
                        holders != ids.end() && holders->second.erase(id) && holders->second.empty()) {
                        ids.erase(holders);
                    }
                });
                values.erase(known);
            }
            add(id, entry);
        }

        /// From what is saved, since the live value may hold changes that are yet to be committed.
        void add(int id, const Entry& entry) {
            if (entry.saved) {
                T record{};
                FieldReader(*entry.saved).read(record);
                Value value = std::invoke(key, record);
                Elements::forEach(value, [&](const auto& element) { ids[element].insert(id); });
                values.emplace(id, std::move(value));
            }
        }

        std::set<int> idsOf(const typename Elements::Element& value) const {
            const auto found = ids.find(value);
            return found != ids.end() ? found->second : std::set<int>();
        }

        std::map<typename Elements::Element, std::set<int>> ids;
        std::map<int, Value> values;
    };

    template <class T>
    static T& valueOf(Entry& entry) {
        if (!entry.live) {
            auto record = std::make_unique<RecordOf<T>>();
            if (entry.saved) {
                FieldReader(*entry.saved).read(record->value);
            }
            entry.live = std::move(record);
        }
        // Throws when two structs have the same KIND.
        return dynamic_cast<RecordOf<T>&>(*entry.live).value;
    }

    /// By id. A hash, since rules look records up by the thousand and a tree of a big world's ids is deep.
    using Entries = std::unordered_map<int, Entry>;

    Entries& entriesOf(std::string_view kind) const;
    Entry& entry(std::string_view kind, int id) const;
    Entry& touch(std::string_view kind, int id, bool exists);
    bool exists(std::string_view kind, int id) const;
    std::vector<int> idsOf(std::string_view kind) const;
    void endTransaction();

    std::unique_ptr<Database> database_;
    mutable std::map<std::string, Entries, std::less<>> entries_;
    /// The entries that were made only to be read, and those that may have changed.
    mutable std::vector<Key> improvised_;
    std::set<Key> touched_;
    /// While `writeAtOnce` holds the writes, the records that its commits have changed.
    std::optional<std::set<Key>> held_;
    /// By kind, then by the key's own tag.
    mutable std::map<std::string_view, std::map<const void*, std::unique_ptr<Index>>> indexes_;
    mutable std::set<int> idsRead_;

public:
    /// How many indexes of `idsWhere` have been made: for tests.
    std::size_t indexCount() const {
        std::size_t count = 0;
        for (const auto& [kind, indexes] : indexes_) {
            count += std::ranges::count_if(indexes, [](const auto& index) { return index.second != nullptr; });
        }
        return count;
    }
};

} // namespace ironshoal::server
