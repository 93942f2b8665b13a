/*
 * Turns images, fills, segments and text into polygons in device pixels and gathers them in a
 * queue. Polygons pass through quad, which cuts them, and emit, which queues them or stores them
 * in the layer being recorded. flush then empties the queue to the device, into the record of the
 * picture, or both. begin has to come before any drawing, as it sets the view that maps the design
 * space to pixels, and end sends what waits or redraws the parts that damage names. The clip last
 * sent to the device is remembered in sentClip, so code that changes the device's clip has to keep
 * that in step.
 */
#include "engine/RendererImpl.h"

namespace ironshoal {

Renderer::Impl::Impl(SDL_Renderer* device) : device(device), textures(device), glyphs(device) {
    SDL_RendererInfo info{};
    // The prefix takes in the OpenGL ES drivers of SDL as well. With other drivers there is no
    // glFlush to look up.
    if (SDL_GetRendererInfo(device, &info) == 0 && std::string_view(info.name).starts_with("opengl")) {
        deviceFlush = reinterpret_cast<DeviceFlush>(SDL_GL_GetProcAddress("glFlush"));
    }
}

// Each span pairs a stretch of the box with a stretch of the source. The source is given in pixels
// and divided by sourceSize, as SDL wants texture coordinates from 0 to 1.
void Renderer::Impl::quad(Material wanted, const Transform& toPixels, Span x, Span y, Size sourceSize,
                          SDL_Color color) {
    // Callers may pass spans without extent, such as the middle of a segment of no length.
    if (x.from == x.to || y.from == y.to) {
        return;
    }
    const auto corner = [&](float atX, float atY, float u, float v) {
        const Vec2 point = toPixels.apply(Vec2(atX, atY));
        return SDL_Vertex{{point.x, point.y}, color, {u / sourceSize.w, v / sourceSize.h}};
    };
    // The corners follow the outline in order, which both the trimming and the fan in emit rely
    // on.
    const std::array corners{corner(x.from, y.from, x.sourceFrom, y.sourceFrom),
                             corner(x.to, y.from, x.sourceTo, y.sourceFrom), corner(x.to, y.to, x.sourceTo, y.sourceTo),
                             corner(x.from, y.to, x.sourceFrom, y.sourceTo)};
    if (halfPlanes.empty()) {
        emit(wanted, corners);
        return;
    }
    std::vector<SDL_Vertex> polygon(corners.begin(), corners.end());
    // Each half-plane trims what the one before has left, so only what lies within all of them
    // remains, which may be nothing.
    for (const HalfPlane& halfPlane : halfPlanes) {
        polygon = halfPlane.trim(polygon);
    }
    emit(wanted, polygon);
}

void Renderer::Impl::emit(Material wanted, std::span<const SDL_Vertex> polygon) {
    if (recording) {
        recording->add(drawer, wanted, recordClip, recordOrigin, polygon);
        return;
    }
    triangles.clear();
    // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3, and fewer
    // than three give none. It fits because a quad cut by straight lines stays convex.
    for (std::size_t last = 2; last < polygon.size(); ++last) {
        triangles.insert(triangles.end(), {polygon[0], polygon[last - 1], polygon[last]});
    }
    queue.add(wanted, deviceClip, triangles);
}

// Draws for the screen are recorded while damage asks for it. If the picture is deferred they go
// no further here, and drawParts sends them from the record at the end. Draws for other targets
// are sent at once.
void Renderer::Impl::flush() {
    queue.send([this](const DrawQueue::Draw& draw) {
        if (onScreen && damage.recording()) {
            damage.record(draw);
            if (damage.deferred()) {
                return;
            }
        }
        send(draw);
    });
}

// Sends one draw, confined to `within` if that is given. An empty clip stands for no clip
// throughout, which is why the cases below are kept apart.
void Renderer::Impl::send(const DrawQueue::Draw& draw, const SDL_Rect* within) {
    SDL_Rect clip = draw.clip;
    // A draw that misses `within` has to be dropped here, since the empty intersection would
    // otherwise be taken for no clip.
    if (within && !SDL_RectEmpty(&draw.clip) && !SDL_IntersectRect(&draw.clip, within, &clip)) {
        return;
    }
    // A draw without a clip of its own is still held to `within`.
    if (within && SDL_RectEmpty(&draw.clip)) {
        clip = *within;
    }
    if (!sentClip || !SDL_RectEquals(&*sentClip, &clip)) {
        sentClip = clip;
        SDL_RenderSetClipRect(device, SDL_RectEmpty(&clip) ? nullptr : &clip);
    }
    // SDL takes the blend mode of textured geometry from the texture, and that of plain geometry
    // from the device's draw mode.
    if (draw.material.texture) {
        SDL_SetTextureBlendMode(draw.material.texture, draw.material.blend);
    } else {
        SDL_SetRenderDrawBlendMode(device, draw.material.blend);
    }
    SDL_RenderGeometry(device, draw.material.texture, draw.triangles.data(), static_cast<int>(draw.triangles.size()),
                       nullptr, 0);
}

void Renderer::Impl::drawParts(std::span<const SDL_Rect> parts) {
    // Part by part, each begun on black, so that parts that overlap are drawn alike. The black goes only where no draw
    // without blending covers it, as the ground of a fight covers nearly all of its picture, and where the target may
    // hold anything else, as it does not where the last picture drew nothing but what this one draws over.
    const SDL_Rect whole{0, 0, static_cast<int>(pixels.w), static_cast<int>(pixels.h)};
    const PictureRecord& picture = damage.picture();
    CoveredSquares covered(picture, whole.w, whole.h, parts);
    // What the target holds is worth finding only where black is wanted.
    if (std::ranges::any_of(parts, [&](const SDL_Rect& part) { return !covered.uncovered(part).empty(); })) {
        covered.holding(damage.heldBeneath());
    }
    for (const SDL_Rect& part : parts) {
        const Rect area(part.x, part.y, part.w, part.h);
        SDL_RenderSetClipRect(device, &part);
        // Noted because the device's clip was just set directly. Otherwise send could skip a
        // change of clip that is needed.
        sentClip = part;
        // The black has to replace what the target holds, not mix with it.
        SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
        for (const SDL_Rect& black : covered.uncovered(part)) {
            // The same black, since a clear ignores the clip, for a fraction of what a fill costs a software
            // rasteriser.
            if (SDL_RectEquals(&black, &whole)) {
                SDL_RenderClear(device);
            } else {
                SDL_RenderFillRect(device, &black);
            }
        }
        // Batches whose bounds miss the part are left out, and the others are cut to it by send.
        for (const auto& batch : picture.batches()) {
            if (batch.bounds.intersects(area)) {
                send({batch.material, batch.clip, picture.triangles(batch)}, &part);
            }
        }
    }
}

void Renderer::Impl::written(SDL_Texture* texture, const SDL_Rect& part) {
    damage.written(texture, part);
}

void Renderer::Impl::writtenWhole(SDL_Texture* texture) {
    int width = 0;
    int height = 0;
    // A null texture, or one whose size cannot be asked, is not reported.
    if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0) {
        written(texture, {0, 0, width, height});
    }
}

