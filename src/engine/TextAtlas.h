/// A number drawn from a strip of equally wide characters.
#pragma once

#include "engine/Texture.h"
#include "engine/Widget.h"

namespace ironshoal {

/// Anchored at its centre.
class TextAtlas : public Widget {
public:
    /// The strip holds consecutive characters from `first` on, each of the size `cell`. Others are left blank.
    TextAtlas(std::string_view string, std::string_view image, Size cell, char first = '0');

    const std::string& getString() const { return string_; }
    void setString(std::string_view string);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    bool drawsBeyondBox() const override { return false; }

private:
    std::string string_;
    SpriteFrame strip_;
    Size cell_;
    char first_;
};

} // namespace ironshoal
