/// The SQLite file behind the `Store`: one table of records, each some bytes under a kind and an id.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace ironshoal::server {

/// Every failure is a `std::runtime_error`.
class Database {
public:
    struct Row {
        std::string kind;
        int id = 0;
        /// Nothing deletes the row.
        std::optional<std::string> bytes;
    };

    /// Keeps the file to itself until destroyed. An empty name gives a database in memory.
    explicit Database(const std::string& file);

    std::vector<Row> readAll();
    /// Writes all the rows or none.
    void write(const std::vector<Row>& rows);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void execute(const char* sql);
    void writeRow(const Row& row);

    std::unique_ptr<sqlite3, Closer> connection_;
};

} // namespace ironshoal::server
