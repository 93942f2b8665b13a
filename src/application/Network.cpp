/*
 * Decides where the client connects. The edition's settings are loaded, and options that are not
 * empty replace them; if there is still no services address, a server is started in this process
 * and the settings and dialer are pointed at it. Otherwise the server's key has to prove usable.
 * `dropForeignServers` is a later step, which compares this choice with that of the previous run.
 */
#include "application/Network.h"

#include "app/config/GameTables.h"
#include "app/login/LocalUserdata.h"
#include "base/Clock.h"
#include "base/Resources.h"
#include "framework/Keys.h"
#include "framework/Version.h"
#include "platform/Crypto.h"
#include "platform/net/TcpLink.h"
#include "server/HostedServer.h"

namespace ironshoal {
namespace {

constexpr const char* LAST_SERVICES_KEY = "services";

void prefer(std::string& setting, const std::string& option) {
    if (!option.empty()) {
        setting = option;
    }
}

} // namespace

/// The server owns its tables, since an update makes the client replace those that it uses.
struct Network::Embedded {
    explicit Embedded(server::ServerOptions options) : server(tables, Clock::getInstance(), std::move(options)) {}

    // Declared before the server, which is handed a reference to it, and so also destroyed after
    // it.
    const GameTables tables{Resources::getInstance()};
    server::HostedServer server;
};

Network::Network(const Options& options)
    : settings_(ServiceSettings::load(options.edition)), dialer_(options.dialer ? options.dialer : dialTcp),
      fetcher_(options.fetcher ? options.fetcher : fetchFromNetwork) {
    prefer(settings_.servicesAddress, options.services);
    prefer(settings_.testServerAddress, options.testServer);
    prefer(settings_.serverKey, options.serverKey);
    prefer(settings_.updateKey, options.updateKey);
    if (settings_.servicesAddress.empty()) {
        // Sealing an empty text serves as a trial of the key, so that an unusable one stops the
        // client here and not at the login.
        embed(options);
    } else if (!crypto::sealTo(settings_.serverKey, "")) {
        throw std::runtime_error("a server elsewhere needs its key of 64 hex digits: give it with --server-key");
    }
}

// Defined here because destroying the `unique_ptr` needs the complete `Embedded`, which the header
// only declares.
Network::~Network() = default;

void Network::embed(const Options& options) {
    // One player, so one password worker is plenty.
    embedded_ = std::make_unique<Embedded>(server::ServerOptions{.database = options.dataDir + "/server.db",
                                                                 .edition = options.edition,
                                                                 .sample = options.sample,
                                                                 .guided = true,
                                                                 .passwordThreads = 1,
                                                                 .embedded = true,
                                                                 .version = getVersion()});
    const auto& server = embedded_->server;
    // These replace even a test server or server key given in the options. The update key stays as
    // it was.
    settings_.servicesAddress = server.servicesUrl();
    settings_.testServerAddress = server.gameAddress();
    settings_.serverKey = server.publicKey();
    // The account record holds the port of an earlier run.
    dialer_ = [address = server.gameAddress()](const std::string&) { return dialTcp(address); };
}

void Network::dropForeignServers() const {
    // A fixed word in place of the address, whose port can differ from run to run and would make
    // the same embedded server look foreign.
    const std::string services = embedded_ ? "embedded" : settings_.servicesAddress;
    if (const std::string last = display::getKey(LAST_SERVICES_KEY); !last.empty() && last != services) {
        LocalUserdata::getInstance().forgetServers();
        LocalUserdata::getInstance().save();
    }
    display::saveKey(LAST_SERVICES_KEY, services);
}

} // namespace ironshoal
