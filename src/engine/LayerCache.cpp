/*
 * Decides for each picture which recorded pieces can be shown from kept canvases and which must be
 * drawn live. Drawing calls fill a LayerRecording with triangles, grouped into batches by material
 * and clip and into pieces by drawer. LayerCache::plan compares that recording with the last one,
 * tries to go on with the canvases it has, and otherwise arranges new ones, if possible redrawing
 * just the changed parts. drawn() has to follow plan() with the recording untouched: it notes what
 * the canvases now hold and makes this recording the one that the next is compared with. Pieces
 * are matched between pictures by their drawer and how many pieces that drawer had before in the
 * picture.
 */
#include "engine/LayerCache.h"

#include "engine/DeviceTextures.h"
#include "engine/GridRuns.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ironshoal {
namespace {

/// Pictures after a redraw in which a spoilt texture is not drawn again: something keeps spoiling it.
constexpr int LEAST_REDRAW_PICTURES = 4;
/// The share of what is seen that pieces come to rest must cover to be worth a redraw.
constexpr float WORTHWHILE_SHARE = 0.05F;

/// Sums of floats from the same numbers by other paths differ in their last bits.
bool near(float one, float other, float tolerance) {
    return std::abs(one - other) <= tolerance;
}

// Positions were taken relative to the origin in LayerRecording::add, so a piece that moves along
// with its origin still compares equal. A corner that goes from 10.00 to 10.03 is within 1/32 of a
// pixel and counts as the same, one that goes to 10.04 does not. Colours must match exactly, so a
// slow fade counts as a change at each step of a channel.
bool sameVertex(const SDL_Vertex& one, const SDL_Vertex& other) {
    constexpr float PIXELS = 1.0F / 32;
    constexpr float TEXELS = 1e-5F;
    return near(one.position.x, other.position.x, PIXELS) && near(one.position.y, other.position.y, PIXELS) &&
           near(one.tex_coord.x, other.tex_coord.x, TEXELS) && near(one.tex_coord.y, other.tex_coord.y, TEXELS) &&
           one.color.r == other.color.r && one.color.g == other.color.g && one.color.b == other.color.b &&
           one.color.a == other.color.a;
}

// Compares batch by batch, in drawing order. The same triangles split into other batches count as
// a change.
bool samePiece(const LayerRecording& one, const LayerRecording::Piece& a, const LayerRecording& other,
               const LayerRecording::Piece& b) {
    if (a.batches != b.batches) {
        return false;
    }
    for (std::size_t index = 0; index < a.batches; ++index) {
        const auto& mine = one.batches[a.firstBatch + index];
        const auto& theirs = other.batches[b.firstBatch + index];
        // The texture's serial is compared besides the material, so a new serial under an equal
        // material is a change. The counts must be found equal before the loop below, which reads
        // both vertex lists by the count of one.
        if (mine.material != theirs.material || mine.texture != theirs.texture || mine.count != theirs.count ||
            mine.clip != theirs.clip) {
            return false;
        }
        for (std::size_t vertex = 0; vertex < mine.count; ++vertex) {
            if (!sameVertex(one.vertices[mine.first + vertex], other.vertices[theirs.first + vertex])) {
                return false;
            }
        }
    }
    return true;
}

// An empty box lies inside anything, even an empty one, and edges may touch.
bool inside(Rect outer, Rect inner) {
    return inner.empty() || (inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
                             inner.bottom() <= outer.bottom());
}

float area(Rect box) {
    return box.w * box.h;
}

/// Joins boxes that overlap, until none do.
void keepApart(std::vector<Rect>& boxes) {
    for (std::size_t one = 0; one < boxes.size();) {
        const auto other = std::ranges::find_if(boxes.begin() + static_cast<std::ptrdiff_t>(one) + 1, boxes.end(),
                                                [&](Rect box) { return box.intersects(boxes[one]); });
        if (other == boxes.end()) {
            ++one;
            continue;
        }
        // United before the erase, which invalidates the iterator. Each join removes a box, so the
        // loop ends.
        boxes[one] = boxes[one].united(*other);
        boxes.erase(other);
        // A union can reach boxes that neither part touched, so the search starts over. A tall
        // strip at x 0 to 1, y 0 to 10 and a wide one at x 0 to 10, y 9 to 10 unite to a square
        // that takes in a box at x 5 to 6, y 5 to 6, which may have been passed already.
        one = 0;
    }
}

/// The least rectangle of whole pixels around a box.
Rect wholePixelsAround(Rect box) {
    // The size comes from the rounded edges, not from rounding the width: a box from 3.2 to 7.2 is
    // 4 wide but touches the pixels 3 to 8, which are 5.
    const float left = std::floor(box.x);
    const float low = std::floor(box.y);
    return {left, low, std::ceil(box.right()) - left, std::ceil(box.bottom()) - low};
}

} // namespace

