/*
 * Builds a modal dialog over the scene and closes it with a flag that tells how it was answered.
 * The panel is stacked from the bottom up: each part stands on the height used so far and returns
 * its own, and the sum sets the panel's height. Taps on the buttons, the close mark, the mask and
 * the veil all end in `close`, which calls back and then removes the dialog. Open dialogs are
 * looked up among the scene's children, the last being the top one.
 */
#include "framework/mComponent/MUIAlter.h"

#include "base/Log.h"
#include "engine/Widgets.h"
#include "framework/SceneChild.h"
#include "framework/mComponent/LabelArea.h"
#include "framework/mComponent/Placement.h"
#include "framework/mComponent/PopupTitle.h"

#include <utility>

namespace ironshoal {

namespace {

constexpr int VEIL_OPACITY = 110;
constexpr double OPENING_TIME = 0.2;

constexpr float PANEL_WIDTH = 640;
constexpr float PANEL_CENTER = PANEL_WIDTH / 2;
constexpr Rect PANEL_CAPS{300, 150, 20, 5};
/// Within its clear sides and cut corners, the panel's picture is opaque: what lies wholly beneath is not drawn.
constexpr Node::Cover PANEL_COVER{.margin = 6, .corner = 24};
constexpr float BARE_BOTTOM = 26;
constexpr float BARE_CONTENT_HEIGHT = 240;
constexpr float BARE_TITLE_ROOM = 64;
constexpr float BUTTON_ROOM = 84;
constexpr float CONTENT_HEIGHT = 180;

constexpr float TEXT_WIDTH = 590;
constexpr float TEXT_MAX_HEIGHT = 650;
constexpr float TEXT_SLACK = 6;

constexpr float BUTTON_Y = 43;
constexpr float BUTTON_SPREAD = 120;
constexpr Size BUTTON_SIZE{190, 60};
constexpr float BUTTON_TEXT_SIZE = 26;

constexpr float CHECK_ROOM = 46;
constexpr float CHECK_TEXT_SIZE = 24;
constexpr float CHECK_GAP = 8;
constexpr int TEXT_DO_NOT_ASK = 1400;

// Where the close mark stands from the panel's top right corner, as in the popups that have layouts of their own.
constexpr Vec2 CLOSE_MARK_INSET{14, 8};

// The mask lies over the content but beneath the controls, so buttons, check box and close mark
// still get their taps.
constexpr int TAP_LAYER_ORDER = 10;
constexpr int CONTROL_ORDER = 11;

// Each stem stands for two pictures, the plain one and one with `_actived`. Any colour but yellow
// and red falls back to blue.
std::string imageStemOf(PopColor color) {
    if (color == PopColor::Yellow) {
        return "pop_button_yellow";
    }
    return color == PopColor::Red ? "pop_button_red" : "pop_button_blue";
}

} // namespace

Ref<MUIAlter> MUIAlter::show(PopOptions options) {
    auto dialogs = findSceneChildren<MUIAlter>();
    // A larger priority number waits: the new dialog goes just beneath the top one. With A and B
    // open and C waiting, the order becomes A, C, B. This has to be read before `options` is moved
    // from.
    const bool waits = !dialogs.empty() && dialogs.back()->options_.priority < options.priority;
    const auto dialog = create<MUIAlter>(std::move(options));
    dialogs.insert(waits ? dialogs.end() - 1 : dialogs.end(), dialog);

    addSceneChild(dialog, TOP_ORDER);
    // The orders are dealt out anew from TOP_ORDER, since an insertion beneath the top shifts the
    // dialog above it.
    for (int zOrder = TOP_ORDER; const auto& open : dialogs) {
        open->setZOrder(zOrder++);
    }
    return dialog;
}

void MUIAlter::hide() {
    if (const auto dialogs = findSceneChildren<MUIAlter>(); !dialogs.empty()) {
        dialogs.back()->close();
    }
}

void MUIAlter::hideAll() {
    for (const auto& dialog : findSceneChildren<MUIAlter>()) {
        dialog->removeFromParent();
    }
}

bool MUIAlter::isUp() {
    return !findSceneChildren<MUIAlter>().empty();
}

MUIAlter::MUIAlter(PopOptions options)
    : Layout(UI_VSIZE(), COLOR_BLACK.withAlpha(VEIL_OPACITY)), options_(std::move(options)) {}

void MUIAlter::init() {
    Layout::init();
    closeOnTap(*this, FLAG_NO);

    panel_ = add<Layout>();
    panel_->setName("panel");
    // Without this a tap on the panel would fall through to the veil, which closes the dialog.
    panel_->setTouchEnabled(true);
    panel_->setBackGroundImage("pop_bg.png", PANEL_CAPS);
    panel_->setCoversBeneath(PANEL_COVER);
    panel_->setAnchorPoint(ANCHOR_CENTER);
    panel_->setPosition(getSize().center());

    const bool bare = options_.flag == PopButtons::None;
    const float leastHeight = bare ? BARE_CONTENT_HEIGHT : CONTENT_HEIGHT;
    // Heights add up from here: a confirm dialog with a check box and a short text comes to 84 +
    // 46 + 180 plus the title's height, a bare one without a check box to 26 + 240 + 64 = 330.
    float y = bare ? BARE_BOTTOM : addButtons();
    if (options_.noprop) {
        y += addCheckBox(y);
    }
    const auto* text = std::get_if<TextId>(&options_.info);
    y += text ? addText(*text, y, leastHeight) : addWidget(std::get<Ref<Node>>(options_.info), y, leastHeight);
    // The close mark and the mask read this size, so it must be set before they are added.
    panel_->setSize({PANEL_WIDTH, y + (bare ? BARE_TITLE_ROOM : POPUP_TITLE_HEIGHT)});

    addTitle();
    if (needsCloseMark()) {
        addCloseMark();
    }
    if (options_.mask) {
        addMask();
    }
    playOpening();
}

void MUIAlter::close(PopFlag flag) {
    // Both callbacks are taken out before either runs, so a second `close` from within one of them
    // calls nobody.
    const auto callback = std::exchange(options_.callback, {});
    const auto onConfirm = std::exchange(options_.onConfirm, {});
    // A failing callback must not leave a dialog that blocks the screen.
    isolated([&] {
        callback(flag);
        if (flag == FLAG_OK) {
            onConfirm(nopopCheckbox_ && nopopCheckbox_->isSelected());
        }
    });
    removeFromParent();
}

float MUIAlter::addButtons() {
    const bool both = options_.flag == PopButtons::Both;
    const auto confirm = options_.flag == PopButtons::Tick
                             ? panel_->add<Button>("button_confirm.png", "button_confirm_actived.png")
                             : addTextButton(options_.confirmtext, options_.confirtype);
    // With two buttons, confirm stands at 320 + 120 = 440 and cancel at 200; a lone one is
    // centred.
    placeButton(*confirm, both ? BUTTON_SPREAD : 0, FLAG_OK);
    if (both) {
        placeButton(*addTextButton(options_.canceltext, options_.canceltype), -BUTTON_SPREAD, FLAG_NO);
    }
    return BUTTON_ROOM;
}

Ref<Button> MUIAlter::addTextButton(const TextId& text, PopColor color) {
    const std::string stem = imageStemOf(color);
    const auto button = panel_->add<Button>(stem + ".png", stem + "_actived.png");
    button->setSize(BUTTON_SIZE);
    button->setTitleFontSize(BUTTON_TEXT_SIZE);
    button->setTitleText(display::trans(text));
    return button;
}

void MUIAlter::placeButton(Button& button, float offset, PopFlag flag) {
    button.setName(flag == FLAG_OK ? "pop_confirm" : "pop_cancel");
    button.setPosition({PANEL_CENTER + offset, BUTTON_Y});
    button.setZOrder(CONTROL_ORDER);
    closeOnTap(button, flag);
}

float MUIAlter::addCheckBox(float bottom) {
    nopopCheckbox_ = create<CheckBox>("checkbox_close.png", "", "checkbox_on.png");
    nopopCheckbox_->setName("pop_checkbox");
    const auto caption = create<Text>(display::trans(TEXT_DO_NOT_ASK), CHECK_TEXT_SIZE, COLOR_GRAY);
    caption->onTap(handler(this, [this] { nopopCheckbox_->setSelected(!nopopCheckbox_->isSelected()); }));

    // The pair is centred as a whole, since the caption's length differs much between the editions.
    const float y = bottom + CHECK_ROOM / 2;
    // Each part moves out by half of the other's width and half of the gap. A box 40 wide and a
    // caption of 200 get the centres 216 and 344, so the pair spans 196 to 444 around 320.
    nopopCheckbox_->setPosition({PANEL_CENTER - (caption->getSize().w + CHECK_GAP) / 2, y});
    caption->setPosition({PANEL_CENTER + (nopopCheckbox_->getSize().w + CHECK_GAP) / 2, y});
    panel_->addChild(nopopCheckbox_, CONTROL_ORDER);
    panel_->addChild(caption, CONTROL_ORDER);
    return CHECK_ROOM;
}

float MUIAlter::addText(const TextId& text, float bottom, float leastHeight) {
    const auto area = panel_->add<LabelArea>(display::trans(text), Size(TEXT_WIDTH, leastHeight), options_.size,
                                             options_.color, cssstyle::alter);
    area->setName("content");
    area->setLeading(options_.leader);
    area->setVerType(options_.vtype);
    area->setHorType(options_.htype);
    area->setPosition({(PANEL_WIDTH - TEXT_WIDTH) / 2, bottom});

    const float textHeight = area->getTextHeight();
    if (textHeight > leastHeight) {
        // At a least height of 180, a text of 300 gets 306 and fits, while one of 700 is held to
        // 656 and has to scroll.
        area->setSize({TEXT_WIDTH, std::min(textHeight, TEXT_MAX_HEIGHT) + TEXT_SLACK});
    }
    area->updataViewRightNow();
    contentScrolls_ = textHeight > area->getSize().h;
    return area->getSize().h;
}

// The frame is as wide as the panel and at least `leastHeight` high. A scrolling widget 900 wide
// gets an inner room of 900 with its centre at 450; a narrower one than the panel is centred in
// the panel's 640.
float MUIAlter::addWidget(const Ref<Node>& widget, float bottom, float leastHeight) {
    const Size size = widget->getBoundingBox().size();
    const Size frameSize{PANEL_WIDTH, std::max(leastHeight, size.h)};
    Size room = frameSize;
    Ref<Layout> frame;
    if (options_.infoflag == PopContent::Scrolling) {
        // Only a widget wider than the panel needs drags, and this decides whether the mask lets
        // touches through.
        contentScrolls_ = size.w > PANEL_WIDTH;
        room.w = std::max(PANEL_WIDTH, size.w);
        const auto strip = panel_->add<ScrollView>(Direction::HORIZONTAL);
        strip->setSize(frameSize);
        strip->setInnerContainerSize(room);
        frame = strip;
    } else {
        frame = panel_->add<Layout>(frameSize);
    }
    frame->setName("content");
    frame->setPosition({0, bottom});
    frame->addChild(widget);
    centerAt(*widget, room.center());
    return frameSize.h;
}

void MUIAlter::addTitle() {
    addPopupTitle(*panel_, display::trans(options_.title));
}

// A tap outside closes every dialog, but unseen: one whose buttons all act shows a way out as well.
bool MUIAlter::needsCloseMark() const {
    switch (options_.flag) {
    case PopButtons::None: return true;
    // Compared with a freshly made PopOptions, so the check follows the default caption if that
    // changes.
    case PopButtons::Confirm: return options_.confirmtext.number() != PopOptions{}.confirmtext.number();
    default: return false;
    }
}

void MUIAlter::addCloseMark() {
    const auto mark = panel_->add<Button>("ui_close.png", "ui_close_actived.png");
    mark->setName("pop_close");
    mark->setAnchorPoint(ANCHOR_TOP_RIGHT);
    mark->setPosition(Vec2(panel_->getSize().w, panel_->getSize().h) - CLOSE_MARK_INSET);
    mark->setZOrder(CONTROL_ORDER);
    closeOnTap(*mark, FLAG_NO);
}

void MUIAlter::addMask() {
    // Covers the whole panel, so a tap on the content closes the dialog as cancelled.
    const auto mask = create<Layout>(panel_->getSize());
    // A drag must still reach content that scrolls, which then cancels the tap.
    mask->setSwallowTouches(!contentScrolls_);
    closeOnTap(*mask, FLAG_NO);
    panel_->addChild(mask, TAP_LAYER_ORDER);
}

void MUIAlter::closeOnTap(Widget& widget, PopFlag flag) {
    widget.onTap(handler(this, [this, flag] { close(flag); }));
}

void MUIAlter::playOpening() {
    setOpacity(0);
    runAction(action::fadeIn(OPENING_TIME));
    // The panel is anchored at its centre, so growing from no height unfolds it both ways from its
    // middle line.
    panel_->setScale({1, 0});
    panel_->runAction(action::scaleTo(OPENING_TIME, 1, ease::sineOut));
}

} // namespace ironshoal
