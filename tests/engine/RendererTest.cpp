#include "engine/Renderer.h"
#include "base/Utf8.h"
#include "engine/ClippingNode.h"
#include "engine/DeviceTextures.h"
#include "engine/EngineFixture.h"
#include "engine/Screen.h"
#include "engine/Slider.h"
#include "engine/StraightClippingNode.h"

#include <SDL.h>
#include <memory>

namespace ironshoal {
namespace {

constexpr Color RED{255, 0, 0};
constexpr Color BLUE{0, 0, 255};

struct Drawing : EngineFixture {
    Color colorAt(int x, int y) {
        const Bitmap picture = screen.capture(engine.director);
        const auto* pixel = &picture.pixels[((picture.height - 1 - y) * picture.width + x) * 4];
        return {pixel[0], pixel[1], pixel[2]};
    }

    /// Equal but for the rounding of the filter.
    static bool alike(const Bitmap& one, const Bitmap& other) {
        return std::ranges::equal(one.pixels, other.pixels, [](int a, int b) { return std::abs(a - b) <= 2; });
    }

    /// For long enough that large images are drawn from scaled copies.
    void holdStill() {
        for (int frame = 0; frame < 20; ++frame) {
            screen.present(engine.director);
        }
    }

    /// Draws large glyphs of every letter and digit, plain, bold and outlined, which overfill the store of glyphs.
    void overfillTheGlyphStore() {
        const auto filler = scene->add<Text>("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 200);
        filler->setPosition({320, 100});
        screen.present(engine.director);
        filler->setBold(true);
        screen.present(engine.director);
        filler->enableOutline(BLUE, 4);
        screen.present(engine.director);
        filler->removeFromParent();
    }

    /// Writes an image of 8 by 8 whose left half is red and whose right half has the given colour.
    std::string makeImage(const std::string& name, Color right) {
        Bitmap bitmap{8, 8, {}};
        for (int index = 0; index < 64; ++index) {
            const Color color = index % 8 < 4 ? RED : right;
            bitmap.pixels.insert(bitmap.pixels.end(), {color.r, color.g, color.b, color.a});
        }
        bitmap.save(folder.path() + "/" + name);
        return "./" + name;
    }

    Screen screen{"test", {640, 960}, Screen::Mode::Offscreen};
};

TEST_F(Drawing, AnOpaquePanelHidesWhatLiesWhollyBeneathItAndAsksNoPictureForIt) {
    const std::string image = makeImage("halves.png", BLUE);
    const auto place = [&](Rect box) {
        const auto sprite = scene->add<Sprite>(image);
        sprite->setAnchorPoint({0, 0});
        sprite->setSize(box.size());
        sprite->setPosition(box.origin());
        return sprite;
    };
    const auto beneath = place({150, 150, 60, 60});
    const auto acrossItsEdge = place({80, 300, 60, 60});
    const auto panel = place({100, 100, 400, 400});
    const auto over = place({200, 200, 60, 60});
    panel->setCoversBeneath(Node::Cover{.margin = 10, .corner = 30});
    screen.present(engine.director);
    const auto asksForAPicture = [&](const Ref<Sprite>& changed) {
        changed->setOpacity(changed->getOpacity() == 255 ? 200 : 255);
        const bool asks = engine.director.needsDrawing();
        screen.present(engine.director);
        return asks;
    };
    EXPECT_FALSE(asksForAPicture(beneath));
    EXPECT_TRUE(asksForAPicture(acrossItsEdge));
    EXPECT_TRUE(asksForAPicture(over));
    // Moved out from under the panel, it is drawn again; a panel that fades hides nothing.
    beneath->setPosition({20, 20});
    EXPECT_TRUE(engine.director.needsDrawing());
    screen.present(engine.director);
    EXPECT_NE(colorAt(25, 25), COLOR_BLACK);
    beneath->setPosition({150, 150});
    screen.present(engine.director);
    panel->setOpacity(128);
    screen.present(engine.director);
    EXPECT_TRUE(asksForAPicture(beneath));
}

/// Draws a glow wider than its box, as a kind of node of a game's own may.
class Glow : public Node {
public:
    static constexpr float REACH = 50;

