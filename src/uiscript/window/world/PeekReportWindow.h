/// What scouting a place found: its owner, its resources or output and its defenders, as they were at that moment.
#pragma once

#include "command/windows/CombatWindows.h"
#include "framework/window/baseEmptyWindow.h"

namespace ironshoal {

class PeekReportWindow : public baseEmptyWindow {
public:
    explicit PeekReportWindow(const PeekReportArguments& arguments) : report_(arguments.report) {}

protected:
    void init() override;

private:
    void initTargetInfoLayout(Node& section);
    void initProduccLayout(Node& section);
    void initArmyLayout(Node& section);
    void initBottomLayout(Node& bar);

    void attack();
    void deleteReport();

    Ref<Report> report_;
};

} // namespace ironshoal