void Renderer::Impl::switchTarget(SDL_Texture* target) {
    // The waiting draws belong to the old target, so they have to leave before it changes.
    flush();
    SDL_SetRenderTarget(device, target);
    onScreen = target == nullptr;
    // The device keeps a clip of its own for each target.
    sentClip.reset();
    // No clip on the new target. setTarget puts the current one back, while drawnAside draws
    // without it.
    deviceClip = {};
}

// Rounds the edges and not the size, so that boxes that share an edge share it in pixels too.
// Edges at 1.4 and 3.6 become 1 and 4, a width of 3, though the size of 2.2 alone would round to
// 2.
SDL_Rect Renderer::Impl::pixelsOf(Rect box) const {
    const Rect area = view.apply(box);
    return {nearestPixel(area.x), nearestPixel(area.y), nearestPixel(area.right()) - nearestPixel(area.x),
            nearestPixel(area.bottom()) - nearestPixel(area.y)};
}

void Renderer::Impl::setClip(Rect box) {
    // Kept in the design space, so that setTarget can work out the pixels again after a switch has
    // emptied deviceClip.
    clip = box;
    // A layer's recording keeps clips of its own.
    if (!recording) {
        deviceClip = pixelsOf(box);
    }
}

void Renderer::Impl::setPixelClip(Rect pixels) {
    // Leaves the clip of the design space as it was, so getClip does not notice and setClip can
    // restore the pixels from it.
    deviceClip = {nearestPixel(pixels.x), nearestPixel(pixels.y), nearestPixel(pixels.w), nearestPixel(pixels.h)};
}

