/// Walks the shipped layouts, registry and texts: whatever they name must exist.

#include "app/config/GameTables.h"
#include "base/Resources.h"
#include "engine/Button.h"
#include "engine/Layout.h"
#include "framework/ArtLists.h"
#include "framework/Command.h"
#include "framework/Language.h"
#include "framework/Registry.h"
#include "support/Driver.h"

#include <gmock/gmock.h>
#include <map>
#include <nlohmann/json.hpp>

#include <regex>

namespace ironshoal {
namespace {

using nlohmann::json;

// Collects the digits 1 to 9 that follow a '#', without order or repeats: "#2 of #1, #1" gives {1,
// 2}. A '#' at the very end reads the string's terminating null, which is no digit.
std::set<char> placeholdersOf(const std::string& text) {
    std::set<char> found;
    for (auto at = text.find('#'); at != text.npos; at = text.find('#', at + 1)) {
        if (text[at + 1] >= '1' && text[at + 1] <= '9') {
            found.insert(text[at + 1]);
        }
    }
    return found;
}

/// Loading alone would miss the images of other states, and the styles that no layout uses yet.
void expectImagesExist(const json& widget, const std::string& file) {
    // A key counts only where its value is plain; objects and arrays are walked into instead. An
    // empty name means no image and passes.
    static const std::set<std::string> IMAGE_KEYS{"image", "pressed", "disabled", "tick", "fill", "thumb"};
    for (const auto& [key, value] : widget.items()) {
        if (value.is_structured()) {
            expectImagesExist(value, file);
        } else if (IMAGE_KEYS.contains(key) && value != "") {
            EXPECT_TRUE(SpriteFrameCache::getInstance().find(value.get<std::string>())) << value << " in " << file;
        }
    }
}

// The Driver is declared first, so the game is set up before the resources are asked for. parse()
// uses the result of read() unchecked, so its path must exist.
struct Content : testing::Test {
    json parse(const std::string& path) const { return json::parse(*resources.read(path)); }

    void expectFramesExist(const FrameRange& range, const std::string& folder = {}) const {
        // Checked on its own, since the loop below reports nothing for a range that yields no
        // names.
        EXPECT_LE(range.begnum, range.endnum) << range.photoname;
        for (const auto& name : range.names()) {
            EXPECT_TRUE(SpriteFrameCache::getInstance().find(folder + name)) << name;
        }
    }