// All are emptied together, since pieces hold indices into batches and boxes, and batches into
// vertices. The occurrences must start at zero again for a drawer's pieces to get the same keys in
// the next picture.
void LayerRecording::clear() {
    vertices.clear();
    batches.clear();
    boxes.clear();
    pieces.clear();
    occurrences.clear();
}

// Takes the corners as a fan around the first: four corners give the triangles 0 1 2 and 0 2 3,
// six vertices in all. Calls in a row from one drawer extend its piece. The clip is used as it
// comes, so it must already be relative to the origin, unlike the corners.
void LayerRecording::add(const void* drawer, Material material, Rect clip, Vec2 origin,
                         std::span<const SDL_Vertex> corners) {
    if (corners.size() < 3) {
        return;
    }
    // Pieces keep the drawing order, so a drawer that is interrupted gets a second piece. Calls
    // from A, B and A again give A with occurrence 0, B with 0 and A with 1.
    if (pieces.empty() || pieces.back().drawer != drawer) {
        pieces.push_back({.drawer = drawer,
                          .occurrence = occurrences[drawer]++,
                          .firstBatch = batches.size(),
                          .firstBox = boxes.size()});
    }
    Piece& piece = pieces.back();
    // The count is asked first, as the last batch may belong to the piece before, or not exist. A
    // batch therefore belongs to one piece, and a piece's batches lie side by side from firstBatch
    // on.
    if (piece.batches == 0 || batches.back().material != material || batches.back().clip != clip) {
        batches.push_back({material, serialOf(material.texture), clip, vertices.size(), 0});
        ++piece.batches;
    }
    const std::size_t start = vertices.size();
    for (std::size_t last = 2; last < corners.size(); ++last) {
        vertices.insert(vertices.end(), {corners[0], corners[last - 1], corners[last]});
    }
    Vec2 least(corners[0].position.x - origin.x, corners[0].position.y - origin.y);
    Vec2 most = least;
    // Each corner is in at least one of the new triangles, so going over the added vertices both
    // shifts them and finds the extent of the whole shape.
    for (auto vertex = vertices.begin() + static_cast<std::ptrdiff_t>(start); vertex != vertices.end(); ++vertex) {
        vertex->position.x -= origin.x;
        vertex->position.y -= origin.y;
        least = {std::min(least.x, vertex->position.x), std::min(least.y, vertex->position.y)};
        most = {std::max(most.x, vertex->position.x), std::max(most.y, vertex->position.y)};
    }
    batches.back().count = vertices.size() - batches.back().first;
    // A filtered edge may reach into the next pixel.
    const Rect box = Rect(least, Size(most.x - least.x, most.y - least.y)).grown(1).intersection(clip);
    // A shape that is clipped away leaves its vertices but no box. It still counts when pieces are
    // compared, but overlaps nothing.
    if (!box.empty()) {
        boxes.push_back(box);
        ++piece.boxes;
        piece.bounds = piece.bounds.united(box);
    }
}