void Renderer::Impl::setTarget(SDL_Texture* target) {
    switchTarget(target);
    setClip(clip);
}

// Queues a piece of a recorded layer, moved by `offset`. Each batch is held to its own recorded
// clip, moved likewise, and to `bound`. With a `box`, the triangles themselves are cut to it as
// well.
void Renderer::Impl::replay(const LayerRecording& recorded, const LayerRecording::Piece& piece, Vec2 offset, Rect bound,
                            std::optional<Rect> box) {
    for (std::size_t batch = piece.firstBatch; batch < piece.firstBatch + piece.batches; ++batch) {
        const auto& drawn = recorded.batches[batch];
        const Rect within = drawn.clip.moved(offset).intersection(bound);
        if (within.empty()) {
            continue;
        }
        setPixelClip(within);
        triangles.clear();
        // Goes by whole triangles, so the count of a batch has to be a multiple of three.
        for (std::size_t vertex = drawn.first; vertex < drawn.first + drawn.count; vertex += 3) {
            std::array<SDL_Vertex, 3> corners{};
            for (std::size_t corner = 0; corner < corners.size(); ++corner) {
                corners[corner] = recorded.vertices[vertex + corner];
                corners[corner].position.x += offset.x;
                corners[corner].position.y += offset.y;
            }
            if (box) {
                cutInto(corners, *box, triangles);
            } else {
                triangles.insert(triangles.end(), corners.begin(), corners.end());
            }
        }
        if (!triangles.empty()) {
            // Straight into the queue and past emit, so neither a recording nor the half-planes
            // touch it.
            queue.add(drawn.material, deviceClip, triangles);
        }
    }
}

const DeviceTextures::ScaledCopy* Renderer::Impl::scaledCopy(DeviceTextures::Upload& upload, const SpriteFrame& frame,
                                                             Size size, Span columns, Span rows) {
    // The last number of the key is 0 here and the zoom for sliced copies, which keeps the two
    // kinds apart.
    return scaledCopy(upload, {frame.rect.x, frame.rect.y, size.w, size.h, 0}, size, [&] {
        // Drawn in plain white, so that one copy serves every tint. The colour is applied when the
        // copy is shown.
        quad({upload.handle.get()}, {}, {0, size.w, columns.sourceFrom, columns.sourceTo},
             {0, size.h, rows.sourceFrom, rows.sourceTo}, frame.texture->size, vertexColor(COLOR_WHITE, {}));
    });
}

// Gives a copy of an image at the very size it is shown, or null while there is none, in which
// case the caller draws from the original. A copy is made only after the same key was shown for 15
// frames, so an image that keeps changing size does not cause one for each size. Nothing with a
// side above 2048 pixels is copied.
const DeviceTextures::ScaledCopy* Renderer::Impl::scaledCopy(DeviceTextures::Upload& upload,
                                                             const std::array<float, 5>& key, Size size,
                                                             const std::function<void()>& content) {
    constexpr int STEADY_FRAMES = 15;
    constexpr float MAX_SIDE = 2048;
    auto& copy = upload.copies[key];
    // Marked on every request, even while there is no copy yet.
    copy.shownLately = true;
    if (!copy.made() && copy.framesShown >= STEADY_FRAMES && std::max(size.w, size.h) <= MAX_SIDE) {
        // Drawn now, whether or not a layer is being recorded.
        auto* const paused = std::exchange(recording, nullptr);
        // The half-planes lie in the pixels of the screen and would cut the copy for good, so they
        // are set aside until it is drawn.
        auto cuts = std::exchange(halfPlanes, {});
        const int width = static_cast<int>(size.w);
        const int height = static_cast<int>(size.h);
        copy.place = textures.pages().take(width, height);
        // Where the shared pages have no room, the copy gets a texture of its own.
        if (!copy.place) {
            copy.handle = makeDeviceTexture(device, width, height, SDL_TEXTUREACCESS_STATIC);
            SDL_SetTextureScaleMode(copy.handle.get(), SDL_ScaleModeNearest);
        }
        drawnAside(copy.texture(), copy.corner(), size, content);
        halfPlanes = std::move(cuts);
        recording = paused;
    }
    return copy.made() ? &copy : nullptr;
}

