/*
 * Makes a uniquely named folder below the system's temporary directory and deletes it with its
 * contents when the object goes.
 */
#include "base/TempFolder.h"

#include <cstdlib>
#include <filesystem>

namespace ironshoal {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "ironshoal-XXXXXX") {
    // mkdtemp replaces the X's in place, so from here on path_ holds the real name.
    if (!mkdtemp(path_.data())) {
        throw std::system_error(errno, std::generic_category(), path_);
    }
}

TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

} // namespace ironshoal
