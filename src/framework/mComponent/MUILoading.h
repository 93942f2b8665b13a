/// The busy overlay: it blocks every touch while the client waits, and gives up in the end.
#pragma once

#include "engine/Layout.h"
#include "framework/Language.h"

namespace ironshoal {

enum class LoadingWait {
    Request, ///< After 18 s `Overlays::requestTimedOut` goes out.
    Long,    ///< After 60 s a toast says so.
};

enum class LoadingStart {
    AtOnce,
    Delayed, ///< Blocks at once, but shows nothing and counts no time for half a second.
};

class MUILoading : public Layout {
public:
    /// Without a text it shows the spinner. While an overlay is up, this changes nothing.
    static void show(const TextId& text = {}, LoadingWait wait = LoadingWait::Request,
                     LoadingStart start = LoadingStart::AtOnce);
    static void hide();
    static bool isUp();

    MUILoading(std::string text, LoadingWait wait, LoadingStart start);

protected:
    void init() override;

private:
    void appear();
    void addSpinner();
    void addText();
    void giveUp();

    std::string text_;
    LoadingWait wait_;
    LoadingStart start_;
};

} // namespace ironshoal