// Draws `content` into a passing target and copies the result to `corner` of `kept`. The detour is
// needed because `kept` may be a static texture, which SDL cannot draw into.
void Renderer::Impl::drawnAside(SDL_Texture* kept, SDL_Point corner, Size size, const std::function<void()>& content) {
    SDL_Texture* below = SDL_GetRenderTarget(device);
    const DeviceTexture target = makeTarget(size);
    switchTarget(target.get());
    clear(0);
    content();
    copyInto(target.get(), kept, {0, 0, static_cast<int>(size.w), static_cast<int>(size.h)}, corner);
    // Brings back the clip too, which switchTarget alone would leave empty.
    setTarget(below);
}

DeviceTexture Renderer::Impl::makeTarget(Size size) const {
    auto target =
        makeDeviceTexture(device, static_cast<int>(size.w), static_cast<int>(size.h), SDL_TEXTUREACCESS_TARGET);
    SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeNearest);
    return target;
}

void Renderer::Impl::clearPart(const SDL_Rect& part) {
    // What was queued earlier has to land before the part is wiped, not after.
    flush();
    SDL_RenderSetClipRect(device, nullptr);
    // Empty rather than reset: the device is known to have no clip, so the next draw without one
    // need not send it again.
    sentClip = SDL_Rect{};
    // A fill obeys the blend mode, and clear black blended over the target would change nothing.
    SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(device, 0, 0, 0, 0);
    SDL_RenderFillRect(device, &part);
}

void Renderer::Impl::clear(std::uint8_t alpha) {
    // As in clearPart, draws that still wait must not land on the cleared target.
    flush();
    SDL_RenderSetClipRect(device, nullptr);
    sentClip = SDL_Rect{};
    SDL_SetRenderDrawColor(device, 0, 0, 0, alpha);
    SDL_RenderClear(device);
}

Renderer::Renderer(SDL_Renderer* device) : impl_(std::make_unique<Impl>(device)) {
    // SDL refuses a blend mode that the device does not support, so the lack shows here and not in
    // the middle of a picture.
    if (SDL_SetRenderDrawBlendMode(device, impl_->over) != 0) {
        throw std::runtime_error("the graphics driver lacks the blend modes that the game needs");
    }
}

Renderer::~Renderer() = default;

void Renderer::begin(Size designSize, Size pixels, int keptPictures) {
    Impl& impl = *impl_;
    // The lesser ratio, so that both sides fit. A design of 1000 by 500 in 1920 by 1080 pixels
    // gets a scale of 1.92, covers 1920 by 960 and leaves margins of 60 above and below.
    const float scale = std::min(pixels.w / designSize.w, pixels.h / designSize.h);
    const Vec2 margin = pixels.center() - (designSize * scale).center();
    // The spare layers have the size of the old picture and cannot serve the new one.
    if (std::exchange(impl.pixels, pixels) != pixels) {
        impl.spareLayers.clear();
    }
    // The design space has y up and the device y down, hence the negative scale. With 1080 pixels
    // and a margin of 60, a y of 0 falls on 1020 and one of 500 on 60. Whole margins keep the
    // origin from falling between pixels.
    impl.view = {{scale, 0}, {0, -scale}, {std::round(margin.x), pixels.h - std::round(margin.y)}};
    impl.damage.begin({static_cast<int>(pixels.w), static_cast<int>(pixels.h)}, keptPictures);
    // Starts again at the first spare layer, so that each picture reuses those of the last.
    impl.maskedLayers = 0;
    impl.handOverCanvases();
    impl.textures.beginFrame(scale);
    constexpr int FORGOTTEN_PICTURES = 60;
    // The count rises before it is compared, so a layer is dropped when it gets to 61. erase
    // returns the next layer, which keeps the loop valid.
    for (auto layer = impl.layers.begin(); layer != impl.layers.end();) {
        layer = ++layer->second.unusedPictures > FORGOTTEN_PICTURES ? impl.layers.erase(layer) : std::next(layer);
    }
    impl.glyphs.beginFrame();
    impl.cachedPieces = 0;
    impl.startedEarly = false;
    // Has to follow the view, through which the clip is turned into pixels.
    impl.setClip({{}, designSize});
    // A deferred picture is not cleared, since the target still holds what is to be kept.
    // drawParts puts black where it is wanted.
    if (!impl.damage.deferred()) {
        impl.clear(255);
    }
}

