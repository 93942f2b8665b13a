#include "engine/Damage.h"

#include "engine/DeviceTexture.h"
#include "engine/GridRuns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <ranges>
#include <tuple>
#include <utility>

namespace ironshoal {
namespace {

constexpr std::size_t CORNERS = 3;

Rect around(std::span<const Vec2> points) {
    const auto [left, right] = std::ranges::minmax(points | std::views::transform(&Vec2::x));
    const auto [low, high] = std::ranges::minmax(points | std::views::transform(&Vec2::y));
    return {left, low, right - left, high - low};
}

Rect clipOf(const SDL_Rect& clip) {
    return {static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
            static_cast<float>(clip.h)};
}

Rect within(Rect pixels, const SDL_Rect& clip) {
    return SDL_RectEmpty(&clip) ? pixels : pixels.intersection(clipOf(clip));
}

bool sameVertices(std::span<const SDL_Vertex> one, std::span<const SDL_Vertex> other) {
    return one.size() == other.size() && std::memcmp(one.data(), other.data(), one.size_bytes()) == 0;
}

bool sameKind(const PictureRecord::Batch& one, const PictureRecord::Batch& other) {
    return one.material == other.material && one.serial == other.serial && SDL_RectEquals(&one.clip, &other.clip);
}

bool samePlaces(std::span<const SDL_Vertex> one, std::span<const SDL_Vertex> other) {
    return std::ranges::equal(one, other, [](const SDL_Vertex& a, const SDL_Vertex& b) {
        return a.position.x == b.position.x && a.position.y == b.position.y;
    });
}

constexpr std::uint64_t FNV_BASIS = 14695981039346656037ULL;

std::uint64_t mixed(std::uint64_t hash, std::uint64_t value) {
    constexpr std::uint64_t PRIME = 1099511628211ULL;
    return (hash ^ value) * PRIME;
}

/// Of a triangle of a batch of that kind: equal for triangles that are the same, and rarely for others.
std::uint64_t hashOf(std::uint64_t kind, std::span<const SDL_Vertex> triangle) {
    // In two chains of wide words that do not wait for each other, since each step waits for the one before it.
    constexpr std::size_t BYTES = CORNERS * sizeof(SDL_Vertex);
    std::array<std::uint64_t, (BYTES + 2 * sizeof(std::uint64_t) - 1) / (2 * sizeof(std::uint64_t)) * 2> words{};
    std::memcpy(words.data(), triangle.data(), BYTES);
    std::uint64_t one = kind;
    std::uint64_t other = ~kind;
    for (std::size_t word = 0; word < words.size(); word += 2) {
        one = mixed(one, words[word]);
        other = mixed(other, words[word + 1]);
    }
    return mixed(one, other);
}

} // namespace

void DamageGrid::reset(int width, int height) {
    width_ = width;
    height_ = height;
    columns_ = (width + SIDE - 1) / SIDE;
    rows_ = (height + SIDE - 1) / SIDE;
    marked_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
    all_ = false;
    lastMarked_.reset();
}

void DamageGrid::mark(Rect pixels) {
    // The two triangles of a quad reach the same pixels, and marking them again changes nothing.
    if (lastMarked_ == pixels) {
        return;
    }
    lastMarked_ = pixels;
    const Rect seen = pixels.intersection(Rect(0, 0, width_, height_));
    if (all_ || seen.empty()) {
        return;
    }
    const int left = static_cast<int>(seen.x) / SIDE;
    const int top = static_cast<int>(seen.y) / SIDE;
    const int right = std::min(columns_, static_cast<int>(std::ceil(seen.right()) + SIDE - 1) / SIDE);
    const int bottom = std::min(rows_, static_cast<int>(std::ceil(seen.bottom()) + SIDE - 1) / SIDE);
    for (int row = top; row < bottom; ++row) {
        std::fill_n(marked_.begin() + static_cast<std::ptrdiff_t>(row) * columns_ + left, right - left, 1);
    }
}

void DamageGrid::add(const DamageGrid& other) {
    if (other.all_ || other.marked_.size() != marked_.size()) {
        all_ = true;
        return;
    }
    for (std::size_t square = 0; square < marked_.size(); ++square) {
        marked_[square] |= other.marked_[square];
    }
}

bool DamageGrid::empty() const {
    return !all_ && std::ranges::none_of(marked_, [](std::uint8_t square) { return square != 0; });
}

std::vector<SDL_Rect> DamageGrid::rectangles(std::size_t most) const {
    // Beyond this share of the screen, one draw of the whole costs less than many draws of its parts.
    constexpr int MOST_SHARE_PERCENT = 70;
    // Each join below tries every pair of runs, so the runs that it starts from are first made few: past this many for
    // each rectangle wanted, the squares are taken in blocks of two a side, then four, and so on, each block marked
    // where any of its squares is. Marks scattered over the screen then cost no more than a few clusters of them, and
    // each block adds no more than its own side to what it covers.
    constexpr std::size_t MOST_RUNS_A_RECTANGLE = 4;
    const std::vector whole{SDL_Rect{0, 0, width_, height_}};
    if (all_) {
        return whole;
    }
    const std::size_t wanted = std::max<std::size_t>(most, 1);
    std::vector<std::uint8_t> blocks = marked_;
    int columns = columns_;
    int rows = rows_;
    int side = 1;
    const auto runsOfBlocks = [&] {
        return gridRuns(columns, rows, [&](int column, int row) {
            return blocks[static_cast<std::size_t>(row) * columns + column] != 0;
        });
    };
    std::vector<GridRun> runs = runsOfBlocks();
    while (runs.size() > MOST_RUNS_A_RECTANGLE * wanted) {
        const int coarserColumns = (columns + 1) / 2;
        const int coarserRows = (rows + 1) / 2;
        std::vector<std::uint8_t> coarser(static_cast<std::size_t>(coarserColumns) * coarserRows, 0);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                coarser[static_cast<std::size_t>(row / 2) * coarserColumns + column / 2] |=
                    blocks[static_cast<std::size_t>(row) * columns + column];
            }
        }
        blocks = std::move(coarser);
        columns = coarserColumns;
        rows = coarserRows;
        side *= 2;
        runs = runsOfBlocks();
    }
    for (GridRun& run : runs) {
        run = {run.left * side, std::min(columns_, run.right * side), run.top * side,
               std::min(rows_, run.bottom * side)};
    }
    // The pair that wastes the fewest squares when drawn as one, until few enough are left.
    while (runs.size() > wanted) {
        std::size_t best = 0;
        std::size_t partner = 1;
        int leastWaste = std::numeric_limits<int>::max();
        for (std::size_t one = 0; one < runs.size(); ++one) {
            for (std::size_t other = one + 1; other < runs.size(); ++other) {
                const int waste = runs[one].united(runs[other]).area() - runs[one].area() - runs[other].area();
                if (waste < leastWaste) {
                    leastWaste = waste;
                    best = one;
                    partner = other;
                }
            }
        }
        runs[best] = runs[best].united(runs[partner]);
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(partner));
    }
    std::vector<SDL_Rect> rectangles;
    long area = 0;
    for (const GridRun& run : runs) {
        const int left = run.left * SIDE;
        const int top = run.top * SIDE;
        const SDL_Rect part{left, top, std::min(width_, run.right * SIDE) - left,
                            std::min(height_, run.bottom * SIDE) - top};
        area += static_cast<long>(part.w) * part.h;
        rectangles.push_back(part);
    }
    return area * 100 > static_cast<long>(width_) * height_ * MOST_SHARE_PERCENT ? whole : rectangles;
}

