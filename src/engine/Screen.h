/// The program's window: it shows the director's scene, and feeds it the mouse, the fingers and the keyboard.
#pragma once

#include "base/Geometry.h"
#include "engine/Texture.h"

#include <functional>
#include <string_view>

namespace ironshoal {

class Director;
class Renderer;

/// The window can be resized, and the picture keeps its shape. A screen may outlive any number of directors.
class Screen {
public:
    enum class Mode {
        Window,   ///< On the display, shrunk to fit it if need be.
        Offscreen ///< Of exactly the given size, and needing no display.
    };

    /// Throws, with a line for the player, when there is no display or no OpenGL. A window asks the rasteriser for few
    /// threads, as `limitRasteriserThreads` says.
    Screen(std::string_view title, Size pixels, Mode mode);

    /// Without a graphics card, the rasteriser starts a thread for each core and spreads every picture over them. For
    /// a window of a phone's size, most of what they add is the cost of waking and waiting for one another, and the
    /// player pays it in processor time: on fifteen cores, two threads drew the city for 30 % less of it and a fight
    /// for 23 % less, while a whole picture of a fight still took 7 ms. The first screen of a process decides for all
    /// of its screens, so a program that makes an offscreen screen before its window calls this first. A player's own
    /// setting stands; a driver that draws on a graphics card does not read it.
    static void limitRasteriserThreads();
    ~Screen();

    void setIcon(const std::string& file);

    /// Runs until the player closes the window: sixty calls of `frame` a second, which must step the director, and a
    /// picture whenever something has changed.
    void run(Director& director, const std::function<void()>& frame);
    /// Ends `run` after the current frame.
    void stop();

    /// Draws the scene and shows it.
    void present(Director& director);
    /// Only our own share of `present`: the scene's walk and its draw calls.
    void render(Director& director);
    /// The rest of `present`: the device's work.
    void flip();
    /// Waits until the device has drawn all that it was given, which only a measurement needs.
    void finish();
    /// Draws the scene and reads it back.
    Bitmap capture(Director& director);
    /// Offscreen nothing is ever swapped, so a picture stays where it was drawn. From now on each picture is drawn
    /// only where it changed, as in a window whose platform keeps its back buffer.
    void keepPictures();
    /// Starts the device anew, as the platform may do at any time, taking every texture with it. The program does
    /// what it does when the platform tells it of that; a test calls this to see that the pictures after it are whole.
    void loseDevice();
    const Renderer& renderer() const;

private:
    struct Impl;

    std::unique_ptr<Impl> impl_;
};

} // namespace ironshoal
