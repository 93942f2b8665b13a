#include "engine/CopyPages.h"

#include <algorithm>

namespace ironshoal {
namespace {

/// Shelves come in heights of this step.
constexpr int HEIGHT_STEP = 8;
/// Left clear around each place, so that no copy is ever sampled from its neighbour's pixels.
constexpr int GAP = 1;

} // namespace

std::optional<SDL_Rect> ShelfPacker::take(int width, int height) {
    const int wide = width + GAP;
    const int high = (height + GAP + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP;
    if (width <= 0 || height <= 0 || wide > size_.x || high > size_.y) {
        return std::nullopt;
    }
    for (Shelf& shelf : shelves_) {
        // A shelf a little higher than need be wastes less than one more shelf.
        if (shelf.height < high || shelf.height > high + high / 4) {
            continue;
        }
        const auto fits = std::ranges::find_if(shelf.given, [&](const SDL_Rect& given) { return given.w >= wide; });
        // A place that was given back keeps its size, and takes a copy that fits it.
        if (fits != shelf.given.end()) {
            const SDL_Rect place = *fits;
            shelf.given.erase(fits);
            ++taken_;
            return place;
        }
        if (shelf.used + wide <= size_.x) {
            const SDL_Rect place{shelf.used, shelf.y, wide, high};
            shelf.used += wide;
            ++taken_;
            return place;
        }
    }
    const int bottom = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (bottom + high > size_.y) {
        return std::nullopt;
    }
    shelves_.push_back({bottom, high, wide, {}});
    ++taken_;
    return SDL_Rect{0, bottom, wide, high};
}

void ShelfPacker::give(const SDL_Rect& place) {
    const auto shelf = std::ranges::find(shelves_, place.y, &Shelf::y);
    if (shelf == shelves_.end()) {
        return;
    }
    shelf->given.push_back(place);
    if (--taken_ == 0) {
        shelves_.clear();
    }
}

CopyPages::Lease::Lease(Lease&& other) noexcept
    : pages_(std::exchange(other.pages_, nullptr)), page_(other.page_), place_(other.place_) {}

CopyPages::Lease& CopyPages::Lease::operator=(Lease&& other) noexcept {
    if (this != &other) {
        if (pages_) {
            pages_->give(page_, place_);
        }
        pages_ = std::exchange(other.pages_, nullptr);
        page_ = other.page_;
        place_ = other.place_;
    }
    return *this;
}

CopyPages::Lease::~Lease() {
    if (pages_) {
        pages_->give(page_, place_);
    }
}

SDL_Texture* CopyPages::Lease::texture() const {
    return pages_ ? pages_->pages_[page_].texture.get() : nullptr;
}

CopyPages::Lease CopyPages::take(int width, int height) {
    if (width > LARGEST.x || height > LARGEST.y) {
        return {};
    }
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        Page& page = pages_[index];
        if (!page.texture) {
            continue;
        }
        if (const auto place = page.packer.take(width, height)) {
            return {this, index, *place};
        }
    }
    // A page that was given back in full is made again before a new one is added.
    auto page = std::ranges::find_if(pages_, [](const Page& each) { return !each.texture; });
    if (page == pages_.end()) {
        page = pages_.insert(pages_.end(), Page{});
    }
    try {
        page->texture = makeDeviceTexture(device_, PAGE.x, PAGE.y, SDL_TEXTUREACCESS_STATIC);
    } catch (const std::exception&) {
        return {};
    }
    SDL_SetTextureScaleMode(page->texture.get(), SDL_ScaleModeNearest);
    const auto place = page->packer.take(width, height);
    return place ? Lease{this, static_cast<std::size_t>(page - pages_.begin()), *place} : Lease{};
}

void CopyPages::give(std::size_t page, const SDL_Rect& place) {
    Page& given = pages_[page];
    given.packer.give(place);
    // The memory of a page that nothing uses goes back, but for the first page's.
    if (given.packer.empty() && page > 0) {
        given.texture.reset();
    }
}

} // namespace ironshoal