// The bounds are a quick first test. The boxes decide, so two pieces whose bounds cross but whose
// shapes lie in each other's gaps do not overlap.
bool LayerRecording::overlap(const Piece& one, const Piece& other) const {
    if (!one.bounds.intersects(other.bounds)) {
        return false;
    }
    const auto mine = std::span(boxes).subspan(one.firstBox, one.boxes);
    const auto theirs = std::span(boxes).subspan(other.firstBox, other.boxes);
    return std::ranges::any_of(mine, [&](const Rect& box) {
        return box.intersects(other.bounds) &&
               std::ranges::any_of(theirs, [&](const Rect& their) { return box.intersects(their); });
    });
}

// Gives the region to record. With `moves` it is larger than what is seen by a margin on each side
// and stays put while the view remains within it, so that the canvases cut to it can serve on.
// Without `moves` it is exactly what is seen.
Rect LayerCache::regionFor(Rect seen, bool moves) {
    const float margin = moves ? MARGIN : 0;
    if (!inside(recorded_, seen) || (!moves && recorded_ != seen)) {
        recorded_ = seen.grown(margin);
    }
    return recorded_;
}

// Sets for each piece how many pictures it has been unchanged and whether it counts as one that
// moves. Both are read from last_, so this has to run before anything asks cacheable().
void LayerCache::compareWithLast() {
    std::unordered_map<Key, std::size_t, KeyHash> before;
    before.reserve(last_.pieces.size());
    for (std::size_t index = 0; index < last_.pieces.size(); ++index) {
        before.emplace(Key{last_.pieces[index].drawer, last_.pieces[index].occurrence}, index);
    }
    for (auto& piece : current_.pieces) {
        const Key key{piece.drawer, piece.occurrence};
        const auto found = before.find(key);
        if (found == before.end()) {
            // A piece that comes back after being away has no earlier self to take the mark from,
            // so restless_ remembers it.
            piece.moved = restless_.contains(key);
            continue;
        }
        const auto& earlier = last_.pieces[found->second];
        if (samePiece(current_, piece, last_, earlier)) {
            piece.stillFor = earlier.stillFor + 1;
            piece.moved = earlier.moved;
            // What is kept is what was first seen, so that a drift too slow to tell from one picture to the next
            // still shows.
            for (std::size_t batch = 0; batch < piece.batches; ++batch) {
                const auto& mine = current_.batches[piece.firstBatch + batch];
                const auto& theirs = last_.batches[earlier.firstBatch + batch];
                // The counts are equal, as samePiece has found. With a drift of 0.02 pixels a
                // picture, the second step lies 0.04 from the vertices kept here, more than 1/32,
                // and shows as a change.
                std::copy_n(last_.vertices.begin() + static_cast<std::ptrdiff_t>(theirs.first), mine.count,
                            current_.vertices.begin() + static_cast<std::ptrdiff_t>(mine.first));
            }
        } else {
            // A piece settles in its first pictures, as its glyphs and copies are made.
            piece.moved = earlier.moved || earlier.stillFor >= STILL_PICTURES;
        }
        if (piece.moved) {
            restless_.insert(key);
        }
    }
    // Drawers are known by their address, which a new one may take over.
    constexpr std::size_t MOST_RESTLESS = 4096;
    // Pieces still on show lose nothing: their mark is carried on through last_ and put back at
    // the next comparison. Those away at the moment are forgotten.
    if (restless_.size() > MOST_RESTLESS) {
        restless_.clear();
    }
}

// A piece that something came under is barred until its picture number is reached. One that has
// moved before must rest for its own number of pictures, STILL_PICTURES_AFTER_MOVING.
bool LayerCache::cacheable(const LayerRecording::Piece& piece) const {
    if (const auto shaded = shaded_.find({piece.drawer, piece.occurrence});
        shaded != shaded_.end() && shaded->second > picture_) {
        return false;
    }
    return piece.stillFor >= (piece.moved ? STILL_PICTURES_AFTER_MOVING : STILL_PICTURES);
}

