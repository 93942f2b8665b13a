/*
 * Turns decoded images and glyphs into device textures, and finds the parts of an image that need
 * drawing. DeviceTextures decodes a texture when it is first asked for, alters the bitmap for the
 * variant wanted, and uploads it together with a Coverage, whose grid of cells later yields the
 * bands to draw. GlyphAtlas lays text out glyph by glyph; new glyphs wait in textures of their own
 * until its beginFrame moves them into the atlas, after which a line can be kept, and later drawn
 * as one image. Both beginFrame methods must run before a picture, since they free textures and
 * drop entries that the picture before may have used.
 */
#include "engine/DeviceTextures.h"

#include "base/Log.h"
#include "base/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>

namespace ironshoal {
namespace {

constexpr int CHANNELS = 4;
/// A map dragged to and fro shows the same images again soon after they leave the screen, and making a scaled copy
/// anew costs a frame several times over.
constexpr int KEPT_UNSEEN_FRAMES = 180;

template <class Function>
void forEachPixel(Bitmap& bitmap, Function change) {
    for (std::size_t index = 0; index < bitmap.pixels.size(); index += CHANNELS) {
        change(&bitmap.pixels[index]);
    }
}

// The weights add up to 256, so the shift by 8 brings the sum back to a byte: white stays 255 and
// pure red becomes 76. The sum is taken before fill_n overwrites the colours it reads, and alpha
// is left alone.
void turnGrey(std::uint8_t* pixel) {
    std::fill_n(pixel, 3, static_cast<std::uint8_t>((pixel[0] * 77 + pixel[1] * 150 + pixel[2] * 29) >> 8));
}

GlyphImage makeDisc() {
    constexpr int SIDE = 16;
    constexpr float RADIUS = SIDE / 2.0F;
    GlyphImage disc{0, 0, SIDE, SIDE, {}};
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // Measured from the pixel's centre. Coverage is full from 1.5 pixels inside the rim
            // and gone half a pixel outside it; the pixel at x 0, y 7 lies 0.48 inside and gets
            // 125.
            const float inside = RADIUS - Vec2(x + 0.5 - RADIUS, y + 0.5 - RADIUS).length();
            disc.coverage.push_back(static_cast<std::uint8_t>(255 * std::clamp(inside / 2 + 0.25F, 0.0F, 1.0F)));
        }
    }
    return disc;
}

/// A glyph's coverage in all four channels, or an emoji's own colours, within a clear border that keeps the filter
/// from reaching a neighbour.
std::vector<std::uint32_t> bordered(const GlyphImage& image) {
    const int width = image.width + 2;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * (image.height + 2));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            auto& into = pixels[(y + 1) * width + x + 1];
            if (image.color.empty()) {
                // The multiplication repeats the byte in each channel, 0x80 giving 0x80808080, so
                // the machine's byte order does not matter.
                into = image.coverage[y * image.width + x] * 0x01010101U;
            } else {
                std::memcpy(&into, &image.color[static_cast<std::size_t>(y * image.width + x) * CHANNELS], CHANNELS);
            }
        }
    }
    return pixels;
}

} // namespace