void PictureRecord::clear() {
    batches_.clear();
    vertices_.clear();
    hashes_.clear();
    owners_.clear();
    boxes_.clear();
}

void PictureRecord::add(const DrawQueue::Draw& draw) {
    if (draw.triangles.empty()) {
        return;
    }
    batches_.push_back(
        {draw.material, serialOf(draw.material.texture), draw.clip, {}, vertices_.size(), draw.triangles.size()});
    vertices_.insert(vertices_.end(), draw.triangles.begin(), draw.triangles.end());
    const Batch& batch = batches_.back();
    std::uint64_t kind = mixed(FNV_BASIS, batch.serial);
    kind = mixed(kind, static_cast<std::uint64_t>(batch.material.blend));
    for (const int side : {draw.clip.x, draw.clip.y, draw.clip.w, draw.clip.h}) {
        kind = mixed(kind, static_cast<std::uint32_t>(side));
    }
    // Around all of its corners, as around each of its triangles: the floors and ceilings of the corners' least and
    // greatest are those of its triangles' least and greatest.
    Rect around;
    for (std::size_t first = 0; first + CORNERS <= draw.triangles.size(); first += CORNERS) {
        const auto triangle = draw.triangles.subspan(first, CORNERS);
        hashes_.push_back(hashOf(kind, triangle));
        owners_.push_back(static_cast<std::uint32_t>(batches_.size() - 1));
        boxes_.push_back(boundsOf(triangle));
        around = around.united(boxes_.back());
    }
    batches_.back().bounds = within(around, draw.clip);
}

