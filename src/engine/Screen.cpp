/*
 * Opens a window or an offscreen surface through SDL, turns its events into touches and text for
 * the director, and paces the game. Each turn of the loop reads the events, runs the frames that
 * have fallen due, and draws one picture if the director needs it. Drawing has two halves: the
 * renderer walks the scene, and the back buffer then shows the parts that were drawn. The window
 * system, the renderer and the design space each have their own units, so positions are converted
 * on the way in and out.
 */
#include "engine/Screen.h"

#include "base/Log.h"
#include "engine/BackBuffer.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/TextField.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <string>
#include <thread>

namespace ironshoal {
namespace {

constexpr int MOUSE_FINGER = 0;
/// A slow machine runs this many frames for one picture before the game itself slows down.
constexpr int MAX_FRAMES_A_PICTURE = 8;

// SDL keeps only its latest error, so call this before any other SDL call can replace the message.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// The video system, which counts its users.
struct Video {
    explicit Video(Screen::Mode mode) {
        const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
        if (mode == Screen::Mode::Offscreen) {
            // The override is needed to win over a driver named in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // SDL would otherwise turn an interrupt into a quit event, which only `pollEvents`
            // reads, so a program that never calls `run` would not end.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        // At default priority this list replaces neither the offscreen override above nor a driver
        // named in the environment.
        if (!SDL_getenv("WAYLAND_DISPLAY")) {
            // Trying Wayland in vain prints a complaint of its own.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen", SDL_HINT_DEFAULT);
        }
        if (mode == Screen::Mode::Window) {
            Screen::limitRasteriserThreads();
        }
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        // SDL turns batching off when a render driver is asked for by name, as it is just above,
        // so it has to be asked for as well.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        // Otherwise a touch would arrive a second time as a mouse event, under a number that the
        // first finger uses too.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            fail("no display");
        }
        // The list above ends in a driver that shows nothing, so starting up can succeed without a
        // desktop. For a window that counts as a failure, unless the environment named the driver.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (mode == Screen::Mode::Window && !driverChosen && (driver == "offscreen" || driver == "dummy")) {
            // A constructor that throws gets no destructor call, so the use counted above is given
            // back here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("no display: the game needs a desktop to open its window on");
        }
    }

    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Only ever shrinks, by one factor for both sides so that the shape stays. On a usable area of
// 1920 by 1048, a size of 750 by 1500 has 1000 left for its height and becomes 500 by 1000.
// Without known bounds the size stays as it is.
Size fittedToDisplay(Size size) {
    constexpr float ROOM_FOR_TITLE_BAR = 48;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return size;
    }
    const Size room(usable.w, usable.h);
    return size * std::min({1.0F, room.w / size.w, (room.h - ROOM_FOR_TITLE_BAR) / size.h});
}

/// Whether the window may show anything but the last picture after the event.
bool uncovers(std::uint8_t windowEvent) {
    switch (windowEvent) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return true;
    default: return false;
    }
}

void paste(TextField& field) {
    // The text belongs to the caller and must go back through SDL's own free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    field.insertText(text ? text.get() : "");
}

// Only keys that edit are handled here. Characters come as text input events, so a plain V does
// nothing in this switch.
void pressKey(TextField& field, const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_BACKSPACE: field.deleteBackward(); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: field.pressReturn(); break;
    case SDLK_ESCAPE: field.detachWithIME(); break;
    case SDLK_v:
        if (key.mod & KMOD_CTRL) {
            paste(field);
        }
        break;
    default: break;
    }
}

void handleKeyboard(TextField& field, const SDL_Event& event) {
    switch (event.type) {
    case SDL_TEXTINPUT: field.insertText(event.text.text); break;
    case SDL_TEXTEDITING: field.setComposition(event.edit.text); break;
    case SDL_KEYDOWN: pressKey(field, event.key.keysym); break;
    default: break;
    }
}

} // namespace

