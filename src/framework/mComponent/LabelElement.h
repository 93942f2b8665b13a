/// Rich text: a markup text (see XMLDecode.h) laid out as a block of lines, with images and links.
#pragma once

#include "engine/Widget.h"
#include "framework/GlobalEnum.h"
#include "framework/mComponent/cssstyle.h"

#include <optional>

namespace ironshoal {

struct RichTextKeys;
struct XMLRecord;

/// Hears a link's `e` value, in every phase of a touch on it.
using LinkListener = Callback<void(const std::string&, TouchEventType)>;

/// Anchored at its centre. Changes are laid out together before the next frame: call `updataViewRightNow` before
/// reading the size.
class LabelElement : public Widget {
public:
    /// With this width lines are not aligned, and the block is as wide as its first line.
    static constexpr float UNBOUNDED_WIDTH = 1189;

    explicit LabelElement(std::string text = {}, float fontSize = DEFAULT_SIZE, Color color = DEFAULT_COLOR,
                          StyleSet style = {});

    static Ref<Node> fromLayout(const RichTextKeys& keys);

    const std::string& getString() const { return text_; }
    /// The characters without their tags.
    std::string getPlainText() const;
    void setString(std::string_view text) { restyle(text_, std::string(text)); }
    void setHtmlText(std::string_view text) { setString(text); }

    void setFontSize(float size) { restyle(fontSize_, size); }
    void setFontColor(Color color) { restyle(fontColor_, color); }
    /// For the lines that no paragraph aligns.
    void setHorType(Alignment alignment) { restyle(hortype_, alignment); }
    /// Extra space with every line.
    void setLeading(float leading) { restyle(leading_, leading); }
    /// The width at which lines wrap, which is then the block's width too.
    void setDimentWidth(float width) { restyle(dimentWidth_, width); }
    /// Keeps this many lines at most: where the text goes on, the last of them ends at a word, with an ellipsis.
    void setLineLimit(std::size_t lines) { restyle(lineLimit_, std::optional(lines)); }
    void setStyle(StyleSet style);
    /// Null when the set has no such style.
    const MarkupStyle* getStyleByKey(std::string_view key) const;

    void addLinkEventListener(LinkListener listener) { listener_ = std::move(listener); }

    void updataViewRightNow();

protected:
    void init() override;
    void doLayout() override { updataViewRightNow(); }

private:
    class Lines;

    template <class T>
    void restyle(T& property, const T& value) {
        if (property != value) {
            property = value;
            markDirty();
        }
    }

    void markDirty();
    MarkupStyle styleOf(const XMLRecord& record) const;
    void addText(Lines& lines, const XMLRecord& record, std::string_view stop);
    void addImage(Lines& lines, const XMLRecord& record);
    void cutAfter(Lines& lines, std::size_t count);
    void adopt(const Ref<Widget>& piece, const XMLRecord& record);

    std::string text_;
    float fontSize_;
    Color fontColor_;
    StyleSet style_;
    float dimentWidth_ = UNBOUNDED_WIDTH;
    Alignment hortype_ = ALIGN_LEFT;
    float leading_ = 0;
    std::optional<std::size_t> lineLimit_;
    LinkListener listener_;
    std::vector<Ref<Node>> pieces_;
    bool dirty_ = false;
};

} // namespace ironshoal
