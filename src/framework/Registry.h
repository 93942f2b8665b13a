/// The tables behind `Command`: how each scene and window is made, and the lists of art in "res/registry".
#pragma once

#include "base/Service.h"
#include "framework/SceneExtend.h"
#include "framework/ScreenKey.h"
#include "framework/window/BaseWindow.h"

#include <map>

namespace ironshoal {

struct ArtLists;

class Registry : public Service<Registry> {
public:
    using SceneMaker = Ref<Scene> (*)();

    struct WindowMaker {
        Ref<BaseWindow> (*create)(const std::any& arguments);
        void (*windowUpdata)(BaseWindow& window, const std::any& arguments);
    };

    Registry();
    ~Registry();

    template <std::derived_from<Scene> T>
    void addScene(SceneKey key) {
        scenes_[std::string(key.name())] = []() -> Ref<Scene> { return create<T>(); };
    }

    /// The window's constructor and its `windowUpdata`, if it has one, each take the key's arguments or nothing.
    template <std::derived_from<BaseWindow> T, class Arguments>
    void addWindow(WindowKey<Arguments> key) {
        windows_[std::string(key.name())] = {&createWindow<T, Arguments>, &updateWindow<T, Arguments>};
    }

    /// Null for a name that is not registered.
    SceneMaker getScene(std::string_view name) const;
    const WindowMaker* getWindow(std::string_view name) const;
    /// The names of all scenes and windows.
    std::vector<std::string> getScreenNames() const;

    /// Read at the first call, and again at the first after `reloadArt`.
    const ArtLists& getArt();
    void reloadArt();

private:
    template <class T, class Arguments>
    static Ref<BaseWindow> createWindow(const std::any& arguments) {
        if constexpr (std::constructible_from<T, const Arguments&>) {
            return create<T>(std::any_cast<const Arguments&>(arguments));
        } else {
            return create<T>();
        }
    }

    template <class T, class Arguments>
    static void updateWindow(BaseWindow& opened, const std::any& arguments) {
        auto& window = static_cast<T&>(opened);
        if constexpr (requires(const Arguments& typed) { window.windowUpdata(typed); }) {
            window.windowUpdata(std::any_cast<const Arguments&>(arguments));
        } else {
            // This fails to compile, as it should, for a hook that is private or takes anything else.
            window.windowUpdata();
        }
    }

    std::map<std::string, SceneMaker, std::less<>> scenes_;
    std::map<std::string, WindowMaker, std::less<>> windows_;
    std::unique_ptr<const ArtLists> art_;
};

} // namespace ironshoal
