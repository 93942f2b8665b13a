#include "engine/Font.h"

#include "base/Geometry.h"
#include "base/Resources.h"
#include "base/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace ironshoal {
namespace {

/// FreeType counts in sixty-fourths of a pixel.
FT_Pos toFixed(float pixels) {
    return std::lround(pixels * 64);
}

constexpr char32_t JOINER = 0x200D;

/// Control characters, the joiners and direction marks of the General Punctuation block, the variation selectors that
/// ask for a character as an emoji or as text, and the tags that follow a flag. Without ligatures, the parts of an
/// emoji joined by U+200D are drawn side by side.
bool isInvisible(char32_t character) {
    return character < U' ' || (character >= 0x200B && character <= 0x200F) ||
           (character >= 0x202A && character <= 0x202E) || (character >= 0x2060 && character <= 0x206F) ||
           (character >= 0xFE00 && character <= 0xFE0F) || (character >= 0xE0020 && character <= 0xE007F);
}

bool isSkinTone(char32_t character) {
    return character >= 0x1F3FB && character <= 0x1F3FF;
}

constexpr char32_t KEYCAP = 0x20E3;

/// What goes with the emoji before it: a skin tone, and the keycap around a digit.
bool isEmojiModifier(char32_t character) {
    return isSkinTone(character) || character == KEYCAP;
}

bool isIdeographic(char32_t character) {
    return character >= 0x2E80 && character != utf8::REPLACEMENT;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view CLOSING = U",.!?:;%)]»…，。、！？：；）】》」』”’ ";
    constexpr std::u32string_view OPENING = U"([«（【《「『“‘";
    if (CLOSING.find(after) != CLOSING.npos || OPENING.find(before) != OPENING.npos || isInvisible(after) ||
        isEmojiModifier(after) || before == JOINER) {
        return false;
    }
    return before == U' ' || (before == U'-' && after > U'9') || isIdeographic(before) || isIdeographic(after);
}

/// An emoji's colours, premultiplied blue, green, red and alpha as FreeType gives them, laid anew on the pixels of a
/// glyph `scale` times the size with its edges `shift` pixels into them, each pixel the mean of what it covers. Comes
/// back as red, green, blue and alpha, row after row.
std::vector<std::uint8_t> resample(const FT_Bitmap& bitmap, float scale, Vec2 shift, int width, int height) {
    constexpr int CHANNELS = 4;
    // The share of each of the source's pixels along one axis that falls in each pixel of the glyph.
    struct Weight {
        int from;
        std::vector<float> shares;
    };
    const auto weights = [scale](int sourceLength, float offset, int length) {
        std::vector<Weight> all(length);
        for (int to = 0; to < length; ++to) {
            const float begin = (static_cast<float>(to) - offset) / scale;
            const float end = (static_cast<float>(to) + 1 - offset) / scale;
            Weight& weight = all[to];
            weight.from = std::max(0, static_cast<int>(std::floor(begin)));
            for (int from = weight.from; from < std::min(sourceLength, static_cast<int>(std::ceil(end))); ++from) {
                const float overlap = std::min(end, from + 1.0F) - std::max(begin, static_cast<float>(from));
                weight.shares.push_back(std::max(0.0F, overlap) * scale);
            }
        }
        return all;
    };
    const auto across = weights(static_cast<int>(bitmap.width), shift.x, width);
    const auto down = weights(static_cast<int>(bitmap.rows), shift.y, height);
    // Across first, into rows of the source's height.
    std::vector<float> rows(static_cast<std::size_t>(bitmap.rows) * width * CHANNELS);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const std::uint8_t* source = bitmap.buffer + std::ptrdiff_t{static_cast<int>(row)} * bitmap.pitch;
        for (int x = 0; x < width; ++x) {
            float* into = &rows[(static_cast<std::size_t>(row) * width + x) * CHANNELS];
            for (std::size_t index = 0; index < across[x].shares.size(); ++index) {
                const std::uint8_t* pixel = source + (across[x].from + index) * CHANNELS;
                for (int channel = 0; channel < CHANNELS; ++channel) {
                    into[channel] += pixel[channel] * across[x].shares[index];
                }
            }
        }
    }
    constexpr std::array<int, CHANNELS> FROM_BGRA{2, 1, 0, 3};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * CHANNELS);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::array<float, CHANNELS> sum{};
            for (std::size_t index = 0; index < down[y].shares.size(); ++index) {
                const float* pixel = &rows[((down[y].from + index) * width + x) * CHANNELS];
                for (int channel = 0; channel < CHANNELS; ++channel) {
                    sum[channel] += pixel[channel] * down[y].shares[index];
                }
            }
            for (int channel = 0; channel < CHANNELS; ++channel) {
                pixels[(static_cast<std::size_t>(y) * width + x) * CHANNELS + channel] =
                    static_cast<std::uint8_t>(std::clamp(std::lround(sum[FROM_BGRA[channel]]), 0L, 255L));
            }
        }
    }
    return pixels;
}

