/// What several speed figures need: a whole picture, the barest one, and the size of the process.
#pragma once

#include "engine/Director.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "framework/display.h"
#include "support/Driver.h"

#include <fstream>
#include <unistd.h>

namespace ironshoal::bench {

inline void draw(const Driver& game) {
    game.screen().present(Director::getInstance());
    game.screen().finish();
}

/// The barest frame: one full-screen image, scaled anew at every frame.
class FloorImage {
public:
    FloorImage() : image_(create<Sprite>("res/images/logo960x640.png")) { display::getRunningScene()->enclose(image_); }

    /// A bare loop scales its image anew at every frame; at a steady size our renderer would keep a scaled copy.
    void next() { image_->setSize({UI_VSIZE().w + ++frame_ % 2, UI_VSIZE().h}); }

private:
    Ref<Sprite> image_;
    int frame_ = 0;
};

inline double residentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace ironshoal::bench