void Renderer::end() {
    Impl& impl = *impl_;
    // Has to come first, so that the last draws are in the record before damage closes it.
    impl.flush();
    // Glyphs made during this picture have changed their texture, which has to be reported before
    // damage.end.
    for (const SDL_Rect& part : impl.glyphs.takeWritten()) {
        impl.written(impl.glyphs.texture(), part);
    }
    if (impl.damage.end()) {
        impl.drawParts(impl.damage.parts());
    }
}

void Renderer::redrawWhole() {
    impl_->damage.redrawWhole();
}

std::span<const SDL_Rect> Renderer::drawnParts() const {
    return impl_->damage.parts();
}

// Draws the bands into which the upload divides the frame, so that solid ones can go without
// blending. All come from the scaled copy if there is one, pixel for pixel, and otherwise from the
// original.
void Renderer::Impl::drawBands(const ImageDraw& image) {
    const SpriteFrame& frame = image.frame;
    const Transform& toPixels = image.toPixels;
    const Span columns = image.across().sharpened(image.zoom.x, image.upload.density);
    const Span rows = image.down().sharpened(image.zoom.y, image.upload.density);
    const Rect place = wholePixels(toPixels.apply(image.box));
    const auto* copy = image.mirrored() ? nullptr : scaledCopy(image.upload, frame, place.size(), columns, rows);
    for (const auto& [band, solid] : image.upload.bandsOf(frame.rect)) {
        // The solid middle of a large image with a soft rim is most of its pixels.
        const auto bandBlend = solid && image.blend == over && image.color.a == 255 ? SDL_BLENDMODE_NONE : image.blend;
        if (copy) {
            const SDL_Point corner = copy->corner();
            // Source positions are divided by the size of the whole texture, which is a page if
            // the copy has a place on one.
            const Size copySize = copy->place ? Size(CopyPages::PAGE.x, CopyPages::PAGE.y) : place.size();
            quad({copy->texture(), bandBlend}, {.origin = place.origin()},
                 columns.ofCopy(place.w, band.x, band.right()).shifted(static_cast<float>(corner.x)),
                 rows.ofCopy(place.h, band.y, band.bottom()).shifted(static_cast<float>(corner.y)), copySize,
                 image.color);
        } else {
            quad({image.upload.handle.get(), bandBlend}, toPixels, columns.part(band.x, band.right()),
                 rows.part(band.y, band.bottom()), frame.texture->size, image.color);
        }
    }
}

// `into` and `tint` are passed apart from the image, because the same slices are drawn either onto
// the target in their colour or into a copy in white.
void Renderer::Impl::drawSlices(const ImageDraw& image, const Transform& into, SDL_Color tint) {
    const SpriteFrame& frame = image.frame;
    // An image that is not sliced hands over its whole frame in place of the caps, so both kinds
    // share the loops below.
    const Rect caps = image.sliced() ? *frame.caps : Rect({}, frame.size());
    for (const Span& row : slice(image.down(), caps.y, caps.h)) {
        for (const Span& column : slice(image.across(), caps.x, caps.w)) {
            quad({image.upload.handle.get(), image.blend}, into, column.sharpened(image.zoom.x, image.upload.density),
                 row.sharpened(image.zoom.y, image.upload.density), frame.texture->size, tint);
        }
    }
}

