/// The three equipment lotteries, as a carousel of cards. The buttons act on the card in the middle.
#pragma once

#include "app/config/GameConstants.h"
#include "framework/mComponent/MUIPageView.h"
#include "framework/window/baseEmptyWindow.h"

namespace ironshoal {

class EquipLotteryCard;

class EquipLotteryWindow : public baseEmptyWindow {
protected:
    void init() override;

private:
    void initLottery();
    void trunHandler(PageTurn direction);
    void refreshAllItem();
    void refreshPrice();
    void drawOne();
    void drawTen();

    EquipLottery quality_ = EquipLottery::Middle;
    Ref<Layout> content_;
    std::vector<Ref<EquipLotteryCard>> cards_;
};

} // namespace ironshoal