/// The coverage of an emoji grown by `pixels` on every side, for its outline or its shadow.
GlyphImage grownSilhouette(const GlyphImage& emoji, float pixels) {
    const int reach = static_cast<int>(std::ceil(pixels));
    GlyphImage grown{emoji.left - reach, emoji.top + reach, emoji.width + 2 * reach, emoji.height + 2 * reach, {}, {}};
    grown.coverage.resize(static_cast<std::size_t>(grown.width) * grown.height);
    for (int y = 0; y < grown.height; ++y) {
        for (int x = 0; x < grown.width; ++x) {
            float most = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int fromX = x - reach + dx;
                    const int fromY = y - reach + dy;
                    if (fromX < 0 || fromY < 0 || fromX >= emoji.width || fromY >= emoji.height) {
                        continue;
                    }
                    // A soft edge half a pixel either side of the reach.
                    const float near = std::clamp(
                        pixels + 0.5F - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.0F, 1.0F);
                    most = std::max(most, near * emoji.coverage[static_cast<std::size_t>(fromY) * emoji.width + fromX]);
                }
            }
            grown.coverage[static_cast<std::size_t>(y) * grown.width + x] =
                static_cast<std::uint8_t>(std::lround(most));
        }
    }
    return grown;
}

} // namespace

struct Font::Faces {
    enum Face { Regular, Bold, Chinese, Emoji };

    struct Glyph {
        Face face;
        FT_UInt index;
        float advance; ///< As a share of the font's size.
    };

    Faces() {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        library.reset(opened);
        faces = {open("res/fonts/Play-Regular.ttf"), open("res/fonts/Play-Bold.ttf"),
                 open("res/fonts/wqy-microhei.ttc")};
    }

    FT_Face open(const std::string& path) const {
        FT_Face face = nullptr;
        const auto file = Resources::getInstance().find(path);
        if (!file || FT_New_Face(library.get(), file->c_str(), 0, &face) != 0) {
            throw std::runtime_error("cannot read the font " + path);
        }
        return face;
    }

    const Glyph& find(char32_t character, bool bold, Presentation presentation = Presentation::Text) {
        const auto [known, isNew] = glyphs[bold][presentation == Presentation::Emoji].try_emplace(character);
        Glyph& glyph = known->second;
        if (isNew && presentation == Presentation::Emoji) {
            // A character that both fonts have, such as a heart or a check mark, also comes in colour.
            if (emoji() && FT_Get_Char_Index(faces[Emoji], character) != 0) {
                glyph.face = Emoji;
                glyph.index = FT_Get_Char_Index(faces[Emoji], character);
                glyph.advance = emojiAdvance(glyph.index);
            } else {
                glyph = find(character, bold);
            }
        } else if (isNew) {
            // Play has no narrow no-break space, which French sets before some marks.
            character = character == U'\u202F' ? U' ' : character;
            const Face latin = bold ? Bold : Regular;
            glyph.face = FT_Get_Char_Index(faces[latin], character) != 0 ? latin : Chinese;
            if (glyph.face == Chinese && FT_Get_Char_Index(faces[Chinese], character) == 0 && emoji() &&
                FT_Get_Char_Index(faces[Emoji], character) != 0) {
                glyph.face = Emoji;
            }
            glyph.index = FT_Get_Char_Index(faces[glyph.face], character);
            if (glyph.face == Emoji) {
                glyph.advance = emojiAdvance(glyph.index);
            } else {
                FT_Fixed units = 0;
                FT_Get_Advance(faces[glyph.face], glyph.index, FT_LOAD_NO_SCALE, &units);
                glyph.advance = static_cast<float>(units) / faces[glyph.face]->units_per_EM;
            }
        }
        return glyph;
    }

