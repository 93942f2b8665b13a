/// A row of plain texts in different colours, such as a caption and its value.
#pragma once

#include "engine/Text.h"

#include <optional>

namespace ironshoal {

/// Anchored at its bottom left. Positions count from 1, and one beyond the texts is ignored.
class richColorLabel : public Widget {
public:
    /// One text for each colour: `create<richColorLabel>(std::vector{COLOR_ACID_BLUE, COLOR_WHITE}, 22)`.
    explicit richColorLabel(std::vector<Color> colors = {}, std::optional<float> fontSize = std::nullopt)
        : colors_(std::move(colors)), fontSize_(fontSize) {}

    void setStringByIndex(std::string_view text, int position);
    /// Gives one text an area to wrap in. From then on all texts hang down from the row's bottom edge.
    void setSizeByIndex(Size area, int position);
    /// Null beyond the texts.
    Ref<Text> getLabel(int position) const;

protected:
    void init() override;

private:
    void arrange();

    std::vector<Color> colors_;
    std::optional<float> fontSize_;
    std::vector<Ref<Text>> labels_;
};

} // namespace ironshoal
