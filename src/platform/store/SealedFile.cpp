/*
 * Reads and writes one encrypted file, using a key file that lies in the same folder. Reading
 * never creates a key; writing makes one when no valid key is found. Whatever cannot be used is
 * renamed, not overwritten.
 */
#include "platform/store/SealedFile.h"

#include "base/Log.h"
#include "base/Resources.h"
#include "platform/Crypto.h"

#include <fmt/format.h>

#include <filesystem>

namespace ironshoal {
namespace {

// Picks the first free name: if "keychain.damaged" exists, "keychain" becomes "keychain.damaged2".
void moveAside(const std::string& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return;
    }
    std::string aside = file + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged{}", file, number);
    }
    ASSERT("<SealedFile> set aside as " + aside, DEBUG_WARN);
    std::filesystem::rename(file, aside, error);
}

} // namespace

std::optional<std::string> SealedFile::read() const {
    auto content = crypto::decrypt(readFile(keyFile_).value_or(""), readFile(file_).value_or(""));
    if (!content) {
        // Also reached when there is no file yet; `moveAside` then returns without renaming.
        setAside();
    }
    return content;
}

bool SealedFile::write(std::string_view content) const {
    const auto key = keyForWriting();
    const bool written = key && writeFile(file_, crypto::encrypt(*key, content));
    if (!written) {
        ASSERT("<SealedFile> cannot write " + file_, DEBUG_ERROR);
    }
    return written;
}

void SealedFile::setAside() const {
    moveAside(file_);
}

std::optional<std::string> SealedFile::keyForWriting() const {
    if (auto key = readFile(keyFile_); key && crypto::isSecretKey(*key)) {
        return key;
    }
    moveAside(keyFile_);
    const std::string key = crypto::makeSecretKey();
    // A key that could not be stored is not handed out, because content encrypted with it would be
    // unreadable later.
    return writeFile(keyFile_, key) ? std::optional(key) : std::nullopt;
}

} // namespace ironshoal
