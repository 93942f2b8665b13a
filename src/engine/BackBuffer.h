/// What the platform promises about the picture left in a window's back buffer, and how a part of it is shown.
///
/// A picture drawn only where it changed needs the rest of the last one still in place. The platform says so in one
/// of three ways, each asked of it at run time: a copy of a part of the back buffer to the window, which leaves the
/// back buffer as it was; the age of the back buffer after a swap, in pictures; or a surface whose buffer is kept
/// across swaps. Without any of them, every picture is drawn whole.
///
/// `IRONSHOAL_PRESENT` forces a road, for the test of the real window: `whole` swaps with no promise, and `age:N` swaps
/// and takes the back buffer for N pictures old, which is safe wherever a swap keeps the buffer, as a software one
/// does.
#pragma once

#include <SDL_rect.h>

#include <memory>
#include <span>

struct SDL_Renderer;
struct SDL_Window;

namespace ironshoal {

class BackBuffer {
public:
    /// Asks the OpenGL context that is current for the window.
    explicit BackBuffer(SDL_Window* window);
    ~BackBuffer();

    /// Call before a picture of `pixels` is drawn. Where parts are copied and the buffer is never swapped, the platform
    /// may keep the back buffer at the size that it had at the last swap: after a change of size this swaps once, so
    /// that the picture is drawn into a buffer of the new size.
    void prepare(SDL_Renderer* device, SDL_Point pixels);
    /// How many pictures ago the back buffer's pixels were drawn: 1 for the last one, 0 when nothing is known.
    int age() const;
    /// Shows the picture drawn at `pixels`: only `parts`, in pixels from the top left, where the platform can,
    /// otherwise all of it. False when the window may show something else, as when the drawable changed its size while
    /// the picture was drawn: the next picture must then be drawn whole.
    bool present(SDL_Renderer* device, std::span<const SDL_Rect> parts, SDL_Point pixels);

    /// The way that was found, for the log.
    const char* road() const;

private:
    struct Impl;

    std::unique_ptr<Impl> impl_;
};

} // namespace ironshoal