void PictureRecord::compare(const PictureRecord& earlier, DamageGrid& grid,
                            std::vector<std::uint8_t>* drawnOver) const {
    // Both pictures as sequences of triangles, each with its batch's kind. Triangles that both draw in the same order
    // give their pixels alike, so whatever lies outside the rest is the same in both: what is marked is the rest of
    // an order-keeping match. Pictures mostly are alike at both ends, and between them a piece that appears, goes or
    // changes its number of triangles shifts what follows it; so at each difference the match is taken up again at the
    // nearest pair of triangles that are the same, a few on either side. A triangle drawn in the same place as the
    // one it follows but otherwise, as a piece that changes its shade, is taken for that one changed, with no look.
    // How far on either side a match is looked for. A piece that appears, goes or changes shifts what follows by its
    // triangles: twenty-four are twelve quads, an image in bands or a short label. Beyond that, marking what lies
    // between costs less than looking for the match.
    constexpr std::size_t LOOK_AHEAD = 24;
    // Looking costs; where little is alike, as when the whole screen moves, what is left is marked as it stands. A
    // few tries for each triangle of the pictures, and enough for a small picture to be searched in full.
    constexpr std::size_t TRIES_A_TRIANGLE = 16;
    constexpr std::size_t LEAST_TRIES = 4096;
    const std::size_t was = earlier.owners_.size();
    const std::size_t now = owners_.size();
    const auto cornersOf = [](const PictureRecord& record, std::size_t triangle) {
        return std::span(record.vertices_).subspan(triangle * CORNERS, CORNERS);
    };
    const auto same = [&](std::size_t one, std::size_t other) {
        if (earlier.hashes_[one] != hashes_[other]) {
            return false;
        }
        const Batch& before = earlier.batches_[earlier.owners_[one]];
        const Batch& after = batches_[owners_[other]];
        return sameKind(before, after) && sameVertices(cornersOf(earlier, one), cornersOf(*this, other));
    };
    // Reaches the same pixels within the same clip: what differs is its colour, its texture or its blending.
    const auto samePlace = [&](std::size_t one, std::size_t other) {
        return SDL_RectEquals(&earlier.batches_[earlier.owners_[one]].clip, &batches_[owners_[other]].clip) &&
               samePlaces(cornersOf(earlier, one), cornersOf(*this, other));
    };
    const auto drawnOpaque = [this](std::size_t triangle) {
        return batches_[owners_[triangle]].material.blend == SDL_BLENDMODE_NONE;
    };
    const auto place = [&](const PictureRecord& record, std::size_t triangle) {
        return within(record.boxes_[triangle], record.batches_[record.owners_[triangle]].clip);
    };
    if (drawnOver) {
        drawnOver->assign(was, 0);
    }
    // Of triangles in the same place: a draw without blending leaves nothing of what lay beneath it.
    const auto matched = [&](std::size_t one, std::size_t other) {
        if (drawnOver && drawnOpaque(other)) {
            (*drawnOver)[one] = 1;
        }
    };
    // A triangle that differs from the earlier one in the same place marks its squares once, since they are the same.
    const auto changedInPlace = [&](std::size_t one, std::size_t other) {
        grid.mark(place(*this, other));
        matched(one, other);
    };
    // Marks what differs from `one` and `other` on, pair by pair.
    const auto differ = [&](std::size_t one, std::size_t wasTo, std::size_t other, std::size_t nowTo) {
        for (; one < wasTo && other < nowTo; ++one, ++other) {
            if (samePlace(one, other)) {
                changedInPlace(one, other);
            } else {
                grid.mark(place(earlier, one));
                grid.mark(place(*this, other));
            }
        }
        for (; one < wasTo; ++one) {
            grid.mark(place(earlier, one));
        }
        for (; other < nowTo; ++other) {
            grid.mark(place(*this, other));
        }
    };
    std::size_t tail = 0;
    while (tail < std::min(was, now) && same(was - 1 - tail, now - 1 - tail)) {
        matched(was - 1 - tail, now - 1 - tail);
        ++tail;
    }
    const std::size_t wasEnd = was - tail;
    const std::size_t nowEnd = now - tail;
    std::size_t budget = TRIES_A_TRIANGLE * (was + now) + LEAST_TRIES;
    std::size_t one = 0;
    std::size_t other = 0;
    while (one < wasEnd && other < nowEnd) {
        if (same(one, other)) {
            matched(one, other);
            ++one;
            ++other;
            continue;
        }
        if (samePlace(one, other)) {
            changedInPlace(one, other);
            ++one;
            ++other;
            continue;
        }
        std::optional<std::pair<std::size_t, std::size_t>> resumed;
        for (std::size_t reach = 1; reach <= 2 * LOOK_AHEAD && !resumed && budget > 0; ++reach) {
            // `skipped` of the earlier picture's triangles and the rest of `reach` of this one's.
            for (std::size_t skipped = reach > LOOK_AHEAD ? reach - LOOK_AHEAD : 0;
                 skipped <= std::min(reach, LOOK_AHEAD) && budget > 0; ++skipped) {
                --budget;
                const std::size_t at = one + skipped;
                const std::size_t to = other + reach - skipped;
                if (at < wasEnd && to < nowEnd && same(at, to)) {
                    resumed.emplace(at, to);
                    break;
                }
            }
        }
        if (budget == 0) {
            break;
        }
        const auto [at, to] = resumed.value_or(std::pair{one + 1, other + 1});
        differ(one, at, other, to);
        one = at;
        other = to;
    }
    differ(one, wasEnd, other, nowEnd);
}

