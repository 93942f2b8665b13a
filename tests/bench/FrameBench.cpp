#include "base/Resources.h"
#include "bench/Bench.h"
#include "bench/Measures.h"
#include "bench/RealPace.h"
#include "engine/Renderer.h"
#include "support/Driver.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

namespace ironshoal {

/// What the machine takes for the barest frame: one scaled full-screen image, presented.
BENCH(frame_floor_ms) {
    constexpr int FRAMES = 120;
    const Driver game;
    bench::FloorImage floor;
    const auto present = [&] {
        floor.next();
        bench::draw(game);
    };
    present();
    return bench::millisecondsPer(FRAMES, present);
}

/// The same at the real pace, sixty pictures a second: what any game pays that draws its whole screen anew. It is a
/// bare loop of SDL's own, in a window of the player's size, as a program that chooses nothing has it: the rasteriser
/// keeps its own number of threads, SDL scales the image in its own way, and nothing of this game's drawing comes into
/// it.
BENCH(cpu_floor_percent) {
    using Wall = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    constexpr Seconds SETTLING{5};
    constexpr Seconds MEASURED{10};
    constexpr Seconds FRAME{1.0 / 60};
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    const auto w = static_cast<int>(TALL_DESIGN.w);
    const auto h = static_cast<int>(TALL_DESIGN.h);
    const std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window(
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_OPENGL),
        SDL_DestroyWindow);
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> device(
        window ? SDL_CreateRenderer(window.get(), -1, 0) : nullptr, SDL_DestroyRenderer);
    const std::string file = programFolder() + "/../res/images/logo960x640.png";
    const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> image(
        device ? IMG_LoadTexture(device.get(), file.c_str()) : nullptr, SDL_DestroyTexture);
    if (!image) {
        throw std::runtime_error(std::string("cannot draw the floor: ") + SDL_GetError());
    }
    const Wall::time_point begun = Wall::now();
    Wall::time_point next = begun;
    std::optional<std::pair<Wall::time_point, double>> start;
    for (;;) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        SDL_RenderClear(device.get());
        SDL_RenderCopy(device.get(), image.get(), nullptr, nullptr);
        SDL_RenderPresent(device.get());
        const Wall::time_point now = Wall::now();
        if (!start && now - begun >= SETTLING) {
            start.emplace(now, bench::processorSeconds());
        } else if (start && now - start->first >= MEASURED) {
            return 100 * (bench::processorSeconds() - start->second) / Seconds(now - start->first).count();
        }
        next = std::max(next + std::chrono::duration_cast<Wall::duration>(FRAME), now);
        std::this_thread::sleep_until(next);
    }
}

namespace {

/// Dots in squares of the screen's damage spread as a hash spreads them, each of which changes its shade at every
/// picture: marks as scattered as they come, which join into no runs but by chance.
class Scattered : public Node {
public:
    static constexpr std::uint32_t DOTS = 2000;
    static constexpr int SIDE = 4;

    void next() {
        ++picture_;
        invalidate();
    }

protected:
    void draw(Renderer& renderer, const DrawState& state) override {
        constexpr int SQUARE = 16; ///< Of the screen's damage.
        const Size screen = UI_VSIZE();
        const auto columns = static_cast<std::uint32_t>(screen.w) / SQUARE;
        const auto rows = static_cast<std::uint32_t>(screen.h) / SQUARE;
        for (std::uint32_t dot = 0; dot < DOTS; ++dot) {
            const std::uint32_t square = dot * 2654435761U % (columns * rows);
            const Rect box(static_cast<float>(square % columns * SQUARE + (SQUARE - SIDE) / 2),
                           static_cast<float>(square / columns * SQUARE + (SQUARE - SIDE) / 2), SIDE, SIDE);
            renderer.fill(box, (picture_ + dot) % 2 == 0 ? COLOR_WHITE : COLOR_YELLOW, state);
        }
    }

private:
    std::uint32_t picture_ = 0;
};

} // namespace

/// A picture in which 2,000 small things scattered over the screen change, each marking a place of its own, drawn as
/// the player's window draws it: only where it changed, found from the last picture and joined into rectangles, with
/// the rasteriser's threads as the window has them. The processor time of all threads, over a picture.
BENCH(frame_scattered_ms) {
    constexpr int FRAMES = 60;
    bench::asThePlayerHasIt();
    const Driver game;
    game.screen().keepPictures();
    const auto dots = display::getRunningScene()->add<Scattered>();
    const auto present = [&] {
        dots->next();
        bench::draw(game);
    };
    present();
    present();
    const double start = bench::processorSeconds();
    for (int picture = 0; picture < FRAMES; ++picture) {
        present();
    }
    return 1000 * (bench::processorSeconds() - start) / FRAMES;
}

/// What every scenario pays before it begins, once the tables have been read.
BENCH(application_start_ms) {
    { const Driver first; }
    return bench::millisecondsPer(5, [] { const Driver game; });
}

} // namespace ironshoal