    Driver game;
    const Resources& resources = Resources::getInstance();
};

TEST_F(Content, EveryLayoutLoadsWithItsImagesAndTexts) {
    constexpr std::string_view FOLDER = "res/";
    constexpr std::string_view SUFFIX = "_1136.json";
    const auto layouts = resources.list("res", SUFFIX);
    // Without this, a folder with no matching layouts would pass, as the loop would have nothing
    // to check.
    ASSERT_FALSE(layouts.empty());
    for (const auto& path : layouts) {
        // Cuts the path down to the bare name: "res/LoginScene_1136.json" has 24 characters, and
        // 24 - 4 - 10 leaves the 10 of "LoginScene".
        Command::createNodeByjsonName(path.substr(FOLDER.size(), path.size() - FOLDER.size() - SUFFIX.size()));
        // Taking the faults in each turn charges them to the layout that caused them.
        EXPECT_THAT(game.takeFaults(), testing::IsEmpty()) << path;
        expectImagesExist(parse(path), path);
    }
    for (const auto& path : resources.list("res/styles", ".json")) {
        expectImagesExist(parse(path), path);
    }
}

/// Claiming, redeeming and attacking are actions like any other, and look so wherever a layout offers them; deleting
/// throws something away, and looks so.
TEST_F(Content, ButtonsOfOneActionHaveItsColourInEveryLayout) {
    constexpr std::string_view FOLDER = "res/";
    constexpr std::string_view SUFFIX = "_1136.json";
    // Keyed by the translated title, as that is what a button carries. Ids that translate alike
    // share one entry and the first one stands, so they must agree on the image.
    const std::map<std::string, std::string> images{
        {display::trans(1172), "ui_button_blue.png"},   // claim
        {display::trans(2226), "ui_button_blue.png"},   // redeem
        {display::trans(615018), "ui_button_blue.png"}, // attack
        {display::trans(615017), "ui_button_red.png"},  // delete
        {display::trans(617900), "ui_button_red.png"},  // delete
    };
    // A std::function rather than a plain lambda, because it calls itself by name for the
    // children.
    const std::function<void(const Node&, const std::string&)> expectColour = [&](const Node& node,
                                                                                  const std::string& path) {
        const auto* button = dynamic_cast<const Button*>(&node);
        // Nodes that are no buttons, and buttons with other titles, end up at end() and are not
        // judged.
        if (const auto image = button ? images.find(button->getTitleText()) : images.end(); image != images.end()) {
            EXPECT_EQ(button->getImageName(), image->second) << button->getTitleText() << " in " << path;
        }
        for (const auto& child : node.getChildren()) {
            expectColour(*child, path);
        }
    };
    for (const auto& path : resources.list("res", SUFFIX)) {
        // The created tree is a temporary that lives until this whole call returns, so the walk
        // may use references into it.
        expectColour(
            *Command::createNodeByjsonName(path.substr(FOLDER.size(), path.size() - FOLDER.size() - SUFFIX.size())),
            path);
    }
}

TEST_F(Content, WhatTheRegistryListsExists) {
    const auto& art = Command::getArt();
    for (const auto& [key, sound] : art.sounds) {
        EXPECT_TRUE(resources.find(sound.url)) << sound.url;
    }
    for (const auto& entry : art.spriteFrames) {
        expectFramesExist(entry.frames, entry.url);
    }
    // The frames above are looked up by folder and name, those of the animations by name alone, so
    // the sprite frames are loaded into the cache first.
    Command::loadSpriteFrameCache();
    for (const auto& list : {art.Animations, art.fightAnimations}) {
        for (const auto& entry : list) {
            expectFramesExist(entry.frames);
        }
    }
    for (const auto& list : {art.sheets, art.sheet960, art.sheet1136, art.fightsheets}) {
        for (const auto& entry : list) {
            EXPECT_TRUE(resources.find(entry.imgurl)) << entry.imgurl;
        }
    }
}

TEST_F(Content, TheRegistryListsTheSoundsAndAnimationsThatRowsName) {
    const auto& art = Command::getArt();
    for (const auto& row : gameTables().building_config) {
        EXPECT_TRUE(row.sound.empty() || art.sounds.contains(row.sound)) << row.sound;
    }
    for (const auto& row : gameTables().mecha_config) {
        // A matcher for an entry of that name, tried on both lists because a mecha's animation may
        // stand in either. An empty animation passes.
        const auto isNamed = testing::Contains(testing::Field(&AnimationEntry::name, row.animation));
        EXPECT_TRUE(row.animation.empty() || testing::Value(art.Animations, isNamed) ||
                    testing::Value(art.fightAnimations, isNamed))
            << row.animation;
    }
}

TEST_F(Content, TheWindowsThatRowsNameAreRegistered) {
    for (const auto& row : gameTables().activity_config) {
        // The row's text is reduced to the window's name before the lookup; a row that yields no
        // name opens nothing to check and passes.
        const auto name = ScreenPath{row.windowclass}.name();
        EXPECT_TRUE(name.empty() || Registry::getInstance().getWindow(name)) << row.windowclass;
    }
}

TEST_F(Content, EveryTextStandsOnceAndItsEditionsAgreeOnThePlaceholders) {
    // Matches "50%" and "50 %" with an ordinary or a no-break space, but not with the narrow one.
    // The no-break space takes several bytes in UTF-8, so it stands in an alternation; a bracket
    // would match its bytes singly.
    const std::regex BARE_PERCENT("[0-9]( |\u00A0)?%");
    std::map<std::string, std::string> homes;
    for (const auto& path : resources.list("res/text", ".json")) {
        const auto file = parse(path);
        for (const auto& [id, editions] : file.items()) {
            SCOPED_TRACE(id + " in " + path);
            // The map outlives the loop over the files, so an id met again in a later file fails
            // here, and the message names the file that had it first.
            EXPECT_TRUE(homes.emplace(id, path).second) << "also in " << homes[id];
            // The lookup finds a text only on a line of its own, and takes the first of two.
            EXPECT_EQ(display::trans("##" + id), editions.at("en"));
            for (const auto edition : EDITIONS) {
                // A missing edition becomes an empty text and fails the next check, instead of
                // throwing and ending the test.
                const auto text = editions.value(std::string(editionCode(edition)), "");
                EXPECT_FALSE(text.empty()) << editionCode(edition);
                // Compared as sets against the English text, so a translation may reorder or
                // repeat placeholders but not drop or add one.
                EXPECT_EQ(placeholdersOf(text), placeholdersOf(editions.at("en"))) << text;
                // One apostrophe throughout, so that the names in one list are written alike.
                EXPECT_EQ(text.find("\u2019"), text.npos) << text;
                // French keeps a percent sign to its number with the narrow no-break space that groups its digits.
                EXPECT_FALSE(edition == Edition::French && std::regex_search(text, BARE_PERCENT)) << text;
            }
        }
    }
}

TEST_F(Content, TheMechasThatAStackHoldsGoByOneNameInEachEdition) {
    // The texts that name how many mechas each stack of a formation may hold, and the edition's name for that.
    constexpr std::array IDS{"1033",  "1261",  "1302",  "1304",  "2041", "10056",
                             "10101", "10102", "10103", "20124", "50121"};
    // Written in lower case, since the texts are lowered before they are searched.
    const std::map<Edition, std::string> NAMES{{Edition::SimplifiedChinese, "每队带兵量"},
                                               {Edition::TraditionalChinese, "每隊帶兵量"},
                                               {Edition::English, "mechas per stack"},
                                               {Edition::French, "méchas par escouade"}};
    const std::regex OTHER_NAMES("stack size|mechas per (slot|squad)|méchas par (case|emplacement|groupe)|"
                                 "每格带兵|每格帶兵|阵位|陣位|每队上限|每隊上限");
    const auto lower = [](std::string text) {
        // Works byte by byte: "Mechas per Stack" becomes "mechas per stack", while in the default
        // C locale the bytes of accented and Chinese characters stay as they are. The parameter is
        // unsigned because tolower() is undefined for negative values.
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    for (const auto& path : resources.list("res/text", ".json")) {
        const auto file = parse(path);
        for (const auto& [id, editions] : file.items()) {
            for (const auto& [edition, name] : NAMES) {
                const auto text = lower(editions.value(std::string(editionCode(edition)), ""));
                // The other names are barred from every text in these four editions; only the ids
                // listed above must also contain the agreed name.
                EXPECT_FALSE(std::regex_search(text, OTHER_NAMES)) << id << ": " << text;
                if (std::ranges::count(IDS, id) != 0) {
                    EXPECT_NE(text.find(name), text.npos) << id << ": " << text;
                }
            }
        }
    }
}

} // namespace
} // namespace ironshoal