void PictureRecord::markDrawn(std::span<const std::uint8_t> drawnOver, DamageGrid& grid) const {
    for (const Batch& batch : batches_) {
        const auto all = triangles(batch);
        for (std::size_t first = 0; first + CORNERS <= all.size(); first += CORNERS) {
            const std::size_t triangle = (batch.first + first) / CORNERS;
            if (triangle >= drawnOver.size() || drawnOver[triangle] == 0) {
                grid.mark(within(boxes_[triangle], batch.clip));
            }
        }
    }
}

void PictureRecord::markWrites(std::span<const TextureWrite> writes, DamageGrid& grid) const {
    for (const Batch& batch : batches_) {
        if (!batch.material.texture ||
            std::ranges::none_of(writes, [&](const TextureWrite& write) { return write.serial == batch.serial; })) {
            continue;
        }
        int width = 0;
        int height = 0;
        SDL_QueryTexture(batch.material.texture, nullptr, nullptr, &width, &height);
        const auto all = triangles(batch);
        for (std::size_t first = 0; first + CORNERS <= all.size(); first += CORNERS) {
            const auto corners = all.subspan(first, CORNERS);
            std::array<Vec2, CORNERS> texels{};
            for (std::size_t corner = 0; corner < CORNERS; ++corner) {
                texels[corner] = {corners[corner].tex_coord.x * width, corners[corner].tex_coord.y * height};
            }
            // A texel is sampled with its neighbours.
            const Rect sampled = around(texels).grown(1);
            const Rect drawn = within(boundsOf(corners), batch.clip);
            // From the texture's pixels to the screen's, where the triangle is not flat in the texture.
            const Vec2 along = texels[1] - texels[0];
            const Vec2 across = texels[2] - texels[0];
            const float determinant = along.x * across.y - across.x * along.y;
            for (const TextureWrite& write : writes) {
                if (write.serial != batch.serial) {
                    continue;
                }
                const Rect written = clipOf(write.part).intersection(sampled);
                if (written.empty()) {
                    continue;
                }
                if (std::abs(determinant) < 1e-6F) {
                    grid.mark(drawn);
                    continue;
                }
                const Vec2 placeAlong(corners[1].position.x - corners[0].position.x,
                                      corners[1].position.y - corners[0].position.y);
                const Vec2 placeAcross(corners[2].position.x - corners[0].position.x,
                                       corners[2].position.y - corners[0].position.y);
                const auto toScreen = [&](Vec2 texel) {
                    const Vec2 from = texel - texels[0];
                    const float a = (from.x * across.y - across.x * from.y) / determinant;
                    const float b = (along.x * from.y - from.x * along.y) / determinant;
                    return Vec2(corners[0].position.x, corners[0].position.y) + placeAlong * a + placeAcross * b;
                };
                const std::array reached{toScreen(written.origin()), toScreen({written.right(), written.y}),
                                         toScreen({written.x, written.bottom()}),
                                         toScreen({written.right(), written.bottom()})};
                grid.mark(around(reached).grown(1).intersection(drawn));
            }
        }
    }
}

