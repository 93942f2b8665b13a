#include "application/Application.h"

#include "app/config/GameTables.h"
#include "base/Resources.h"
#include "command/GuideManager.h"
#include "command/funguideManager.h"
#include "command/musicManager.h"
#include "engine/Engine.h"
#include "framework/Command.h"
#include "framework/DisplayPools.h"
#include "framework/Flags.h"
#include "framework/Guidance.h"
#include "framework/Random.h"
#include "framework/Registry.h"
#include "framework/api/NoticeCenter.h"
#include "framework/debug/DebugCache.h"
#include "framework/debug/MemoryReport.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/Overlays.h"
#include "framework/window/WindowManager.h"
#include "uiscript/guide/GuideUtils.h"
#include "uiscript/guide/funguideViews.h"
#include "uiscript/screens/Screens.h"
#include "uiscript/view/FightValueView.h"
#include "uiscript/view/TipsManager.h"
#include "uiscript/view/city/MapMemory.h"

namespace ironshoal {

/// In the order of the layers: each may use those before it, from its construction to its destruction.
struct Application::Services : Owner {
    const Options options;
    Flags flags;
    DebugCache debugCache;

    SystemManager system{options.edition, options.platform, options.dataDir};
    Resources resources{{system.getDownloadDir(), options.shippedDir}};
    Engine engine{designSizeFor(options.view), options.preloading};
    KeyStore keys{options.dataDir + "/settings.json"};
    SoundManager sound{options.audio};

    LanguageTranform texts{options.edition};
    Random random;
    MemoryReport memoryReport;
    NoticeCenter bus;
    Guidance guidance;
    Registry registry;
    WindowManager windows;
    Overlays overlays;
    DisplayPools pools;

    // The tables never change and take long to read, so tests keep one set running for all their applications.
    std::unique_ptr<GameTables> tables = GameTables::hasInstance() ? nullptr : std::make_unique<GameTables>(resources);

    musicManager music;
    GuideManager guide{&GuideUtils::make};
    funguideManager funguide{&makeFunguideView};
    MapMemory maps;
    TipsManager tips;
    fightValueManager fightValue;

    explicit Services(const Options& options) : options(options) {}
};

Application::Application(const Options& options) : services_(std::make_unique<Services>(options)) {
    auto& engine = services_->engine;
    const Owner* owner = services_.get();
    engine.layouts.setTranslator(handler(owner, [](std::string_view text) { return display::trans(text); }));
    engine.layouts.setRichTextMaker(handler(owner, &LabelElement::fromLayout));
    engine.director.buttonPressed.addEventListener(handler(owner, [] { Command::playSound("uiclick"); }));
    registerScreens(services_->registry);
    display::replaceScene(create<SceneExtend>());
}

// Nodes use any service as they go, so they all go first.
Application::~Application() {
    services_->engine.director.end();
    services_->windows.removeAll();
    services_->pools.clearPool();
}

void Application::start() {
    display::enterScene(services_->flags.IS_ENTER_LOGO ? scenes::LogoScene : scenes::StartScene);
}

void Application::frame() {
    services_->engine.director.step();
}

} // namespace ironshoal