    /// The emoji are opened when a character first needs them: a player who never meets one does not pay for them.
    /// Without them, a character that no font has is drawn as a box.
    bool emoji() {
        if (!emojiTried) {
            emojiTried = true;
            const auto file = Resources::getInstance().find(EMOJI_FILE);
            FT_Face face = nullptr;
            // Its bitmaps come in one size only; they are scaled to the line's.
            if (file && FT_New_Face(library.get(), file->c_str(), 0, &face) == 0) {
                if (face->num_fixed_sizes > 0 && FT_Select_Size(face, 0) == 0) {
                    faces[Emoji] = face;
                } else {
                    FT_Done_Face(face);
                }
            }
        }
        return faces[Emoji] != nullptr;
    }

    /// That of its bitmap, at the size that the bitmaps were drawn for.
    float emojiAdvance(FT_UInt index) {
        FT_Select_Size(faces[Emoji], 0);
        FT_Load_Glyph(faces[Emoji], index, FT_LOAD_COLOR);
        return static_cast<float>(faces[Emoji]->glyph->advance.x) / 64 / strikePixels();
    }

    /// The size in pixels of the emoji's bitmaps.
    float strikePixels() const { return static_cast<float>(faces[Emoji]->available_sizes[0].y_ppem) / 64; }

    void grow(FT_Glyph& glyph, float pixels) const {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(library.get(), &stroker);
        FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    /// Owns the faces too.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, &FT_Done_FreeType};
    static constexpr const char* EMOJI_FILE = "res/fonts/NotoColorEmoji.ttf";

    std::array<FT_Face, 4> faces{};
    bool emojiTried = false;
    /// Plain and bold, each as text and as emoji.
    std::array<std::array<std::unordered_map<char32_t, Glyph>, 2>, 2> glyphs;
};

Font::Font() : faces_(std::make_unique<Faces>()) {}

Font::~Font() = default;

float Font::advance(char32_t character, FontStyle style, Presentation presentation) {
    return isInvisible(character) ? 0 : faces_->find(character, style.bold, presentation).advance * style.size;
}

Presentation Font::presentationBefore(std::string_view rest) {
    // The emoji's digits are the grey faces of keys, which are only drawn as keys with ligatures.
    return rest.starts_with("\uFE0F") && !rest.starts_with("\uFE0F\u20E3") ? Presentation::Emoji : Presentation::Text;
}

bool Font::vanishesAfter(char32_t before, char32_t character) {
    if (character == KEYCAP) {
        return before != 0;
    }
    return isSkinTone(character) && before != 0 && faces_->find(before, false).face == Faces::Emoji;
}

float Font::measure(std::string_view text, FontStyle style) {
    float width = 0;
    for (char32_t before = 0; !text.empty();) {
        const char32_t character = utf8::take(text);
        width += vanishesAfter(before, character) ? 0 : advance(character, style, presentationBefore(text));
        before = character;
    }
    return width;
}

Font::Line Font::firstLine(std::string_view text, FontStyle style, float maxWidth, LongWord longWord) {
    constexpr float TOLERANCE = 0.01F;
    std::optional<Line> lastBreak;
    Line inked; // Up to the last character that is no blank.
    float width = 0;
    char32_t before = 0;
    // A line ends only between characters as a reader sees them: where the one that holds `at` began, and ends.
    Line whole;
    std::size_t wholeEnd = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t at = text.size() - rest.size();
        const bool between = at == wholeEnd;
        if (between) {
            whole = {at, at, width};
            std::string_view next = rest;
            wholeEnd = at + utf8::takeCluster(next).size();
        }
        const char32_t character = utf8::take(rest);
        const std::size_t after = text.size() - rest.size();
        if (character == U'\n') {
            return {at, after, width};
        }
        if (at > 0 && between && mayBreakBetween(before, character)) {
            lastBreak = Line{inked.length, at, inked.width};
        }
        const float wider =
            width + (vanishesAfter(before, character) ? 0 : advance(character, style, presentationBefore(rest)));
        if (character != U' ') {
            if (wider > maxWidth + TOLERANCE) {
                if (lastBreak || longWord == LongWord::Leave) {
                    return lastBreak.value_or(Line{});
                }
                if (whole.length > 0) {
                    return whole;
                }
                // Not even the first character fits: it fills the line alone.
                const std::string_view first = text.substr(0, wholeEnd);
                const float firstWidth = measure(first, style);
                return {wholeEnd, wholeEnd, firstWidth};
            }
            inked = {after, after, wider};
        }
        width = wider;
        before = character;
    }
    return width > maxWidth + TOLERANCE ? Line{inked.length, text.size(), inked.width}
                                        : Line{text.size(), text.size(), width};
}