void ScreenDamage::begin(SDL_Point pixels, int keptPictures) {
    if (pixels.x != pixels_.x || pixels.y != pixels_.y || keptPictures <= 0) {
        // No record of another size, nor of pictures that no later one could use, is compared with this one.
        lastKept_ = false;
        changes_.clear();
    }
    pixels_ = pixels;
    keptPictures_ = keptPictures;
    recording_ = keptPictures > 0;
    deferred_ = !std::exchange(wholeWanted_, false) && lastKept_ && recording_ &&
                static_cast<std::size_t>(keptPictures) <= std::min(changes_.size() + 1, MOST_KEPT_PICTURES);
    std::swap(picture_, last_);
    picture_.clear();
}

void ScreenDamage::written(SDL_Texture* texture, const SDL_Rect& part) {
    if (texture && recording_) {
        writes_.push_back({serialOf(texture), part});
    }
}

bool ScreenDamage::end() {
    const SDL_Rect whole{0, 0, pixels_.x, pixels_.y};
    if (!recording_) {
        parts_.assign(1, whole);
        return false;
    }
    DamageGrid changed;
    changed.reset(pixels_.x, pixels_.y);
    // Only the picture just before is known draw by draw.
    heldKnown_ = deferred_ && keptPictures_ == 1;
    if (lastKept_) {
        picture_.compare(last_, changed, heldKnown_ ? &drawnOver_ : nullptr);
        picture_.markWrites(writes_, changed);
    } else {
        changed.markAll();
    }
    writes_.clear();
    lastKept_ = true;
    changes_.insert(changes_.begin(), std::move(changed));
    changes_.resize(std::min(changes_.size(), MOST_KEPT_PICTURES));
    if (!std::exchange(deferred_, false)) {
        parts_.assign(1, whole);
        return false;
    }
    // A back buffer drawn some pictures ago lacks what each of them changed.
    DamageGrid stale = changes_.front();
    for (int older = 1; older < keptPictures_; ++older) {
        stale.add(changes_[older]);
    }
    parts_ = stale.empty() ? std::vector<SDL_Rect>() : stale.rectangles(MOST_PARTS);
    return true;
}

DamageGrid ScreenDamage::heldBeneath() const {
    DamageGrid held;
    held.reset(pixels_.x, pixels_.y);
    if (heldKnown_) {
        last_.markDrawn(drawnOver_, held);
    } else {
        held.markAll();
    }
    return held;
}