    void setColor(Color color) { change(color_, color); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override {
        renderer.fill(Rect({}, getSize()).grown(REACH), color_, state);
    }

private:
    Color color_ = RED;
};

TEST_F(Drawing, UnderAPanelOnlyWhatSaysThatItDrawsWithinItsBoxIsLeftOut) {
    // Each has its box wholly where the panel covers, and what it draws reaches out of the panel on its left, at 98.
    struct Case {
        const char* what;
        std::function<std::function<void()>(Scene&)> place; ///< Gives a change to what it placed.
        bool leftOut;
    };
    const std::string image = makeImage("halves.png", BLUE);
    const std::vector<Case> cases{
        {"a kind of node of its own",
         [&](Scene& stage) {
             const auto glow = stage.add<Glow>();
             glow->setSize({40, 40});
             glow->setPosition({140, 280});
             return [=] { glow->setColor(BLUE); };
         },
         false},
        {"a slider, whose thumb reaches out of its track at its start",
         [&](Scene& stage) {
             const auto slider = stage.add<Slider>(image, image, image);
             slider->setScale(4);
             slider->setPosition({128, 300});
             return [=] { slider->setOpacity(200); };
         },
         false},
        {"an image in a plain node in a layout, which draw within their boxes",
         [&](Scene& stage) {
             const auto holder = stage.add<Layout>(Size(100, 100))->add<Node>();
             const auto sprite = holder->add<Sprite>(image);
             sprite->setSize({40, 40});
             holder->setPosition({140, 280});
             return [=] { holder->setPosition({150, 290}); };
         },
         true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        scene->removeAllChildren();
        const auto change = one.place(*scene);
        const auto panel = scene->add<Layout>(Size(400, 400), COLOR_WHITE);
        panel->setPosition({100, 100});
        panel->setCoversBeneath(Node::Cover{.margin = 10, .corner = 30});
        screen.present(engine.director);
        EXPECT_EQ(colorAt(98, 300) == COLOR_BLACK, one.leftOut);
        change();
        EXPECT_EQ(engine.director.needsDrawing(), !one.leftOut);
    }
}

TEST_F(Drawing, NestedClipsHoldUnderScaleAndAHalfTurn) {
    const auto outer = scene->add<Layout>(Size(100, 100));
    const auto inner = outer->add<Layout>(Size(100, 100));
    inner->add<Layout>(Size(900, 900), RED)->setPosition({-400, -400});
    inner->setPosition({50, 50});
    outer->setPosition({400, 400});
    outer->setScale(2);
    outer->setRotation(180);
    outer->setClippingEnabled(true);
    inner->setClippingEnabled(true);
    EXPECT_EQ(colorAt(250, 250), RED);
    EXPECT_EQ(colorAt(350, 350), COLOR_BLACK);
    EXPECT_EQ(colorAt(150, 150), COLOR_BLACK);
}

TEST_F(Drawing, AStencilCutsOnlyWhereItPassesTheThreshold) {
    const auto stencil = create<Sprite>(makeImage("stencil.png", RED.withAlpha(10)));
    stencil->setAnchorPoint({});
    stencil->setSize({400, 400});
    scene->add<ClippingNode>(stencil, 0.05F)->add<Layout>(Size(640, 960), BLUE);
    EXPECT_EQ(colorAt(100, 100), COLOR_BLACK);
    EXPECT_EQ(colorAt(300, 100), BLUE);
    EXPECT_EQ(colorAt(100, 800), BLUE);
}

TEST_F(Drawing, AStraightStencilCutsAlongItsEdgeAndLeavesTheImageInPlace) {
    // Solid for two rows from the top at its left, and for five at its right.
    Bitmap slope{8, 8, {}};
    for (int index = 0; index < 64; ++index) {
        slope.pixels.insert(slope.pixels.end(), 4, index / 8 < 2 + index % 8 / 2 ? 255 : 0);
    }
    slope.save(folder.path() + "/slope.png");
    const auto stencil = create<Sprite>("./slope.png");
    const auto picture = create<Sprite>(makeImage("halves.png", BLUE));
    for (const auto& sprite : {stencil, picture}) {
        sprite->setAnchorPoint({});
        sprite->setSize({400, 400});
    }
    scene->add<StraightClippingNode>(stencil)->addChild(picture);
    holdStill();
    EXPECT_EQ(colorAt(25, 290), RED);
    EXPECT_EQ(colorAt(25, 310), COLOR_BLACK);
    EXPECT_EQ(colorAt(375, 140), BLUE);
    EXPECT_EQ(colorAt(375, 160), COLOR_BLACK);
}

TEST_F(Drawing, SpritesFlipFadeAndGreyAndOutliveTheirEviction) {
    const auto group = scene->add<Node>();
    const auto sprite = group->add<Sprite>(makeImage("halves.png", BLUE));
    sprite->setSize({200, 200});
    sprite->setPosition({100, 100});
    engine.textures.removeTexture(sprite->getImageName());
    sprite->setFlippedX(true);
    EXPECT_EQ(colorAt(20, 100), BLUE);
    group->setOpacity(128);
    EXPECT_NEAR(colorAt(20, 100).b, 128, 1);
    group->setGrey(true);
    EXPECT_EQ(colorAt(180, 100).r, colorAt(180, 100).b);
}

TEST_F(Drawing, ALargeImageLooksTheSameOnceItIsDrawnFromAScaledCopy) {
    const auto clip = scene->add<Layout>(Size(400, 300));
    clip->setClippingEnabled(true);
    const auto sprite = clip->add<Sprite>(makeImage("halves.png", BLUE.withAlpha(0)));
    sprite->setSize({333, 400});
    sprite->setPosition({200.5, 200});
    const Bitmap first = screen.capture(engine.director);
    holdStill();
    const Bitmap later = screen.capture(engine.director);
    EXPECT_TRUE(alike(first, later));
    EXPECT_EQ(colorAt(100, 100), RED);
}

TEST_F(Drawing, APlateOfNineSlicesLooksTheSameOnceItIsDrawnFromACopy) {
    // One plain, one faded and stretched further, whose copy must not be faded twice, and one opaque between pixels,
    // whose copy may have a clear rim, over a ground that a clear pixel drawn as it stands would show.
    scene->add<Layout>(Size(640, 960), Color{0, 255, 0});
    const auto faded = scene->add<Node>();
    faded->setOpacity(128);
    using Plate = std::tuple<Node*, std::string, Color, Size, Vec2>;
    for (const auto& [parent, file, right, size, place] :
         {Plate{scene.get(), "halves.png", BLUE.withAlpha(128), {300, 60}, {320, 300}},
          Plate{faded.get(), "halves.png", BLUE.withAlpha(128), {420, 90}, {320, 600}},
          Plate{scene.get(), "solid.png", BLUE, {300.4F, 60.4F}, {320.3F, 800.3F}}}) {
        const auto plate = parent->add<Sprite>(makeImage(file, right));
        plate->setCapInsets({2, 2, 4, 4});
        plate->setSize(size);
        plate->setPosition(place);
    }
    const Bitmap first = screen.capture(engine.director);
    holdStill();
    EXPECT_TRUE(alike(first, screen.capture(engine.director)));
    EXPECT_EQ(colorAt(200, 300), RED);
}

TEST_F(Drawing, SmallCopiesThatShareATextureEachShowTheirOwnImage) {
    const std::vector<std::pair<std::string, Color>> images{
        {"blue.png", BLUE}, {"green.png", {0, 255, 0}}, {"grey.png", {128, 128, 128}}};
    for (std::size_t index = 0; index < images.size(); ++index) {
        const auto sprite = scene->add<Sprite>(makeImage(images[index].first, images[index].second));
        sprite->setSize({180, 120});
        sprite->setPosition({110 + 200 * static_cast<float>(index), 500});
    }
    const Bitmap first = screen.capture(engine.director);
    holdStill();
    EXPECT_TRUE(alike(first, screen.capture(engine.director)));
    for (std::size_t index = 0; index < images.size(); ++index) {
        const Color right = images[index].second;
        EXPECT_EQ(colorAt(160 + 200 * static_cast<int>(index), 500), Color(right.r, right.g, right.b)) << index;
    }
}

TEST_F(Drawing, TextLooksTheSameFromNewGlyphsAsFromStoredOnesEvenAfterTheStoreStartsOver) {
    const Bitmap blank = screen.capture(engine.director);
    const auto text = scene->add<Text>("Quay 42, Ironshoal", 40);
    text->setPosition({320, 480});
    const Bitmap withNewGlyphs = screen.capture(engine.director);
    const Bitmap withStoredGlyphs = screen.capture(engine.director);
    EXPECT_TRUE(alike(withNewGlyphs, withStoredGlyphs));
    EXPECT_FALSE(alike(withStoredGlyphs, blank));

    overfillTheGlyphStore();
    EXPECT_TRUE(alike(screen.capture(engine.director), withStoredGlyphs));
    EXPECT_TRUE(alike(screen.capture(engine.director), withStoredGlyphs));
}

TEST_F(Drawing, ALineKeptWholeLooksAsItDidGlyphByGlyph) {
    // Plain, and bold with an outline. Text drawn between pixels, as when it is turned, is filtered as a whole: alike,
    // but not to the pixel.
    const auto plain = scene->add<Text>("Quay 42, Ironshoal", 40);
    plain->setPosition({320, 800});
    const auto outlined = scene->add<Text>("Shipyard 7", 36);
    outlined->setBold(true);
    outlined->enableOutline(BLUE, 3);
    outlined->setPosition({320, 600});
    screen.present(engine.director);
    const Bitmap glyphByGlyph = screen.capture(engine.director);
    holdStill();
    EXPECT_TRUE(alike(screen.capture(engine.director), glyphByGlyph));

    // Once the store starts over, the lines are drawn glyph by glyph and then kept whole again.
    overfillTheGlyphStore();
    EXPECT_TRUE(alike(screen.capture(engine.director), glyphByGlyph));
    holdStill();
    EXPECT_TRUE(alike(screen.capture(engine.director), glyphByGlyph));
}

TEST_F(Drawing, EveryCharacterOfALineWithEmojiHasAGlyphAndNoneIsTheMissingBox) {
    // The joiner, the variation selector and the tag characters are drawn as nothing; the parts of a joined emoji, the
    // swatch of a skin tone and the letters of a flag stand side by side.
    constexpr std::array LINES{
        "😀👍🚀🌊⚓❤️⭐",
        "Quay 7, 港口 🚢 ready! Élan ✅",
        "👨‍👩‍👧 👍🏽 1️⃣ 🇫🇷 🏴󠁧󠁢󠁳󠁣󠁴󠁿 ☺️",
        "Gloire défensive : 5 🛡",
    };
    auto& font = Font::getInstance();
    // A character that no font has.
    const std::array boxes{font.rasterize({U'\U0010FFFD', 32, 0, 0, false}).coverage,
                           font.rasterize({U'\U0010FFFD', 32, 0, 0, true}).coverage};
    for (const std::string_view line : LINES) {
        for (std::string_view rest = line; !rest.empty();) {
            const char32_t character = utf8::take(rest);
            if (character == U' ') {
                continue;
            }
            for (const bool bold : {false, true}) {
                const GlyphImage image = font.rasterize({character, 32, 0, 0, bold});
                const FontStyle style{32, bold};
                EXPECT_TRUE(image.coverage.empty() ? font.advance(character, style) == 0
                                                   : image.coverage != boxes[bold])
                    << line << ": U+" << std::hex << static_cast<std::uint32_t>(character);
                // An emoji is scaled to the line: as wide as it advances, and about as high as the type.
                if (!image.color.empty()) {
                    EXPECT_NEAR(image.width, font.advance(character, style), 2) << std::hex << +character;
                    EXPECT_LE(image.height, style.size * 1.3F) << std::hex << +character;
                }
            }
        }
    }
    // Nor does a skin tone after an emoji, whose swatch would look like that box.
    EXPECT_EQ(font.measure("👍\uFE0F 👨\u200D👩 👋🏽", {32}), font.measure("👍 👨👩 👋", {32}));
}

TEST_F(Drawing, EmojiKeepTheirOwnColoursWhateverTheTextsColourAndOnceKeptWhole) {
    const auto text = scene->add<Text>("🚀😀🌊", 48);
    text->setColor(RED);
    text->setPosition({320, 480});
    const auto withOutline = scene->add<Text>("Sea 🌊", 36);
    withOutline->enableOutline(BLUE, 3);
    withOutline->setPosition({320, 300});
    screen.present(engine.director);
    const Bitmap inRed = screen.capture(engine.director);
    text->setColor(BLUE);
    const Bitmap inBlue = screen.capture(engine.director);
    EXPECT_TRUE(alike(inRed, inBlue));

    // Red, yellow, blue and the rest: the emoji's own colours, not shades of one.
    const auto huesOf = [](const Bitmap& picture) {
        std::multiset<int> hues;
        for (std::size_t index = 0; index < picture.pixels.size(); index += 4) {
            const std::uint8_t* pixel = &picture.pixels[index];
            if (std::max({pixel[0], pixel[1], pixel[2]}) - std::min({pixel[0], pixel[1], pixel[2]}) > 80) {
                hues.insert(pixel[0] / 64 * 16 + pixel[1] / 64 * 4 + pixel[2] / 64);
            }
        }
        return hues;
    };
    const auto hues = huesOf(inRed);
    EXPECT_GE(std::set<int>(hues.begin(), hues.end()).size(), 8U);
    // A shadow takes only the emoji's shape.
    text->enableShadow(Color{0, 0, 0, 200}, {0, -100});
    EXPECT_EQ(huesOf(screen.capture(engine.director)).size(), hues.size());
    text->enableShadow(Color{0, 0, 0, 0}, {});

    holdStill();
    EXPECT_TRUE(alike(screen.capture(engine.director), inBlue));

    // A skin tone after an emoji draws no swatch.
    text->setString("👋");
    const Bitmap wave = screen.capture(engine.director);
    text->setString("👋🏽");
    EXPECT_TRUE(alike(screen.capture(engine.director), wave));
    // Nor a keycap, whose frame alone would: the key reads as its digit, in the text's colour.
    text->setString("1 #");
    const Bitmap digits = screen.capture(engine.director);
    text->setString("1\uFE0F\u20E3 #\uFE0F\u20E3");
    EXPECT_TRUE(alike(screen.capture(engine.director), digits));

    // A heart, a check mark or a telephone that the fonts have in one colour comes in its own when U+FE0F asks.
    text->setString("♥\uFE0F✔\uFE0F☎\uFE0F");
    const Bitmap emojiInBlue = screen.capture(engine.director);
    text->setColor(RED);
    EXPECT_TRUE(alike(screen.capture(engine.director), emojiInBlue));
}

TEST_F(Drawing, ALineWithEmojiIsKeptWholeButForItsEmoji) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> device(SDL_CreateSoftwareRenderer(surface.get()),
                                                                        SDL_DestroyRenderer);
    GlyphAtlas atlas(device.get());
    std::vector<GlyphAtlas::Placed> parts;
    for (int picture = 0; picture <= GlyphAtlas::WHOLE_AFTER_PICTURES + 1; ++picture) {
        atlas.beginFrame();
        const auto line = atlas.line("Sea 🌊 and sky 🚀 at dawn", {32}, 1, 0);
        parts.assign(line.begin(), line.end());
    }
    // The letters as one, and each emoji in its own colours.
    ASSERT_EQ(parts.size(), 3U);
    EXPECT_FALSE(parts[0].glyph.colored);
    EXPECT_TRUE(parts[1].glyph.colored && parts[2].glyph.colored);
    EXPECT_LT(parts[1].left, parts[2].left);
}

/// A map that keeps still parts of its picture while it is dragged.
class CachedMap : public Layout {
public:
    using Layout::Layout;

protected:
    void init() override {
        Layout::init();
        setCachesPicture(true);
    }
    bool pictureMoves() const override { return true; }
};

TEST_F(Drawing, ACachedLayerShowsWhatItWouldDrawWhileItMovesAndChanges) {
    // Not quite opaque, so that what a canvas keeps where it is drawn anew would show.
    const auto map = scene->add<CachedMap>(Size(1200, 1400), BLUE.withAlpha(200));
    const auto wanderer = map->add<Sprite>(makeImage("wanderer.png", COLOR_WHITE));
    const auto house = map->add<Sprite>(makeImage("house.png", BLUE.withAlpha(0)));
    const auto shed = map->add<Sprite>(makeImage("shed.png", COLOR_WHITE.withAlpha(128)));
    const auto sign = map->add<Text>("Quay 7", 30);
    // A bar small enough that its canvas is read back into a plain texture, over some pictures.
    const auto bar = scene->add<CachedMap>(Size(300, 120), RED.withAlpha(255));
    const auto badge = bar->add<Sprite>(makeImage("badge.png", COLOR_WHITE));
    badge->setSize({60, 60});
    badge->setPosition({200, 30});
    bar->setPosition({20, 820});
    house->setSize({200, 200});
    house->setPosition({700, 700});
    shed->setSize({150, 100});
    shed->setPosition({600, 400});
    sign->setPosition({700, 820});
    wanderer->setSize({40, 40});

    int cached = 0;
    for (float frame = 0; frame < 80; ++frame) {
        // The wanderer passes under the house and its sign, and the shed fades once it has long been kept.
        map->setPosition({-100 - 3 * frame, -80 - 2 * frame});
        wanderer->setPosition({560 + 2 * frame, 720});
        if (frame == 60) {
            shed->setOpacity(90);
            badge->setOpacity(160);
        }
        const Bitmap withCache = screen.capture(engine.director);
        cached = std::max(cached, screen.renderer().getCachedPieces());
        map->setCachesPicture(false);
        bar->setCachesPicture(false);
        const Bitmap drawn = screen.capture(engine.director);
        map->setCachesPicture(true);
        bar->setCachesPicture(true);
        ASSERT_TRUE(alike(withCache, drawn)) << "at frame " << frame;
    }
    // The house and its sign among them, while the wanderer passes under the house in a box.
    EXPECT_GE(cached, 6);
}

TEST_F(Drawing, ACanvasDrawnAnewWhereALittleOfItChangesShowsWhatTheLayerWouldDraw) {
    // Not quite opaque, so that a part drawn twice, or left as it was, would show.
    const auto map = scene->add<CachedMap>(Size(1200, 1400), BLUE.withAlpha(200));
    const auto house = map->add<Sprite>(makeImage("house.png", COLOR_WHITE.withAlpha(128)));
    house->setSize({300, 300});
    house->setPosition({400, 500});
    map->setPosition({-100, -100});
    Ref<Sprite> crate;
    int cached = 0;
    for (int frame = 0; frame < 90; ++frame) {
        if (frame == 30) {
            // It comes to rest over the house, and is then worth keeping with it.
            crate = map->add<Sprite>(makeImage("crate.png", BLUE.withAlpha(60)));
            crate->setSize({260, 160});
            crate->setPosition({480, 560});
        }
        const Bitmap withCache = screen.capture(engine.director);
        cached = screen.renderer().getCachedPieces();
        map->setCachesPicture(false);
        const Bitmap drawn = screen.capture(engine.director);
        map->setCachesPicture(true);
        ASSERT_TRUE(alike(withCache, drawn)) << "at frame " << frame;
    }
    EXPECT_EQ(cached, 3);
}

TEST_F(Drawing, ACanvasShowsWhatLiesUnderItWhereverItIsNotOpaque) {
    // Anything that a canvas shown without blending hid would change the picture.
    scene->add<Layout>(Size(640, 960), Color{0, 160, 60});
    const auto map = scene->add<CachedMap>(Size(1200, 1400), BLUE.withAlpha(0));
    // Plain fills, which are kept from the first: an opaque ground, and a tile that makes all that is seen opaque.
    map->add<Layout>(Size(900, 2400), RED)->setPosition({-300, -600});
    const auto tile = map->add<Layout>(Size(160, 2400), COLOR_WHITE);
    tile->setPosition({600, -600});
    for (int frame = 0; frame < 120; ++frame) {
        map->setPosition({static_cast<float>(frame % 20), static_cast<float>(frame % 40)});
        if (frame == 60) {
            // Only the tile's part of the canvas is drawn anew, where what is seen of it is no longer opaque.
            tile->removeFromParent();
            map->add<Layout>(Size(160, 2400), BLUE.withAlpha(90))->setPosition({600, -600});
        }
        const Bitmap withCache = screen.capture(engine.director);
        map->setCachesPicture(false);
        const Bitmap drawn = screen.capture(engine.director);
        map->setCachesPicture(true);
        ASSERT_TRUE(alike(withCache, drawn)) << "at frame " << frame;
    }
}

TEST_F(Drawing, APictureDrawnOnlyWhereItChangedIsTheWholePicture) {
    // Each stages a scene and returns what changes at each picture.
    struct Case {
        const char* what;
        int pictures;
        std::function<std::function<void(int)>(Scene&)> stage;
    };
    const auto image = [this](const char* name, Color right, Size size) {
        const auto sprite = create<Sprite>(makeImage(name, right));
        sprite->setSize(size);
        return sprite;
    };
    const auto put = [&](Node& parent, const char* name, Color right, Size size) {
        const auto sprite = image(name, right, size);
        parent.addChild(sprite);
        return sprite;
    };
    const std::vector<Case> cases{
        {"a walker, a sprite that goes, and two that swap their order", 60,
         [&](Scene& stage) {
             stage.add<Layout>(Size(640, 960), Color{0, 160, 60});
             const auto walker = put(stage, "walker.png", COLOR_WHITE, {40, 40});
             const auto gone = put(stage, "gone.png", BLUE, {90, 30});
             const auto low = put(stage, "low.png", BLUE.withAlpha(100), {120, 120});
             const auto high = put(stage, "high.png", COLOR_WHITE.withAlpha(100), {120, 120});
             gone->setPosition({500, 100});
             low->setPosition({300, 600});
             high->setPosition({340, 640});
             return [=](int picture) {
                 walker->setPosition({100.0F + 2.5F * picture, 300.0F + picture});
                 if (picture == 20) {
                     gone->removeFromParent();
                 }
                 if (picture == 40) {
                     low->setZOrder(2);
                 }
             };
         }},
        // Lines no longer drawn give their places in the glyph store back, and later lines take them.
        {"a countdown", 200,
         [&](Scene& stage) {
             const auto clock = stage.add<Text>("", 32);
             clock->setPosition({320, 480});
             return [=](int picture) { clock->setString(std::to_string(10000 - picture / 10) + "s"); };
         }},
        {"what a stencil shows, and the stencil", 40,
         [&](Scene& stage) {
             const auto hole = image("hole.png", RED, {200, 200});
             const auto veiled = stage.add<ClippingNode>(hole, 0.05F);
             veiled->add<Layout>(Size(640, 960), BLUE.withAlpha(160));
             const auto passer = put(*veiled, "passer.png", COLOR_WHITE, {60, 60});
             return [=](int picture) {
                 passer->setPosition({50.0F + 5 * picture, 700});
                 hole->setPosition({100.0F + 3 * picture, 200});
                 veiled->stencilChanged();
             };
         }},
        // Only what goes, moves or is blended needs black beneath it: the rest is drawn over what the last picture
        // left there.
        {"dots on black that change their shade where they stand, one that moves, one that fades and one that goes", 30,
         [&](Scene& stage) {
             std::vector<Ref<Layout>> dots;
             for (int dot = 0; dot < 200; ++dot) {
                 dots.push_back(stage.add<Layout>(Size(5, 5), RED));
                 dots.back()->setPosition({static_cast<float>(dot * 37 % 620), static_cast<float>(dot * 53 % 940)});
             }
             // Over part of a dot, blended.
             const auto veil = put(stage, "veil.png", BLUE.withAlpha(90), {40, 40});
             veil->setPosition(dots[3]->getPosition() - Vec2(20, 20));
             return [=](int picture) {
                 for (std::size_t dot = 0; dot < dots.size(); ++dot) {
                     dots[dot]->setBackGroundColor((picture + dot) % 2 == 0 ? RED : COLOR_WHITE);
                 }
                 dots[0]->setPosition({100.0F + 3 * picture, 200});
                 dots[1]->setBackGroundColor(RED.withAlpha(picture % 3 == 0 ? 255 : 100));
                 if (picture == 10) {
                     dots[2]->removeFromParent();
                 }
             };
         }},
        {"a cached layer that keeps its canvas while something small changes in it", 90,
         [&](Scene& stage) {
             const auto map = stage.add<CachedMap>(Size(1200, 1400), BLUE.withAlpha(200));
             put(*map, "house.png", COLOR_WHITE.withAlpha(128), {300, 300})->setPosition({400, 500});
             const auto crate = image("crate.png", BLUE.withAlpha(60), {260, 160});
             map->setPosition({-100, -100});
             return [=](int picture) {
                 if (picture == 30) {
                     map->addChild(crate);
                     crate->setPosition({480, 560});
                 }
                 if (picture == 70) {
                     crate->setOpacity(200);
                 }
             };
         }},
    };
    Screen kept{"kept", {640, 960}, Screen::Mode::Offscreen};
    kept.keepPictures();
    for (const Case& played : cases) {
        SCOPED_TRACE(played.what);
        scene->removeAllChildren();
        const auto change = played.stage(*scene);
        for (int picture = 0; picture < played.pictures; ++picture) {
            change(picture);
            // Whatever the device held then, a canvas waiting for its copy or a line kept whole, is gone.
            if (picture == played.pictures * 2 / 3) {
                kept.loseDevice();
            }
            const Bitmap inParts = kept.capture(engine.director);
            ASSERT_TRUE(inParts.pixels == screen.capture(engine.director).pixels) << "at picture " << picture;
        }
    }
}

TEST_F(Drawing, AfterPicturesWhoseTargetKeptNothingTheNextIsDrawnWhole) {
    // A renderer of its own, told at each picture whether its target still holds the last one, as a window's back
    // buffer may or may not. Offscreen it always does.
    const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
        SDL_CreateWindow("parts", 0, 0, 640, 960, SDL_WINDOW_OPENGL), &SDL_DestroyWindow);
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> device(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_TARGETTEXTURE), &SDL_DestroyRenderer);
    ASSERT_TRUE(device);
    Renderer renderer(device.get());
    const auto draw = [&](int keptPictures) {
        renderer.begin(engine.director.getDesignSize(), {640, 960}, keptPictures);
        engine.director.draw(renderer);
        renderer.end();
        Bitmap picture{640, 960, std::vector<std::uint8_t>(640 * 960 * 4)};
        SDL_RenderReadPixels(device.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), 640 * 4);
        for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) {
            picture.pixels[alpha] = 255;
        }
        return picture;
    };
    // On black, so that a picture compared with no record at all draws no more than its own sprite.
    const auto walker = scene->add<Sprite>(makeImage("walker.png", COLOR_WHITE));
    walker->setSize({40, 40});
    // The walker goes while the target keeps nothing, and comes back to where the last recorded picture showed it.
    const std::vector<std::pair<Vec2, int>> pictures{{{100, 300}, 1}, {{100, 300}, 1}, {{400, 600}, 0},
                                                     {{400, 600}, 0}, {{100, 300}, 1}, {{250, 450}, 1}};
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const auto [place, keptPictures] = pictures[index];
        walker->setPosition(place);
        const Bitmap drawn = draw(keptPictures);
        ASSERT_TRUE(drawn.pixels == screen.capture(engine.director).pixels) << "at picture " << index;
    }
}

