/*
 * Stages the screens from the game's launch to the making of a new player. Entries that call
 * game.start() go through the real launch, with the server's HTTP answers or its reachability set
 * beforehand, because the launch makes its requests from then on. The others enter a scene
 * directly.
 */
#include "framework/ScreenKey.h"
#include "gallery/Gallery.h"

namespace ironshoal {

SHOT(StartScene) {
    // With the answer emptied for whatever is asked, the launch gets no reply to move on with.
    game.server().tamper = [](const std::string&, std::optional<HttpResult>& answer) { answer.reset(); };
    game.start();
}

SHOT(StartScene_updating) {
    // The ending of the address picks the answer: a newer version number, then a list with one
    // package. The package's own address has neither ending, so a request for it falls to the last
    // branch and stays unanswered, which leaves the update under way.
    game.server().tamper = [](const std::string& url, std::optional<HttpResult>& answer) {
        if (url.ends_with("port=4")) {
            answer->body = "1.1.4";
        } else if (url.ends_with("1.1.3")) {
            answer->body = R"([{"url": "http://stand-in/slow", "version": "1.1.4", "order": 1}])";
        } else {
            answer.reset();
        }
    };
    game.start();
}

SHOT(StartScene_unreachable) {
    game.server().reachable = false;
    game.start();
    game.waitFor("pop_confirm");
}

SHOT(LoadingScene) {
    display::enterScene(scenes::LoadingScene);
}

SHOT(LoginScene) {
    game.start();
    game.waitFor("btn_login");
}

SHOT(LoginScene_noServer) {
    // Skipping game.start() brings up the scene without the launch that the LoginScene entry waits
    // through.
    display::enterScene(scenes::LoginScene);
}

SHOT(LoginScene_account) {
    display::enterScene(scenes::LoginScene);
    game.tap("btn_user");
}

SHOT(LoginScene_information) {
    display::enterScene(scenes::LoginScene);
    game.tap("btn_help");
}

SHOT(NewPlayerScene) {
    display::enterScene(scenes::NewPlayerScene);
}

} // namespace ironshoal
