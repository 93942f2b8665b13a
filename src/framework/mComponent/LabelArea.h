/// Rich text in a box of fixed size, which scrolls when the text is longer than the box.
#pragma once

#include "engine/ScrollView.h"
#include "framework/mComponent/LabelElement.h"

namespace ironshoal {

/// Anchored at its bottom left. A text that fits is centred vertically unless told otherwise.
class LabelArea : public ScrollView {
public:
    explicit LabelArea(std::string text = {}, Size size = {200, 200}, float fontSize = DEFAULT_SIZE,
                       Color color = DEFAULT_COLOR, StyleSet style = {});

    const std::string& getString() const { return label_->getString(); }
    /// A new text starts at its top.
    void setString(std::string_view text);
    void setHtmlText(std::string_view text) { setString(text); }

    void setFontSize(float size) { label_->setFontSize(size); }
    void setFontColor(Color color) { label_->setFontColor(color); }
    void setLeading(float leading) { label_->setLeading(leading); }
    void setHorType(Alignment alignment) { label_->setHorType(alignment); }
    void setVerType(Alignment alignment);
    void setStyle(StyleSet style) { label_->setStyle(style); }
    void addLinkEventListener(LinkListener listener) { label_->addLinkEventListener(std::move(listener)); }

    /// The text wraps and is placed anew.
    void setSize(Size size) override;
    /// The height of the whole text, laid out now if need be.
    float getTextHeight();

    void updataViewRightNow();

protected:
    void init() override;
    void doLayout() override { updataViewRightNow(); }
    void onContentResized() override { markDirty(); }

private:
    void markDirty();
    void placeText();

    Ref<LabelElement> label_;
    Size initialSize_;
    Alignment vertype_ = ALIGN_CENTER;
    bool dirty_ = false;
};

} // namespace ironshoal
