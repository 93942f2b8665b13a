#include "framework/debug/DebugUI.h"

#include "engine/ListView.h"
#include "engine/Text.h"
#include "framework/SceneChild.h"
#include "framework/mComponent/LabelElement.h"

namespace ironshoal {

namespace {

constexpr int Z_ORDER = 1'000'000;
constexpr Size PANEL_SIZE{640, 700};
constexpr float PANEL_DROP = 705;
constexpr Color PANEL_COLOR{95, 95, 101, 200};
constexpr Rect LIST_BOX{0, 80, 640, 620};

constexpr Size COMMAND_SIZE{100, 78};
constexpr float COMMAND_PITCH = 105;
constexpr Vec2 CAPTION_AT{50, 29};
constexpr float CAPTION_SIZE = 26;

constexpr int MAX_LINES = 25;
constexpr float LINE_LEADING = 5;
// How near to an end the list must stand to follow new entries, and to slide.
constexpr float FOLLOW_WHILE_FILLING = 20;
constexpr float FOLLOW_WHEN_FULL = 5;
constexpr float SLIDE_DISTANCE = 30;

constexpr Color COLOR_WARNING{237, 135, 34};

Color colorOf(LogLevel level) {
    if (level == DEBUG_WARN) {
        return COLOR_WARNING;
    }
    return level == DEBUG_ERROR ? COLOR_RED : COLOR_WHITE;
}

} // namespace

void DebugUI::show() {
    // The log has one listener, so an earlier console would only fall silent underneath.
    for (const auto& earlier : findSceneChildren<DebugUI>()) {
        earlier->removeFromParent();
    }
    addSceneChild(create<DebugUI>(), Z_ORDER);
}

DebugUI::DebugUI() : Layout(PANEL_SIZE, PANEL_COLOR) {}

void DebugUI::init() {
    Layout::init();
    setTouchEnabled(true);
    setPosition({0, UI_VSIZE().h - PANEL_DROP});

    list_ = add<ListView>();
    list_->setName("lines");
    list_->setSize(LIST_BOX.size());
    list_->setPosition(LIST_BOX.origin());
    list_->scrolled.addEventListener(handler(this, &DebugUI::onScrolled));

    const auto choose = [this](std::optional<LogLevel> level) {
        return handler(this, [this, level] { showList(level); });
    };
    addCommand(0, "all", COLOR_WHITE, choose(std::nullopt));
    addCommand(1, "noraml", COLOR_WHITE, choose(DEBUG_NOR));
    addCommand(2, "warning", COLOR_WARNING, choose(DEBUG_WARN));
    addCommand(3, "error", COLOR_RED, choose(DEBUG_ERROR));
    addCommand(4, "clear", COLOR_WHITE, handler(this, &DebugUI::clear));
    addCommand(5, "exit", COLOR_WHITE, handler(this, [this] { removeFromParent(); }));

    DebugCache::getInstance().addListener(handler(this, &DebugUI::onEntry));
    showList(std::nullopt);
}

void DebugUI::addCommand(int place, std::string caption, Color color, Callback<> tapped) {
    const auto area = add<Layout>(COMMAND_SIZE);
    area->setName(caption);
    area->setPositionX(COMMAND_PITCH * static_cast<float>(place));
    area->onTap(std::move(tapped));
    area->add<Text>(std::move(caption), CAPTION_SIZE, color)->setPosition(CAPTION_AT);
}

void DebugUI::showList(std::optional<LogLevel> level) {
    level_ = level;
    entries_ = DebugCache::getInstance().getCache(level);
    firstShown_ = std::max(0, static_cast<int>(entries_.size()) - MAX_LINES);
    for (const auto& label : labels_) {
        label->detach();
    }
    while (shownEnd() < std::ssize(entries_)) {
        appendLine();
    }
    list_->scrollToBottom();
}

void DebugUI::clear() {
    DebugCache::getInstance().clear();
    showList(level_);
}

void DebugUI::onEntry(const LogEntry& entry) {
    if (level_ && entry.priority != level_) {
        return;
    }
    const bool filling = list_->getItemCount() < MAX_LINES;
    const bool follows =
        shownEnd() == std::ssize(entries_) && isNear(End::Bottom, filling ? FOLLOW_WHILE_FILLING : FOLLOW_WHEN_FULL);
    entries_.push_back(entry);
    if (filling) {
        appendLine();
    } else if (follows) {
        slideTowards(End::Bottom);
    }
    if (follows) {
        list_->scrollToBottom();
    }
}

void DebugUI::onScrolled() {
    if (isNear(End::Bottom, SLIDE_DISTANCE) && shownEnd() < std::ssize(entries_)) {
        slideTowards(End::Bottom);
    } else if (isNear(End::Top, SLIDE_DISTANCE) && firstShown_ > 0) {
        slideTowards(End::Top);
    }
}

void DebugUI::appendLine() {
    auto spare = std::ranges::find(labels_, nullptr, &Node::getParent);
    if (spare == labels_.end()) {
        spare = labels_.insert(spare, create<LabelElement>());
        (*spare)->setLeading(LINE_LEADING);
        (*spare)->setDimentWidth(LIST_BOX.w);
    }
    bind(**spare, shownEnd());
    list_->pushBackCustomItem(*spare);
}

void DebugUI::slideTowards(End end) {
    const auto heightOnScreen = [this, witness = list_->getItem(MAX_LINES / 2)] {
        list_->refreshView();
        return list_->getInnerPosition().y + witness->getPosition().y;
    };
    const float before = heightOnScreen();

    const bool down = end == End::Bottom;
    const auto label = list_->getItem(down ? 0 : MAX_LINES - 1)->sharedAs<LabelElement>();
    label->detach();
    firstShown_ += down ? 1 : -1;
    bind(*label, down ? shownEnd() : firstShown_);
    list_->insertCustomItem(label, down ? MAX_LINES - 1 : 0);

    const float jump = heightOnScreen() - before;
    list_->setInnerPosition(list_->getInnerPosition() - Vec2(0, jump));
}

void DebugUI::bind(LabelElement& label, int entry) const {
    label.setFontColor(colorOf(entries_[entry].priority));
    label.setString(entries_[entry].msg);
    label.updataViewRightNow();
}

int DebugUI::shownEnd() const {
    return firstShown_ + list_->getItemCount();
}

bool DebugUI::isNear(End end, float distance) const {
    const float y = list_->getInnerPosition().y;
    return end == End::Bottom ? y >= -distance : y <= LIST_BOX.h - list_->getInnerContainerSize().h + distance;
}

} // namespace ironshoal
