/*
 * Puts the orders of the Presenter on the screen by handing them to the display, loading and sound
 * helpers. Messages become finished text in textOf, for toasts and dialogs alike. One table links
 * stages and scenes, and is read in one direction to name the running stage and in the other to
 * enter one.
 */
#include "app/ScreenPresenter.h"

#include "app/connect/BaseConnect.h"
#include "engine/Scene.h"
#include "framework/Command.h"
#include "framework/Language.h"
#include "framework/ScreenKey.h"
#include "framework/display.h"
#include "framework/mComponent/MUILoading.h"
#include "framework/mComponent/PopOptions.h"
#include "framework/xml/Literal.h"

namespace ironshoal {
namespace {

constexpr int TEXT_RECONNECTING = 999;
constexpr int TEXT_UNKNOWN_RESULT = 603000;

// Other has no entry: it stands for every scene that is not listed here.
constexpr std::array<std::pair<Stage, SceneKey>, 4> SCENES{{{Stage::Login, scenes::LoginScene},
                                                            {Stage::NewPlayer, scenes::NewPlayerScene},
                                                            {Stage::Intro, scenes::AnimationScene},
                                                            {Stage::Main, scenes::MainScene}}};

// Sets only what a style changes; the rest keeps the defaults of PopOptions.
PopOptions optionsFor(Alert::Style style) {
    switch (style) {
    case Alert::Style::Retry: return {.flag = PopButtons::Confirm, .confirtype = PopColor::Blue};
    case Alert::Style::Loss: return {.size = 30};
    case Alert::Style::Spaced: return {.leader = 6};
    case Alert::Style::KickOut: return {.priority = 0};
    case Alert::Style::Hint: return {.color = COLOR_ACID_BLUE, .mask = true};
    case Alert::Style::Plain: break;
    }
    return {};
}

} // namespace

std::string textOf(const Message& message) {
    if (message.textId == 0) {
        // A message with id 0 must bring its text as the first argument, otherwise at() throws.
        return literal(message.arguments.at(0));
    }
    const auto& texts = LanguageTranform::getInstance();
    // A server may know result codes that this client does not.
    if (message.textId > BaseConnect::tips && message.arguments.empty() && !texts.contains(message.textId)) {
        // Shows the bare result code: an unknown id of tips + 42 becomes the general text with the
        // number 42.
        return display::trans(TEXT_UNKNOWN_RESULT, message.textId - BaseConnect::tips);
    }
    std::vector<TextArgument> arguments;
    std::ranges::transform(message.arguments, std::back_inserter(arguments), literal);
    return texts.transform(message.textId, arguments);
}

void ScreenPresenter::showLoading(Busy form) {
    // Only Reconnecting has a text, and only Request delays its spinner; Spinner appears at once
    // without words.
    MUILoading::show(form == Busy::Reconnecting ? TextId(TEXT_RECONNECTING) : TextId(), LoadingWait::Request,
                     form == Busy::Request ? LoadingStart::Delayed : LoadingStart::AtOnce);
}

void ScreenPresenter::closeLoading() {
    display::closeLoading();
}

void ScreenPresenter::showMsg(const Message& message) {
    display::showMsg(textOf(message));
}

void ScreenPresenter::showPop(Alert alert) {
    PopOptions options = optionsFor(alert.style);
    options.info = TextId(textOf(alert.message));
    // The callback keeps its own copy of onClose, because the alert is gone once this method
    // returns.
    options.callback = handler(this, [onClose = alert.onClose] { onClose(); });
    display::showPop(std::move(options));
}

void ScreenPresenter::playEffect(const std::string& name) {
    Command::playSound(name);
}

Stage ScreenPresenter::runningStage() const {
    const auto running = display::getRunningScene();
    const std::string name = running ? running->getClassName() : "";
    const auto found = std::ranges::find(SCENES, name, [](const auto& scene) { return scene.second.name(); });
    return found == SCENES.end() ? Stage::Other : found->first;
}

// Does nothing for Stage::Other, which matches no entry.
void ScreenPresenter::enter(Stage stage) {
    for (const auto& [each, key] : SCENES) {
        if (each == stage) {
            display::enterScene(key);
        }
    }
}

} // namespace ironshoal
