/// Draws the gallery to "shots/<edition>-<height>" beside the game, with contact sheets.

#include "base/Resources.h"
#include "gallery/Gallery.h"
#include "support/SceneQuery.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fnmatch.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ironshoal {
namespace {

/// Halved pictures in rows, in the order of their names.
class ContactSheets {
public:
    explicit ContactSheets(std::string folder) : folder_(std::move(folder)) {}

    // Ten pictures fill a sheet, which is written at once, so no more than ten halved pictures are
    // held at a time.
    void add(const std::string& name, const Bitmap& picture) {
        names_.push_back(name);
        pictures_.push_back(picture.halved());
        if (pictures_.size() == COLUMNS * ROWS) {
            flush();
        }
    }

    // Writes what has gathered and starts afresh. The early return matters to shootAll, which
    // calls this once more at the end: after 20 pictures two sheets are out and nothing is left,
    // while after 12 the second sheet is written here with two. It also keeps compose from reading
    // the first of no pictures.
    void flush() {
        if (pictures_.empty()) {
            return;
        }
        const auto file = fmt::format("{}/contact-{}.png", folder_, ++sheets_);
        EXPECT_TRUE(compose().save(file));
        fmt::print("{}: {}\n", file, fmt::join(names_, " "));
        names_.clear();
        pictures_.clear();
    }

private:
    static constexpr int COLUMNS = 5;
    static constexpr int ROWS = 2;
    static constexpr int GAP = 8;
    static constexpr int CHANNELS = 4;

    // Lays the pictures out row by row, with cells sized by the first picture. All pictures must
    // therefore have the same size, which holds because one set has one view size.
    Bitmap compose() const {
        const int count = static_cast<int>(pictures_.size());
        const int cellWidth = pictures_[0].width + GAP;
        const int cellHeight = pictures_[0].height + GAP;
        // The last column and row need no gap after them, hence the subtraction. Seven pictures of
        // 102 by 202 make cells of 110 by 210 and a sheet of 5 * 110 - 8 = 542 by 2 * 210 - 8 =
        // 412.
        Bitmap sheet{std::min(count, COLUMNS) * cellWidth - GAP, ((count - 1) / COLUMNS + 1) * cellHeight - GAP};
        // Elements added by resize are zero, so gaps and unfilled cells need no painting.
        sheet.pixels.resize(sheet.width * sheet.height * CHANNELS);
        for (int index = 0; const auto& picture : pictures_) {
            // Counted in pixels, not bytes. In the example above, index 6 is in row 1 and column
            // 1: 210 * 542 + 110 = 113930.
            const int corner = index / COLUMNS * cellHeight * sheet.width + index % COLUMNS * cellWidth;
            for (int row = 0; row < picture.height; ++row) {
                std::copy_n(&picture.pixels[row * picture.width * CHANNELS], picture.width * CHANNELS,
                            &sheet.pixels[(corner + row * sheet.width) * CHANNELS]);
            }
            ++index;
        }
        return sheet;
    }

