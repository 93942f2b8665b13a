/*
 * Turns a downloaded package into the next state of the data folder. `download` fetches the bytes
 * and hands them to `applyPackage`, which checks signature and version, unpacks the archive in
 * memory, adds the companions and lets `install` write a draft folder that is swapped in. Each
 * stage needs the success of the one before, so nothing is written to disk until the whole archive
 * has been read.
 */
#include "platform/net/DownloadManager.h"

#include "base/ByteBuffer.h"
#include "base/Log.h"
#include "base/Resources.h"
#include "base/Strings.h"
#include "platform/Crypto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>

namespace ironshoal {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr std::string_view MAGIC = "ISPK";
constexpr int CONNECT_TIMEOUT = 3;
constexpr std::size_t MAX_PACKAGE_SIZE = 128 << 20;
constexpr std::size_t MAX_CONTENT_SIZE = 256 << 20;
constexpr zip_int64_t MAX_ENTRIES = 20000;
constexpr std::string_view DATA_FOLDER = "res/";
/// A package may bring this entry to have the client load its data again, which it does after every package anyway.
constexpr std::string_view RELOAD_ENTRY = "src/reExcute";

// A package is the magic, a signature, and then the signed content: the version as `writeUTF`
// writes it, followed by the zip archive. As the version lies under the signature, a package
// signed for one version does not pass for another. The result is a view into `package`, which
// must outlive it.
std::optional<std::string_view> signedArchive(std::string_view package, const PackageOrder& order) {
    if (!package.starts_with(MAGIC) || package.size() < MAGIC.size() + crypto::SIGNATURE_SIZE) {
        return std::nullopt;
    }
    const auto signature = package.substr(MAGIC.size(), crypto::SIGNATURE_SIZE);
    const auto content = package.substr(MAGIC.size() + crypto::SIGNATURE_SIZE);
    const Bytes version = ByteBuffer().writeUTF(order.version).bytes();
    if (!crypto::isSignedBy(order.signerKey, signature, content) ||
        !content.starts_with(std::string(version.begin(), version.end()))) {
        return std::nullopt;
    }
    return content.substr(version.size());
}

/// A package with no version leaves the installed one as it is, so it is never a step back.
bool leadsForward(const PackageOrder& order) {
    return order.version.empty() || findnmb(order.version) > findnmb(order.installedVersion);
}

// The source borrows `bytes`, which must outlive the archive. libzip takes the source over only
// when opening succeeds, so after a failure it is freed here.
Archive openArchive(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    if (!archive) {
        zip_source_free(source);
    }
    return archive;
}

bool isFileOrFolder(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) {
        return false;
    }
    // Unix keeps the file mode in the upper 16 bits. Attributes of 0xA1FF0000 give 0xA000, a
    // symbolic link, and are refused; 0x81A40000 gives 0x8000, a regular file. Zero means that no
    // type was recorded, and passes.
    const auto type = system == ZIP_OPSYS_UNIX ? (attributes >> 16) & S_IFMT : 0;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

std::optional<std::string> readEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    // Asking for a byte more than was declared finds an entry that understates its size.
    std::string content(entry.size + 1, '\0');
    // With 10 bytes declared, 11 are asked for: an entry of 12 yields 11 and one of 8 yields 8,
    // and neither matches. A read error yields -1 and fails too.
    if (!file || !std::cmp_equal(zip_fread(file.get(), content.data(), content.size()), entry.size)) {
        return std::nullopt;
    }
    content.pop_back();
    return content;
}

std::optional<Files> unpack(std::string_view bytes) {
    const Archive archive = openArchive(bytes);
    const zip_int64_t count = archive ? zip_get_num_entries(archive.get(), 0) : -1;
    if (count < 0 || count > MAX_ENTRIES) {
        return std::nullopt;
    }
    Files files;
    // Lowered by each entry's declared size, which is checked before memory is taken for it: after
    // 200 MiB, 56 MiB remain, and an entry of 60 MiB refuses the package.
    std::size_t room = MAX_CONTENT_SIZE;
    for (zip_uint64_t index = 0; std::cmp_less(index, count); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0 || !staysInside(entry.name) ||
            !isFileOrFolder(archive.get(), index) || entry.size > room) {
            return std::nullopt;
        }
        const std::string name = entry.name;
        if (name.ends_with('/') || name == RELOAD_ENTRY) {
            continue;
        }
        // An entry outside `res/` gets no content and so refuses the whole package, just like one
        // that cannot be read.
        auto content = name.starts_with(DATA_FOLDER) ? readEntry(archive.get(), entry) : std::nullopt;
        if (!content) {
            return std::nullopt;
        }
        room -= entry.size;
        files[name] = std::move(*content);
    }
    return files;
}

// On both roads `draft` holds the former state afterwards, and `install` deletes it.
void swapFolders(const fs::path& draft, const fs::path& folder) {
    if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0) {
        return;
    }
    // Where folders cannot be exchanged, a kill between the renames leaves the client as shipped, to update anew.
    const fs::path old = folder.string() + ".old";
    fs::remove_all(old);
    fs::rename(folder, old);
    fs::rename(draft, folder);
    fs::rename(old, draft);
}

/// Builds the folder's next state beside it, where no lookup goes, and then swaps the two.
bool install(const Files& files, const std::string& folder) {
    const fs::path draft = folder + ".next";
    bool installed = false;
    try {
        // A run that was killed may have left a draft behind, and its files must not slip into the
        // new state.
        fs::remove_all(draft);
        fs::create_directories(folder);
        fs::copy(folder, draft, fs::copy_options::recursive);
        if (std::ranges::all_of(files, [&](const auto& file) { return writeFile(draft / file.first, file.second); })) {
            swapFolders(draft, folder);
            installed = true;
        }
    } catch (const fs::filesystem_error&) {
        installed = false;
    }
    std::error_code ignored;
    fs::remove_all(draft, ignored);
    return installed;
}

} // namespace

std::optional<DownloadError> applyPackage(std::string_view package, const PackageOrder& order) {
    const auto archive = signedArchive(package, order);
    // `Outdated` is reported only for a package whose signature holds; otherwise the answer is
    // `Refused`, whatever the version.
    if (archive && !leadsForward(order)) {
        ASSERT(fmt::format("<DownloadManager>: refused the package for version {}, which is not newer than the "
                           "installed {}",
                           order.version, order.installedVersion),
               DEBUG_WARN);
        return DownloadError::Outdated;
    }
    auto files = archive ? unpack(*archive) : std::nullopt;
    if (!files) {
        return DownloadError::Refused;
    }
    // `insert` keeps entries that exist, so a package's file wins over a companion of the same
    // path.
    files->insert(order.companions.begin(), order.companions.end());
    return install(*files, order.folder) ? std::nullopt : std::optional(DownloadError::Storage);
}

void DownloadManager::download(PackageOrder order, Handlers handlers) {
    const auto finish = [order, handlers](const HttpResult& result) {
        const auto error = result.errorCode != 0 ? DownloadError::Network : applyPackage(result.body, order);
        error ? handlers.onError(*error) : handlers.onSuccess();
    };
    const auto report = [onProgress = handlers.onProgress](int percent) { onProgress(std::clamp(percent, 0, 100)); };
    http_.close();
    http_.get({order.url, CONNECT_TIMEOUT, MAX_PACKAGE_SIZE}, handler(this, finish), handler(this, report));
}

} // namespace ironshoal
