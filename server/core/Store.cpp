/*
 * Keeps every record in memory as its saved bytes, with a decoded copy beside them once it is
 * asked for. Edits change the decoded copy and note its key in `touched_`; `commit` encodes those
 * records, writes the ones that differ and brings the indexes up to date, while `rollback` drops
 * the copies so that the saved bytes count again. Both finish in `endTransaction`, which removes
 * entries made only to be read.
 */
#include "server/core/Store.h"

#include "server/core/Database.h"

namespace ironshoal::server {
namespace {

struct Counters {
    static constexpr auto KIND = "counters";
    std::map<std::string, int> last;
    STORED_FIELDS(last)
};

} // namespace

Store::Store(const std::string& file) : database_(std::make_unique<Database>(file)) {
    // Nothing is decoded here: `live` stays null until `valueOf` needs it.
    for (auto& row : database_->readAll()) {
        entriesOf(row.kind)[row.id] = {.saved = std::move(row.bytes), .exists = true};
    }
}

Store::~Store() = default;

std::set<int> Store::touchedIds() const {
    std::set<int> ids;
    for (const auto& [kind, id] : touched_) {
        ids.insert(id);
    }
    return ids;
}

int Store::nextNumber(const std::string& counter) {
    // A new name starts from 0, so its first number is 1. The count is an ordinary record under id
    // 0, saved or undone with the transaction that took the number.
    return ++edit<Counters>().last[counter];
}

std::set<int> Store::commit() {
    std::vector<Database::Row> rows;
    for (const auto& [kind, id] : touched_) {
        const Entry& touched = entry(kind, id);
        // A touched record that exists has been decoded, since `edit` does so right after `touch`.
        // No bytes stand for an erased record.
        auto bytes = touched.exists ? std::optional(touched.live->encode()) : std::nullopt;
        // An edit that ends where it began writes nothing, and neither does a record both made and
        // erased in this transaction.
        if (bytes != touched.saved) {
            rows.push_back({std::string(kind), id, std::move(bytes)});
        }
    }
    if (held_) {
        // Its bytes are read from the entry as the holding ends.
        for (const auto& row : rows) {
            // The key is copied from `touched_` because its view of the kind must outlive `rows`,
            // whose strings die with this call.
            held_->insert(*touched_.find({row.kind, row.id}));
        }
    } else if (!rows.empty()) {
        // Comes before any entry's `saved` changes, so if the write throws, a rollback still finds
        // the old state.
        database_->write(rows);
    }
    std::set<int> changed;
    for (auto& row : rows) {
        Entry& saved = entry(row.kind, row.id);
        saved.saved = std::move(row.bytes);
        if (const auto indexes = indexes_.find(row.kind); indexes != indexes_.end()) {
            for (const auto& [tag, index] : indexes->second) {
                // Must follow the change of `saved`, which is what the index decodes.
                index->update(row.id, saved);
            }
        }
        changed.insert(row.id);
    }
    endTransaction();
    return changed;
}

void Store::rollback() {
    for (const auto& [kind, id] : touched_) {
        Entry& touched = entry(kind, id);
        touched.live.reset();
        touched.exists = touched.saved.has_value();
    }
    endTransaction();
}

void Store::writeAtOnce(const std::function<void()>& work) {
    // From here on `commit` notes keys instead of writing.
    held_.emplace();
    try {
        work();
    } catch (...) {
        // Otherwise later commits would go on being held.
        held_.reset();
        throw;
    }
    std::vector<Database::Row> rows;
    for (const auto& [kind, id] : *held_) {
        // A record changed by three commits gives one row, with its last bytes. One made and then
        // erased keeps its entry with nothing saved, so `at` still finds it.
        rows.push_back({std::string(kind), id, entriesOf(kind).at(id).saved});
    }
    held_.reset();
    if (!rows.empty()) {
        database_->write(rows);
        database_->checkpoint();
    }
}

void Store::asCommitted(const std::function<void()>& work) {
    struct Edited {
        Key key;
        std::unique_ptr<Record> live;
        bool exists = false;
    };
    std::vector<Edited> edits;
    for (const Key& key : touched_) {
        Entry& touched = entry(key.first, key.second);
        // Only the pointer moves, so references that the caller holds to edited records stay good.
        edits.push_back({key, std::move(touched.live), touched.exists});
        touched.exists = touched.saved.has_value();
    }
    // With these lists empty, the rollback in `giveBack` cannot undo the outer transaction's edits
    // or erase entries that it improvised.
    const std::set<Key> touched = std::exchange(touched_, {});
    std::vector<Key> improvised = std::exchange(improvised_, {});
    std::set<int> idsRead = std::exchange(idsRead_, {});
    const auto giveBack = [&] {
        // Drops what the work decoded and the entries that it made only to read.
        rollback();
        for (Edited& edited : edits) {
            Entry& entry = this->entry(edited.key.first, edited.key.second);
            entry.live = std::move(edited.live);
            entry.exists = edited.exists;
        }
        // Restored after the loop, since `entry` adds to `idsRead_` in the checked builds.
        touched_ = touched;
        improvised_ = std::move(improvised);
        idsRead_ = std::move(idsRead);
    };
    try {
        work();
    } catch (...) {
        giveBack();
        throw;
    }
    giveBack();
}

void Store::endTransaction() {
    for (const auto& [kind, id] : improvised_) {
        // An improvised entry stays only if an edit made it real, so `exists` must be settled
        // before this runs.
        if (!exists(kind, id)) {
            entriesOf(kind).erase(id);
        }
    }
    improvised_.clear();
    touched_.clear();
    idsRead_.clear();
}

Store::Entries& Store::entriesOf(std::string_view kind) const {
    const auto known = entries_.find(kind);
    return known != entries_.end() ? known->second : entries_[std::string(kind)];
}

bool Store::notesReads() {
#ifdef IRONSHOAL_CHECKED
    return true;
#else
    return false;
#endif
}

Store::Entry& Store::entry(std::string_view kind, int id) const {
    if (notesReads()) {
        idsRead_.insert(id);
    }
    const auto [place, isNew] = entriesOf(kind).try_emplace(id);
    if (isNew) {
        // The key only views `kind`, which must therefore outlive the transaction. `commit` may
        // pass a row's own string because that entry is already there.
        improvised_.emplace_back(kind, id);
    }
    return place->second;
}

Store::Entry& Store::touch(std::string_view kind, int id, bool exists) {
    Entry& touched = entry(kind, id);
    touched.exists = exists;
    touched_.emplace(kind, id);
    return touched;
}

bool Store::exists(std::string_view kind, int id) const {
    const auto& entries = entriesOf(kind);
    // Looks without making an entry, so unknown ids leave no trace.
    const auto found = entries.find(id);
    return found != entries.end() && found->second.exists;
}

std::vector<int> Store::idsOf(std::string_view kind) const {
    std::vector<int> ids;
    for (const auto& [id, entry] : entriesOf(kind)) {
        if (entry.exists) {
            ids.push_back(id);
        }
    }
    // The hash map has no order of its own.
    std::ranges::sort(ids);
    return ids;
}

} // namespace ironshoal::server
