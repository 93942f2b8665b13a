/// The column at the main scene's left edge: what can be collected, the latest fleet and the warning of an attack.
#pragma once

#include "engine/Node.h"
#include "framework/api/IEventListener.h"

namespace ironshoal {

class ToolsButton;

/// The buttons hang down from its origin in the order of its children, and a hidden one leaves no gap.
class LeftToolsView : public Node, IEventListener {
public:
    /// Moves the column, and with it the target of the guide.
    void setTop(float y);

protected:
    void init() override;

private:
    Ref<ToolsButton> addButton(std::string_view normal, std::string_view pressed, Callback<> tapped);
    void addDailyAwards();
    void addActivities();
    void addTasks();
    void addLottery();
    void addOnlineAward();
    void addFleet();
    void addWarning();

    void refreshDailyBadge();
    void refreshTaskBadge();
    void refreshWarning();
    void refreshWarningTime();
    void followOnlineAward();
    void updataAlign();

    void openDailyAwards();
    void openActivities();

    Ref<ToolsButton> daily_;
    Ref<ToolsButton> activities_;
    Ref<ToolsButton> tasks_;
    Ref<ToolsButton> lottery_;
    Ref<ToolsButton> onlineAward_;
    Ref<ToolsButton> fleet_;
    Ref<ToolsButton> warning_;
};

} // namespace ironshoal
