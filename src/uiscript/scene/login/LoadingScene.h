/// Preloads the game's images and sounds under a hint, and then leads to the login scene.
#pragma once

#include "framework/ArtLists.h"
#include "uiscript/scene/login/TitleScene.h"

namespace ironshoal {

class MUIRichProgressBar;

class LoadingScene : public TitleScene {
protected:
    void init() override;
    void onEnter() override;

private:
    /// One image for each step of the bar, on the frame thread.
    void loadtexture();
    void loadTexturesInBackground();
    void countTexture(Callback<> whenShown = {});
    void finishImages();
    void loadSounds();
    /// Moves the bar, and calls `then` once it has arrived.
    void advanceBar(double percent, Callback<> then = {});

    Ref<MUIRichProgressBar> bar_;
    Callback<> onBarArrived_;
    std::vector<SheetEntry> sheets_;
    std::vector<SoundEntry> sounds_;
    std::size_t sheetsLoaded_ = 0;
    std::size_t soundsLoaded_ = 0;
    double textureBegun_ = 0;
};

} // namespace ironshoal
