#include "engine/RendererImpl.h"

namespace ironshoal {

bool Renderer::Impl::redraw(Layer& layer, const LayerCache::Plan& plan) {
    const auto& recorded = layer.cache.recording();
    layer.canvases.resize(plan.canvases.size());
    SDL_Texture* below = SDL_GetRenderTarget(device);
    // A canvas that is made anew may still be waiting to be shown.
    flush();
    for (std::size_t which = 0; which < plan.canvases.size(); ++which) {
        const Rect region = plan.canvases[which].region;
        if (region.empty()) {
            continue;
        }
        Canvas& canvas = layer.canvases[which];
        // Drawn anew only where it changes if its plain copy is whole: `drawn` is then never shown, and only the
        // parts that change are copied.
        const bool fresh =
            canvas.pending || !isTarget(canvas.drawn.get(), region.size()) || !sized(canvas.shown.get(), region.size());
        try {
            if (!isTarget(canvas.drawn.get(), region.size())) {
                canvas.drawn.reset();
                canvas.drawn = makeTarget(region.size());
            }
        } catch (const std::exception&) {
            setTarget(below);
            return false;
        }
        switchTarget(canvas.drawn.get());
        const auto drawPieces = [&](std::optional<Rect> part) {
            for (std::size_t index = 0; index < recorded.pieces.size(); ++index) {
                const auto& piece = recorded.pieces[index];
                if (plan.canvasOf[index] == static_cast<int>(which) &&
                    (!part || piece.bounds.moved(-region.origin()).intersects(*part))) {
                    replay(recorded, piece, -region.origin(), Rect({}, region.size()), part);
                }
            }
        };
        if (fresh || plan.within.empty()) {
            clear(0);
            writtenWhole(canvas.drawn.get());
            drawPieces({});
            canvas.stale.clear();
            canvas.pending = true;
            canvas.rowsCopied = 0;
            continue;
        }
        for (const Rect& changed : plan.within) {
            const Rect part = changed.intersection(region).moved(-region.origin());
            if (part.empty()) {
                continue;
            }
            const SDL_Rect pixels{nearestPixel(part.x), nearestPixel(part.y), nearestPixel(part.w),
                                  nearestPixel(part.h)};
            clearPart(pixels);
            written(canvas.drawn.get(), pixels);
            drawPieces(part);
            canvas.stale.push_back(pixels);
        }
    }
    setTarget(below);
    return true;
}

void Renderer::Impl::handOverCanvases() {
    // A read-back makes the device finish all that it was given, so the next picture waits on it: this much, about a
    // sixth of a phone's screen, keeps the wait short, and still hands a canvas of the whole screen over in six.
    constexpr int PIXELS_A_PICTURE = 512 * 256;
    int pixelsLeft = PIXELS_A_PICTURE;
    for (auto& [key, layer] : layers) {
        for (Canvas& canvas : layer.canvases) {
            int width = 0;
            int height = 0;
            if (SDL_QueryTexture(canvas.drawn.get(), nullptr, nullptr, &width, &height) != 0) {
                continue;
            }
            // Parts drawn anew are copied at once: the layer draws them as usual until then. Around them, `drawn`
            // and `shown` are alike, so whole squares are copied, and known anew.
            for (const SDL_Rect& part : std::exchange(canvas.stale, {})) {
                copyInto(canvas.drawn.get(), canvas.shown.get(), OpaqueSquares::squaresAround(part, width, height), {},
                         &canvas.opaque);
            }
            if (pixelsLeft <= 0 || !canvas.pending) {
                continue;
            }
            try {
                if (!sized(canvas.shown.get(), Size(width, height))) {
                    canvas.shown.reset();
                    canvas.shown = makeDeviceTexture(device, width, height, SDL_TEXTUREACCESS_STATIC);
                    SDL_SetTextureScaleMode(canvas.shown.get(), SDL_ScaleModeNearest);
                }
                if (canvas.rowsCopied == 0) {
                    canvas.opaque.reset(width, height);
                }
                // In whole rows of squares, so that each is known once it is copied.
                const int squares = std::max(1, pixelsLeft / width / OpaqueSquares::SIDE);
                const int rows = std::min(squares * OpaqueSquares::SIDE, height - canvas.rowsCopied);
                copyInto(canvas.drawn.get(), canvas.shown.get(), {0, canvas.rowsCopied, width, rows}, {},
                         &canvas.opaque);
                pixelsLeft -= rows * width;
                canvas.rowsCopied += rows;
                canvas.pending = canvas.rowsCopied < height;
            } catch (const std::exception&) {
                pixelsLeft = 0; // Shown as it was drawn, and tried again later.
            }
        }
    }
}

bool Renderer::Impl::sized(SDL_Texture* texture, Size size) {
    int width = 0;
    int height = 0;
    return texture && SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0 && Size(width, height) == size;
}

bool Renderer::Impl::isTarget(SDL_Texture* texture, Size size) {
    int access = 0;
    int width = 0;
    int height = 0;
    return texture && SDL_QueryTexture(texture, nullptr, &access, &width, &height) == 0 &&
           access == SDL_TEXTUREACCESS_TARGET && Size(width, height) == size;
}

void Renderer::Impl::copyInto(SDL_Texture* drawn, SDL_Texture* plain, SDL_Rect part, SDL_Point offset,
                              OpaqueSquares* opaque) {
    // In bands, through memory that is kept: memory touched for the first time costs more than the copy itself.
    constexpr int BAND_ROWS = OpaqueSquares::SIDE;
    SDL_Texture* below = SDL_GetRenderTarget(device);
    switchTarget(drawn);
    band.resize(static_cast<std::size_t>(part.w) * BAND_ROWS * CHANNELS);
    for (int row = part.y; row < part.y + part.h; row += BAND_ROWS) {
        const SDL_Rect rows{part.x, row, part.w, std::min(BAND_ROWS, part.y + part.h - row)};
        SDL_RenderReadPixels(device, &rows, SDL_PIXELFORMAT_RGBA32, band.data(), part.w * CHANNELS);
        if (opaque) {
            opaque->take(band.data(), rows.x, rows.y, rows.w, rows.h);
        }
        const SDL_Rect into{rows.x + offset.x, rows.y + offset.y, rows.w, rows.h};
        SDL_UpdateTexture(plain, &into, band.data(), part.w * CHANNELS);
        written(plain, into);
    }
    switchTarget(below);
}

float Renderer::Impl::show(const Canvas& kept, const LayerCache::Canvas& layout, const std::vector<Rect>& boxes,
                           Vec2 origin, Rect screen) {
    float shown = 0;
    SDL_Texture* const canvas = kept.current();
    if (!canvas) {
        return shown;
    }
    const bool plain = canvas == kept.shown.get();
    const SDL_Color white = vertexColor(COLOR_WHITE, {});
    setPixelClip(screen);
    std::vector<Rect> parts = layout.parts;
    for (const Rect& box : boxes) {
        std::vector<Rect> around;
        for (const Rect& part : parts) {
            withoutBox(part, box, around);
        }
        parts = std::move(around);
    }
    for (const Rect& part : parts) {
        const Rect place = part.moved(origin).intersection(screen);
        if (place.empty()) {
            continue;
        }
        const Vec2 from = place.origin() - origin - layout.region.origin();
        const Size size = layout.region.size();
        const auto corner = [&](float x, float y) {
            return SDL_Vertex{{place.x + x, place.y + y}, white, {(from.x + x) / size.w, (from.y + y) / size.h}};
        };
        const std::array corners{corner(0, 0), corner(place.w, 0), corner(place.w, place.h), corner(0, place.h)};
        const bool opaque = plain && kept.opaque.opaque(Rect(from, place.size()));
        emit({canvas, opaque ? SDL_BLENDMODE_NONE : over}, corners);
        shown += place.w * place.h;
    }
    return shown;
}

void Renderer::Impl::startEarly(float pixelsShown) {
    constexpr float LARGE_SHARE = 0.25F;
    if (startedEarly || !deviceFlush || pixelsShown < pixels.w * pixels.h * LARGE_SHARE) {
        return;
    }
    startedEarly = true;
    flush();
    SDL_RenderFlush(device);
    deviceFlush();
}

void Renderer::cachedLayer(const void* key, Vec2 anchor, bool moves, const std::function<void()>& content) {
    constexpr float MAX_SIDE = 2048;
    // After a layer drew what cannot be recorded, as a stencil, it is likely to do so again soon: it is drawn as usual
    // for five seconds rather than recorded and given up at every picture.
    constexpr int PAUSE_PICTURES = 300;
    constexpr float UNCLIPPED = 1e6;
    Impl& impl = *impl_;
    if (impl.recording || !impl.halfPlanes.empty() || impl.stencilThreshold) {
        content();
        return;
    }
    Impl::Layer& layer = impl.layers[key];
    layer.unusedPictures = 0;
    if (layer.pausedPictures > 0) {
        --layer.pausedPictures;
        content();
        return;
    }
    const Transform view = impl.view;
    const Rect outer = impl.clip;
    const Vec2 exact = view.apply(anchor);
    const Vec2 origin(std::round(exact.x), std::round(exact.y));
    const SDL_Rect outerPixels = impl.pixelsOf(outer);
    const Rect screen(static_cast<float>(outerPixels.x), static_cast<float>(outerPixels.y),
                      static_cast<float>(outerPixels.w), static_cast<float>(outerPixels.h));
    const Rect seen = screen.moved(-origin);
    const Rect region = layer.cache.regionFor(seen, moves);
    if (seen.empty() || std::max(region.w, region.h) > MAX_SIDE) {
        layer.cache.forget();
        content();
        return;
    }

    // Recorded on whole pixels, so that a layer that only moves draws the same triangles in its own pixels.
    impl.view.origin = view.origin + (origin - exact);
    impl.recording = &layer.cache.recording();
    impl.recordedLayer = &layer;
    impl.recordOrigin = origin;
    impl.recordClip = Rect(-UNCLIPPED, -UNCLIPPED, 2 * UNCLIPPED, 2 * UNCLIPPED);
    // Whatever the region holds is recorded, seen or not, so that what is recorded does not change with the drag.
    impl.clip = impl.view.inverse().apply(region.moved(origin));
    content();
    impl.recording = nullptr;
    impl.recordedLayer = nullptr;
    impl.view = view;
    impl.clip = outer;

    if (std::exchange(layer.broken, false)) {
        layer.cache.forget();
        layer.pausedPictures = PAUSE_PICTURES;
        content();
        return;
    }
    auto plan = layer.cache.plan(seen);
    const bool made = plan.redraw && impl.redraw(layer, plan);
    if (plan.redraw && !made) {
        plan.canvasOf.assign(plan.canvasOf.size(), LayerCache::LIVE);
        plan.startsOf.assign(plan.startsOf.size(), LayerCache::LIVE);
    }
    const auto& recorded = layer.cache.recording();
    for (std::size_t index = 0; index < recorded.pieces.size(); ++index) {
        const auto& piece = recorded.pieces[index];
        if (const int canvas = plan.startsOf[index]; canvas != LayerCache::LIVE) {
            impl.startEarly(impl.show(layer.canvases[canvas], plan.canvases[canvas], plan.boxes, origin, screen));
        }
        if (plan.canvasOf[index] == LayerCache::LIVE) {
            impl.replay(recorded, piece, origin, screen);
            continue;
        }
        ++impl.cachedPieces;
        for (const Rect& box : plan.boxes) {
            if (box.intersects(piece.bounds)) {
                impl.replay(recorded, piece, origin, screen, box.moved(origin));
            }
        }
    }
    impl.setClip(outer);
    layer.cache.drawn(plan, made);
}

} // namespace ironshoal
