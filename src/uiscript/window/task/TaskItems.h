/// The rows of the task window: a main-line task, a daily task and an achievement.
#pragma once

#include "app/data/achievement/achievementContainer.h"
#include "app/data/task/taskInfo.h"
#include "engine/Layout.h"

namespace ironshoal {

class IconControl;
class MUIRichProgressBar;

/// Something to achieve, how far it has come, and the buttons for its details and its reward.
class GoalItem : public Layout {
protected:
    void init() override;

    void showGoal(std::string_view icon, std::string_view name);
    /// `markup` says it in words, and the bar shows `reached` out of `goal`.
    void showProgress(std::string_view markup, double reached, double goal);

private:
    virtual void showDetails() = 0;
    virtual void claim() = 0;

    Ref<IconControl> icon_;
    Ref<MUIRichProgressBar> bar_;
};

/// While its task is open, a go button takes the place of the claim button.
class TaskItem : public GoalItem {
protected:
    void init() override;
    void showTask(const Ref<taskInfo>& task);

    Ref<taskInfo> data_;

private:
    void go();
};

class taskThreadItem : public TaskItem {
public:
    void setData(const Ref<taskInfo>& task);

private:
    void showDetails() override;
    void claim() override;
};

class taskDailyItem : public TaskItem {
public:
    void setData(const Ref<taskInfo>& task);

private:
    void showDetails() override;
    void claim() override;
};

class taskAchievementItem : public GoalItem {
public:
    void setData(const Ref<achievementInfo>& achievement);

private:
    void init() override;
    void refresh();
    void showDetails() override;
    void claim() override;
    void claimed(bool success);

    Ref<achievementInfo> data_;
};

} // namespace ironshoal
