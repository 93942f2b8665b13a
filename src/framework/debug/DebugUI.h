/// The console of the debug mode, which shows the log on the device.
#pragma once

#include "engine/Layout.h"
#include "framework/debug/DebugCache.h"

namespace ironshoal {

class LabelElement;
class ListView;

/// However long the log is, it holds 25 labels at most, and slides them over the entries as the list scrolls.
class DebugUI : public Layout {
public:
    static void show();

    DebugUI();

protected:
    void init() override;

private:
    enum class End { Top, Bottom };

    void addCommand(int place, std::string caption, Color color, Callback<> tapped);
    void showList(std::optional<LogLevel> level);
    void clear();
    void onEntry(const LogEntry& entry);
    void onScrolled();

    void appendLine();
    void slideTowards(End end);
    void bind(LabelElement& label, int entry) const;
    int shownEnd() const;
    bool isNear(End end, float distance) const;

    Ref<ListView> list_;
    std::vector<Ref<LabelElement>> labels_;
    std::optional<LogLevel> level_;
    std::vector<LogEntry> entries_;
    int firstShown_ = 0;
};

} // namespace ironshoal
