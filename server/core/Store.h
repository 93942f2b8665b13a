/// All that the server remembers: plain structs, each under its type and an id, changed in transactions.
///
/// A stored struct has `static constexpr auto KIND = "a name of its own"` and `STORED_FIELDS`. The id is a commander's,
/// an alliance's, a cell's or whatever suits; 0 for a thing of which there is one. References last until the
/// transaction ends.
#pragma once

#include "server/core/Fields.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ironshoal::server {

class Database;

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

    template <class T>
    void erase(int id) {
        valueOf<T>(touch(T::KIND, id, false)) = T{};
    }

    /// 1, 2, 3 and so on for each name, never the same twice.
    int nextNumber(const std::string& counter);

    /// Saves what was edited since the last commit or rollback, and tells the ids under which something changed.
    std::set<int> commit();
    void rollback();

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

    std::map<int, Entry>& entriesOf(std::string_view kind) const;
    Entry& entry(std::string_view kind, int id) const;
    Entry& touch(std::string_view kind, int id, bool exists);
    bool exists(std::string_view kind, int id) const;
    std::vector<int> idsOf(std::string_view kind) const;
    void endTransaction();

    std::unique_ptr<Database> database_;
    mutable std::map<std::string, std::map<int, Entry>, std::less<>> entries_;
    /// The entries that were made only to be read, and those that may have changed.
    mutable std::vector<Key> improvised_;
    std::set<Key> touched_;
};

} // namespace ironshoal::server
