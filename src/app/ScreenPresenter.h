/// The `Presenter` that shows things on the running scene.
#pragma once

#include "app/Presenter.h"
#include "base/Signal.h"

namespace ironshoal {

/// The message in the running edition. Only its text id can bring markup.
std::string textOf(const Message& message);

class ScreenPresenter final : public Presenter, public Owner {
public:
    void showLoading(Busy form) override;
    void closeLoading() override;
    void showMsg(const Message& message) override;
    void showPop(Alert alert) override;
    void playEffect(const std::string& name) override;

    Stage runningStage() const override;
    void enter(Stage stage) override;
    void exitProgram() override { exitRequested.dispatchEvent(); }

    Signal<> exitRequested;
};

} // namespace ironshoal