struct Screen::Impl {
    Impl(std::string_view title, Size size, Mode mode) : video(mode) {
        const bool shown = mode == Mode::Window;
        size = shown ? fittedToDisplay(size) : size;
        window.reset(
            SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(size.w), static_cast<int>(size.h),
                             SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0)));
        if (!window) {
            fail("cannot open a window");
        }
        // Only a window waits for the display's refresh; offscreen, pictures come as fast as they
        // are drawn.
        device.reset(
            SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_TARGETTEXTURE | (shown ? SDL_RENDERER_PRESENTVSYNC : 0)));
        if (!device) {
            fail("cannot start OpenGL");
        }
        renderer.emplace(device.get());
        backBuffer.emplace(window.get());
        // SDL may start with text input on. It is turned off so that `followFocus` alone decides
        // when it runs.
        SDL_StopTextInput();
    }

    Size pixels() const {
        SDL_Point size;
        SDL_GetRendererOutputSize(device.get(), &size.x, &size.y);
        return Size(size.x, size.y);
    }

    /// More than 1 on a display whose pixels are finer than the window system's points.
    float pixelsPerPoint() const {
        // Stays 0 if SDL cannot tell the width, and the division below then uses 1.
        int width = 0;
        SDL_GetWindowSize(window.get(), &width, nullptr);
        return pixels().w / static_cast<float>(std::max(width, 1));
    }

    // Mouse positions come in points: with 2 pixels to a point, (100, 50) is pixel (200, 100)
    // before it is mapped to the design space.
    Vec2 mousePoint(int x, int y) const { return renderer->toDesignSpace(Vec2(x, y) * pixelsPerPoint()); }

    /// False once the player has closed the window.
    bool pollEvents(Director& director) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) {
                return false;
            }
            handlePointer(director, event);
            // Asked for after the pointer is handled, so that a press which moves the focus
            // already counts for this event.
            if (const auto field = director.getFocus()) {
                isolated([&] { handleKeyboard(*field, event); });
            }
            followFocus(director);
        }
        return true;
    }

    void handlePointer(Director& director, const SDL_Event& event) {
        auto& touches = director.getTouches();
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                touches.press(MOUSE_FINGER, mousePoint(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                touches.release(MOUSE_FINGER, mousePoint(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION: touches.move(MOUSE_FINGER, mousePoint(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            touches.wheel(mousePoint(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(touches, event.tfinger); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The release may go to another window and never arrive here, which would leave a
                // touch held down.
                touches.cancelAll();
            }
            if (uncovers(event.window.event)) {
                renderer->redrawWhole();
            }
            director.invalidate();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            renderer->redrawWhole();
            director.invalidate();
            break;
        default: break;
        }
    }

    /// Gives each finger the least number that is free.
    void handleFinger(TouchDispatcher& touches, const SDL_TouchFingerEvent& event) {
        // SDL gives a finger's place as fractions of the window from 0 to 1, not in points like
        // the mouse's.
        const Vec2 point = renderer->toDesignSpace(pixels().at({event.x, event.y}));
        // A new finger looks for an empty slot, a known one for the slot with its id. If fingers 0
        // and 1 are down and 0 lifts, the next one becomes 0 while the other stays 1. With all
        // five slots taken, a further finger finds none, and its later events are dropped too.
        const auto slot =
            std::ranges::find(fingers, event.type == SDL_FINGERDOWN ? std::nullopt : std::optional(event.fingerId));
        if (slot == fingers.end()) {
            return;
        }
        const auto number = static_cast<int>(slot - fingers.begin());
        if (event.type == SDL_FINGERDOWN) {
            *slot = event.fingerId;
            touches.press(number, point);
        } else if (event.type == SDL_FINGERUP) {
            slot->reset();
            touches.release(number, point);
        } else {
            touches.move(number, point);
        }
    }

    /// The input method runs only while a field holds the keyboard, and shows its candidates beside that field.
    void followFocus(const Director& director) const {
        const auto field = director.getFocus();
        if (field && !SDL_IsTextInputActive()) {
            const Rect box = renderer->toPixels(field->getWorldBox());
            // SDL wants the rectangle in points, so pixel 300 becomes 150 where a point has 2
            // pixels.
            const auto points = [this](float value) { return static_cast<int>(value / pixelsPerPoint()); };
            const SDL_Rect rect{points(box.x), points(box.y), points(box.w), points(box.h)};
            SDL_SetTextInputRect(&rect);
            SDL_StartTextInput();
        } else if (!field && SDL_IsTextInputActive()) {
            SDL_StopTextInput();
        }
    }

    // Members are destroyed from the last to the first, so the order matters: the back buffer and
    // the renderer go before the device, the device before its window, and the video system last.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> device{nullptr, &SDL_DestroyRenderer};
    std::optional<Renderer> renderer;
    std::optional<BackBuffer> backBuffer;
    bool picturesKept = false; ///< Offscreen, where the caller knows that nothing is swapped.
    // The index is the number the dispatcher knows a finger by; an empty slot is free.
    std::array<std::optional<SDL_FingerID>, 5> fingers;
    bool stopping = false;
};

Screen::Screen(std::string_view title, Size pixels, Mode mode) : impl_(std::make_unique<Impl>(title, pixels, mode)) {}

void Screen::limitRasteriserThreads() {
    constexpr unsigned THREADS = 2;
    // The count may be 0 when it is unknown, and then nothing is set. The last argument of 0
    // leaves a value already in the environment alone.
    if (std::thread::hardware_concurrency() > THREADS) {
        SDL_setenv("LP_NUM_THREADS", std::to_string(THREADS).c_str(), 0);
    }
}

Screen::~Screen() = default;

void Screen::setIcon(const std::string& file) {
    if (SDL_Surface* icon = IMG_Load(file.c_str())) {
        SDL_SetWindowIcon(impl_->window.get(), icon);
        // SDL keeps a copy of its own for the window. A file that cannot be loaded leaves the icon
        // as it was.
        SDL_FreeSurface(icon);
    }
}

// `due` is when the next frame should run, and it moves on by whole periods, so small delays are
// caught up rather than added up.
void Screen::run(Director& director, const std::function<void()>& frame) {
    using Pacer = std::chrono::steady_clock;
    constexpr auto PERIOD = std::chrono::duration_cast<Pacer::duration>(std::chrono::duration<double>(FRAME_TIME));
    impl_->stopping = false;
    director.setKeyboardOnScreen(SDL_HasScreenKeyboardSupport() == SDL_TRUE);
    for (auto due = Pacer::now(); !impl_->stopping && impl_->pollEvents(director);) {
        const auto now = Pacer::now();
        // After a long stall `due` is pulled forward to 8 periods ago, about 133 ms, and the time
        // before that is dropped. Without this, a machine too slow for its frames would fall
        // further behind at every turn.
        for (due = std::max(due, now - MAX_FRAMES_A_PICTURE * PERIOD); due <= now && !impl_->stopping; due += PERIOD) {
            frame();
        }
        // The frames may have moved the focus as well, not only the events.
        impl_->followFocus(director);
        const bool minimised = SDL_GetWindowFlags(impl_->window.get()) & SDL_WINDOW_MINIMIZED;
        if (director.needsDrawing() && !minimised) {
            present(director);
        }
        std::this_thread::sleep_until(due);
    }
}

void Screen::stop() {
    impl_->stopping = true;
}

void Screen::present(Director& director) {
    render(director);
    flip();
}

void Screen::render(Director& director) {
    // Has to come before the picture is begun and drawn, since nothing of the old scene's picture
    // may stay.
    if (director.hasNewScene()) {
        impl_->renderer->redrawWhole();
    }
    // The age tells how many pictures ago the buffer was drawn. An age of 1 means that it holds
    // the last one, so only what changed since then is needed.
    impl_->renderer->begin(director.getDesignSize(), impl_->pixels(),
                           impl_->picturesKept ? 1 : impl_->backBuffer->age());
    director.draw(*impl_->renderer);
    impl_->renderer->end();
}

void Screen::flip() {
    impl_->backBuffer->present(impl_->device.get(), impl_->renderer->drawnParts());
}

void Screen::finish() {
    // Reading back even one pixel makes the device finish what was drawn before it. The pixel
    // itself is not used.
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(impl_->device.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

const Renderer& Screen::renderer() const {
    return *impl_->renderer;
}

void Screen::keepPictures() {
    impl_->picturesKept = true;
}

Bitmap Screen::capture(Director& director) {
    constexpr int CHANNELS = 4;
    // Read back without a flip, because the back buffer's content is not certain to survive a
    // swap.
    render(director);
    const Size size = impl_->pixels();
    Bitmap picture{static_cast<int>(size.w), static_cast<int>(size.h), {}};
    // Widened before multiplying, so that the byte count of a large picture does not overflow an
    // int.
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height * CHANNELS);
    SDL_RenderReadPixels(impl_->device.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                         picture.width * CHANNELS);
    // Blending leaves its own alpha in the buffer, which would make parts of the bitmap
    // see-through. Alpha is the last of each four bytes, at 3, 7, 11 and so on.
    for (std::size_t alpha = CHANNELS - 1; alpha < picture.pixels.size(); alpha += CHANNELS) {
        picture.pixels[alpha] = 255;
    }
    return picture;
}

} // namespace ironshoal