// Tells nothing of which lies on top. The caller passes just the pieces that come before `piece`
// in drawing order but are drawn after its canvas, which would wrongly end up over it.
bool LayerCache::covers(const std::vector<std::size_t>& live, const LayerRecording::Piece& piece) const {
    return std::ranges::any_of(live,
                               [&](std::size_t index) { return current_.overlap(current_.pieces[index], piece); });
}

// Tries to show this picture with the present canvases. On false the plan may be half filled and
// must be wiped, but what was noted in shaded_ and boxed_ stays and steers the next arrangement.
bool LayerCache::serve(Plan& plan, Rect seen, float& restingArea) {
    const auto showsAll = [&](const Canvas& canvas) { return inside(canvas.region, seen.intersection(canvas.bounds)); };
    // A canvas reaches no further than its region. Once the view shows a part of its pieces beyond
    // that, the canvas cannot serve.
    if (!canvasesHold_ || !std::ranges::all_of(canvases_, showsAll)) {
        return false;
    }
    // Each cached piece must be there, unchanged since it was drawn, and under no live piece that is drawn after its
    // canvas. The canvases begin in their order.
    const auto& pieces = current_.pieces;
    // By canvas, the live pieces met since it began. A kept piece is shown where its canvas
    // begins, so these are drawn over it although they come before it.
    std::vector<std::vector<std::size_t>> liveSince;
    bool holds = true;
    const float mostBoxed = area(seen) * MOST_BOXED_SHARE;
    float boxedArea = 0; ///< Of the boxes put up in this picture.
    // Around kept pieces that have changed or gone since their canvas was drawn, which still shows them as they were.
    std::vector<Rect> stale;
    const auto boxStale = [&](Rect around) {
        // Areas are added up before boxes are joined, so parts that overlap count twice against
        // the limit.
        boxedArea += area(around);
        stale.push_back(around);
        return boxedArea <= mostBoxed;
    };
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const auto& piece = pieces[index];
        const auto cached = cached_.find({piece.drawer, piece.occurrence});
        if (cached == cached_.end()) {
            // Counts pieces at rest that are still drawn live and that no live piece since the
            // first canvas would lie under. plan() weighs their area to see whether a redraw pays.
            if (cacheable(piece) && (liveSince.empty() || !covers(liveSince.front(), piece))) {
                const Rect shown = piece.bounds.intersection(seen);
                restingArea += shown.w * shown.h;
            }
            // A boxed piece stays out of liveSince, since inside its box the pieces are drawn in
            // their own order. One that has grown past the limit is treated as live again.
            if (boxed_.contains({piece.drawer, piece.occurrence}) && area(boxOf(piece, seen)) <= mostBoxed) {
                plan.boxed.push_back(index);
                continue;
            }
            for (auto& since : liveSince) {
                since.push_back(index);
            }
            continue;
        }
        Kept& kept = cached->second;
        kept.seenAt = picture_;
        const auto canvas = static_cast<std::size_t>(kept.canvas);
        // Canvas 2 turning up before canvas 1 has begun means that the drawing order has changed.
        if (canvas > liveSince.size()) {
            return false;
        }
        if (canvas == liveSince.size()) {
            liveSince.emplace_back();
            plan.startsOf[index] = kept.canvas;
        }
        // age_ counts the pictures since the canvases were drawn. A piece that changed in the
        // first picture after that has stillFor 0 against age 1, then 1 against 2, so it stays
        // stale until the next redraw, however long it rests.
        if (piece.stillFor < age_) {
            // Drawn as usual in a box that hides what the canvas shows of it, if that is small enough.
            if (!boxStale(boxOf(piece, seen).united(wholePixelsAround(kept.bounds).intersection(seen)))) {
                return false;
            }
            continue;
        }
        // Something that moves may have come under it. Boxed, if it is small enough, it can pass under.
        if (covers(liveSince[canvas], piece) && !boxUnder(plan, liveSince, canvas, index, seen, boxedArea)) {
            // It is likely to come back.
            shaded_.insert_or_assign(Key{piece.drawer, piece.occurrence}, picture_ + SHADED_PICTURES);
            // This plan is lost, but the loop goes on so that other pieces in the same plight are
            // barred too, before new canvases are arranged.
            holds = false;
            continue;
        }
        plan.canvasOf[index] = kept.canvas;
    }
    for (const auto& [key, kept] : cached_) {
        // Kept pieces not met in this picture are gone, but the canvas still shows them, so they
        // need a box as well.
        if (kept.seenAt != picture_ && !boxStale(wholePixelsAround(kept.bounds).intersection(seen))) {
            return false;
        }
    }
    plan.canvases = canvases_;
    box(plan, seen, stale);
    return holds;
}

