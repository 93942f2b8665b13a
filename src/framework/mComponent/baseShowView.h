/// The base of modal views that are not windows, such as a victory or a mecha's showcase.
#pragma once

#include "engine/Layout.h"

namespace ironshoal {

/// The view is its own dark, full-screen panel: fill it in `init`, and open it with `create<View>(...)->show()`.
class baseShowView : public Layout {
public:
    enum class Closing { ByButtons, OnTap };

    baseShowView();

    /// Pops the view in over the windows of the running scene.
    void show(Closing closing = Closing::ByButtons);
    void close() { removeFromParent(); }

protected:
    /// Runs when a tap on the panel has closed the view.
    virtual void onClosedByTap() {}

    /// What the new-player guide points at, if it is waiting for this view.
    Ref<Node> btn_go;

private:
    void closeByTap();
    void launchGuide();
};

} // namespace ironshoal
