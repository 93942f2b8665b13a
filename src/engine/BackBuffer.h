/// What the platform promises about the picture left in a window's back buffer, and how a part of it is shown.
///
/// A picture drawn only where it changed needs the rest of the last one still in place. The platform says so in one
/// of three ways, each asked of it at run time: a copy of a part of the back buffer to the window, which leaves the
/// back buffer as it was; the age of the back buffer after a swap, in pictures; or a surface whose buffer is kept
/// across swaps. Without any of them, every picture is drawn whole.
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

    /// How many pictures ago the back buffer's pixels were drawn: 1 for the last one, 0 when nothing is known.
    int age() const;
    /// Shows the picture: only `parts`, in pixels from the top left, where the platform can, otherwise all of it.
    void present(SDL_Renderer* device, std::span<const SDL_Rect> parts);

    /// The way that was found, for the log.
    const char* road() const;

private:
    struct Impl;

    std::unique_ptr<Impl> impl_;
};

} // namespace ironshoal
