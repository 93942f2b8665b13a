/// The help: six topics down the left, and the page of the chosen one beside them.
#pragma once

#include "framework/window/baseEmptyWindow.h"

namespace ironshoal {

class LabelArea;
class RichButton;

class HelpsystemWindow : public baseEmptyWindow {
protected:
    void init() override;

private:
    void choose(std::size_t topic);
    void followLink(const std::string& link, TouchEventType type);

    std::vector<Ref<RichButton>> topics_;
    Ref<Node> marker_;
    Ref<LabelArea> page_;
};

} // namespace ironshoal
