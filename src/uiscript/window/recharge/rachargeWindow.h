/// Sells the diamond packs and the monthly card, and shows what the first recharge brings.
#pragma once

#include "framework/window/baseEmptyWindow.h"

namespace ironshoal {

class ListView;
class rachargeItem;

class rachargeWindow : public baseEmptyWindow {
private:
    void init() override;

    void listProducts(const std::optional<std::string>& storeList);
    void pay(int product);
    /// Redraws all that a payment changes.
    void updateFirst();
    void showVipProgress();
    void showFirstGifts();

    Ref<Layout> content_;
    Ref<ListView> list_;
    std::vector<Ref<rachargeItem>> itemList_;
};

} // namespace ironshoal
