/// An icon with a caption under it, as the bottom bar and the help window line them up.
#pragma once

#include "engine/Widget.h"

#include <array>

namespace ironshoal {

class Sprite;
class Text;

class RichButton : public Widget {
public:
    enum class Status { Normal, Pressed, Disabled };

    static constexpr Size SIZE{90, 100};

    RichButton(std::string_view normal, std::string_view selected, std::string_view disabled = {},
               std::string caption = {});

    Status getStatus() const { return status_; }
    void setStatus(Status status = Status::Normal);
    /// Also returns to the normal status.
    void loadTextures(std::string_view normal, std::string_view selected, std::string_view disabled = {});
    /// Sets the one listener.
    void addClickListener(Callback<> listener) { clicked_ = std::move(listener); }

    void setString(std::string_view caption);
    void setColor(Color color);
    void setFontSize(float size);
    void setTextPosition(Vec2 position);
    void setIconPosition(Vec2 position);

protected:
    void init() override;

private:
    void followTouch(TouchEventType type);

    std::array<std::string, 3> images_;
    Status status_ = Status::Normal;
    Ref<Sprite> icon_;
    Ref<Text> caption_;
    Callback<> clicked_;
};

} // namespace ironshoal
