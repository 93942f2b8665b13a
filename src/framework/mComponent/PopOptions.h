/// What a dialog shows and whom it tells: `{.info = 10010, .flag = PopButtons::Both, .onConfirm = handler(...)}`.
#pragma once

#include "base/Callback.h"
#include "base/Color.h"
#include "base/Ref.h"
#include "framework/GlobalEnum.h"
#include "framework/Language.h"

#include <variant>

namespace ironshoal {

class Node;

enum class PopFlag { Ok, No };

inline constexpr PopFlag FLAG_OK = PopFlag::Ok; ///< Closed by the confirm button.
inline constexpr PopFlag FLAG_NO = PopFlag::No; ///< Closed in any other way.

enum class PopButtons {
    Tick = 1, ///< One confirm button with a tick on it.
    Confirm,  ///< One confirm button with a text.
    Both,     ///< Cancel and confirm.
    None,
};

enum class PopColor { Yellow, Red, Blue };
enum class PopContent { Fixed = 1, Scrolling };

struct PopOptions {
    /// A text id, a markup text or a widget.
    std::variant<TextId, Ref<Node>> info = {};
    TextId title = 1019;

    PopButtons flag = PopButtons::Tick;
    TextId confirmtext = 1037;
    PopColor confirtype = PopColor::Yellow;
    TextId canceltext = 1038;
    PopColor canceltype = PopColor::Blue;
    /// Adds the box for not asking again.
    bool noprop = false;

    /// Whether a widget can be scrolled sideways.
    PopContent infoflag = PopContent::Fixed;

    // How a text is set.
    float size = 26;
    Color color = COLOR_ACID_BLUE;
    float leader = 3;
    Alignment vtype = ALIGN_CENTER;
    Alignment htype = ALIGN_CENTER;

    /// A tap on the panel cancels too, as one outside it always does.
    bool mask = false;
    /// A dialog waits directly under a top one whose number is smaller.
    int priority = 10;

    /// Runs once, however the dialog is closed.
    Callback<void(PopFlag)> callback = {};
    /// Runs once, for the confirm button only. It may take whether the `noprop` box was ticked.
    Callback<void(bool)> onConfirm = {};
};

} // namespace ironshoal
