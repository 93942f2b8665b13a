#include "engine/BackBuffer.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace ironshoal {
namespace {

// The few names of the window systems' interfaces that are asked for, as their specifications number them. They are
// reached through the addresses that the video system looks up, so that no header of theirs is needed.
constexpr int GLX_SCREEN = 0x800C;
constexpr int GLX_WIDTH = 0x801D;
constexpr int GLX_HEIGHT = 0x801E;
constexpr int GLX_BACK_BUFFER_AGE = 0x20F4;
constexpr int EGL_DRAW = 0x3059;
constexpr int EGL_EXTENSIONS = 0x3055;
constexpr int EGL_BUFFER_AGE = 0x313D;
constexpr int EGL_SWAP_BEHAVIOR = 0x3093;
constexpr int EGL_BUFFER_PRESERVED = 0x3094;

using Handle = void*;
using Drawable = unsigned long;

bool listed(const char* extensions, std::string_view name) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const auto end = rest.find(' ');
        if (rest.substr(0, end) == name) {
            return true;
        }
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return false;
}

template <class Function>
Function* lookUp(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

/// The age that `IRONSHOAL_PRESENT` forces: 0 for `whole`, N for `age:N`, nothing when it forces nothing.
std::optional<int> forcedAge() {
    constexpr std::string_view AGE = "age:";
    constexpr int MOST_AGE = 8;
    const std::string_view forced = SDL_getenv("IRONSHOAL_PRESENT") ? SDL_getenv("IRONSHOAL_PRESENT") : "";
    int age = 0;
    if (forced == "whole") {
        return 0;
    }
    if (forced.starts_with(AGE) &&
        std::from_chars(forced.data() + AGE.size(), forced.data() + forced.size(), age).ec == std::errc() && age > 0 &&
        age <= MOST_AGE) {
        return age;
    }
    return std::nullopt;
}

bool operator==(SDL_Point one, SDL_Point other) {
    return one.x == other.x && one.y == other.y;
}

} // namespace

struct BackBuffer::Impl {
    enum class Road {
        Whole,    ///< No promise: every picture is drawn whole and swapped.
        CopyPart, ///< The back buffer is never swapped, and the parts drawn are copied to the window.
        GlxAge,   ///< Swapped, with the back buffer's age told.
        EglAge,
        EglKept, ///< Swapped, and the surface keeps its buffer.
        Forced,  ///< Swapped, with the age that the test asked for.
    };

