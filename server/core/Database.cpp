#include "server/core/Database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>

namespace ironshoal::server {
namespace {

void check(sqlite3* connection, int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        const char* file = connection ? sqlite3_db_filename(connection, "main") : nullptr;
        throw std::runtime_error(fmt::format("database {}: {}", file ? file : "", sqlite3_errstr(code)));
    }
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection_(connection) {
        check(connection_, sqlite3_prepare_v2(connection_, sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    void bind(int number) { check(connection_, sqlite3_bind_int(statement_, ++bound_, number)); }

    void bind(const std::string& bytes) {
        check(connection_, sqlite3_bind_blob64(statement_, ++bound_, bytes.data(), bytes.size(), SQLITE_STATIC));
    }

    /// True while there is another row.
    bool step() {
        const int code = sqlite3_step(statement_);
        check(connection_, code);
        return code == SQLITE_ROW;
    }

    int number(int column) { return sqlite3_column_int(statement_, column); }

    std::string bytes(int column) {
        const auto* first = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        return {first, first + sqlite3_column_bytes(statement_, column)};
    }

private:
    sqlite3* connection_;
    sqlite3_stmt* statement_ = nullptr;
    int bound_ = 0;
};

/// The file holds the server's secret key, so only its owner may read it.
void createPrivately(const std::string& file) {
    const int descriptor = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Database(const std::string& file) {
    if (!file.empty()) {
        createPrivately(file);
    }
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    connection_.reset(connection);
    if (code != SQLITE_OK) {
        throw std::runtime_error(fmt::format("database {}: {}", file, sqlite3_errstr(code)));
    }
    // A commit has reached the operating system when it returns, so it outlives the process without a wait for the
    // disk.
    execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "BEGIN EXCLUSIVE;"
            "CREATE TABLE IF NOT EXISTS records (kind BLOB, id INTEGER, bytes BLOB NOT NULL, PRIMARY KEY (kind, id));"
            "COMMIT");
}

std::vector<Database::Row> Database::readAll() {
    std::vector<Row> rows;
    Statement select(connection_.get(), "SELECT kind, id, bytes FROM records");
    while (select.step()) {
        rows.push_back({select.bytes(0), select.number(1), select.bytes(2)});
    }
    return rows;
}

void Database::write(const std::vector<Row>& rows) {
    execute("BEGIN");
    try {
        for (const Row& row : rows) {
            writeRow(row);
        }
        execute("COMMIT");
    } catch (...) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::writeRow(const Row& row) {
    Statement statement(connection_.get(), row.bytes ? "REPLACE INTO records VALUES (?, ?, ?)"
                                                     : "DELETE FROM records WHERE kind = ? AND id = ?");
    statement.bind(row.kind);
    statement.bind(row.id);
    if (row.bytes) {
        statement.bind(*row.bytes);
    }
    statement.step();
}

void Database::execute(const char* sql) {
    check(connection_.get(), sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

} // namespace ironshoal::server
