/// A plate with a heading on it.
#pragma once

#include "engine/Sprite.h"
#include "engine/Text.h"

namespace ironshoal {

// The label is both enclosed in the plate and kept in label_, so setTitle replaces the text alone
// while size and colour stay as constructed.
class titleImage : public Sprite {
public:
    explicit titleImage(std::string title, Color color = COLOR_WHITE)
        : Sprite("army_bg6.png"), label_(create<Text>(std::move(title), FONT_SIZE, color)) {
        enclose(label_);
    }

    void setTitle(std::string_view title) { label_->setString(title); }

private:
    static constexpr float FONT_SIZE = 26;

    Ref<Text> label_;
};

} // namespace ironshoal
