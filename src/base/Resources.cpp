/*
 * Reads and replaces files on the device, and looks game files up by relative path across an
 * ordered list of root folders. `read` relies on `find`, which rejects paths that fail
 * `staysInside` and then takes the first root that has the file. Most file system calls here
 * report through an error code, so a missing file or folder gives an empty result and not an
 * exception.
 */
#include "base/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace ironshoal {

namespace fs = std::filesystem;

bool staysInside(std::string_view path) {
    // The explicit length of 3 makes the zero byte part of the set; without it the view would end
    // before that byte.
    constexpr std::string_view FORBIDDEN{"\\:\0", 3};
    const fs::path steps(path);
    // Compares whole steps, so "a/../b" is refused while "a..b" passes.
    return !path.empty() && steps.is_relative() && path.find_first_of(FORBIDDEN) == path.npos &&
           std::find(steps.begin(), steps.end(), "..") == steps.end();
}

std::optional<std::string> readFile(const std::string& file) {
    std::error_code error;
    std::ifstream stream(file, std::ios::binary);
    // Opening a folder as a stream can succeed on Linux, hence the second test.
    if (!stream || !fs::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

bool writeFile(const std::string& file, std::string_view content) {
    std::error_code error;
    fs::create_directories(fs::path(file).parent_path(), error);
    // The draft lies beside its target because a rename replaces a file in one step only within
    // one file system.
    const auto draft = file + ".new";
    std::ofstream stream(draft, std::ios::binary);
    // Restricts access before any content is written. It also overwrites `error`, so an earlier
    // failure to make the folder shows only when the draft could not be created.
    fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write, error);
    stream << content;
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the old
    // file is replaced.
    stream.close();
    if (stream && !error) {
        fs::rename(draft, file, error);
    }
    return stream && !error;
}

std::string programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::optional<std::string> Resources::find(std::string_view path) const {
    if (!staysInside(path)) {
        return std::nullopt;
    }
    for (const auto& root : roots_) {
        std::error_code error;
        if (const auto file = fs::path(root) / path; fs::is_regular_file(file, error)) {
            return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::read(std::string_view path) const {
    const auto file = find(path);
    return file ? readFile(*file) : std::nullopt;
}

std::vector<std::string> Resources::list(std::string_view folder, std::string_view suffix) const {
    // The set both sorts the paths and merges a file that several roots contain.
    std::set<std::string> paths;
    for (const auto& root : roots_) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(fs::path(root) / folder, error)) {
            if (const std::string name = entry.path().filename(); name.ends_with(suffix)) {
                paths.insert(fs::path(folder) / name);
            }
        }
    }
    return {paths.begin(), paths.end()};
}

} // namespace ironshoal