// Shows a sliced image as one quad from a copy. False means that nothing was drawn, and the caller
// has to draw the slices itself.
bool Renderer::Impl::drawSlicedCopy(const ImageDraw& image) {
    const Transform& toPixels = image.toPixels;
    // A copy is upright, unmirrored and not made for stencils.
    if (toPixels.xAxis.y != 0 || image.mirrored() || stencilThreshold) {
        return false;
    }
    const Rect place = wholePixels(toPixels.apply(image.box));
    // Moves the corner of the place to that of the copy but keeps fractions: an origin at 300.25
    // with a place from 300 becomes 0.25.
    const Transform within{toPixels.xAxis, toPixels.yAxis, toPixels.origin - place.origin()};
    const Rect& part = image.frame.rect;
    // The zoom belongs to the key, since the slices depend on it even where the size in pixels is
    // the same.
    const auto* copy = scaledCopy(image.upload, {part.x, part.y, place.w, place.h, image.zoom.x}, place.size(),
                                  [&] { drawSlices(image, within, vertexColor(COLOR_WHITE, {})); });
    if (!copy) {
        return false;
    }
    const auto corner = copy->corner();
    const Size copySize = copy->place ? Size(CopyPages::PAGE.x, CopyPages::PAGE.y) : place.size();
    // Blended even for an opaque image: a pixel of the copy's rim that the slices did not reach stays clear.
    quad({copy->texture(), over}, {.origin = place.origin()},
         Span{0, place.w, 0, place.w}.shifted(static_cast<float>(corner.x)),
         Span{0, place.h, 0, place.h}.shifted(static_cast<float>(corner.y)), copySize, image.color);
    return true;
}

// Chooses the upload, the blending and the way to draw: large upright images go in bands, sliced
// ones from a copy if there is one, and the rest straight from the original.
void Renderer::drawImage(const SpriteFrame& frame, Rect box, const DrawState& state) {
    constexpr float LARGE_AREA = 100 * 100;
    constexpr float ENLARGED = 1.4F;
    if (!frame || impl_->outsideClip(box, state)) {
        return;
    }
    impl_->drawer = state.drawer;
    const Transform toPixels = impl_->view * state.transform;
    const Vec2 zoom{toPixels.xAxis.length(), toPixels.yAxis.length()};
    // At its own size a frame with caps needs no slices.
    const bool sliced = frame.caps && box.size() != frame.size();
    const Vec2 stretch{box.w / frame.rect.w, box.h / frame.rect.h};
    // Counted in device pixels: a box of 50 by 60 at a zoom of 2 covers 12000, which is above the
    // limit of 10000.
    const bool large = !sliced && box.w * zoom.x * box.h * zoom.y > LARGE_AREA;
    // What counts is the size of a source pixel on the screen. A frame stretched to twice its size
    // at a zoom of 0.5 comes to 1 and is not enlarged. Both directions have to pass the limit.
    const bool enlarged = large && std::min(zoom.x * stretch.x, zoom.y * stretch.y) > ENLARGED;
    auto& upload = impl_->textures.get(frame.texture, {state.grey, enlarged, impl_->stencilThreshold});
    if (!upload.handle) {
        return;
    }
    const SDL_Color color = vertexColor(COLOR_WHITE, state);
    // The stencil is asked about first, since even an opaque image has to erase there. Otherwise
    // blending is left out only if neither the image nor its colour lets anything through.
    const auto blend = impl_->stencilThreshold           ? impl_->erase
                       : upload.opaque && color.a == 255 ? SDL_BLENDMODE_NONE
                                                         : impl_->over;
    const Impl::ImageDraw image{frame, box, toPixels, zoom, upload, color, blend};
    // The bands of a turned image would not meet exactly.
    if (large && toPixels.xAxis.y == 0) {
        impl_->drawBands(image);
    } else if (!sliced || !impl_->drawSlicedCopy(image)) {
        // Reached by small or turned images without slices, and by sliced ones that have no copy.
        impl_->drawSlices(image, toPixels, color);
    }
}

void Renderer::fill(Rect box, Color color, const DrawState& state) {
    if (!impl_->outsideClip(box, state)) {
        impl_->drawer = state.drawer;
        const SDL_Color vertex = vertexColor(color, state);
        // Without a texture the source does not matter, but its size is 1 by 1 so that quad does
        // not divide by zero.
        impl_->quad({nullptr, vertex.a == 255 ? SDL_BLENDMODE_NONE : impl_->over}, impl_->view * state.transform,
                    {box.x, box.right(), 0, 0}, {box.y, box.top(), 0, 0}, {1, 1}, vertex);
    }
}