// Boxes the live pieces that would wrongly lie over a kept one. The whole cost is weighed before
// anything is changed, so false leaves the plan and the lists as they were.
bool LayerCache::boxUnder(Plan& plan, std::vector<std::vector<std::size_t>>& liveSince, std::size_t canvas,
                          std::size_t index, Rect seen, float& boxedArea) {
    const auto& piece = current_.pieces[index];
    std::vector<std::size_t> under;
    float underArea = 0;
    for (const std::size_t other : liveSince[canvas]) {
        if (current_.overlap(current_.pieces[other], piece)) {
            under.push_back(other);
            underArea += area(boxOf(current_.pieces[other], seen));
        }
    }
    if (boxedArea + underArea > area(seen) * MOST_BOXED_SHARE) {
        return false;
    }
    boxedArea += underArea;
    for (const std::size_t other : under) {
        // Remembered beyond this picture, so that serve() boxes these pieces at once in the next.
        boxed_.insert({current_.pieces[other].drawer, current_.pieces[other].occurrence});
        plan.boxed.push_back(other);
        for (auto& since : liveSince) {
            // Taken from the lists of all canvases, or they would still stand in the way of later
            // kept pieces.
            std::erase(since, other);
        }
    }
    return true;
}

Rect LayerCache::boxOf(const LayerRecording::Piece& piece, Rect seen) const {
    return wholePixelsAround(piece.bounds).intersection(seen);
}

// Chooses the pieces not at rest that get a box, so that still pieces over them can stay in an
// earlier canvas.
std::vector<bool> LayerCache::worthBoxing(Rect seen) const {
    const auto& pieces = current_.pieces;
    struct Choice {
        std::size_t piece;
        float gain;
        float area;
    };
    std::vector<Choice> choices;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const auto& piece = pieces[index];
        if (cacheable(piece)) {
            continue;
        }
        // What could be kept: the still pieces over it. What the box costs: each piece that reaches in, drawn there.
        float kept = 0;
        for (std::size_t later = index + 1; later < pieces.size(); ++later) {
            if (cacheable(pieces[later]) && current_.overlap(piece, pieces[later])) {
                kept += area(pieces[later].bounds);
            }
        }
        const Rect around = wholePixelsAround(piece.bounds);
        float drawn = 0;
        for (const auto& other : pieces) {
            drawn += area(other.bounds.intersection(around));
        }
        // A moving piece of 10 by 10 whole pixels under a still panel of area 5000 costs 100 for
        // itself and 100 for the panel's part in the box, and saves 5000: a gain of 4800, if
        // nothing else reaches in.
        if (kept > drawn) {
            choices.push_back({index, kept - drawn, area(boxOf(piece, seen))});
        }
    }
    std::ranges::sort(choices, std::ranges::greater(), &Choice::gain);
    std::vector<bool> worth(pieces.size());
    float boxedArea = 0;
    for (const Choice& choice : choices) {
        // The greatest gains go first. One that no longer fits is passed over, and a smaller one
        // after it may still fit.
        if (boxedArea + choice.area <= area(seen) * MOST_BOXED_SHARE) {
            worth[choice.piece] = true;
            boxedArea += choice.area;
        }
    }
    return worth;
}

