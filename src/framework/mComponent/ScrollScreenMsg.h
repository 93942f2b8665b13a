/// The toast: a short message across the middle of the screen, which blocks nothing and goes by itself.
#pragma once

#include "engine/Layout.h"
#include "framework/Language.h"

namespace ironshoal {

/// At most two show at once; the older one makes way upwards.
class ScrollScreenMsg : public Layout {
public:
    static constexpr float DEFAULT_TEXT_SIZE = 32;

    /// Takes a text id or a markup text.
    static void show(const TextId& text, float fontSize = DEFAULT_TEXT_SIZE);
    static void show(const Ref<Node>& content);

    explicit ScrollScreenMsg(Ref<Node> content) : content_(std::move(content)) {}

    const Ref<Node>& getContent() const { return content_; }

protected:
    void init() override;

private:
    void makeWayFor(const ScrollScreenMsg& newer);
    void play();

    Ref<Node> content_;
};

} // namespace ironshoal