void Renderer::drawSegment(Vec2 from, Vec2 to, float radius, Color color, const DrawState& state) {
    impl_->drawer = state.drawer;
    // A disc, cut in half and drawn apart. Its soft rim lies half outside the radius.
    const float reach = radius * 1.15F;
    const float length = (to - from).length();
    // A segment of no length has no direction, so any will do. Its middle vanishes in quad and the
    // two halves form a whole disc.
    const Vec2 ahead = length > 0 ? (to - from) / length : Vec2(1, 0);
    // Puts x along the segment and y across it, with 0 at `from`.
    const Transform toPixels = impl_->view * state.transform * Transform{ahead, {-ahead.y, ahead.x}, from};
    const Rect disc = impl_->glyphs.disc();
    const float middle = disc.center().x;
    // The halves of the disc cap the ends, and its middle column is stretched between them. For a
    // radius of 10 and a length of 40 the parts run from -11.5 to 0, to 40 and to 51.5.
    for (const Span& part : {Span{-reach, 0, disc.x, middle}, Span{0, length, middle, middle},
                             Span{length, length + reach, middle, disc.right()}}) {
        impl_->quad({impl_->glyphs.texture(), impl_->over}, toPixels, part, {-reach, reach, disc.y, disc.bottom()},
                    GlyphAtlas::SIZE, vertexColor(color, state));
    }
}

void Renderer::drawText(std::string_view text, FontStyle style, float outline, Vec2 origin, Color color,
                        const DrawState& state, EmojiInk emojiInk) {
    constexpr float MAX_PIXEL_SIZE = 200;
    // A rough bound that needs no glyphs: one font size for each byte, so 5 bytes at size 20 count
    // as 100 wide.
    const float mostWidth = style.size * static_cast<float>(text.size());
    if (text.empty() || impl_->outsideClip(Rect(origin, {mostWidth, style.size}).grown(style.size / 2), state)) {
        return;
    }
    // Glyphs are made for steps of the node's own zoom, so that an animation does not ask for new ones at every frame.
    const float zoom = std::max({state.transform.xAxis.length(), state.transform.yAxis.length(), 0.25F});
    // Three steps to each doubling: a zoom of 1.1 is taken as 1, and one of 1.2 as about 1.26.
    const float zoomStep = std::exp2(std::round(std::log2(zoom) * 3) / 3);
    // The limit keeps glyphs to 200 pixels of font size, so at size 50 the density stops at 4.
    // Beyond that they are enlarged when drawn.
    const float density = std::min(impl_->view.xAxis.x * zoomStep, MAX_PIXEL_SIZE / style.size);

    // From the glyphs' own pixels, with y up, to the device's.
    Transform toPixels = impl_->view * state.transform * Transform{{1 / density, 0}, {0, 1 / density}, origin};
    const bool pixelForPixel = (toPixels.xAxis - Vec2(1, 0)).length() + (toPixels.yAxis - Vec2(0, -1)).length() < 1e-3F;
    // When the glyphs' pixels match the device's, as for upright text at a zoom of 1 below that
    // limit, the origin is moved to whole pixels, so that the glyphs are not blurred between them.
    if (pixelForPixel) {
        toPixels = {{1, 0}, {0, -1}, {std::round(toPixels.origin.x), std::round(toPixels.origin.y)}};
    }
    const SDL_Color vertex = vertexColor(color, state);
    // An emoji keeps its own colours, and only fades with the text; its shadow takes the shadow's colour.
    const SDL_Color emoji =
        emojiInk == EmojiInk::OwnColours ? vertexColor(COLOR_WHITE.withAlpha(color.a), state) : vertex;
    impl_->drawer = state.drawer;
    for (const auto& [glyph, left] : impl_->glyphs.line(text, style, density, outline)) {
        const Rect& pixels = glyph.pixels;
        // The top of the glyph lies at bearing.y and its bottom pixels.h lower, as y still points
        // up here.
        impl_->quad({glyph.texture, impl_->over}, toPixels, {left, left + pixels.w, pixels.x, pixels.right()},
                    {glyph.bearing.y, glyph.bearing.y - pixels.h, pixels.y, pixels.bottom()}, glyph.textureSize,
                    glyph.colored ? emoji : vertex);
    }
}