void LayerCache::box(Plan& plan, Rect seen, const std::vector<Rect>& more) const {
    // Started afresh, as narrow() calls this again after arrange() has. plan.boxed is kept, so its
    // boxes come back.
    plan.boxes.clear();
    for (const std::size_t index : plan.boxed) {
        if (const Rect around = boxOf(current_.pieces[index], seen); !around.empty()) {
            plan.boxes.push_back(around);
        }
    }
    std::ranges::copy_if(more, std::back_inserter(plan.boxes), [](Rect box) { return !box.empty(); });
    // Where two boxes meet, the pieces there would be drawn twice.
    keepApart(plan.boxes);
}

// Finds the parts of the canvases that differ from what they hold. Each early return leaves
// plan.within unset, so the redraw is not limited to parts. This needs the same canvases with the
// same regions.
void LayerCache::narrow(Plan& plan, Rect seen) const {
    if (canvases_.size() != plan.canvases.size()) {
        return;
    }
    for (std::size_t canvas = 0; canvas < canvases_.size(); ++canvas) {
        if (canvases_[canvas].region != plan.canvases[canvas].region) {
            return;
        }
    }
    // Around what the canvases show and will not, or will and do not, or show otherwise than they will.
    std::vector<Rect> changed;
    std::unordered_set<Key, KeyHash> planned;
    std::optional<std::size_t> lastOrder;
    const auto& pieces = current_.pieces;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const auto& piece = pieces[index];
        if (plan.canvasOf[index] == LIVE) {
            continue;
        }
        const Key key{piece.drawer, piece.occurrence};
        planned.insert(key);
        const auto was = cached_.find(key);
        if (was == cached_.end()) {
            changed.push_back(wholePixelsAround(piece.bounds));
            continue;
        }
        // Pieces that change their order or their canvas change what lies under them.
        if (was->second.canvas != plan.canvasOf[index] || (lastOrder && was->second.order < *lastOrder)) {
            return;
        }
        lastOrder = was->second.order;
        if (piece.stillFor < age_) {
            changed.push_back(wholePixelsAround(piece.bounds).united(wholePixelsAround(was->second.bounds)));
        }
    }
    for (const auto& [key, was] : cached_) {
        // Pieces that were kept and are now live or gone must be cleared from the canvas.
        if (!planned.contains(key)) {
            changed.push_back(wholePixelsAround(was.bounds));
        }
    }
    Rect regions;
    for (const Canvas& canvas : plan.canvases) {
        regions = regions.united(canvas.region);
    }
    std::erase_if(changed, [&](Rect& box) {
        box = box.intersection(regions);
        return box.empty();
    });
    keepApart(changed);
    float changedArea = 0;
    for (const Rect& box : changed) {
        changedArea += area(box);
    }
    // Past this share of the regions a limited redraw is not used.
    if (changed.empty() || changedArea > area(regions) * MOST_CHANGED_SHARE) {
        return;
    }
    plan.within = changed;
    std::vector<Rect> seenChanges;
    for (const Rect& box : changed) {
        seenChanges.push_back(box.intersection(seen));
    }
    // Of the changed parts, those in sight join the boxes of the moving pieces. The ones out of
    // sight are empty here and are dropped.
    box(plan, seen, seenChanges);
}

