/// Reading and searching the lists of records that the boxes keep.
#pragma once

#include "base/ByteBuffer.h"
#include "base/Ref.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace ironshoal {

template <class Record>
using RecordReader = void (Record::*)(ByteBuffer&);

/// A new shared record that has read itself.
template <class Record>
Ref<Record> readRecord(ByteBuffer& data, RecordReader<Record> read = &Record::bytesRead) {
    auto record = std::make_shared<Record>();
    std::invoke(read, record, data);
    return record;
}

template <class Record>
std::vector<Ref<Record>> readRecords(ByteBuffer& data, int count, RecordReader<Record> read = &Record::bytesRead) {
    std::vector<Ref<Record>> records;
    for (int i = 0; i < count; ++i) {
        records.push_back(readRecord(data, read));
    }
    return records;
}

/// Reads `count` entries, each a byte that is 1 when a record follows.
template <class Record>
std::vector<Ref<Record>> readPresentRecords(ByteBuffer& data, int count, RecordReader<Record> read) {
    std::vector<Ref<Record>> records;
    for (int i = 0; i < count; ++i) {
        if (data.readByte() == 1) {
            records.push_back(readRecord(data, read));
        }
    }
    return records;
}

/// Records that nobody shares.
template <class Record>
std::vector<Record> readValues(ByteBuffer& data, int count) {
    std::vector<Record> records;
    for (int i = 0; i < count; ++i) {
        records.emplace_back().bytesRead(data);
    }
    return records;
}

inline std::vector<int> readInts(ByteBuffer& data, int count) {
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) {
        numbers.push_back(data.readInt());
    }
    return numbers;
}

/// A new record of a table's row; null for no row.
template <class Record, class Row>
Ref<Record> recordOf(const Row* row) {
    return row ? std::make_shared<Record>(*row) : nullptr;
}

/// The first record that matches, or null.
template <class Record, std::predicate<const Ref<Record>&> Predicate>
Ref<Record> findRecord(const std::vector<Ref<Record>>& records, Predicate matches) {
    const auto found = std::ranges::find_if(records, matches);
    return found == records.end() ? nullptr : *found;
}

/// The first record whose `field` has the value, or null.
template <class Record, class Field, class Value>
Ref<Record> findRecord(const std::vector<Ref<Record>>& records, Field field, const Value& value) {
    return findRecord(records, [&](const Ref<Record>& record) { return std::invoke(field, record) == value; });
}

template <class Record, class Predicate>
std::vector<Ref<Record>> filterRecords(const std::vector<Ref<Record>>& records, Predicate matches) {
    std::vector<Ref<Record>> found;
    std::ranges::copy_if(records, std::back_inserter(found), matches);
    return found;
}

/// Removes the first element whose `field` has the value, and says whether there was one.
template <class Element, class Field, class Value>
bool eraseFirst(std::vector<Element>& elements, Field field, const Value& value) {
    const auto found = std::ranges::find(elements, value, field);
    if (found == elements.end()) {
        return false;
    }
    elements.erase(found);
    return true;
}

} // namespace ironshoal
