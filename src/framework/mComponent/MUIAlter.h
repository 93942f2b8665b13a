/// The modal dialog, which every confirmation, warning and piece of information goes through.
#pragma once

#include "engine/Layout.h"
#include "framework/mComponent/PopOptions.h"

namespace ironshoal {

class Button;
class CheckBox;

/// A dialog that goes with its scene calls nobody.
class MUIAlter : public Layout {
public:
    /// Gives the dialog, for a caller whose content wants to `close` it.
    static Ref<MUIAlter> show(PopOptions options);
    /// Closes the top dialog, if any, as cancelled.
    static void hide();
    /// Removes every dialog without calling back.
    static void hideAll();
    /// Whether a dialog is open, which takes the next tap wherever it falls.
    static bool isUp();

    explicit MUIAlter(PopOptions options);

    /// The callbacks run while the dialog is still open, and may open another.
    void close(PopFlag flag = FLAG_NO);

protected:
    void init() override;

private:
    // Each of these stands on `bottom` and gives the height that it takes.
    float addButtons();
    float addCheckBox(float bottom);
    float addText(const TextId& text, float bottom, float leastHeight);
    float addWidget(const Ref<Node>& widget, float bottom, float leastHeight);

    Ref<Button> addTextButton(const TextId& text, PopColor color);
    void placeButton(Button& button, float offset, PopFlag flag);
    void addTitle();
    bool needsCloseMark() const;
    void addCloseMark();
    void addMask();
    void closeOnTap(Widget& widget, PopFlag flag);
    void playOpening();

    PopOptions options_;
    Ref<Layout> panel_;
    Ref<CheckBox> nopopCheckbox_;
    bool contentScrolls_ = false;
};

} // namespace ironshoal