// Goes through the pieces in drawing order and gives each one at rest to the earliest canvas that
// it can join. False means that no piece could be kept, and the plan is then to be wiped.
bool LayerCache::arrange(Plan& plan, Rect seen) const {
    const auto& pieces = current_.pieces;
    const auto boxing = worthBoxing(seen);
    // By canvas: the pieces so far that are drawn after it, and must not lie under what it shows.
    std::vector<std::vector<std::size_t>> drawnAfter;
    const auto drawnAfterCanvases = [&](std::size_t index, std::size_t from) {
        for (std::size_t canvas = from; canvas < drawnAfter.size(); ++canvas) {
            drawnAfter[canvas].push_back(index);
        }
    };
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const auto& piece = pieces[index];
        if (!cacheable(piece)) {
            if (boxing[index]) {
                // Left out of drawnAfter, so that still pieces over it can join an earlier canvas.
                plan.boxed.push_back(index);
            } else {
                drawnAfterCanvases(index, 0);
            }
            continue;
        }
        // The earliest canvas that it can join: none of what is drawn after that canvas and before it lies over it.
        std::size_t canvas = 0;
        while (canvas < drawnAfter.size() && covers(drawnAfter[canvas], piece)) {
            ++canvas;
        }
        if (canvas == drawnAfter.size()) {
            // With no canvas left the piece is drawn live, and like any live piece it can keep
            // later ones out of the canvases.
            if (canvas == MOST_CANVASES) {
                drawnAfterCanvases(index, 0);
                continue;
            }
            drawnAfter.emplace_back();
            plan.canvases.emplace_back();
            plan.startsOf[index] = static_cast<int>(canvas);
        }
        plan.canvasOf[index] = static_cast<int>(canvas);
        plan.canvases[canvas].bounds = plan.canvases[canvas].bounds.united(piece.bounds);
        // Put on all lists, then taken off those from its own canvas on, as it is drawn before the
        // later canvases. With three canvases, a piece that joins canvas 1 remains on the list of
        // canvas 0 alone.
        drawnAfterCanvases(index, 0);
        for (std::size_t later = canvas; later < drawnAfter.size(); ++later) {
            drawnAfter[later].pop_back();
        }
    }

    // Only the parts that pieces cover are shown: a canvas of labels is mostly clear.
    for (std::size_t which = 0; which < plan.canvases.size(); ++which) {
        Canvas& canvas = plan.canvases[which];
        canvas.region = wholePixelsAround(canvas.bounds.intersection(recorded_));
        if (!canvas.region.empty()) {
            canvas.parts = partsOf(plan, which);
        }
    }
    box(plan, seen, {});
    return !plan.canvases.empty();
}

// Marks the squares that the canvas's pieces touch and joins them to rectangles. A region of 200
// by 100 has 4 columns and 2 rows.
std::vector<Rect> LayerCache::partsOf(const Plan& plan, std::size_t which) const {
    // The rasteriser works in squares of this side.
    constexpr float PART = 64;
    const Canvas& canvas = plan.canvases[which];
    const auto& pieces = current_.pieces;
    const int columns = static_cast<int>(std::ceil(canvas.region.w / PART));
    const int rows = static_cast<int>(std::ceil(canvas.region.h / PART));
    std::vector<bool> covered(static_cast<std::size_t>(columns) * rows);
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        if (plan.canvasOf[index] != static_cast<int>(which)) {
            continue;
        }
        const auto& piece = pieces[index];
        for (const Rect& box : std::span(current_.boxes).subspan(piece.firstBox, piece.boxes)) {
            const Rect within = box.intersection(canvas.region).moved(-canvas.region.origin());
            if (within.empty()) {
                continue;
            }
            // A box that ends on the region's edge would give a column past the last: in a region
            // 128 wide, 128 / 64 is 2, cut back to 1.
            const int lastColumn = std::min(columns - 1, static_cast<int>(within.right() / PART));
            const int lastRow = std::min(rows - 1, static_cast<int>(within.bottom() / PART));
            for (int row = static_cast<int>(within.y / PART); row <= lastRow; ++row) {
                for (int column = static_cast<int>(within.x / PART); column <= lastColumn; ++column) {
                    covered[static_cast<std::size_t>(row) * columns + column] = true;
                }
            }
        }
    }
    std::vector<Rect> parts;
    for (const GridRun& run : gridRuns(columns, rows, [&](int column, int row) {
             return covered[static_cast<std::size_t>(row) * columns + column];
         })) {
        const Rect part(run.left * PART, run.top * PART, (run.right - run.left) * PART, (run.bottom - run.top) * PART);
        // The last column and row may reach past the region, as with 4 columns making 256 for a
        // width of 200, so the part is cut to it.
        parts.push_back(part.moved(canvas.region.origin()).intersection(canvas.region));
    }
    return parts;
}