CoveredSquares::CoveredSquares(const PictureRecord& picture, int width, int height, std::span<const SDL_Rect> parts)
    : width_(width), height_(height), columns_((width + SIDE - 1) / SIDE), rows_((height + SIDE - 1) / SIDE) {
    covered_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
    // Only the squares of the parts to be drawn are asked about.
    std::vector<std::uint8_t> asked(static_cast<std::size_t>(rows_), 0);
    for (const SDL_Rect& part : parts) {
        for (int row = std::max(part.y, 0) / SIDE; row < std::min(rows_, (part.y + part.h + SIDE - 1) / SIDE); ++row) {
            asked[row] = 1;
        }
    }
    auto spans = spansOf(picture, asked);
    if (spans.empty()) {
        return;
    }
    std::ranges::sort(spans, {}, [](const Span& span) { return std::pair(span.y, span.first); });
    auto span = spans.begin();
    std::vector<std::uint8_t> full(static_cast<std::size_t>(columns_));
    std::vector<std::uint8_t> inLine(static_cast<std::size_t>(columns_));
    for (int row = 0; row < rows_; ++row) {
        if (!asked[row]) {
            continue;
        }
        std::ranges::fill(full, 1);
        for (int y = row * SIDE; y < std::min(height, (row + 1) * SIDE); ++y) {
            std::ranges::fill(inLine, 0);
            while (span != spans.end() && span->y < y) {
                ++span;
            }
            while (span != spans.end() && span->y == y) {
                // The spans joined where they meet, as the two triangles of a quad do along their diagonal.
                const int first = span->first;
                int last = span->last;
                for (++span; span != spans.end() && span->y == y && span->first <= last + 1; ++span) {
                    last = std::max(last, span->last);
                }
                for (int column = (first + SIDE - 1) / SIDE; column * SIDE <= last; ++column) {
                    inLine[column] |= static_cast<std::uint8_t>(std::min(width, (column + 1) * SIDE) - 1 <= last);
                }
            }
            for (int column = 0; column < columns_; ++column) {
                full[column] &= inLine[column];
            }
        }
        std::copy(full.begin(), full.end(), covered_.begin() + static_cast<std::ptrdiff_t>(row) * columns_);
    }
}

void CoveredSquares::holding(const DamageGrid& held) {
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            covered_[static_cast<std::size_t>(row) * columns_ + column] |=
                static_cast<std::uint8_t>(!held.marked(column, row));
        }
    }
}

std::vector<CoveredSquares::Span> CoveredSquares::spansOf(const PictureRecord& picture,
                                                          const std::vector<std::uint8_t>& asked) const {
    std::vector<Span> spans;
    // An edge of a triangle, from its lower end to its higher, and the side of it on which the triangle lies.
    struct Edge {
        std::array<float, 4> ends;
        unsigned side = 0;
        std::size_t corner = 0; ///< Of the batch's vertices, where the edge begins.
    };
    std::vector<std::size_t> kept; ///< The first vertices of the triangles that may cover a square.
    std::vector<Edge> edges;
    std::vector<std::uint8_t> shared;
    for (const auto& batch : picture.batches()) {
        if (batch.material.blend != SDL_BLENDMODE_NONE) {
            continue;
        }
        const auto triangles = picture.triangles(batch);
        // A triangle smaller than a square both ways covers one only with neighbours, as a mesh of small tiles
        // would: those are left out, which costs at most the black under them, where scattered dots would cost
        // more to follow than their black.
        kept.clear();
        for (std::size_t first = 0; first + CORNERS <= triangles.size(); first += CORNERS) {
            const Rect bounds = picture.box((batch.first + first) / CORNERS);
            if (bounds.w >= SIDE || bounds.h >= SIDE) {
                kept.push_back(first);
            }
        }
        // The edges that two triangles on either side of them share, as the two of a quad do: a pixel whose centre
        // lies on one is drawn by one of them, where on an edge of one alone it may be drawn by neither.
        edges.clear();
        for (const std::size_t first : kept) {
            for (std::size_t corner = 0; corner < CORNERS; ++corner) {
                const SDL_FPoint& one = triangles[first + corner].position;
                const SDL_FPoint& other = triangles[first + (corner + 1) % CORNERS].position;
                const SDL_FPoint& opposite = triangles[first + (corner + 2) % CORNERS].position;
                const bool ordered = std::tie(one.x, one.y) < std::tie(other.x, other.y);
                const SDL_FPoint& from = ordered ? one : other;
                const SDL_FPoint& to = ordered ? other : one;
                const float side = (to.x - from.x) * (opposite.y - from.y) - (to.y - from.y) * (opposite.x - from.x);
                edges.push_back({{from.x, from.y, to.x, to.y}, side > 0 ? 1U : 2U, first + corner});
            }
        }
        std::ranges::sort(edges, {}, &Edge::ends);
        shared.assign(triangles.size(), 0);
        constexpr unsigned BOTH_SIDES = 3;
        for (auto same = edges.begin(); same != edges.end();) {
            const auto end = std::find_if(same, edges.end(), [&](const Edge& edge) { return same->ends < edge.ends; });
            unsigned sides = 0;
            for (auto edge = same; edge != end; ++edge) {
                sides |= edge->side;
            }
            for (; same != end; ++same) {
                shared[same->corner] = static_cast<std::uint8_t>(sides == BOTH_SIDES);
            }
        }
        for (const std::size_t first : kept) {
            addSpans(triangles.subspan(first, CORNERS), picture.box((batch.first + first) / CORNERS),
                     {shared[first] != 0, shared[first + 1] != 0, shared[first + 2] != 0}, batch.clip, asked, spans);
        }
    }
    return spans;
}