GlyphImage Font::rasterize(const GlyphKey& key) {
    if (isInvisible(key.character)) {
        return {};
    }
    const auto& found = faces_->find(key.character, key.bold, key.presentation);
    if (found.face == Faces::Emoji) {
        return rasterizeEmoji(key, found.index);
    }
    FT_Face face = faces_->faces[found.face];
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(face, 0, toFixed(key.pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(face, found.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    if (key.bold && found.face == Faces::Chinese) {
        constexpr float EXTRA_WEIGHT = 1.0F / 45;
        FT_Outline_Embolden(&face->glyph->outline, toFixed(key.pixelSize * EXTRA_WEIGHT));
    }
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (key.outline > 0) {
        faces_->grow(glyph, key.outline);
    }
    GlyphImage image;
    FT_Vector shift{toFixed(static_cast<float>(key.phase) / GlyphKey::PHASES), 0};
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, true) == 0) {
        const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& bitmap = rendered->bitmap;
        image = {rendered->left, rendered->top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
        for (int row = 0; row < image.height; ++row) {
            const auto* begin = bitmap.buffer + std::ptrdiff_t{row} * bitmap.pitch;
            image.coverage.insert(image.coverage.end(), begin, begin + image.width);
        }
    }
    FT_Done_Glyph(glyph);
    return image;
}

GlyphImage Font::rasterizeEmoji(const GlyphKey& key, unsigned index) {
    FT_Face face = faces_->faces[Faces::Emoji];
    if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        return {};
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const float scale = key.pixelSize / faces_->strikePixels();
    const float left =
        static_cast<float>(face->glyph->bitmap_left) * scale + static_cast<float>(key.phase) / GlyphKey::PHASES;
    const float top = static_cast<float>(face->glyph->bitmap_top) * scale;
    GlyphImage image;
    image.left = static_cast<int>(std::floor(left));
    image.top = static_cast<int>(std::ceil(top));
    const Vec2 shift(left - static_cast<float>(image.left), static_cast<float>(image.top) - top);
    image.width = static_cast<int>(std::ceil(static_cast<float>(bitmap.width) * scale + shift.x));
    image.height = static_cast<int>(std::ceil(static_cast<float>(bitmap.rows) * scale + shift.y));
    image.color = resample(bitmap, scale, shift, image.width, image.height);
    image.coverage.reserve(image.color.size() / 4);
    for (std::size_t alpha = 3; alpha < image.color.size(); alpha += 4) {
        image.coverage.push_back(image.color[alpha]);
    }
    // An outline or a shadow is the emoji's shape in that colour, under the emoji itself.
    return key.outline > 0 ? grownSilhouette(image, key.outline) : image;
}

} // namespace ironshoal