// The comparison and the new age come first, as serve() and narrow() set stillFor against age_.
LayerCache::Plan LayerCache::plan(Rect seen) {
    compareWithLast();
    ++age_;
    if (++picture_ % SHADED_PICTURES == 0) {
        // Just tidies up: cacheable() compares the numbers itself, so an entry that has run out
        // has no effect before it is erased.
        std::erase_if(shaded_, [&](const auto& shaded) { return shaded.second <= picture_; });
    }
    const std::size_t count = current_.pieces.size();
    Plan plan;
    plan.canvasOf.assign(count, LIVE);
    plan.startsOf.assign(count, LIVE);

    float restingArea = 0;
    const bool serves = serve(plan, seen, restingArea);
    // For a view of 1000 by 800 the resting pieces must cover more than 40000 square pixels.
    const bool worthRefreshing = age_ >= REFRESH_PICTURES && restingArea > seen.w * seen.h * WORTHWHILE_SHARE;
    if (serves && !worthRefreshing) {
        return plan;
    }
    // Once the canvases have failed they are not tried again until a redraw has succeeded. A
    // redraw merely for gain leaves them valid, should arrange() find nothing to keep.
    canvasesHold_ = canvasesHold_ && serves;
    const auto allLive = [&] {
        plan.canvasOf.assign(count, LIVE);
        plan.startsOf.assign(count, LIVE);
        plan.canvases.clear();
        plan.boxes.clear();
        plan.boxed.clear();
    };
    // serve() has left its own choices in the plan, and arrange() adds to the lists, so they must
    // be emptied here.
    allLive();
    if (!serves && age_ < LEAST_REDRAW_PICTURES) {
        return plan;
    }
    if (!arrange(plan, seen)) {
        allLive();
        return plan;
    }
    plan.redraw = true;
    narrow(plan, seen);
    return plan;
}

// To be called after each plan(), before anything new is recorded: the plan's indices point into
// current_, which is swapped away at the end. `canvasesMade` tells whether the redraw succeeded.
void LayerCache::drawn(const Plan& plan, bool canvasesMade) {
    if (plan.redraw) {
        canvasesHold_ = canvasesMade;
        cached_.clear();
        canvases_.clear();
        boxed_.clear();
        // After a failure nothing is kept and age_ runs on, so the next plan() can try again
        // without a new wait.
        if (canvasesMade) {
            for (const std::size_t index : plan.boxed) {
                boxed_.insert({current_.pieces[index].drawer, current_.pieces[index].occurrence});
            }
            canvases_ = plan.canvases;
            age_ = 0;
            for (std::size_t index = 0; index < current_.pieces.size(); ++index) {
                if (const auto& piece = current_.pieces[index]; plan.canvasOf[index] != LIVE) {
                    cached_.emplace(Key{piece.drawer, piece.occurrence},
                                    Kept{.canvas = plan.canvasOf[index], .bounds = piece.bounds, .order = index});
                }
            }
        }
    }
    std::swap(last_, current_);
    current_.clear();
}

// Drops all that is known from earlier pictures. Pieces have to prove their rest anew, and with
// age_ at zero the first pictures are drawn live. picture_ counts on.
void LayerCache::forget() {
    current_.clear();
    last_.clear();
    cached_.clear();
    restless_.clear();
    shaded_.clear();
    boxed_.clear();
    canvases_.clear();
    recorded_ = {};
    canvasesHold_ = false;
    age_ = 0;
}

} // namespace ironshoal
