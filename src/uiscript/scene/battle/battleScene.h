/// The battles of one chapter, with their stars. A tap on an open one leads to the formation.
#pragma once

#include "command/windows/CombatWindows.h"
#include "framework/window/baseEmptyWindow.h"

namespace ironshoal {

class DynamicImage;
class battleItem;

/// "31/48": the stars won in a chapter, of those that it has.
std::string chapterStarsText(int chapter);

class battleScene : public baseEmptyWindow {
public:
    explicit battleScene(const BattleArguments& arguments) : cdata_(arguments.campaign) {}

protected:
    void init() override;
    void onEnter() override;

private:
    void campaignData(const CampaignRow& chapter);
    void showPicture();
    void updateSelectBattle();
    void showNextChapter();

    const CampaignRow* cdata_;
    Ref<Layout> content_;
    Ref<DynamicImage> picture_;
    std::vector<Ref<battleItem>> cells_;
};

} // namespace ironshoal
