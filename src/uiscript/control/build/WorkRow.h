/// The base of the rows that show something which takes time: a building, an order or a research.
#pragma once

#include "engine/Layout.h"
#include "framework/api/IEventListener.h"

namespace ironshoal {

class Button;
class IconControl;
class WorkProgress;

/// At rest its two buttons inform and begin; at work they cancel and speed up.
class WorkRow : public Layout, public IEventListener {
protected:
    explicit WorkRow(float iconScale = 1) : iconScale_(iconScale) {}
    void init() override;

    void showTitle(std::string_view icon, std::string_view name);
    /// Both stop following the clock.
    void showAtRest(std::string_view note, Color color);
    void showAtWork(int secondsLeft, int duration);

    /// "Camp Lv 12 > 13".
    static std::string nextLevelText(std::string_view name, int level);

    Ref<WorkProgress> progress_;
    Ref<Button> info_;
    Ref<Button> begin_;
    Ref<Button> cancel_;
    Ref<Button> speedUp_;

private:
    void setAtWork(bool atWork);

    float iconScale_;
    Ref<IconControl> icon_;
};

} // namespace ironshoal
