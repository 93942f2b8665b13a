/// Where every login starts, and where a failed one, a logout and a kick-out end.
#pragma once

#include "app/login/ServerEntry.h"
#include "uiscript/scene/login/TitleScene.h"

namespace ironshoal {

class LoginScene : public TitleScene {
public:
    /// Without a server it offers the one of the last login.
    explicit LoginScene(std::optional<ServerEntry> server = std::nullopt) : server_(std::move(server)) {}

    /// Leaves the game for this scene, without logging in again.
    static void logOut(std::optional<ServerEntry> server = std::nullopt);
    /// The dialog of the help button, which the system menu offers too.
    static void showInformation();

protected:
    void init() override;

private:
    void refresh();
    void chooseServer();
    void showCoustomLogin();
    void logInAs(const std::string& user, const std::string& password);
    void launch(std::string user, std::string password, std::optional<std::string> visitorID = std::nullopt);

    std::optional<ServerEntry> server_;
    Ref<Node> form_;
};

} // namespace ironshoal
