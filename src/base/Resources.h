/// Finds the game's files ("res/data/...", "res/images/...") in the download folder first and the shipped one second.
#pragma once

#include "base/Service.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ironshoal {

/// Whether `path` is relative and has no ".." step, so that it cannot leave the folder that it is looked up in.
bool staysInside(std::string_view path);

/// The whole of a file on the device, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& file);

/// Replaces a file in one step, so that no crash leaves half of it, and makes its folder when needed. Only its owner
/// may read it. False when it could not be written.
[[nodiscard]] bool writeFile(const std::string& file, std::string_view content);

/// The folder of the running program, which holds the shipped "res".
std::string programFolder();

class Resources : public Service<Resources> {
public:
    /// The folders that each hold a "res", in the order in which they are tried.
    explicit Resources(std::vector<std::string> roots) : roots_(std::move(roots)) {}

    /// The file on the device; nothing when there is none or the path would leave the folders.
    std::optional<std::string> find(std::string_view path) const;
    std::optional<std::string> read(std::string_view path) const;

    /// The paths, sorted, of the files directly in `folder` whose names end in `suffix`.
    std::vector<std::string> list(std::string_view folder, std::string_view suffix) const;

private:
    std::vector<std::string> roots_;
};

} // namespace ironshoal
