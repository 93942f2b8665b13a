#include "server/core/Database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>

namespace ironshoal::server {
namespace {

constexpr int BUSY_MILLISECONDS = 1000;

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

/// Refuses a file that another server holds.
int lockPrivately(const std::string& file) {
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        throw std::runtime_error(fmt::format("database {}: in use or unreadable", file));
    }
    return descriptor;
}

sqlite3* openConnection(const std::string& file) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    if (code != SQLITE_OK) {
        sqlite3_close(connection);
        throw std::runtime_error(fmt::format("database {}: {}", file, sqlite3_errstr(code)));
    }
    // Locks are held only for moments, by the other connection of the same server.
    sqlite3_busy_timeout(connection, BUSY_MILLISECONDS);
    return connection;
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Checkpoints::Checkpoints(const std::string& file) : connection_(openConnection(file)) {
    check(connection_.get(), sqlite3_exec(connection_.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr));
    thread_ = std::thread([this] { run(); });
}

Database::Checkpoints::~Checkpoints() {
    {
        const std::scoped_lock lock(mutex_);
        isEnding_ = true;
    }
    asked_.notify_one();
    thread_.join();
}

void Database::Checkpoints::ask() {
    {
        const std::scoped_lock lock(mutex_);
        isAsked_ = true;
    }
    asked_.notify_one();
}

void Database::Checkpoints::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        asked_.wait(lock, [this] { return isAsked_ || isEnding_; });
        if (isEnding_) {
            return;
        }
        isAsked_ = false;
        lock.unlock();
        // A passive one waits for nobody; what it leaves, the next does.
        sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
}

Database::Database(const std::string& file) {
    try {
        if (!file.empty()) {
            createPrivately(file);
            lockDescriptor_ = lockPrivately(file);
        }
        connection_.reset(openConnection(file));
        // A commit has reached the operating system when it returns, so it outlives the process without a wait for the
        // disk; the wait of a checkpoint is on a thread of its own. The key puts the records of one id side by side, so
        // that a new commander's dozens of kinds fill a page or two of the key's index, not one page of each kind's
        // run however many commanders there are. Files made with the key the other way round are served as they are.
        execute(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "BEGIN EXCLUSIVE;"
            "CREATE TABLE IF NOT EXISTS records (kind BLOB, id INTEGER, bytes BLOB NOT NULL, PRIMARY KEY (id, kind));"
            "COMMIT");
        if (!file.empty()) {
            checkpoints_ = std::make_unique<Checkpoints>(file);
            // In place of the checkpoints that each commit would otherwise make itself.
            sqlite3_wal_hook(
                connection_.get(),
                [](void* checkpoints, sqlite3*, const char*, int pages) {
                    if (pages >= Checkpoints::LOG_PAGES) {
                        static_cast<Checkpoints*>(checkpoints)->ask();
                    }
                    return SQLITE_OK;
                },
                checkpoints_.get());
        }
    } catch (...) {
        // No destructor runs for a constructor that throws, so what it had taken is given back here, the lock last.
        checkpoints_.reset();
        connection_.reset();
        if (lockDescriptor_ >= 0) {
            ::close(lockDescriptor_);
        }
        throw;
    }
}

Database::~Database() {
    checkpoints_.reset();
    connection_.reset();
    if (lockDescriptor_ >= 0) {
        ::close(lockDescriptor_);
    }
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

void Database::checkpoint() {
    // What it leaves, such as when the other thread checkpoints at the same moment, the next checkpoint does.
    sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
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
