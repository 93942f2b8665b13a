#include "uiscript/control/army/macheImage.h"

#include "app/config/GameTables.h"
#include "engine/Sprite.h"

namespace ironshoal {
namespace {

constexpr float FRAME_SCALE = 0.7F;
constexpr float PORTRAIT_SCALE = 0.9F;
constexpr int BULKY_LEVEL = 4;
constexpr float BULKY_SCALE = 0.8F;

} // namespace

macheImage::macheImage(std::optional<int> sid) : Layout(SIZE), mecheimg_(create<Sprite>()) {
    setAnchorPoint({0.5, 0.5});
    const auto frame = create<Sprite>("tips_bg2.png");
    frame->setScale(FRAME_SCALE);
    enclose(frame);
    enclose(mecheimg_);
    if (sid) {
        setDataId(*sid);
    }
}

void macheImage::setDataId(int sid) {
    const MechaRow& mecha = gameTables().mecha_config.at(sid);
    mecheimg_->setScale(mecha.level == BULKY_LEVEL ? BULKY_SCALE : PORTRAIT_SCALE);
    mecheimg_->loadTexture(mecha.picture);
}

} // namespace ironshoal