Rect Renderer::getClip() const {
    return impl_->clip;
}

// The new clip lies within the outer one, so nested calls can only narrow it. `content` is not
// called at all if less than a pixel would remain: 0.4 wide at a scale of 2 is 0.8.
void Renderer::clipped(Rect box, const std::function<void()>& content) {
    const Rect outer = impl_->clip;
    const Rect inner = outer.intersection(box);
    // The device takes a clip of no pixels for no clip at all.
    if (std::min(inner.w, inner.h) * impl_->view.xAxis.x >= 1) {
        const Rect recorded = impl_->recordClip;
        if (impl_->recording) {
            // Taken from `box` and not from `inner`, so that the recording is bounded by its own
            // clip and not by what the screen shows. It counts from recordOrigin, hence the move
            // back.
            const SDL_Rect pixels = impl_->pixelsOf(box);
            impl_->recordClip =
                recorded.intersection(Rect(pixels.x, pixels.y, pixels.w, pixels.h).moved(-impl_->recordOrigin));
        }
        impl_->setClip(inner);
        content();
        impl_->setClip(outer);
        impl_->recordClip = recorded;
    }
}

// The line is kept in device pixels, as quad trims after its transform. With y down, a line to the
// right, (1, 0), gets the normal (0, -1), which points up and so to its left. Nested lines all
// apply.
void Renderer::leftOf(Vec2 from, Vec2 to, const std::function<void()>& content) {
    const Vec2 origin = impl_->view.apply(from);
    const Vec2 ahead = impl_->view.apply(to) - origin;
    impl_->halfPlanes.push_back({origin, {ahead.y, -ahead.x}});
    content();
    impl_->halfPlanes.pop_back();
}

// Draws `content` on a clear layer, lets the stencil's images erase from it, and then lays the
// layer over the target that was set before.
void Renderer::masked(const std::function<void()>& content, const std::function<void()>& stencil, float threshold) {
    if (impl_->recording) {
        // A recording holds polygons and cannot switch targets, so the layer is marked and neither
        // function is called.
        impl_->recordedLayer->broken = true;
        return;
    }
    const Size pixels = impl_->pixels;
    // One of its own for each stencil of a picture, since the screen's draws may wait for the end of the picture.
    auto& spare = impl_->spareLayers;
    if (static_cast<std::size_t>(impl_->maskedLayers) == spare.size()) {
        spare.push_back(impl_->makeTarget(pixels));
    }
    SDL_Texture* const layer = spare[impl_->maskedLayers++].get();

    SDL_Texture* below = SDL_GetRenderTarget(impl_->device);
    impl_->setTarget(layer);
    // The same texture returns in later pictures with other pixels, so the change has to be
    // reported.
    impl_->writtenWhole(layer);
    impl_->clear(0);
    content();
    // Alpha runs to 255, so 0.5 becomes 127. As long as this is set, drawImage erases instead of
    // painting.
    impl_->stencilThreshold = static_cast<int>(threshold * 255);
    stencil();
    impl_->stencilThreshold.reset();
    // Also restores the clip, which then bounds the layer as it is laid down.
    impl_->setTarget(below);

    impl_->quad({layer, impl_->over}, {}, {0, pixels.w, 0, pixels.w}, {0, pixels.h, 0, pixels.h}, pixels,
                vertexColor(COLOR_WHITE, {}));
    impl_->flush();
}

int Renderer::getCachedPieces() const {
    return impl_->cachedPieces;
}

void Renderer::preload(const Ref<Texture>& texture) {
    // Asks with the default options only, not for a grey, enlarged or stencil variant.
    impl_->textures.get(texture, {});
}

Vec2 Renderer::toDesignSpace(Vec2 pixel) const {
    // Needs the view of an earlier begin, which also turns y round.
    return impl_->view.inverse().apply(pixel);
}

Rect Renderer::toPixels(Rect box) const {
    // Not rounded to whole pixels, unlike pixelsOf.
    return impl_->view.apply(box);
}

} // namespace ironshoal