    explicit Impl(SDL_Window* window) : window(window) {
        const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver == "x11" && !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
            askGlx();
        } else {
            askEgl();
        }
        if (const auto age = forcedAge()) {
            road = *age > 0 ? Road::Forced : Road::Whole;
            keptAge = *age;
        }
    }

    void askGlx() {
        const auto currentDisplay = lookUp<Handle()>("glXGetCurrentDisplay");
        const auto currentDrawable = lookUp<Drawable()>("glXGetCurrentDrawable");
        const auto currentContext = lookUp<Handle()>("glXGetCurrentContext");
        const auto queryContext = lookUp<int(Handle, Handle, int, int*)>("glXQueryContext");
        const auto extensionsOf = lookUp<const char*(Handle, int)>("glXQueryExtensionsString");
        if (!currentDisplay || !currentDrawable || !currentContext || !queryContext || !extensionsOf) {
            return;
        }
        display = currentDisplay();
        drawable = currentDrawable();
        int screen = 0;
        if (!display || !drawable || !currentContext() ||
            queryContext(display, currentContext(), GLX_SCREEN, &screen)) {
            return;
        }
        const char* extensions = extensionsOf(display, screen);
        queryDrawable = lookUp<void(Handle, Drawable, int, unsigned*)>("glXQueryDrawable");
        if (listed(extensions, "GLX_MESA_copy_sub_buffer") &&
            (copySubBuffer = lookUp<void(Handle, Drawable, int, int, int, int)>("glXCopySubBufferMESA"))) {
            road = Road::CopyPart;
        } else if (listed(extensions, "GLX_EXT_buffer_age") && queryDrawable) {
            road = Road::GlxAge;
        }
    }

    void askEgl() {
        const auto currentDisplay = lookUp<Handle()>("eglGetCurrentDisplay");
        const auto currentSurface = lookUp<Handle(int)>("eglGetCurrentSurface");
        const auto queryString = lookUp<const char*(Handle, int)>("eglQueryString");
        querySurface = lookUp<unsigned(Handle, Handle, int, int*)>("eglQuerySurface");
        if (!currentDisplay || !currentSurface || !queryString || !querySurface) {
            return;
        }
        display = currentDisplay();
        surface = currentSurface(EGL_DRAW);
        if (!display || !surface) {
            return;
        }
        int behaviour = 0;
        if (listed(queryString(display, EGL_EXTENSIONS), "EGL_EXT_buffer_age")) {
            road = Road::EglAge;
        } else if (querySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED) {
            road = Road::EglKept;
        }
    }

    int age() const {
        switch (road) {
        case Road::CopyPart: return swapped ? 0 : 1;
        case Road::EglKept: return 1;
        case Road::Forced: return keptAge;
        case Road::GlxAge: {
            unsigned age = 0;
            queryDrawable(display, drawable, GLX_BACK_BUFFER_AGE, &age);
            return static_cast<int>(age);
        }
        case Road::EglAge: {
            int age = 0;
            return querySurface(display, surface, EGL_BUFFER_AGE, &age) ? age : 0;
        }
        case Road::Whole: break;
        }
        return 0;
    }

    /// The platform sizes the back buffer at the first drawing after a swap, which can come before the video system
    /// has heard of a new size, or, where parts are copied, long after it.
    void prepare(SDL_Renderer* device, SDL_Point pixels) {
        if (!(pixels == swappedAt)) {
            swap(device, drawableSize());
        }
    }

    bool present(SDL_Renderer* device, std::span<const SDL_Rect> parts, SDL_Point pixels) {
        SDL_RenderFlush(device);
        // A copy from a buffer of one size, counted from the bottom of another, is refused or lands in the wrong place.
        const SDL_Point now = drawableSize();
        const bool sized = now == pixels && swappedAt == pixels;
        if (road != Road::CopyPart || !sized) {
            swap(device, now);
            return sized;
        }
        swapped = false;
        for (const SDL_Rect& part : parts) {
            const int left = std::max(part.x, 0);
            const int right = std::min(part.x + part.w, pixels.x);
            const int top = std::max(part.y, 0);
            const int bottom = std::min(part.y + part.h, pixels.y);
            if (left < right && top < bottom) {
                // Counted from the bottom left.
                copySubBuffer(display, drawable, left, pixels.y - bottom, right - left, bottom - top);
            }
        }
        return true;
    }

    /// The drawable's size as the window system has it at the moment, which may be newer than what the video system
    /// has told; or failing that, what it has told.
    SDL_Point drawableSize() const {
        constexpr int EGL_WIDTH = 0x3057;
        constexpr int EGL_HEIGHT = 0x3056;
        SDL_Point size{};
        if (queryDrawable && drawable) {
            unsigned width = 0;
            unsigned height = 0;
            queryDrawable(display, drawable, GLX_WIDTH, &width);
            queryDrawable(display, drawable, GLX_HEIGHT, &height);
            size = {static_cast<int>(width), static_cast<int>(height)};
        } else if (querySurface && surface) {
            querySurface(display, surface, EGL_WIDTH, &size.x);
            querySurface(display, surface, EGL_HEIGHT, &size.y);
        }
        if (size.x <= 0 || size.y <= 0) {
            SDL_GL_GetDrawableSize(window, &size.x, &size.y);
        }
        return size;
    }

    /// A swap also ages the buffers when nothing was drawn, as the pictures drawn are counted. Where parts are copied,
    /// the back buffer's pixels are the platform's after it.
    void swap(SDL_Renderer* device, SDL_Point size) {
        SDL_RenderPresent(device);
        swapped = true;
        swappedAt = size;
    }

    SDL_Window* window;
    Road road = Road::Whole;
    int keptAge = 0;       ///< For `Road::Forced`.
    SDL_Point swappedAt{}; ///< The drawable's size at the last swap.
    bool swapped = true;   ///< Since the last copy of parts.
    Handle display = nullptr;
    Drawable drawable = 0;
    Handle surface = nullptr;
    void (*copySubBuffer)(Handle, Drawable, int, int, int, int) = nullptr;
    void (*queryDrawable)(Handle, Drawable, int, unsigned*) = nullptr;
    unsigned (*querySurface)(Handle, Handle, int, int*) = nullptr;
};

BackBuffer::BackBuffer(SDL_Window* window) : impl_(std::make_unique<Impl>(window)) {}

BackBuffer::~BackBuffer() = default;

int BackBuffer::age() const {
    return impl_->age();
}

void BackBuffer::prepare(SDL_Renderer* device, SDL_Point pixels) {
    impl_->prepare(device, pixels);
}

bool BackBuffer::present(SDL_Renderer* device, std::span<const SDL_Rect> parts, SDL_Point pixels) {
    return impl_->present(device, parts, pixels);
}

const char* BackBuffer::road() const {
    switch (impl_->road) {
    case Impl::Road::CopyPart: return "parts copied";
    case Impl::Road::GlxAge:
    case Impl::Road::EglAge: return "buffer age";
    case Impl::Road::EglKept: return "buffer kept";
    case Impl::Road::Forced: return "buffer age, forced";
    case Impl::Road::Whole: break;
    }
    return "whole pictures";
}

} // namespace ironshoal
