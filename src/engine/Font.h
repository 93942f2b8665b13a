/// The game's type: Play, with WenQuanYi Micro Hei for the characters that it lacks, and Noto Color Emoji for the
/// emoji that both lack.
#pragma once

#include "base/Service.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace ironshoal {

struct FontStyle {
    float size = 24;
    bool bold = false;

    bool operator==(const FontStyle&) const = default;

    float lineHeight() const { return size * 1.2F; }
    /// How far the baseline lies above the bottom of its line.
    float baseline() const { return size * 0.27F; }
};

/// What an emoji takes of its text's colour: a line shows the emoji's own colours, a shadow only their shape.
enum class EmojiInk { OwnColours, Shape };

/// How a character asks to be shown: in the text's font, or as an emoji, which U+FE0F after it asks for.
enum class Presentation { Text, Emoji };

/// One character at a size in pixels. A glyph with an outline is the character grown by that many pixels.
struct GlyphKey {
    /// The number of places within a pixel at which a glyph can start.
    static constexpr int PHASES = 3;

    char32_t character;
    float pixelSize;
    float outline;
    int phase;
    bool bold;
    Presentation presentation = Presentation::Text;

    auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphImage {
    int left = 0;
    int top = 0; ///< Above the baseline.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
    /// An emoji's own colours, four bytes a pixel (red, green, blue, then the coverage that they are multiplied by),
    /// drawn as they are rather than in the text's colour. Empty for a glyph of one colour.
    std::vector<std::uint8_t> color;
};

/// Measures are in design units and the same at every window size.
class Font : public Service<Font> {
public:
    /// The start of a text that goes on one line.
    struct Line {
        std::size_t length = 0; ///< The bytes to show.
        std::size_t next = 0;   ///< Where the next line begins: past the blanks or the line feed that end this one.
        float width = 0;
    };

    enum class LongWord {
        Break, ///< Break a first word that is too wide, and take at least one character.
        Leave, ///< Give an empty line instead, for a caller that has a fresh line to offer.
    };

    /// Throws when a font file cannot be read.
    Font();
    ~Font();

    float advance(char32_t character, FontStyle style, Presentation presentation = Presentation::Text);
    /// What a character asks for, given the text that follows it.
    static Presentation presentationBefore(std::string_view rest);
    /// Whether `character` shows nothing after `before`: a skin tone after an emoji, and a keycap after its digit.
    /// Without ligatures the emoji keeps its own colour, and the digit reads as itself, rather than being followed by
    /// a swatch or a frame that would look like the box of a missing glyph.
    bool vanishesAfter(char32_t before, char32_t character);
    /// The width of a text on one line.
    float measure(std::string_view text, FontStyle style);
    /// Lines break at a line feed, at blanks, after hyphens and between Chinese characters, but never before closing
    /// punctuation.
    Line firstLine(std::string_view text, FontStyle style, float maxWidth, LongWord longWord = LongWord::Break);

    GlyphImage rasterize(const GlyphKey& key);

private:
    struct Faces;

    GlyphImage rasterizeEmoji(const GlyphKey& key, unsigned index);

    std::unique_ptr<Faces> faces_;
};

} // namespace ironshoal
