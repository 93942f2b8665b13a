/// Shared textures for the small scaled copies of images.
///
/// Without a graphics card each change of texture within a picture costs a draw. Buildings, islands and buttons are
/// each shown from a copy at their size on screen, so a picture of a map would change texture at nearly every one of
/// them. Copies that share a page are drawn together wherever they do not overlap what lies between them.
#pragma once

#include "engine/DeviceTexture.h"

#include <optional>
#include <vector>

namespace ironshoal {

/// Places rectangles in rows on a page of a fixed size, and takes them back.
///
/// A copy is written into a place that nothing shows: a new one, or one given back by a copy that no picture showed
/// since. That is what lets a page be written during a picture: the screen's draws may wait for the end of the
/// picture (`ScreenDamage::deferred`), and would show what was written over the place that they sample.
class ShelfPacker {
public:
    explicit ShelfPacker(SDL_Point size) : size_(size) {}

    /// A free place of at least this size, or none when the page is full.
    std::optional<SDL_Rect> take(int width, int height);
    /// Gives back a place that `take` gave.
    void give(const SDL_Rect& place);
    bool empty() const { return taken_ == 0; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;                ///< From the left.
        std::vector<SDL_Rect> given; ///< Given back, to be taken again.
    };

    SDL_Point size_;
    std::vector<Shelf> shelves_;
    int taken_ = 0;
};

class CopyPages {
public:
    /// Pages are kept small, since a page costs its memory in full as soon as it is made.
    static constexpr SDL_Point PAGE{1024, 512};
    /// A copy with a side beyond these has a texture of its own.
    static constexpr SDL_Point LARGEST{512, 256};

    /// A place on a page, given back when it ends.
    class Lease {
    public:
        Lease() = default;
        Lease(Lease&& other) noexcept;
        Lease& operator=(Lease&& other) noexcept;
        ~Lease();

        SDL_Texture* texture() const;
        const SDL_Rect& place() const { return place_; }
        explicit operator bool() const { return pages_ != nullptr; }

    private:
        friend class CopyPages;
        Lease(CopyPages* pages, std::size_t page, SDL_Rect place) : pages_(pages), page_(page), place_(place) {}

        CopyPages* pages_ = nullptr;
        std::size_t page_ = 0;
        SDL_Rect place_{};
    };

    explicit CopyPages(SDL_Renderer* device) : device_(device) {}
    CopyPages(const CopyPages&) = delete;
    CopyPages& operator=(const CopyPages&) = delete;

    /// A place for a copy of this size, or none for one that is too large or when the device has no room.
    Lease take(int width, int height);

private:
    struct Page {
        DeviceTexture texture;
        ShelfPacker packer{PAGE};
    };

    void give(std::size_t page, const SDL_Rect& place);

    SDL_Renderer* device_;
    std::vector<Page> pages_;
};

} // namespace ironshoal
