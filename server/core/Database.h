/// The SQLite file behind the `Store`: one table of records, each some bytes under a kind and an id.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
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
    ~Database();

    std::vector<Row> readAll();
    /// Writes all the rows or none.
    void write(const std::vector<Row>& rows);
    /// Copies what the log holds into the file now, and waits for the disk: after a large write, rather than leave it
    /// to the thread of the checkpoints, beside which the commits that follow at once are slowed for as long.
    void checkpoint();

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    /// Copies what commits have added to the log into the file, on a connection and a thread of its own, since that
    /// waits for the disk.
    class Checkpoints {
    public:
        explicit Checkpoints(const std::string& file);
        ~Checkpoints();

        /// Called on a commit that has left the log at least this long.
        static constexpr int LOG_PAGES = 1000;
        void ask();

    private:
        void run();

        std::unique_ptr<sqlite3, Closer> connection_;
        std::mutex mutex_;
        std::condition_variable asked_;
        bool isAsked_ = false;
        bool isEnding_ = false;
        std::thread thread_;
    };

    void execute(const char* sql);
    void writeRow(const Row& row);

    /// Holds the lock that keeps a second server off the file. Closed last, since closing any descriptor of the file
    /// drops the locks that the library holds on it.
    int lockDescriptor_ = -1;
    std::unique_ptr<sqlite3, Closer> connection_;
    std::unique_ptr<Checkpoints> checkpoints_;
};

} // namespace ironshoal::server
