/// The program ironshoal-server: runs the stand-in for several players, and makes update packages for it.

#include "app/config/GameTables.h"
#include "base/Clock.h"
#include "base/Resources.h"
#include "base/Strings.h"
#include "server/HostedServer.h"
#include "server/Packages.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>

namespace {

using namespace ironshoal;
using namespace ironshoal::server;
namespace fs = std::filesystem;

constexpr int DEFAULT_GAME_PORT = 7700;
constexpr int DEFAULT_SERVICES_PORT = 7780;
constexpr int LAST_PORT = 65535;

// One object takes the options of all three ways to run. CLI11 writes into it by reference, so it
// must outlive the parse.
struct Arguments {
    // The fields not named here keep the defaults of their own structs, and those are what the
    // help text shows.
    ServerOptions server{.database = "ironshoal-server.db", .guided = true};
    HostOptions host{.gamePort = DEFAULT_GAME_PORT, .servicesPort = DEFAULT_SERVICES_PORT};
    std::string edition = "en";
    std::vector<std::string> packageFiles;

    // Only the subcommands fill these four. `keygen` writes to `keyFile`, while `pack` reads from
    // it.
    std::string keyFile;
    std::string version;
    std::string folder;
    std::string output;
};

// Turns a failed read into an exception, which `main` prints before it exits with a failure.
std::string contentOf(const std::string& file) {
    auto content = readFile(file);
    if (!content) {
        throw std::runtime_error("cannot read " + file);
    }
    // Without the move the string would be copied, since `*content` is not itself a local that a
    // return moves from.
    return std::move(*content);
}

void save(const std::string& file, std::string_view content) {
    if (!writeFile(file, content)) {
        throw std::runtime_error("cannot write " + file);
    }
}

/// The newest package says which version is current.
void loadPackages(ServerOptions& options, const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        auto package = parsePackage(contentOf(file));
        if (!package) {
            throw std::runtime_error(file + " is no update package");
        }
        // Compared by what `findnmb` makes of each version, not as strings. The version already in
        // the options takes part, so an older package cannot lower it. This must come before the
        // next line, which moves the package away.
        options.version = std::ranges::max(options.version, package->version, {}, findnmb);
        options.packages.push_back(std::move(*package));
    }
    // Stable, so that packages of equal version keep their order from the command line.
    std::ranges::stable_sort(options.packages, {},
                             [](const UpdatePackage& package) { return findnmb(package.version); });
}

// Runs until a signal arrives. The locals then go in reverse order: the server first, and the
// clock, tables and resources that it was given after it.
void serve(Arguments& arguments) {
    // Blocked before any thread starts, so that only `sigwait` sees them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // So that the cap on connections, rather than the process's share of descriptors, decides how many it takes.
    rlimit files{};
    // A process may raise its soft limit up to the hard one without privileges. If that fails, it
    // carries on with the limit it had.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    arguments.server.edition = parseEdition(arguments.edition).value();
    // Done before the server is made, which gets the packages and the version through its options.
    // An unreadable package thus ends the start before any address is printed.
    loadPackages(arguments.server, arguments.packageFiles);
    const Resources resources({programFolder()});
    const GameTables tables(resources);
    const SystemClock clock;
    const HostedServer server(tables, clock, arguments.server, arguments.host);
    // The addresses come from the server and not from the options, because a port of 0 there does
    // not tell which port was taken.
    fmt::print("game {}\nservices {}\nkey {}\n", server.gameAddress(), server.servicesUrl(), server.publicKey());
    fmt::print("Play with: ironshoal --services {} --server-key {}\n", server.servicesUrl(), server.publicKey());
    // Into a pipe or a file, stdout is buffered in blocks. Without the flush, whoever started the
    // server would not see these lines while it waits below.
    std::fflush(stdout);
    int ending = 0;
    // A signal that came during the start has stayed pending and ends this wait at once. Both
    // signals end the server alike, so `ending` is not looked at.
    sigwait(&endings, &ending);
}

void generateKeys(const Arguments& arguments) {
    const SigningKeys keys = makeSigningKeys();
    // Saved before anything is printed, so that no public key is given out whose secret key could
    // not be written.
    save(arguments.keyFile, keys.secretKey);
    fmt::print("The secret key is in {}. Clients need the public key:\n{}\n", arguments.keyFile, keys.publicKey);
}

void pack(const Arguments& arguments) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(arguments.folder)) {
        if (entry.is_regular_file()) {
            // Keys are relative to the folder and use forward slashes: with the folder "update",
            // the file "update/res/a.txt" becomes "res/a.txt". The map holds them in order of
            // path, whatever order the directory walk yields.
            files[entry.path().lexically_relative(arguments.folder).generic_string()] = contentOf(entry.path());
        }
    }
    // Only the first line counts, so a line break at the end of the key file does not become part
    // of the key.
    const std::string key = split(contentOf(arguments.keyFile), "\n").front();
    const Bytes package = makePackage(arguments.version, files, key).content;
    save(arguments.output, std::string(package.begin(), package.end()));
}

