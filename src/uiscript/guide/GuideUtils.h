/// What the player sees of one step of the new-player guide: a framed target, an arrow and the adjutant's words.
#pragma once

#include "app/config/GuideRows.h"
#include "engine/Node.h"

namespace ironshoal {

/// It swallows every touch outside the target, so that the player does the step with the real control.
class GuideUtils : public Node {
public:
    GuideUtils(const GuideRow& step, std::optional<Rect> target);

    static Ref<Node> make(const GuideRow& step, std::optional<Rect> target);

    bool hitTest(Vec2 point) const override { return !target_ || !target_->contains(point); }

protected:
    void init() override;

private:
    void frameTarget(const Rect& target);
    void pointAt(const Rect& target);
    void addMessage();
    float messageBottom(float panelHeight) const;
    void addClosingLayer();
    void offerToSkip();

    GuideRow step_;
    std::optional<Rect> target_;
};

} // namespace ironshoal
