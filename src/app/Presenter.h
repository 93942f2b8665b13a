/// All that the connection, the login and the model do to the screen, so that they also run without one.
#pragma once

#include "base/Callback.h"
#include "base/Service.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace ironshoal {

/// A text for the player: a text id with its arguments, or with the id 0 the first argument alone.
/// Arguments are always shown literally, so they may hold what another player wrote.
struct Message {
    int textId = 0;
    std::vector<std::string> arguments;

    template <class... Args>
    static Message of(int textId, const Args&... arguments) {
        return {textId, {fmt::to_string(arguments)...}};
    }
    static Message literal(std::string text) { return {0, {std::move(text)}}; }

    bool operator==(const Message&) const = default;
};

/// The scenes that the login tells apart.
enum class Stage { Other, Login, NewPlayer, Intro, Main };

enum class Busy {
    Request,     ///< Blocks touches at once and shows its spinner after a moment.
    Spinner,     ///< Shows its spinner at once.
    Reconnecting ///< Says that the client is logging in again.
};

/// A dialog that only tells something.
struct Alert {
    enum class Style {
        Plain,
        Retry,   ///< With a worded button.
        Loss,    ///< In larger letters.
        Spaced,  ///< With room between the lines.
        Hint,    ///< In acid blue, and closed by a tap anywhere.
        KickOut, ///< Ahead of every other dialog.
    };

    Message message;
    Callback<> onClose; ///< However it is closed.
    Style style = Style::Plain;
};

class Presenter : public Service<Presenter> {
public:
    virtual ~Presenter() = default;

    virtual void showLoading(Busy form) = 0;
    virtual void closeLoading() = 0;
    virtual void showMsg(const Message& message) = 0;
    virtual void showPop(Alert alert) = 0;
    /// By the name under which the sound is registered.
    virtual void playEffect(const std::string& name) = 0;

    virtual Stage runningStage() const = 0;
    virtual void enter(Stage stage) = 0;
    virtual void exitProgram() = 0;
};

/// Shows a toast, where there is a screen to show it on.
template <class... Args>
void showToast(int textId, const Args&... arguments) {
    if (Presenter::hasInstance()) {
        Presenter::getInstance().showMsg(Message::of(textId, arguments...));
    }
}

} // namespace ironshoal
