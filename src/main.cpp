/// The program: reads its options, opens the window and runs the frame loop.

#include "application/Application.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/Resources.h"
#include "base/Strings.h"
#include "engine/Director.h"
#include "engine/Screen.h"
#include "framework/Version.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <unistd.h>

namespace ironshoal {
namespace {

// Differs from EXIT_FAILURE, so that a caller can tell a wrong command line from a failed run.
constexpr int USAGE_ERROR = 2;

// Reads "640x1136" as 640 wide and 1136 high. Both bounds are themselves allowed.
Size parseSize(const std::string& text) {
    constexpr int SMALLEST = 160;
    constexpr int LARGEST = 8192;
    const auto sides = split(text, "x");
    const auto side = [&](const std::string& digits) {
        // Text that is no number becomes 0, which the lower bound then refuses with the same
        // message.
        const auto pixels = parseInteger(digits).value_or(0);
        // The count matters because front and back are the same piece in "640", and would skip the
        // middle one in "640x800x900".
        if (sides.size() != 2 || pixels < SMALLEST || pixels > LARGEST) {
            throw CLI::ValidationError("--size", fmt::format("{} is not WxH, each {} to {}", text, SMALLEST, LARGEST));
        }
        return static_cast<double>(pixels);
    };
    return {side(sides.front()), side(sides.back())};
}

// Binds an option to a value picked by name. The value is held by reference and written during
// parsing, so it must outlive the parse.
template <class Value>
void addChoice(CLI::App& parser, const std::string& name, Value& value, const std::map<std::string, Value>& choices,
               const std::string& help) {
    // The choices are captured by copy, since the callback runs after this function has returned.
    // The membership check comes before it, so the lookup finds its entry.
    const auto choose = [&value, choices](const std::string& choice) { value = choices.at(choice); };
    parser.add_option_function<std::string>(name, choose, help)->check(CLI::IsMember(choices))->type_name("");
}

// Options that are not given leave their field untouched, so the defaults must be in place before
// parsing.
void declareOptions(CLI::App& parser, Options& options) {
    std::map<std::string, Edition> editions;
    for (const auto edition : EDITIONS) {
        editions.emplace(editionCode(edition), edition);
    }
    addChoice(parser, "--edition", options.edition, editions, "The language (default: from the locale)");
    addChoice(parser, "--platform", options.platform,
              {{"phone", Platform::Phone}, {"android", Platform::Android}, {"desktop", Platform::Desktop}},
              "Which build to behave as (default: phone)");
    // The error thrown by parseSize is a CLI::ParseError, so run reports a bad size like any other
    // usage mistake.
    const auto setSize = [&options](const std::string& text) { options.view = parseSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "The window's size (default: 640x1136)")
        ->type_name("WxH");
    parser.add_option("--services", options.services, "A server elsewhere instead of the embedded one")
        ->type_name("URL");
    parser.add_option("--server-key", options.serverKey, "That server's public key")->type_name("HEX");
    parser.add_option("--update-key", options.updateKey, "The key by which its updates are signed")->type_name("HEX");
    parser.add_option("--data-dir", options.dataDir, "Where the game is kept (default: the XDG data folder)")
        ->type_name("DIR");
    parser.add_flag("--sample", options.sample, "Play a developed base instead of a new commander");
    // This flag ends parsing with a CLI::Success, which run handles together with the help
    // request.
    parser.set_version_flag("--version", std::string(SHIPPED_VERSION));
}

void play(const Options& options) {
    // Checked before the window opens. The exception travels up to main, which prints it and
    // returns EXIT_FAILURE.
    if (!SystemManager::createDir(options.dataDir) || access(options.dataDir.c_str(), W_OK) != 0) {
        throw std::runtime_error("cannot write to the data folder " + options.dataDir);
    }
    // Locals are destroyed in reverse order, so the clock, the log and the screen all outlive the
    // application.
    const SystemClock clock;
    const Log log;
    Screen screen("Ironshoal", options.view, Screen::Mode::Window);
    Application application(options);
    if (const auto icon = Resources::getInstance().find("res/images/app_icon.png")) {
        screen.setIcon(*icon);
    }
    application.start();
    screen.run(Director::getInstance(), [&] {
        // The end is looked at after the frame, so a frame that ends the game still stops the
        // screen in the same call.
        application.frame();
        if (application.hasEnded()) {
            screen.stop();
        }
    });
}

int run(int count, char** arguments) {
    Options options{.edition = SystemManager::defaultEdition(),
                    .dataDir = SystemManager::defaultDataDir(),
                    .shippedDir = programFolder(),
                    .audio = Audio::Device,
                    .preloading = Preloading::Background,
                    .useDesktop = true};
    CLI::App parser("Ironshoal: build an island base, and send its mechas across the sea.", "ironshoal");
    declareOptions(parser, options);
    try {
        parser.parse(count, arguments);
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too. This handler must stand before the
        // next one, because CLI::Success derives from CLI::ParseError and would otherwise give a
        // usage error.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "ironshoal: {}\n", error.what());
        return USAGE_ERROR;
    }
    if (options.sample) {
        // The sample has a world and an account of its own, and so never touches the player's game.
        options.dataDir += "/sample";
    }
    play(options);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace ironshoal

int main(int count, char** arguments) {
    try {
        return ironshoal::run(count, arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "ironshoal: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
