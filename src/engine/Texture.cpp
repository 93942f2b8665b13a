/*
 * Turns image files into textures and bitmaps in two separate steps. Texture::open reads just the
 * start of a PNG, enough to learn its size and density, and decodes no pixels. Bitmap::load does
 * the costly decoding and keeps no shared state, so it can run on another thread. It hands out
 * colours already multiplied by alpha, which lets halved average them without the hidden colour of
 * transparent pixels bleeding in.
 */
#include "engine/Texture.h"

#include "base/ByteBuffer.h"

#include <SDL_image.h>

#include <cmath>
#include <fstream>

namespace ironshoal {
namespace {

constexpr int CHANNELS = 4;
constexpr int ALPHA = 3;
/// No device that we run on takes larger textures, and a downloaded file may claim any size.
constexpr int MAX_SIDE = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) {
    return {surface, &SDL_FreeSurface};
}

// A file that cannot be opened gives an empty buffer, which ends in a null texture, as the header
// then stays at zeros.
ByteBuffer readHead(const std::string& file) {
    constexpr std::size_t HEAD_SIZE = 512;
    Bytes head(HEAD_SIZE);
    std::ifstream stream(file, std::ios::binary);
    stream.read(reinterpret_cast<char*>(head.data()), std::ssize(head));
    head.resize(static_cast<std::size_t>(stream.gcount()));
    return ByteBuffer(std::move(head));
}

struct PngHeader {
    int width = 0;
    int height = 0;
    int density = 1;
};

// Walks the chunks, which are a length, a tag, the data and a checksum, until a read runs past the
// head and throws. What was found by then is kept.
PngHeader readHeader(ByteBuffer png) {
    constexpr std::size_t SIGNATURE_SIZE = 8;
    constexpr std::size_t CHECKSUM_SIZE = 4;
    constexpr double PIXELS_PER_METRE_AT_72_DPI = 2835;
    PngHeader header;
    try {
        png.readBytes(SIGNATURE_SIZE);
        for (;;) {
            const std::size_t length = static_cast<std::uint32_t>(png.readInt());
            const auto tag = png.readBytes(4);
            const auto data = png.readBytes(length + CHECKSUM_SIZE);
            ByteBuffer chunk(Bytes(data.begin(), data.end()));
            if (const std::string name(tag.begin(), tag.end()); name == "IHDR") {
                header.width = chunk.readInt();
                header.height = chunk.readInt();
            } else if (name == "pHYs") {
                // Dots per metre become whole pixels per design unit: 5669 / 2835 is 1.9996 and
                // rounds to 2. Lower resolutions count as 1.
                header.density =
                    std::max(1, static_cast<int>(std::lround(chunk.readInt() / PIXELS_PER_METRE_AT_72_DPI)));
            }
        }
    } catch (const WireError&) {
        // The head ends in the middle of the pixels, which come after all that we look for.
    }
    return header;
}

} // namespace

Bitmap Bitmap::load(const std::string& file) {
    const auto loaded = own(IMG_Load(file.c_str()));
    const auto surface = own(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface) {
        return {};
    }
    const auto* begin = static_cast<const std::uint8_t*>(surface->pixels);
    Bitmap bitmap{surface->w, surface->h, {begin, begin + std::ptrdiff_t{surface->pitch} * surface->h}};
    for (auto *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel != end; pixel += CHANNELS) {
        for (int channel = 0; channel < ALPHA; ++channel) {
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 =
            // 100.
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[ALPHA] + 127) / 255);
        }
    }
    return bitmap;
}

bool Bitmap::save(const std::string& file) const {
    // The surface borrows the pixels without copying or freeing them, so the bitmap has to outlive
    // it.
    const auto surface =
        own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, CHANNELS * 8,
                                               width * CHANNELS, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Bitmap Bitmap::halved() const {
    // A side of 1 cannot be halved, so such a bitmap comes back unchanged. An odd last column or
    // row is dropped: 5 x 4 becomes 2 x 2.
    if (width < 2 || height < 2) {
        return *this;
    }
    Bitmap half{width / 2, height / 2, {}};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * CHANNELS);
    const std::ptrdiff_t pitch = std::ptrdiff_t{width} * CHANNELS;
    auto* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const auto* in = pixels.data() + 2 * pitch * y;
        for (int x = 0; x < half.width; ++x, in += CHANNELS) {
            for (int channel = 0; channel < CHANNELS; ++channel, ++in) {
                *out++ = static_cast<std::uint8_t>((in[0] + in[CHANNELS] + in[pitch] + in[pitch + CHANNELS] + 2) / 4);
            }
        }
    }
    return half;
}

bool Bitmap::opaque() const {
    for (std::size_t index = ALPHA; index < pixels.size(); index += CHANNELS) {
        if (pixels[index] != 255) {
            return false;
        }
    }
    return true;
}

Ref<Texture> Texture::open(const std::string& file) {
    const auto [width, height, density] = readHeader(readHead(file));
    if (std::min(width, height) <= 0 || std::max(width, height) > MAX_SIDE) {
        return nullptr;
    }
    // An image of 400 x 200 pixels at density 2 measures 200 x 100 design units.
    return std::make_shared<Texture>(Texture{file, Size(width, height) * (1.0 / density), density});
}

SpriteFrame SpriteFrame::whole(Ref<Texture> texture) {
    // Read before `texture` is moved from, which leaves it null.
    const Size size = texture ? texture->size : Size();
    return {std::move(texture), {{}, size}};
}

} // namespace ironshoal
