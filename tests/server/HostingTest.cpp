/*
 * Reaches the server over real sockets, hosted in the test's own process or started as a separate
 * program. One test follows the services from version to signed package to game address, as a
 * client would. The other kills the program three times over one database, then enters through the
 * fixture on that database to see what was kept.
 */
#include "ServerFixture.h"
#include "Wires.h"
#include "base/Strings.h"
#include "base/TempFolder.h"
#include "server/HostedServer.h"
#include "server/Packages.h"
#include "server/core/Secrets.h"
#include "server/player/Assets.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sodium.h>
#include <spawn.h>
#include <sys/wait.h>
#include <zip.h>

namespace ironshoal::server {
namespace {

using HostingTest = ServerFixture;

/// The program itself, killed without warning when the object goes.
class ServerProcess {
public:
    // Port 0 leaves the choice of a free port to the system, so connect() depends on the address
    // that the program prints.
    explicit ServerProcess(const std::string& database) {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        const std::string program = programFolder() + "/../ironshoal-server";
        // Six arguments are given for seven places: the last stays null, which posix_spawn needs
        // as the end of the list.
        const std::array<const char*, 7> arguments{program.c_str(), "--port=0",   "--services-port=0",
                                                   "--sample",      "--database", database.c_str()};
        const int failure =
            posix_spawn(&process_, program.c_str(), &actions, nullptr, const_cast<char**>(arguments.data()), environ);
        posix_spawn_file_actions_destroy(&actions);
        // With this end still open here, the read below would wait for ever on a program that died
        // without printing.
        close(ends[1]);
        std::string printed(1024, '\0');
        // A failed read gives -1, which resize would take for a huge size.
        printed.resize(std::max<ssize_t>(0, read(ends[0], printed.data(), printed.size())));
        close(ends[0]);
        // Thrown only after both ends are closed. The destructor does not run after a throw here,
        // so it never kills a process that was not started.
        if (failure != 0) {
            throw std::runtime_error("cannot start " + program);
        }
        lines_ = split(printed, "\n");
    }

    // SIGKILL cannot be caught, so the program has no chance to save anything on its way out. The
    // wait makes sure that it is gone before the next round opens the same database.
    ~ServerProcess() {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }

    RawClient connect() const { return {std::make_unique<TcpWire>(lines_.at(0)), split(lines_.at(2), " ").back()}; }

private:
    pid_t process_ = 0;
    std::vector<std::string> lines_;
};

std::string get(const std::string& url) {
    // The search starts behind the two slashes of the scheme, so it finds the one that begins the
    // path.
    const auto pathStart = url.find('/', std::string_view("http://").size());
    const auto answer = httplib::Client(url.substr(0, pathStart)).Get(url.substr(pathStart));
    return answer && answer->status == 200 ? answer->body : "failed";
}

std::string fileIn(std::span<const std::uint8_t> archive, const char* path) {
    // The archive's bytes are borrowed, not copied or freed, and must outlive the zip handle.
    zip_t* zip = zip_open_from_source(zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr), 0, nullptr);
    zip_file_t* file = zip_fopen(zip, path, 0);
    std::string content(100, '\0');
    content.resize(zip_fread(file, content.data(), content.size()));
    zip_fclose(file);
    zip_discard(zip);
    return content;
}

TEST_F(HostingTest, TheServicesLeadToTheGameAndToSignedUpdates) {
    const SigningKeys keys = makeSigningKeys();
    options.version = "1.1.10";
    // Compared as text, 1.1.10 would come before 1.1.9 and the update below would not be offered.
    options.packages = {makePackage("1.1.9", {{"res/a.txt", "old"}}, keys.secretKey),
                        makePackage("1.1.10", {{"res/a.txt", "new"}}, keys.secretKey)};
    const HostedServer hosted(tables, clock, options);
    const std::string base = hosted.servicesUrl();
    EXPECT_EQ(get(base + "?port=4"), "1.1.10");
    EXPECT_EQ(get(base + "packages/../../etc/passwd"), "failed");
    EXPECT_THROW(HostedServer(tables, clock, options, {.servicesPort = static_cast<int>(findnmb(base).back())}),
                 std::runtime_error);

    const auto updates = nlohmann::json::parse(get(base + "?port=6&&version=1.1.9"));
    ASSERT_EQ(updates.size(), 1u);
    ByteBuffer package(parsePackage(get(updates[0]["url"])).value().content);
    package.readBytes(4);
    const auto signature = package.readBytes(64);
    // Taken before the version is read, since the signature covers the version as well as the
    // archive after it.
    const auto message = std::span(package.bytes()).last(package.remaining());
    EXPECT_EQ(crypto_sign_verify_detached(signature.data(), message.data(), message.size(),
                                          fromHex(keys.publicKey, 32)->data()),
              0);
    EXPECT_EQ(package.readUTF(), "1.1.10");
    EXPECT_EQ(fileIn(package.readBytes(package.remaining()), "res/a.txt"), "new");

    const auto french = nlohmann::json::parse(get(base + "?port=5")).at(3);
    EXPECT_EQ(french["language"], 3);
    RawClient first(std::make_unique<TcpWire>(french["address"]), hosted.publicKey());
    first.enter("Ann");
    RawClient second(std::make_unique<TcpWire>(french["address"]), hosted.publicKey());
    second.enter("Ann");
    // The second entry under the same name puts the first client out, with a push and then a
    // closed connection.
    EXPECT_EQ(first.takePushes().at(0).port, 8000);
    EXPECT_FALSE(first.wire().isOpen());
}

TEST_F(HostingTest, KilledAtAnyMomentItKeepsAllThatItAcknowledged) {
    const TempFolder folder;
    options.database = folder.path() + "/db";
    int diamonds = 0;
    int id = 0;
    for (int round = 0; round < 3; ++round) {
        const ServerProcess process(options.database);
        RawClient ann = process.connect();
        ann.enter("Ann");
        id = ann.id;
        diamonds = ann.ask(Port::Energy, body(2)).push(Push::Diamonds).value().readInt();
        // It dies in the middle of these.
        for (int step = 0; step < 300; ++step) {
            // Sent without reading the answers, so that the kill at the end of the round finds
            // requests still under way.
            ann.wire().send(Frame{FrameKind::Request, 1013, 0, body(2).writeShort(step).bytes()}.encode());
        }
    }
    const RawClient ann = enter("Ann");
    // The same id means that the player was found again, not made anew.
    EXPECT_EQ(ann.id, id);
    EXPECT_EQ(stateOf<Purse>(ann).diamonds, diamonds);
}

} // namespace
} // namespace ironshoal::server