DeviceTexture makeDeviceTexture(SDL_Renderer* device, int width, int height, SDL_TextureAccess access) {
    DeviceTexture texture(SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!texture) {
        throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // The device may give a new texture the address of one that it has just freed.
    static std::uintptr_t made = 0;
    // Counting starts at 1, which leaves 0 to serialOf for a null texture.
    SDL_SetTextureUserData(texture.get(), reinterpret_cast<void*>(++made));
    return texture;
}

// The extra column and row hold the pixels left over by the division: 60 pixels make 8 columns,
// the last one part filled, while 64 make 9, the last one empty. The cell's size is kept in design
// units, so 8 pixels at density 2 are 4 units.
Coverage::Coverage(const Bitmap& bitmap, float density)
    : columns_(bitmap.width / CELL_PIXELS + 1), rows_(bitmap.height / CELL_PIXELS + 1), cell_(CELL_PIXELS / density) {
    inked_.resize(static_cast<std::size_t>(columns_) * rows_);
    const std::uint8_t* alpha = bitmap.pixels.data() + CHANNELS - 1;
    for (int y = 0; y < bitmap.height; ++y) {
        std::uint8_t* row = &inked_[static_cast<std::size_t>(y / CELL_PIXELS) * columns_];
        for (int x = 0; x < bitmap.width; ++x) {
            // Or-ing the alphas leaves a cell at zero just when all its pixels are clear.
            row[x / CELL_PIXELS] |= alpha[(static_cast<std::size_t>(y) * bitmap.width + x) * CHANNELS];
        }
    }
    // A cell that the bitmap fills only in part, at its right or top, is not opaque throughout.
    std::vector<bool> opaque(inked_.size(), false);
    for (int row = 0; row < bitmap.height / CELL_PIXELS; ++row) {
        for (int column = 0; column < bitmap.width / CELL_PIXELS; ++column) {
            bool all = true;
            for (int y = row * CELL_PIXELS; all && y < (row + 1) * CELL_PIXELS; ++y) {
                const std::uint8_t* pixel =
                    alpha + (static_cast<std::size_t>(y) * bitmap.width + column * CELL_PIXELS) * CHANNELS;
                for (int x = 0; all && x < CELL_PIXELS; ++x) {
                    all = pixel[x * CHANNELS] == 255;
                }
            }
            opaque[static_cast<std::size_t>(row) * columns_ + column] = all;
        }
    }
    // The filter reaches into the neighbouring cells.
    solid_.assign(inked_.size(), false);
    // Cells on the rim of the grid lack a neighbour on some side and stay false, which also keeps
    // the indices within the grid. An opaque bitmap of 64 by 64 pixels is solid in columns and
    // rows 1 to 6.
    for (int row = 1; row + 1 < rows_; ++row) {
        for (int column = 1; column + 1 < columns_; ++column) {
            bool all = true;
            for (int near = -1; all && near <= 1; ++near) {
                const std::size_t start = static_cast<std::size_t>(row + near) * columns_ + column - 1;
                all = opaque[start] && opaque[start + 1] && opaque[start + 2];
            }
            solid_[static_cast<std::size_t>(row) * columns_ + column] = all;
        }
    }
}

std::vector<Coverage::Band> Coverage::bandsOf(Rect part) const {
    constexpr int ROWS_A_BAND = 4;
    // A short solid run is not worth the batch that it breaks.
    constexpr int LEAST_SOLID_CELLS = 16;
    // Clamping lets a part that reaches beyond the image fall on its outermost cells instead of
    // outside the arrays.
    const auto cellAt = [this](float units, int count) {
        return std::clamp(static_cast<int>(units / cell_), 0, count - 1);
    };
    // The filter reaches a texel beyond the last inked one.
    const float margin = cell_ / CELL_PIXELS;
    const int firstColumn = cellAt(part.x, columns_);
    const int lastColumn = cellAt(part.right(), columns_);
    const int lastRow = cellAt(part.bottom(), rows_);
    std::vector<Band> bands;
    const auto add = [&](Band band) {
        // Bands are made of whole cells and a margin, so they can stick out of the part that was
        // asked for.
        band.box = part.intersection(band.box);
        if (band.box.empty()) {
            return;
        }
        // A few large triangles fill faster than many thin ones.
        for (auto earlier = bands.rbegin(); earlier != bands.rend() && earlier - bands.rbegin() < 3; ++earlier) {
            if (earlier->solid == band.solid && earlier->box.x == band.box.x && earlier->box.w == band.box.w &&
                earlier->box.bottom() == band.box.y) {
                earlier->box.h += band.box.h;
                return;
            }
        }
        bands.push_back(band);
    };
    for (int row = cellAt(part.y, rows_); row <= lastRow; row += ROWS_A_BAND) {
        const int bandEnd = std::min(row + ROWS_A_BAND - 1, lastRow);
        int left = firstColumn;
        int right = lastColumn;
        // Clear cells are trimmed from both ends over all rows of the band at once. If no cell is
        // inked, left passes right and the band is dropped; otherwise left stops on an inked cell,
        // which is why the second loop need not go beyond it.
        while (left <= right && !anyInked(left, row, bandEnd)) {
            ++left;
        }
        while (left < right && !anyInked(right, row, bandEnd)) {
            --right;
        }
        if (left > right) {
            continue;
        }
        const float y = static_cast<float>(row) * cell_;
        const float h = static_cast<float>(bandEnd - row + 1) * cell_;
        // The longest run of solid cells, short of the part's own edges, which the filter may reach beyond.
        int runStart = 0;
        int runLength = 0;
        // The variable start is where the current run began, and moves past each cell that is not
        // solid in all the band's rows. Of two runs equally long the first is kept.
        for (int column = std::max(left, firstColumn + 1), start = column; column <= std::min(right, lastColumn - 1);
             ++column) {
            if (!allSolid(column, row, bandEnd)) {
                start = column + 1;
            } else if (column - start + 1 > runLength) {
                runStart = start;
                runLength = column - start + 1;
            }
        }
        // The part's first and last bands are blended whole for the same reason as its outer
        // columns: the filter may reach over the part's edge there. Elsewhere a run needs 16
        // cells, or 128 pixels, to be split off.
        if (runLength < LEAST_SOLID_CELLS || row == cellAt(part.y, rows_) || bandEnd == lastRow) {
            add({{left * cell_ - margin, y, (right - left + 1) * cell_ + 2 * margin, h}});
            continue;
        }
        const float solidFrom = static_cast<float>(runStart) * cell_;
        const float solidTo = static_cast<float>(runStart + runLength) * cell_;
        // The three boxes meet at the ends of the run without overlap, so that no pixel is blended
        // twice. With cells of 8 units and a margin of 1, inked columns 2 to 30 and a run of 20
        // from column 4 give 15 to 32, 32 to 192 and 192 to 249.
        add({{left * cell_ - margin, y, solidFrom - (left * cell_ - margin), h}});
        add({{solidFrom, y, solidTo - solidFrom, h}, true});
        add({{solidTo, y, (right + 1) * cell_ + margin - solidTo, h}});
    }
    return bands;
}

bool Coverage::allSolid(int column, int firstRow, int lastRow) const {
    for (int row = firstRow; row <= lastRow; ++row) {
        if (!solid_[static_cast<std::size_t>(row) * columns_ + column]) {
            return false;
        }
    }
    return true;
}

bool Coverage::anyInked(int column, int firstRow, int lastRow) const {
    for (int row = firstRow; row <= lastRow; ++row) {
        if (inked_[static_cast<std::size_t>(row) * columns_ + column] != 0) {
            return true;
        }
    }
    return false;
}

// The reference returned points into the map. It survives later insertions, but not the clearing
// that a new part causes once 256 are kept.
const std::vector<Coverage::Band>& DeviceTextures::Upload::bandsOf(Rect part) {
    // An image whose part changes at every picture, as a bar that fills, is found anew once this many are kept.
    constexpr std::size_t MOST_PARTS = 256;
    const std::array key{part.x, part.y, part.w, part.h};
    if (const auto known = bands.find(key); known != bands.end()) {
        return known->second;
    }
    if (bands.size() >= MOST_PARTS) {
        bands.clear();
    }
    return bands.emplace(key, opaque ? std::vector{Coverage::Band{part, true}} : coverage.bandsOf(part)).first->second;
}

void DeviceTextures::beginFrame(float pixelsPerUnit) {
    constexpr float HALVING_LIMIT = 1.05F;
    // Uploads made under the other setting have the wrong size, so crossing the limit drops all of
    // them, with their copies and bands, and each is made again when it is next asked for.
    // References that get returned earlier end here.
    if (const bool halving = pixelsPerUnit <= HALVING_LIMIT; std::exchange(halving_, halving) != halving) {
        uploads_.clear();
    }
    std::erase_if(uploads_, [](const auto& entry) { return entry.first.expired(); });
    for (auto& [texture, variants] : uploads_) {
        for (auto& [variant, upload] : variants) {
            for (auto& [key, copy] : upload.copies) {
                // Reading the flag also lowers it for the coming picture. A single picture without
                // the copy sets framesShown back to 0, so it counts pictures in a row.
                const bool shown = std::exchange(copy.shownLately, false);
                copy.framesShown = shown ? copy.framesShown + 1 : 0;
                copy.framesUnseen = shown ? 0 : copy.framesUnseen + 1;
            }
            // Only a copy that has been made outlives the picture that did not show it.
            std::erase_if(upload.copies, [](const auto& entry) {
                // A copy not yet made goes after the first picture that misses it, a made one
                // after 181.
                return entry.second.framesUnseen > (entry.second.made() ? KEPT_UNSEEN_FRAMES : 0);
            });
        }
    }
}

DeviceTextures::Upload& DeviceTextures::get(const Ref<Texture>& texture, Variant variant) {
    // The flag is dropped where it would change nothing, so that an image asked for both ways
    // shares one upload instead of taking two.
    variant.enlarged = variant.enlarged && halving_ && texture->density > 1;
    auto known = uploads_.find(texture);
    if (known == uploads_.end()) {
        known = uploads_.try_emplace(texture).first;
    }
    // A file that cannot be decoded leaves an empty Upload under its variant, so the file is not
    // read and the fault not reported again at each picture.
    const auto [entry, isNew] = known->second.try_emplace(variant);
    if (isNew) {
        entry->second = upload(*texture, variant);
    }
    // After an upload this holds only a bitmap that has been moved from. Emptying it makes the
    // next variant load the file instead of taking those remains.
    texture->decoded.reset();
    return entry->second;
}

DeviceTextures::Upload DeviceTextures::upload(Texture& texture, Variant variant) const {
    Bitmap bitmap = texture.decoded ? std::move(*texture.decoded) : Bitmap::load(texture.file);
    texture.drawn = true;
    if (bitmap.pixels.empty()) {
        reportFault("<Renderer> cannot decode " + texture.file);
        return {};
    }
    if (halving_ && texture.density > 1 && !variant.enlarged) {
        bitmap = bitmap.halved();
    }
    if (variant.grey) {
        forEachPixel(bitmap, turnGrey);
    }
    // This comes after the halving, so that every pixel uploaded is wholly solid or wholly clear.
    // With a threshold of 127, an alpha of 128 sets all four channels to 255 and one of 127 sets
    // them to 0.
    if (variant.threshold) {
        forEachPixel(bitmap, [&](std::uint8_t* pixel) {
            std::fill_n(pixel, CHANNELS, pixel[3] > *variant.threshold ? 255 : 0);
        });
    }
    auto handle = makeDeviceTexture(device_, bitmap.width, bitmap.height, SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(handle.get(), nullptr, bitmap.pixels.data(), bitmap.width * CHANNELS);
    // Taken from the bitmap as it is now, not from the texture's own density, so a halved image is
    // measured rightly: 200 pixels across 100 units give 2, and 100 after halving give 1.
    const float density = static_cast<float>(bitmap.width) / texture.size.w;
    return {std::move(handle), density, bitmap.opaque(), Coverage(bitmap, density)};
}

GlyphAtlas::GlyphAtlas(SDL_Renderer* device)
    : device_(device), texture_(makeDeviceTexture(device, static_cast<int>(SIZE.w), static_cast<int>(SIZE.h),
                                                  SDL_TEXTUREACCESS_STATIC)) {
    reset();
}

void GlyphAtlas::beginFrame() {
    // A line that has not been drawn for a while is forgotten: a clock draws a new one every second.
    constexpr int KEPT_PICTURES = 120;
    // The sweep runs at every 120th picture, so an unused line goes somewhere between 121 and 240
    // pictures after it was last drawn.
    if (++picture_ % KEPT_PICTURES == 0) {
        bool roomGiven = false;
        for (auto line = lines_.begin(); line != lines_.end();) {
            if (picture_ - line->second.lastDrawn > KEPT_PICTURES) {
                if (line->second.place) {
                    wholeLines_.give(*line->second.place);
                    roomGiven = true;
                }
                line = lines_.erase(line);
            } else {
                ++line;
            }
        }
        // A line that found no room may find some now.
        for (auto& [key, line] : lines_) {
            line.triedWhole = line.triedWhole && !roomGiven;
        }
    }
    // The glyphs' own textures live until this loop ends, and by then their entries in glyphs_
    // point into the atlas. When the atlas is full everything in it is forgotten and the glyph is
    // tried once more; one too large even for an empty atlas is entered with an empty rectangle.
    for (Fresh& fresh : std::exchange(fresh_, {})) {
        auto pixels = store(fresh.image);
        if (!pixels) {
            reset();
            pixels = store(fresh.image);
        }
        glyphs_[fresh.key] = {pixels.value_or(Rect()),
                              Vec2(fresh.image.left, fresh.image.top),
                              texture_.get(),
                              SIZE,
                              pixels ? static_cast<int>(images_.size()) : -1,
                              !fresh.image.color.empty()};
        if (pixels) {
            images_.push_back(std::move(fresh.image));
        }
    }
    for (auto& [key, line] : lines_) {
        // Only a line drawn in the picture just finished counts. One first drawn in picture 10 and
        // in each one since is taken up at the start of picture 18, after 8 drawings.
        if (!line.place && !line.triedWhole && line.lastDrawn == picture_ - 1 &&
            picture_ - line.firstDrawn >= WHOLE_AFTER_PICTURES) {
            keepWhole(line);
        }
    }
}

void GlyphAtlas::keepWhole(Line& line) {
    // Set before anything can fail, so that a line which cannot be kept whole is not tried again
    // at every picture. The sweep in beginFrame lowers it when room is given back.
    line.triedWhole = true;
    // A whole line takes a single colour, which an emoji does not: its emoji are drawn beside it, each as it was.
    const auto ofOneColour = [](const Placed& placed) { return !placed.glyph.colored; };
    if (std::ranges::count_if(line.glyphs, ofOneColour) < 2) {
        return;
    }
    // In the glyphs' pixels from the pen, with y up. Each glyph lies on a whole pixel.
    int left = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int top = std::numeric_limits<int>::min();
    int bottom = std::numeric_limits<int>::max();
    for (const auto& [glyph, start] : line.glyphs) {
        if (glyph.image >= 0 && !glyph.colored) {
            const GlyphImage& image = images_[glyph.image];
            const auto from = static_cast<int>(std::lround(start));
            left = std::min(left, from);
            right = std::max(right, from + image.width);
            top = std::max(top, image.top);
            bottom = std::min(bottom, image.top - image.height);
        }
    }
    // Two spaces pass the count above but have no image, and leave the limits at their starting
    // values. Returning here also keeps the subtractions below from overflowing.
    if (left >= right) {
        return;
    }
    GlyphImage whole{left, top, right - left, top - bottom, {}};
    whole.coverage.resize(static_cast<std::size_t>(whole.width) * whole.height);
    for (const auto& [glyph, start] : line.glyphs) {
        if (glyph.image < 0 || glyph.colored) {
            continue;
        }
        const GlyphImage& image = images_[glyph.image];
        const auto column = static_cast<int>(std::lround(start)) - left;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // As the device lays one glyph over another.
                auto& into = whole.coverage[static_cast<std::size_t>(top - image.top + y) * whole.width + column + x];
                const int over = image.coverage[static_cast<std::size_t>(y) * image.width + x];
                // Adding 127 rounds the division to the nearest. Two coverages of 128 give 192,
                // and 255 over anything stays 255, so the sum fits a byte.
                into = static_cast<std::uint8_t>(over + into - (over * into + 127) / 255);
            }
        }
    }
    const auto place = wholeLines_.take(whole.width + 2, whole.height + 2);
    if (!place) {
        return;
    }
    // The packer counts its rows from 0, so the offset is added only for the texture. The line
    // keeps the packer's own place, which beginFrame gives back later.
    const SDL_Rect into{place->x, place->y + LINES_FROM, whole.width + 2, whole.height + 2};
    SDL_UpdateTexture(texture_.get(), &into, bordered(whole).data(), into.w * CHANNELS);
    written_.push_back(into);
    line.place = place;
    // The rectangle leaves out the clear border, while the bearing and the start hold the same
    // left edge, as they do for single glyphs in line().
    line.whole = {{{Rect(into.x + 1, into.y + 1, whole.width, whole.height), Vec2(left, top), texture_.get(), SIZE},
                   static_cast<float>(left)}};
    std::ranges::copy_if(line.glyphs, std::back_inserter(line.whole), std::not_fn(ofOneColour));
}

