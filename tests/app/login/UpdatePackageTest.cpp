/*
 * Checks that applying a signed package to a folder either lays all its files over the earlier
 * ones or changes nothing. The fixture applies a first package, so each test starts from known
 * files; a test then applies packages of its own and compares the files on disk with a snapshot or
 * an expected set. apply() gives an empty optional on success, so EXPECT_FALSE around it means
 * that the package went in.
 */
#include "platform/net/DownloadManager.h"

#include "base/Log.h"
#include "base/Resources.h"
#include "base/TempFolder.h"
#include "server/Packages.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace ironshoal {
namespace {

using Files = std::map<std::string, std::string>;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class UpdatePackage : public testing::Test {
protected:
    UpdatePackage() { EXPECT_FALSE(apply(pack({{"res/a", "old"}, {"res/kept", "kept"}}), "1.1.4")); }

    static std::string text(const server::UpdatePackage& package) {
        return {package.content.begin(), package.content.end()};
    }

    std::string pack(const Files& files) const { return text(server::makePackage("1.1.4", files, keys.secretKey)); }

    /// Signs an archive of one entry after changing the 32-bit field at `offset` of its directory record.
    std::string forge(std::size_t offset, std::uint32_t value) const {
        std::string archive = pack({{"res/a", std::string(100, 'x')}});
        // What precedes the first local file header from byte 68 on is dropped, which leaves the
        // bare archive to be signed anew.
        archive.erase(0, archive.find("PK\3\4", 68));
        // The field is written low byte first: 10 becomes 10, 0, 0, 0. With a single entry, the
        // last directory record is the one wanted.
        for (std::size_t at = archive.rfind("PK\1\2") + offset, byte = 0; byte < 4; ++byte) {
            archive[at + byte] = static_cast<char>(value >> (8 * byte));
        }
        // The signature covers the changed bytes, so a refusal comes from the field and not from a
        // broken signature.
        return text(server::signArchive("1.1.4", archive, keys.secretKey));
    }

    std::optional<DownloadError> apply(const std::string& package, const std::string& version = "1.1.4",
                                       const std::string& installed = "") const {
        return applyPackage(
            package,
            {"", version, keys.publicKey, folder, {{"src/version", std::to_string(package.size())}}, installed});
    }

    // Paths are relative to `folder` even when the walk starts above it, so a file that escaped
    // into the data folder shows up as ../out.
    Files contents(const std::string& root) const {
        Files files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_directory()) {
                files[entry.path().lexically_relative(folder)] = *readFile(entry.path());
            }
        }
        return files;
    }

    server::SigningKeys keys = server::makeSigningKeys();
    TempFolder data;
    // Built from `data`, which must therefore be declared before it.
    std::string folder = data.path() + "/download";
};

TEST_F(UpdatePackage, IsLaidOverTheEarlierOnes) {
    const std::string package = pack({{"res/a", "new"}, {"res/deep/b", ""}, {"src/reExcute", "ignored"}});
    EXPECT_FALSE(apply(package));
    EXPECT_EQ(contents(data.path()), (Files{{"res/a", "new"},
                                            {"res/deep/b", ""},
                                            {"res/kept", "kept"},
                                            {"src/version", std::to_string(package.size())}}));
}

