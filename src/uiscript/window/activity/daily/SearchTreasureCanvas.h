/// The treasure search: a lottery for diamonds or lucky coins.
#pragma once

#include "framework/window/Page.h"

namespace ironshoal {

class Button;

class SearchTreasureCanvas : public Page {
public:
    SearchTreasureCanvas() : Page("searchTreasureCanvas") {}

    void updataview() override;

private:
    void init() override;
    void addTreasures();
    void addPreview();

    void searchOnce();
    void searchTenTimes();
    template <class Request>
    void search();

    std::vector<Ref<Button>> treasures_;
};

} // namespace ironshoal
