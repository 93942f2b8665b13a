#include "engine/Font.h"

#include "base/Resources.h"
#include "base/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <array>
#include <cmath>
#include <unordered_map>

namespace ironshoal {
namespace {

/// FreeType counts in sixty-fourths of a pixel.
FT_Pos toFixed(float pixels) {
    return std::lround(pixels * 64);
}

/// Control characters, and the joiners and direction marks of the General Punctuation block.
bool isInvisible(char32_t character) {
    return character < U' ' || (character >= 0x200B && character <= 0x200F) ||
           (character >= 0x202A && character <= 0x202E) || (character >= 0x2060 && character <= 0x206F);
}

bool isIdeographic(char32_t character) {
    return character >= 0x2E80 && character != utf8::REPLACEMENT;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view CLOSING = U",.!?:;%)]»…，。、！？：；）】》」』”’ ";
    constexpr std::u32string_view OPENING = U"([«（【《「『“‘";
    if (CLOSING.find(after) != CLOSING.npos || OPENING.find(before) != OPENING.npos || isInvisible(after)) {
        return false;
    }
    return before == U' ' || (before == U'-' && after > U'9') || isIdeographic(before) || isIdeographic(after);
}

} // namespace

struct Font::Faces {
    enum Face { Regular, Bold, Chinese };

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

    const Glyph& find(char32_t character, bool bold) {
        const auto [known, isNew] = glyphs[bold].try_emplace(character);
        Glyph& glyph = known->second;
        if (isNew) {
            // Play has no narrow no-break space, which French sets before some marks.
            character = character == U'\u202F' ? U' ' : character;
            const Face latin = bold ? Bold : Regular;
            glyph.face = FT_Get_Char_Index(faces[latin], character) != 0 ? latin : Chinese;
            glyph.index = FT_Get_Char_Index(faces[glyph.face], character);
            FT_Fixed units = 0;
            FT_Get_Advance(faces[glyph.face], glyph.index, FT_LOAD_NO_SCALE, &units);
            glyph.advance = static_cast<float>(units) / faces[glyph.face]->units_per_EM;
        }
        return glyph;
    }

    void grow(FT_Glyph& glyph, float pixels) const {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(library.get(), &stroker);
        FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    /// Owns the faces too.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, &FT_Done_FreeType};
    std::array<FT_Face, 3> faces{};
    std::array<std::unordered_map<char32_t, Glyph>, 2> glyphs;
};

Font::Font() : faces_(std::make_unique<Faces>()) {}

Font::~Font() = default;

float Font::advance(char32_t character, FontStyle style) {
    return isInvisible(character) ? 0 : faces_->find(character, style.bold).advance * style.size;
}

float Font::measure(std::string_view text, FontStyle style) {
    float width = 0;
    while (!text.empty()) {
        width += advance(utf8::take(text), style);
    }
    return width;
}

Font::Line Font::firstLine(std::string_view text, FontStyle style, float maxWidth, LongWord longWord) {
    constexpr float TOLERANCE = 0.01F;
    std::optional<Line> lastBreak;
    Line inked; // Up to the last character that is no blank.
    float width = 0;
    char32_t before = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t at = text.size() - rest.size();
        const char32_t character = utf8::take(rest);
        const std::size_t after = text.size() - rest.size();
        if (character == U'\n') {
            return {at, after, width};
        }
        if (at > 0 && mayBreakBetween(before, character)) {
            lastBreak = Line{inked.length, at, inked.width};
        }
        const float wider = width + advance(character, style);
        if (character != U' ') {
            if (wider > maxWidth + TOLERANCE) {
                if (lastBreak || longWord == LongWord::Leave) {
                    return lastBreak.value_or(Line{});
                }
                return at > 0 ? Line{at, at, width} : Line{after, after, wider};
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
    const auto& found = faces_->find(key.character, key.bold);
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

} // namespace ironshoal