GlyphAtlas::Glyph GlyphAtlas::get(const GlyphKey& key) {
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) {
        return known->second;
    }
    GlyphImage image = Font::getInstance().rasterize(key);
    const Vec2 bearing(image.left, image.top);
    if (image.coverage.empty()) {
        // A blank glyph names the atlas as its texture although it takes no room there, so that a
        // space does not stop its line from being kept.
        return glyphs_[key] = {Rect(), bearing, texture_.get(), SIZE};
    }
    const Size size(image.width + 2, image.height + 2);
    auto texture =
        makeDeviceTexture(device_, static_cast<int>(size.w), static_cast<int>(size.h), SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(texture.get(), nullptr, bordered(image).data(), static_cast<int>(size.w) * CHANNELS);
    const Glyph glyph{Rect(1, 1, image.width, image.height), bearing, texture.get(), size, -1, !image.color.empty()};
    // Moving the handle does not change the texture's address, so the glyph's pointer stays good
    // until the next beginFrame. The entry in glyphs_ keeps a second request in this picture from
    // queuing the glyph twice.
    fresh_.push_back({key, std::move(image), std::move(texture)});
    return glyphs_[key] = glyph;
}

std::size_t GlyphAtlas::LineHash::operator()(const LineKey& key) const {
    std::size_t hash = std::hash<std::string>()(key.text);
    for (const std::size_t part :
         {std::hash<float>()(key.pixelSize), std::hash<float>()(key.outline), static_cast<std::size_t>(key.bold)}) {
        // Each part is mixed with the hash so far, since by plain exclusive or an equal size and
        // outline would cancel out. The fields are the same four that LineKey compares.
        hash ^= part + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
    }
    return hash;
}

