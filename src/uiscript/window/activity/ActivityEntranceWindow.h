/// The activity centre, which lists the activities and the notices, and the reader of one notice.
#pragma once

#include "command/windows/ActivityWindows.h"
#include "framework/window/TabbedWindow.h"

namespace ironshoal {

class ActivityEntranceWindow : public baseTwoMenuWindow {
public:
    void windowUpdata(const ActivityEntranceArguments& arguments) { turnPage(arguments.page); }

private:
    void init() override;
    void onEnter() override;
    Ref<Page> createPageByIndex(int tab) override;
    void refreshMarks();
};

class NoticeWindow : public baseEmptyWindow {
public:
    explicit NoticeWindow(const NoticeArguments& arguments) : notice_(arguments.notice) {}

private:
    void init() override;

    Ref<NoticeCell> notice_;
};

} // namespace ironshoal
