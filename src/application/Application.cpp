/*
 * Assembles the client, wires its parts together and takes them down again. The services are
 * members of one structure, whose order of declaration is also their order of dependence. The
 * constructor connects their signals, and `reloadData` answers an applied update by rebuilding
 * what rests on files. After that the caller drives everything through `start` and repeated calls
 * of `frame`, and watches `hasEnded`.
 */
#include "application/Application.h"

#include "app/ScreenPresenter.h"
#include "app/config/GameTables.h"
#include "app/connect/ConnectManager.h"
#include "app/data/GameModel.h"
#include "app/login/LocalUserdata.h"
#include "app/login/LoginManager.h"
#include "app/login/UpdataManager.h"
#include "application/Network.h"
#include "base/Resources.h"
#include "command/ChatPrompts.h"
#include "command/GuideManager.h"
#include "command/fightManager.h"
#include "command/fightMapManager.h"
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
#include "platform/Cashier.h"
#include "platform/Desktop.h"
#include "platform/LocalPushProxy.h"
#include "platform/net/PortServerInstance.h"
#include "platform/store/Keychain.h"
#include "uiscript/guide/GuideUtils.h"
#include "uiscript/guide/funguideViews.h"
#include "uiscript/screens/Screens.h"
#include "uiscript/view/FightValueView.h"
#include "uiscript/view/TipsManager.h"
#include "uiscript/view/city/MapMemory.h"

namespace ironshoal {
namespace {

/// The game's own services. They rest on the tables, and so are made anew after an update, before anyone logs in.
struct gameInit {
    GameModel model;
    LoginManager login;
    Cashier cashier;
    ChatPrompts chatPrompts;
    GuideManager guide{&GuideUtils::make};
    funguideManager funguide{&makeFunguideView};
    MapMemory maps;
    fightManager fights;
    fightMapManager battlefield;
    TipsManager tips;
    fightValueManager fightValue;

    gameInit() {
        // Connected here and not in `connectServices`, because `reloadData` destroys both ends of
        // these links and each new `gameInit` has to make them again.
        login.completed.addEventListener(handler(&fightValue, &fightValueManager::setFightValue));
        login.playerLoaded.addEventListener(handler(&cashier, &Cashier::loadVerifyData));
    }
};

} // namespace

/// In the order of the layers: each may use those before it, from its construction to its destruction.
struct Application::Services : Owner {
    // Declared first, since the initialisers below read this member. It is a copy, so the caller's
    // options need not outlive the constructor.
    const Options options;
    Flags flags;
    DebugCache debugCache;

    SystemManager system{options.edition, options.platform, options.dataDir};
    Resources resources{{system.getDownloadDir(), options.shippedDir}};
    Engine engine{designSizeFor(options.view), options.preloading};
    KeyStore keys{options.dataDir + "/settings.json"};
    SoundManager sound{options.audio};
    Keychain keychain{options.dataDir, options.useDesktop ? SecretService::WhereAvailable : SecretService::Never};
    LocalPushProxy localPush;
    NoticeToolkit notices;
    // May start the embedded server, which reads its tables through `Resources`, so it has to
    // follow that member. The connection below takes its dialer and key from here, when the
    // settings are final.
    Network network{options};
    PortServerInstance connection{network.dialer(), network.settings().serverKey};

    LanguageTranform texts{options.edition};
    Random random;
    MemoryReport memoryReport;
    NoticeCenter bus;
    Guidance guidance;
    Registry registry;
    WindowManager windows;
    Overlays overlays;
    DisplayPools pools;

    ScreenPresenter presenter;
    ConnectManager connectManager;
    LocalUserdata userdata;
    UpdataManager updates{network.settings(), network.fetcher()};

    // The tables take long to read, so until an update changes them those of the embedded server or of a test serve.
    std::unique_ptr<GameTables> tables = GameTables::hasInstance() ? nullptr : std::make_unique<GameTables>(resources);

    musicManager music;

    // Optional so that `reloadData` can destroy the game services and build them again in place,
    // while the members around them stay.
    std::optional<gameInit> game{std::in_place};
    bool ended = false;

    explicit Services(const Options& options) : options(options) {}
};

Application::Application(const Options& options) : services_(std::make_unique<Services>(options)) {
    auto& engine = services_->engine;
    // The callbacks are tied to the services as their owner, not to the `Application` object.
    const Owner* owner = services_.get();
    engine.layouts.setTranslator(handler(owner, [](std::string_view text) { return display::trans(text); }));
    engine.layouts.setRichTextMaker(handler(owner, &LabelElement::fromLayout));
    engine.director.buttonPressed.addEventListener(handler(owner, [] { Command::playSound("uiclick"); }));
    connectServices();
    // Not done in the constructor of `Network`, because it uses `LocalUserdata`, which is a later
    // member and does not exist at that point.
    services_->network.dropForeignServers();
    registerScreens(services_->registry);
    display::replaceScene(create<SceneExtend>());
}

// Nodes use any service as they go, so they all go first.
Application::~Application() {
    // `services_` itself is destroyed after this body, so whatever the nodes call while they go is
    // still there.
    services_->engine.director.end();
    services_->windows.removeAll();
    services_->pools.clearPool();
}

void Application::connectServices() {
    Services& all = *services_;
    all.overlays.requestTimedOut.addEventListener(
        handler(&all, [&all] { all.connectManager.giveUp(LinkLoss::NoReply); }));
    // Only sets a flag, so the frame under way runs to its end and the caller stops when it sees
    // `hasEnded`.
    all.presenter.exitRequested.addEventListener(handler(&all, [&all] { all.ended = true; }));
    all.updates.reExcute.addEventListener(handler(&all, [this] { reloadData(); }));
    // Without the desktop, nothing is connected here to these two signals, so a test opens no
    // browser and shows no notification.
    if (all.options.useDesktop) {
        all.localPush.due.addEventListener(handler(&all, desktop::showNotification));
        all.notices.urlOpened.addEventListener(handler(&all, desktop::browse));
    }
}

// Runs once for each applied package, so an update of three packages reloads three times.
void Application::reloadData() {
    Services& all = *services_;
    // The edition is the same as before; setting it again is what renews the texts.
    all.texts.setLanguage(all.options.edition);
    all.engine.textures.reload();
    all.engine.frames.reload();
    all.engine.layouts.reload();
    all.registry.reloadArt();
    // The game services rest on the tables, so they go before the tables are replaced and come
    // back after.
    all.game.reset();
    // Made whether or not there were own tables before: from here on the client no longer shares
    // those of the embedded server, which keeps its old ones.
    all.tables = std::make_unique<GameTables>(all.resources);
    all.game.emplace();
}

bool Application::hasEnded() const {
    return services_->ended;
}

void Application::start() {
    display::enterScene(services_->flags.IS_ENTER_LOGO ? scenes::LogoScene : scenes::StartScene);
}

void Application::frame() {
    services_->engine.director.step();
}

} // namespace ironshoal