std::span<const GlyphAtlas::Placed> GlyphAtlas::line(std::string_view text, FontStyle style, float density,
                                                     float outline) {
    // The key is in pixels, so size 10 at density 2 and size 20 at density 1, without an outline,
    // share one line.
    LineKey key{std::string(text), style.size * density, outline * density, style.bold};
    if (const auto known = lines_.find(key); known != lines_.end()) {
        Line& line = known->second;
        // A picture that missed the line starts its run anew, which puts off keeping it whole.
        if (line.lastDrawn < picture_ - 1) {
            line.firstDrawn = picture_;
        }
        line.lastDrawn = picture_;
        return line.place ? std::span<const Placed>(line.whole) : std::span<const Placed>(line.glyphs);
    }
    auto& font = Font::getInstance();
    laidOut_.clear();
    bool inAtlas = true;
    char32_t before = 0;
    for (float pen = 0; !text.empty();) {
        const char32_t character = utf8::take(text);
        // A character that vanishes takes neither a glyph nor an advance, but still becomes the
        // one before for the next character.
        if (font.vanishesAfter(std::exchange(before, character), character)) {
            continue;
        }
        // The pen is rounded to a fraction of a pixel, of which the remainder picks the glyph's
        // phase and the quotient its whole pixel. With 4 phases, say, a pen at 5.3 gives step 21:
        // phase 1 at pixel 5.
        const auto step = static_cast<int>(std::lround(pen * GlyphKey::PHASES));
        const Presentation presentation = Font::presentationBefore(text);
        const Glyph glyph =
            get({character, key.pixelSize, key.outline, step % GlyphKey::PHASES, style.bold, presentation});
        inAtlas = inAtlas && glyph.texture == texture_.get();
        laidOut_.push_back({glyph, static_cast<float>(step / GlyphKey::PHASES) + glyph.bearing.x});
        pen += font.advance(character, style, presentation) * density;
    }
    // Some glyph's own texture is freed before the next picture, so keeping the line would keep a
    // dead pointer. It is laid out again next time, when its glyphs may lie in the atlas.
    if (!inAtlas) {
        return laidOut_;
    }
    Line& kept = lines_[std::move(key)];
    kept = {.glyphs = laidOut_, .lastDrawn = picture_, .firstDrawn = picture_};
    return kept.glyphs;
}

