/// The first page of every building's window, on which it is built, upgraded, sped up and pulled down.
#pragma once

#include "framework/window/Page.h"

namespace ironshoal {

class Building;
class Button;
class IconControl;
class ProductCostView;
class WorkProgress;

class BuildInfoCanvas : public Page {
public:
    explicit BuildInfoCanvas(int slot) : Page("BuildInfoCanvas"), slot_(slot) {}
    void updataview() override;

protected:
    void init() override;

private:
    void standHeadTall();
    void showTopLevel();
    void buildingOnbuild();
    void showWaiting();
    void arrangeButtons(bool removable);
    void showSpeedUp(int title, bool free);
    void refreshSpeedUp();
    void refreshFreeTime();
    void tick();
    void buildOrCancel();
    void speedUpOrBuy();

    int slot_;
    Ref<Building> building_;
    Ref<IconControl> icon_;
    Ref<ProductCostView> costs_;
    Ref<WorkProgress> progress_;
    Ref<Button> build_;
    Ref<Button> speedUp_;
};

} // namespace ironshoal