TEST_F(UpdatePackage, ChangesNothingUnlessAllOfItIsSound) {
    constexpr std::size_t SIZE_FIELD = 24;
    // The upper 16 bits hold the Unix mode, so 0120777 shifted by 16 turns the entry into a
    // symbolic link.
    constexpr std::size_t ATTRIBUTES_FIELD = 38;
    const Files before = contents(data.path());
    std::string tampered = pack({{"res/a", "new"}});
    tampered[tampered.size() / 2] ^= 1;

    // The climbing package carries a good res/a beside its bad entry, so applying it in part would
    // show in the comparison below.
    const std::map<std::string, std::string> refused{
        {"empty", ""},
        {"tampered", tampered},
        {"another signer", text(server::makePackage("1.1.4", {{"res/a", "new"}}, server::makeSigningKeys().secretKey))},
        {"another version", text(server::makePackage("1.1.2", {{"res/a", "new"}}, keys.secretKey))},
        {"no archive", text(server::signArchive("1.1.4", "junk", keys.secretKey))},
        {"climbing", pack({{"res/a", "new"}, {"res/../../out", "x"}})},
        {"absolute", pack({{data.path() + "/out", "x"}})},
        {"not data", pack({{"src/version", "9.9.9"}})},
        {"link", forge(ATTRIBUTES_FIELD, 0120777U << 16)},
        {"oversized", forge(SIZE_FIELD, 1U << 30)},
        {"understated", forge(SIZE_FIELD, 10)},
    };
    for (const auto& [name, package] : refused) {
        EXPECT_EQ(apply(package), DownloadError::Refused) << name;
    }
    // The package itself is sound, but res/kept is a file on disk and cannot hold another. That
    // gives Storage instead of Refused, and res/a must still keep its old text.
    EXPECT_EQ(apply(pack({{"res/a", "new"}, {"res/kept/under-a-file", "x"}})), DownloadError::Storage);
    EXPECT_EQ(contents(data.path()), before);
    EXPECT_FALSE(apply(forge(SIZE_FIELD, 100))) << "the forgeries fail for their faults alone";
}

TEST_F(UpdatePackage, ThatLeadsNoFurtherThanTheInstalledDataIsRefusedWithOneLineAndChangesNothing) {
    Log log;
    Scope owner;
    std::vector<std::string> lines;
    log.written.addEventListener(handler(&owner, [&](std::string_view line, LogLevel) { lines.emplace_back(line); }));
    const Files before = contents(data.path());
    const std::string package = pack({{"res/a", "new"}});

    // Version parts compare as numbers, so 1.1.04 equals 1.1.4, and an equal version is refused
    // just like a later one.
    for (const std::string installed : {"1.1.4", "1.1.04", "1.1.5", "1.2.0", "2.0.0"}) {
        lines.clear();
        EXPECT_EQ(apply(package, "1.1.4", installed), DownloadError::Outdated) << installed;
        EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr("1.1.4"), HasSubstr(installed))));
    }
    EXPECT_EQ(apply(package, "", "1.1.5"), DownloadError::Refused) << "the list cannot strip the signed version";
    EXPECT_EQ(contents(data.path()), before);

    EXPECT_FALSE(apply(text(server::makePackage("", {{"res/a", "unversioned"}}, keys.secretKey)), "", "1.1.5"))
        << "a package without a version takes nothing back";
    EXPECT_FALSE(apply(package, "1.1.4", "1.1.3"));
    EXPECT_EQ(contents(folder).at("res/a"), "new");
}

TEST_F(UpdatePackage, LeavesTheOldFilesWhenTheProgramIsKilledHalfWay) {
    const Files before = contents(folder);
    const std::string package = pack({{"res/a", "new"}, {"res/b", std::string(100000, 'b')}});
    // EXPECT_EXIT runs this in a child process, so the limits and the signal setting do not reach
    // the test itself.
    const auto applyUntilKilled = [&] {
        const rlimit smallFiles{50000, 50000};
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_FSIZE, &smallFiles);
        setrlimit(RLIMIT_CORE, &noCore);
        // The default action kills the process once res/b, 100000 bytes long, passes the limit of
        // 50000. Were the signal ignored, the write would merely fail with an error.
        std::signal(SIGXFSZ, SIG_DFL);
        apply(package);
    };
    EXPECT_EXIT(applyUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(contents(folder), before);

    EXPECT_FALSE(apply(package));
    // Three files were there and res/b makes four. Counting from data.path() also finds leftovers
    // beside the folder.
    EXPECT_EQ(contents(data.path()).size(), before.size() + 1) << "nothing of the first try is left";
}

} // namespace
} // namespace ironshoal