    std::string folder_;
    std::vector<std::string> names_;
    std::vector<Bitmap> pictures_;
    int sheets_ = 0;
};

/// An entry that fails still gets its picture, which shows how far it came.
Bitmap shoot(const std::string& name, const Options& options) {
    SCOPED_TRACE(name);
    // A new game for each picture keeps one entry's state out of the next.
    Driver game(options);
    // The exception ends here as a recorded failure, so the text check and the capture below still
    // run and the remaining entries are drawn.
    try {
        gallery::stage(game, name);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    for (const auto& text : query::overflowingTexts()) {
        ADD_FAILURE() << "does not fit: " << text;
    }
    return game.capture();
}

void shootAll(const std::vector<std::string>& names, Edition edition, int height) {
    const std::string build = std::filesystem::path(programFolder()).parent_path();
    const auto folder = fmt::format("{}/shots/{}-{}", build, editionCode(edition), height);
    std::filesystem::create_directories(folder);
    ContactSheets sheets(folder);
    for (const auto& name : names) {
        // Both heights use the same width, so a set differs from another in height and edition
        // alone.
        const auto picture = shoot(name, {.edition = edition, .view = Size(TALL_DESIGN.w, height), .sample = true});
        EXPECT_TRUE(picture.save(fmt::format("{}/{}.png", folder, name)));
        sheets.add(name, picture);
    }
    sheets.flush();
}

std::vector<std::string> namesMatching(const std::vector<std::string>& patterns) {
    std::vector<std::string> names;
    // The names come out in the order of the entries, not of the patterns, and a name that fits
    // several patterns is taken once.
    std::ranges::copy_if(std::views::keys(gallery::entries()), std::back_inserter(names), [&](const std::string& name) {
        return std::ranges::any_of(patterns, [&](const std::string& pattern) {
            // The added stars let a pattern match anywhere in the name, and case is ignored:
            // "chat" finds ChatWindow_private.
            return fnmatch(("*" + pattern + "*").c_str(), name.c_str(), FNM_CASEFOLD) == 0;
        });
    });
    return names;
}

// Different sets are drawn into different folders, so processes running side by side don't write
// over each other's pictures.
struct Set {
    Edition edition;
    int height;
};

/// Draws each set in a process of its own, all at once, since a set spends most of its time on one core: in the
/// stand-in's and the client's single threads. Returns whether every set was drawn without a failure.
bool shootSideBySide(const std::vector<std::string>& names, const std::vector<Set>& sets) {
    // A child inherits a copy of the buffer; text still waiting in it would be printed once more
    // by each child.
    std::fflush(stdout);
    std::vector<pid_t> children;
    for (const Set& set : sets) {
        const pid_t child = fork();
        if (child == 0) {
            // The sets share one output: a whole line at a time keeps their lines apart.
            std::setvbuf(stdout, nullptr, _IOLBF, 0);
            shootAll(names, set.edition, set.height);
            std::fflush(stdout);
            // _exit skips the exit handlers inherited from the parent and leaves stdio unflushed,
            // which is why the flush stands before it. The exit status is the one thing the parent
            // learns about failures.
            _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        }
        if (child < 0) {
            std::perror("shots: fork");
            // The children already started are still waited for below, and the missing one makes
            // the counts differ, so the result is a failure.
            break;
        }
        children.push_back(child);
    }
    bool passed = children.size() == sets.size();
    for (const pid_t child : children) {
        int status = 0;
        // The old value of passed stands last on purpose: placed first, a failure would cut the
        // expression short and the later children would not be waited for.
        passed =
            waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS && passed;
    }
    return passed;
}

} // namespace
} // namespace ironshoal

int main(int count, char** arguments) {
    using namespace ironshoal;
    std::vector<std::string> patterns{"*"};
    std::vector<std::string> editions{"sc", "tc", "en", "fr"};
    std::vector<int> heights{static_cast<int>(SHORT_DESIGN.h), static_cast<int>(TALL_DESIGN.h)};
    CLI::App parser("Draws the screen gallery: by default all of it, in every edition and at both heights.");
    parser.add_option("names", patterns, "Parts of the entries' names; * stands for anything");
    // The check takes the defaults as its permitted values before parsing replaces them. One value
    // per option lets a name follow: in "--edition en chat" the last word is a name. The option
    // can be repeated for more editions.
    parser.add_option("--edition", editions)->check(CLI::IsMember(editions))->allow_extra_args(false);
    parser.add_option("--height", heights)->check(CLI::IsMember(heights))->allow_extra_args(false);
    CLI11_PARSE(parser, count, arguments);

    const auto names = namesMatching(patterns);
    if (names.empty()) {
        fmt::print(stderr, "shots: no entry has such a name\n");
        return EXIT_FAILURE;
    }
    std::vector<Set> sets;
    for (const int height : heights) {
        for (const auto& edition : editions) {
            // The check on the option has limited the codes to the four defaults, so the result is
            // dereferenced directly. Without options this gives 2 * 4 = 8 sets.
            sets.push_back({*parseEdition(edition), height});
        }
    }
    if (sets.size() == 1) {
        shootAll(names, sets[0].edition, sets[0].height);
        return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
    }
    return shootSideBySide(names, sets) ? EXIT_SUCCESS : EXIT_FAILURE;
}