TEST_F(Drawing, OnlyAChangeThatShowsAsksForAPicture) {
    const auto hidden = scene->add<Node>();
    hidden->setVisible(false);
    hidden->add<Node>()->runAction(action::moveBy(1, {100, 0}));
    const auto text = scene->add<Text>("same");
    screen.present(engine.director);
    step(10);
    text->setString("same");
    EXPECT_FALSE(engine.director.needsDrawing());
    text->setString("other");
    EXPECT_TRUE(engine.director.needsDrawing());
}

TEST_F(Drawing, SlowMotionAsksForAPictureOnlyEveryFewStepsAndAnythingElseAtOnce) {
    const auto still = scene->add<Node>();
    const auto arrow = scene->add<Node>();
    arrow->setAmbient(true);
    const auto drifter = arrow->add<Node>();
    // The steps after a picture at which one is asked for, as something changes at every step.
    const auto askedAt = [&](const std::function<void(int)>& change) {
        screen.present(engine.director);
        for (int steps = 1; steps <= 10; ++steps) {
            step();
            change(steps);
            if (engine.director.needsDrawing()) {
                return steps;
            }
        }
        return 0;
    };
    EXPECT_EQ(askedAt([&](int steps) { drifter->setPosition({static_cast<float>(steps), 0}); }), Node::AMBIENT_STEPS);
    EXPECT_EQ(askedAt([&](int steps) {
                  drifter->setPosition({static_cast<float>(steps), 1});
                  if (steps == 1) {
                      still->setPosition({5, 5});
                  }
              }),
              1);
    // A calmer node waits longer, unless a faster one changes too: the fastest pace among what changed holds.
    const auto cloud = scene->add<Node>();
    cloud->setAmbientSteps(Node::CALM_STEPS);
    EXPECT_EQ(askedAt([&](int steps) { cloud->setPosition({static_cast<float>(steps), 0}); }), Node::CALM_STEPS);
    EXPECT_EQ(askedAt([&](int steps) {
                  cloud->setPosition({static_cast<float>(steps), 1});
                  drifter->setPosition({static_cast<float>(steps), 3});
              }),
              Node::AMBIENT_STEPS);
    // Once it is no longer marked, at once.
    arrow->setAmbient(false);
    EXPECT_EQ(askedAt([&](int steps) { drifter->setPosition({static_cast<float>(steps), 2}); }), 1);
}

} // namespace
} // namespace ironshoal