// These go together: glyphs hold indices into images_, and lines hold copies of glyphs and places
// in the packer. The texture's old pixels stay until something is stored over them. The disc goes
// in first, so it fits and its place is the same after every reset.
void GlyphAtlas::reset() {
    lines_.clear();
    glyphs_.clear();
    images_.clear();
    wholeLines_ = ShelfPacker({static_cast<int>(SIZE.w), static_cast<int>(SIZE.h) - LINES_FROM});
    pen_ = {};
    rowHeight_ = 0;
    disc_ = *store(makeDisc());
}

// Fills the rows from left to right, each as high as its tallest image. An image 20 wide with its
// border, at x 2040, would end at 2060 and so opens a new row. Gives nothing, and writes nothing,
// when the image would run into the whole lines or is wider than the atlas.
std::optional<Rect> GlyphAtlas::store(const GlyphImage& image) {
    // The clear border also covers what lay here before.
    const SDL_Point size{image.width + 2, image.height + 2};
    if (pen_.x + size.x > static_cast<int>(SIZE.w)) {
        pen_ = {0, pen_.y + std::exchange(rowHeight_, 0)};
    }
    if (pen_.y + size.y > LINES_FROM || size.x > static_cast<int>(SIZE.w)) {
        return std::nullopt;
    }
    const SDL_Rect place{pen_.x, pen_.y, size.x, size.y};
    SDL_UpdateTexture(texture_.get(), &place, bordered(image).data(), size.x * CHANNELS);
    written_.push_back(place);
    pen_.x += size.x;
    rowHeight_ = std::max(rowHeight_, size.y);
    return Rect(place.x + 1, place.y + 1, image.width, image.height);
}

} // namespace ironshoal