// Only binds options to fields; the values arrive when `main` parses. The references must
// therefore stay valid until then.
void describeServing(CLI::App& app, Arguments& arguments) {
    // Has to come before the options, as each copies these defaults when it is added. It makes the
    // help show the present value of each bound field.
    app.option_defaults()->always_capture_default();
    app.add_option("--database", arguments.server.database, "The file that holds the world");
    app.add_option("--bind", arguments.host.bind, "The IP address to listen on");
    app.add_option("--public-host", arguments.host.publicHost, "The name by which clients reach it, if another");
    app.add_option("--port", arguments.host.gamePort, "The game's port; 0 for any")->check(CLI::Range(0, LAST_PORT));
    app.add_option("--services-port", arguments.host.servicesPort, "The HTTP services' port; 0 for any")
        ->check(CLI::Range(0, LAST_PORT));
    app.add_option("--max-connections", arguments.host.maxConnections, "Game connections beyond this are closed")
        ->check(CLI::PositiveNumber);
    app.add_option("--max-per-address", arguments.host.maxPerAddress,
                   "Game connections from one IP address beyond this are closed")
        ->check(CLI::PositiveNumber);
    app.add_option("--max-http-connections", arguments.host.maxHttpConnections,
                   "HTTP connections beyond this are answered 503 and closed")
        ->check(CLI::PositiveNumber);
    app.add_option("--max-http-per-address", arguments.host.maxHttpPerAddress,
                   "HTTP connections from one IP address (an IPv6 /64) beyond this are answered 503 and closed")
        ->check(CLI::PositiveNumber);
    // The option is in MiB and the limit in bytes: 64 becomes 64 << 20, or 67,108,864. A function
    // option has no variable to show a default from, so the default is given by hand, shifted back
    // to MiB.
    app.add_option_function<std::size_t>(
           "--held-output-mb",
           [&arguments](std::size_t megabytes) { arguments.server.heldOutputLimit = megabytes << 20; },
           "Output in MiB that all game connections may hold together for clients slow to take it")
        ->default_str(std::to_string(arguments.server.heldOutputLimit >> 20))
        ->check(CLI::PositiveNumber);
    LoginLimits& limits = arguments.server.loginLimits;
    app.add_option("--password-threads", arguments.server.passwordThreads,
                   "Threads that compare and hash passwords; 0 for the cores less one")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--tries-per-address", limits.freeTriesPerAddress,
                   "Failed passwords from one address before each next try waits longer")
        ->check(CLI::PositiveNumber);
    app.add_option("--sign-ups-per-address", limits.freeSignupsPerAddress,
                   "New accounts from one address before each next waits longer")
        ->check(CLI::PositiveNumber);
    app.add_option("--checks-per-address", limits.waitingChecksPerAddress,
                   "Password checks that one address may have waiting at once")
        ->check(CLI::PositiveNumber);
    app.add_option("--checks-per-thread", limits.waitingChecksPerThread,
                   "Password checks that may wait at once, for each password thread")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", arguments.server.seed, "Decides a new world");
    // `serve` calls `value()` on what `parseEdition` returns, so each name allowed here must be
    // one that it knows.
    app.add_option("--edition", arguments.edition, "The language of the server's own letters and notices")
        ->check(CLI::IsMember({"sc", "tc", "en", "fr"}));
    app.add_flag("--sample", arguments.server.sample, "Give every new account the developed sample base");
    app.add_option("--operator", arguments.server.operators,
                   "An existing commander who may use the operator's commands");
    // Being a vector, it takes several files after one `--package`, and may also be repeated.
    app.add_option("--package", arguments.packageFiles, "An update package to offer");
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App app("The stand-in server of Ironshoal.");
    describeServing(app, arguments);

    CLI::App& keygen = *app.add_subcommand("keygen", "Make a pair of keys for signing update packages");
    // Must not exist yet, so that a second run cannot overwrite a key already in use.
    keygen.add_option("key-file", arguments.keyFile, "A new file for the secret key")
        ->required()
        ->check(CLI::NonexistentPath);

    CLI::App& packing = *app.add_subcommand("pack", "Make a signed update package");
    packing.add_option("key-file", arguments.keyFile, "The secret key")->required();
    packing.add_option("version", arguments.version, "The version that it leads to")->required();
    packing.add_option("folder", arguments.folder, "Holds the \"res\" folder with the new files")->required();
    packing.add_option("package", arguments.output, "The file to write")->required();

    // On a parse error, and also for `--help`, this macro returns from `main` with CLI11's exit
    // code.
    CLI11_PARSE(app, argc, argv);
    try {
        // An `App` is true once its subcommand was given. Neither is required, and without one the
        // program serves.
        if (keygen) {
            generateKeys(arguments);
        } else if (packing) {
            pack(arguments);
        } else {
            serve(arguments);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Errors go to stderr, so that stdout carries only addresses and keys.
        fmt::print(stderr, "ironshoal-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