void CoveredSquares::addSpans(std::span<const SDL_Vertex> triangle, Rect bounds, std::array<bool, 3> shared,
                              const SDL_Rect& clip, const std::vector<std::uint8_t>& asked,
                              std::vector<Span>& spans) const {
    // A pixel is counted only when its centre lies clearly within the triangle, so that however the device decides
    // the pixels on an edge, it draws every one that is counted.
    constexpr float MARGIN = 1.0F / 64;
    const Rect area = within(bounds, clip).intersection(Rect(0, 0, width_, height_));
    if (area.empty()) {
        return;
    }
    const int clipLeft = SDL_RectEmpty(&clip) ? 0 : std::max(clip.x, 0);
    const int clipRight = SDL_RectEmpty(&clip) ? width_ - 1 : std::min(clip.x + clip.w, width_) - 1;
    const int top = std::max(0, static_cast<int>(std::floor(area.y)));
    const int bottom = std::min(height_, static_cast<int>(std::ceil(area.bottom())));
    for (int y = top; y < bottom; ++y) {
        if (!asked[y / SIDE]) {
            continue;
        }
        const float centre = static_cast<float>(y) + 0.5F;
        float left = std::numeric_limits<float>::max();
        float right = std::numeric_limits<float>::lowest();
        float leftMargin = MARGIN;
        float rightMargin = MARGIN;
        int crossings = 0;
        for (std::size_t corner = 0; corner < CORNERS; ++corner) {
            const SDL_FPoint& from = triangle[corner].position;
            const SDL_FPoint& to = triangle[(corner + 1) % CORNERS].position;
            if (from.y == to.y || centre < std::min(from.y, to.y) + MARGIN ||
                centre > std::max(from.y, to.y) - MARGIN) {
                continue;
            }
            const float x = from.x + (centre - from.y) * (to.x - from.x) / (to.y - from.y);
            const float margin = shared[corner] ? 0 : MARGIN;
            if (x < left) {
                left = x;
                leftMargin = margin;
            }
            if (x > right) {
                right = x;
                rightMargin = margin;
            }
            ++crossings;
        }
        if (crossings < 2) {
            continue;
        }
        const int first = std::max(clipLeft, static_cast<int>(std::ceil(left + leftMargin - 0.5F)));
        const int last = std::min(clipRight, static_cast<int>(std::floor(right - rightMargin - 0.5F)));
        if (first <= last) {
            spans.push_back({y, first, last});
        }
    }
}

std::vector<SDL_Rect> CoveredSquares::uncovered(const SDL_Rect& part) const {
    const int left = std::max(part.x, 0);
    const int top = std::max(part.y, 0);
    const int right = std::min(part.x + part.w, width_);
    const int bottom = std::min(part.y + part.h, height_);
    if (left >= right || top >= bottom) {
        return {};
    }
    // The squares that the part reaches, cut to it.
    const int firstColumn = left / SIDE;
    const int firstRow = top / SIDE;
    const auto runs =
        gridRuns((right - 1) / SIDE + 1 - firstColumn, (bottom - 1) / SIDE + 1 - firstRow, [&](int column, int row) {
            return covered_[static_cast<std::size_t>(firstRow + row) * columns_ + firstColumn + column] == 0;
        });
    std::vector<SDL_Rect> rest;
    for (const GridRun& run : runs) {
        const int x = std::max(left, (firstColumn + run.left) * SIDE);
        const int y = std::max(top, (firstRow + run.top) * SIDE);
        rest.push_back({x, y, std::min(right, (firstColumn + run.right) * SIDE) - x,
                        std::min(bottom, (firstRow + run.bottom) * SIDE) - y});
    }
    return rest;
}

} // namespace ironshoal
