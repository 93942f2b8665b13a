/// The icon of a bonus that a chapter's stars earn. A tap shows what each of its levels takes and gives.
#pragma once

#include "app/data/skill/battlebuff.h"
#include "engine/Sprite.h"

namespace ironshoal {

class buffImage : public ImageView {
public:
    explicit buffImage(const battlebuff& buff) : ImageView("battle_bg1.png"), buff_(buff) {}

    /// The icon is grey until the first level is reached.
    void updateState();

protected:
    void init() override;

private:
    void showDetail();

    battlebuff buff_;
    Ref<Sprite> icon_;
};

} // namespace ironshoal
