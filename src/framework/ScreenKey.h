/// The typed names by which scenes are entered and windows opened, so that no screen includes another.
#pragma once

#include <any>
#include <string_view>
#include <type_traits>

namespace ironshoal {

/// A screen's dotted path, as data rows spell it. Its last step is the screen's name, which is also its class's.
struct ScreenPath {
    std::string_view path;

    constexpr std::string_view name() const { return path.substr(path.rfind('.') + 1); }
};

struct NoArguments {};

/// A key can also be made at run time from a row's path; `Arguments` must then be what that window takes.
template <class Arguments = NoArguments>
struct WindowKey : ScreenPath {
    constexpr WindowKey(std::string_view path) : ScreenPath{path} {}
};

struct SceneKey : ScreenPath {
    constexpr SceneKey(std::string_view path) : ScreenPath{path} {}
};

namespace scenes {

inline constexpr SceneKey LogoScene{"src.uiscript.scene.LogoScene"};
inline constexpr SceneKey StartScene{"src.uiscript.scene.login.StartScene"};
inline constexpr SceneKey LoadingScene{"src.uiscript.scene.login.LoadingScene"};
inline constexpr SceneKey LoginScene{"src.uiscript.scene.login.LoginScene"};
inline constexpr SceneKey NewPlayerScene{"src.uiscript.scene.login.NewPlayerScene"};
inline constexpr SceneKey AnimationScene{"src.uiscript.scene.AnimationScene"};
inline constexpr SceneKey MainScene{"src.uiscript.scene.MainScene"};

} // namespace scenes

namespace display {

/// Builds the new scene while the old one still runs, then replaces that one and its windows.
void enterScene(SceneKey key);

/// The untyped half of `showWindow`.
void showWindowByPath(ScreenPath key, const std::any& arguments);

/// Opens a window, or brings it to the top if it is open; either way its `windowUpdata` gets the arguments.
template <class Arguments>
void showWindow(WindowKey<Arguments> key, std::type_identity_t<Arguments> arguments = {}) {
    showWindowByPath(key, std::move(arguments));
}

} // namespace display
} // namespace ironshoal
