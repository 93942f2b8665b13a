#include "engine/BackBuffer.h"

#include <SDL.h>

#include <string_view>

namespace ironshoal {
namespace {

// The few names of the window systems' interfaces that are asked for, as their specifications number them. They are
// reached through the addresses that the video system looks up, so that no header of theirs is needed.
constexpr int GLX_SCREEN = 0x800C;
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

} // namespace

struct BackBuffer::Impl {
    enum class Road {
        Whole,    ///< No promise: every picture is drawn whole and swapped.
        CopyPart, ///< The back buffer is never swapped, and the parts drawn are copied to the window.
        GlxAge,   ///< Swapped, with the back buffer's age told.
        EglAge,
        EglKept, ///< Swapped, and the surface keeps its buffer.
    };

    explicit Impl(SDL_Window* window) : window(window) {
        const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver == "x11" && !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
            askGlx();
        } else {
            askEgl();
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
        if (listed(extensions, "GLX_MESA_copy_sub_buffer") &&
            (copySubBuffer = lookUp<void(Handle, Drawable, int, int, int, int)>("glXCopySubBufferMESA"))) {
            road = Road::CopyPart;
        } else if (listed(extensions, "GLX_EXT_buffer_age") &&
                   (queryDrawable = lookUp<void(Handle, Drawable, int, unsigned*)>("glXQueryDrawable"))) {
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
        case Road::CopyPart:
        case Road::EglKept: return 1;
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

    void present(SDL_Renderer* device, std::span<const SDL_Rect> parts) const {
        if (road != Road::CopyPart) {
            // A swap also ages the buffers when nothing was drawn, as the pictures drawn are counted.
            SDL_RenderPresent(device);
            return;
        }
        SDL_RenderFlush(device);
        int height = 0;
        SDL_GL_GetDrawableSize(window, nullptr, &height);
        // Counted from the bottom left.
        for (const SDL_Rect& part : parts) {
            copySubBuffer(display, drawable, part.x, height - part.y - part.h, part.w, part.h);
        }
    }

    SDL_Window* window;
    Road road = Road::Whole;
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

void BackBuffer::present(SDL_Renderer* device, std::span<const SDL_Rect> parts) {
    impl_->present(device, parts);
}

const char* BackBuffer::road() const {
    switch (impl_->road) {
    case Impl::Road::CopyPart: return "parts copied";
    case Impl::Road::GlxAge:
    case Impl::Road::EglAge: return "buffer age";
    case Impl::Road::EglKept: return "buffer kept";
    case Impl::Road::Whole: break;
    }
    return "whole pictures";
}

} // namespace ironshoal
