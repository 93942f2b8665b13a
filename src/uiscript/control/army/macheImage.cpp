#include "uiscript/control/army/macheImage.h"

#include "app/config/GameTables.h"
#include "engine/Sprite.h"
#include "uiscript/control/MachineShowItem.h"

#include <algorithm>
#include <ranges>

namespace ironshoal {
namespace {

constexpr float FRAME_SCALE = 0.7F;
constexpr float PORTRAIT_SCALE = 0.9F;
constexpr int BULKY_LEVEL = 4;
constexpr float BULKY_SCALE = 0.8F;
/// How far a mecha keeps from the frame's edges, whatever its own size.
constexpr float FRAME_INSET = 8;

} // namespace

macheImage::macheImage(std::optional<int> sid) : Layout(SIZE), mecheimg_(create<Sprite>()) {
    setAnchorPoint({0.5, 0.5});
    const auto frame = create<Sprite>("tips_bg2.png");
    frame->setScale(FRAME_SCALE);
    enclose(frame);
    const Size frameSize = frame->getSize() * FRAME_SCALE;
    room_ = {frameSize.w - 2 * FRAME_INSET, frameSize.h - 2 * FRAME_INSET};
    enclose(mecheimg_);
    if (sid) {
        setDataId(*sid);
    }
}

void macheImage::setDataId(int sid) {
    const MechaRow& mecha = gameTables().mecha_config.at(sid);
    mecheimg_->loadTexture(mecha.picture);
    // A wide or tall model is shrunk into the frame rather than drawn over it; its picture's clear rim may overhang.
    float scale = mecha.level == BULKY_LEVEL ? BULKY_SCALE : PORTRAIT_SCALE;
    if (const auto outline = readOutline(sid); !outline.empty()) {
        const auto [left, right] = std::ranges::minmax(outline | std::views::transform(&Vec2::x));
        const auto [bottom, top] = std::ranges::minmax(outline | std::views::transform(&Vec2::y));
        scale =
            std::min({scale, room_.w / static_cast<float>(right - left), room_.h / static_cast<float>(top - bottom)});
    }
    mecheimg_->setScale(scale);
}

} // namespace ironshoal
