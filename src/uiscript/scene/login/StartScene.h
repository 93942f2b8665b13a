/// The first scene: it tells how the version check and any update are going, and then leads to the loading scene.
#pragma once

#include "app/login/StartSequence.h"
#include "uiscript/scene/login/TitleScene.h"

namespace ironshoal {

class MUIRichProgressBar;
class Text;

class StartScene : public TitleScene {
protected:
    void init() override;
    void onEnter() override;
    void onExit() override;

private:
    void showStatus(const Message& status);
    void showProgress(int percent);
    void leave();

    StartSequence sequence_;
    Ref<Text> status_;
    Ref<MUIRichProgressBar> bar_;
};

} // namespace ironshoal
