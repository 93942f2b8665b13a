/*
 * Loads the game's images and then its sounds behind a progress bar, and goes on to the login
 * scene. Images fill the bar up to 70 percent and sounds the rest. Where loading goes one by one,
 * the bar drives it: advanceBar stores the next step, and the bar's listener runs that step once
 * the bar has arrived. Images loaded in the background are counted as they report instead, and the
 * last one starts the sounds.
 */
#include "uiscript/scene/login/LoadingScene.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/Layout.h"
#include "engine/TextureCache.h"
#include "framework/Command.h"
#include "framework/Language.h"
#include "framework/ScreenKey.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/MUIRichProgressBar.h"
#include "platform/SoundManager.h"
#include "platform/SystemManager.h"

#include <fmt/format.h>

namespace ironshoal {
namespace {

// Hints have consecutive text ids, 106200 to 106208, so a new one must follow on and raise
// HINT_COUNT.
constexpr int FIRST_HINT = 106200;
constexpr int HINT_COUNT = 9;
constexpr float HINT_SIZE = 26;
constexpr double IMAGES_SHARE = 70;
constexpr double SOUNDS_SHARE = 30;
/// In percentage points a frame: the bar paces the loading, so a slow one would only keep the player waiting.
constexpr double BAR_SPEED = 5;
constexpr double FINAL_PAUSE = 1;

// With 10 of 40 images done, the bar's target is 70 * 10 / 40 = 17.5. `all` must not be zero,
// which holds because callers have just counted an entry of the list.
double shareOf(double share, std::size_t done, std::size_t all) {
    return share * static_cast<double>(done) / static_cast<double>(all);
}

} // namespace

void LoadingScene::init() {
    Command::loadSpriteFrameCache();
    TitleScene::init();
    const auto layout = Command::createNodeByjsonName("LoadingScene");
    uiLayer().addChild(layout);

    bar_ = MUIRichProgressBar::fill(*layout, "bar", BarLook::Experience);
    bar_->setSpeed(BAR_SPEED);
    bar_->addChangeListener(handler(this, [this](double, BarState state) {
        if (state == BarState::Ended) {
            // The callback is taken out before it runs, because it may itself store the next one
            // through advanceBar.
            std::exchange(onBarArrived_, {})();
        }
    }));

    const auto box = layout->getChild("hint");
    // The clock picks the hint: a time of 1000 leaves 1 when divided by 9, which gives text
    // 106201.
    const auto hint =
        create<LabelElement>(display::trans(FIRST_HINT + Clock::getInstance().now() % HINT_COUNT), HINT_SIZE);
    hint->setAnchorPoint(ANCHOR_TOP_CENTER);
    hint->setHorType(ALIGN_CENTER);
    hint->setDimentWidth(box->getSize().w);
    hint->updataViewRightNow();
    box->enclose(hint);
}

void LoadingScene::onEnter() {
    TitleScene::onEnter();
    sheets_ = Command::getLoadResources();
    // The largest images come first; those of equal size keep their order.
    std::ranges::stable_sort(sheets_, std::greater(), &SheetEntry::size);
    std::ranges::copy(Command::getArt().sounds | std::views::values, std::back_inserter(sounds_));
    ASSERT(fmt::format("<LoadingScene> {} images to load", sheets_.size()));
    textureBegun_ = Clock::getInstance().seconds();
    // With no images, the background way would never get a report and so never reach finishImages.
    // The other way finds at once that nothing is left.
    if (SystemManager::getInstance().getPlatform() == Platform::Android || sheets_.empty()) {
        loadtexture();
    } else {
        loadTexturesInBackground();
    }
}

void LoadingScene::loadtexture() {
    if (sheetsLoaded_ == sheets_.size()) {
        finishImages();
        return;
    }
    TextureCache::getInstance().addImage(sheets_[sheetsLoaded_].imgurl);
    // The next image is not begun until the bar has shown this one.
    countTexture(handler(this, &LoadingScene::loadtexture));
}

void LoadingScene::loadTexturesInBackground() {
    const auto onLoaded = [this] {
        countTexture();
        if (sheetsLoaded_ == sheets_.size()) {
            finishImages();
        }
    };
    // Asking for all at once lets several be decoded side by side; they still report in order.
    for (const SheetEntry& sheet : sheets_) {
        TextureCache::getInstance().addImageAsync(sheet.imgurl, handler(this, onLoaded));
    }
}

// Relies on images reporting in the order of sheets_, since the entry is found by the count alone.
// The time logged runs from the previous report to this one, so one-by-one loading includes the
// bar's travel.
void LoadingScene::countTexture(Callback<> whenShown) {
    const SheetEntry& sheet = sheets_[sheetsLoaded_++];
    const double now = Clock::getInstance().seconds();
    ASSERT(fmt::format("{}:image load ok,cost time:{:.3f} ,path:{} ,size:{}", sheetsLoaded_,
                       now - std::exchange(textureBegun_, now), sheet.imgurl, sheet.size));
    advanceBar(shareOf(IMAGES_SHARE, sheetsLoaded_, sheets_.size()), std::move(whenShown));
}

void LoadingScene::finishImages() {
    Command::loadAnimation();
    loadSounds();
}

void LoadingScene::loadSounds() {
    if (soundsLoaded_ == sounds_.size()) {
        // Reached after the bar has arrived at the last sound, or straight away when there are no
        // sounds.
        performWithDelay(handler(this, [] { display::enterScene(scenes::LoginScene); }), FINAL_PAUSE);
        return;
    }
    const SoundEntry& sound = sounds_[soundsLoaded_++];
    auto& player = SoundManager::getInstance();
    sound.loadtype == SoundKind::Music ? player.preloadMusic(sound.url) : player.preloadEffect(sound.url);
    // Sounds continue from where the images ended: 5 of 20 give 70 + 7.5 = 77.5.
    advanceBar(IMAGES_SHARE + shareOf(SOUNDS_SHARE, soundsLoaded_, sounds_.size()),
               handler(this, &LoadingScene::loadSounds));
}

void LoadingScene::advanceBar(double percent, Callback<> then) {
    // Stored before the bar gets its new target, so it is in place whenever the arrival is
    // reported. It replaces a callback that has not run yet.
    onBarArrived_ = std::move(then);
    bar_->percentFrom(percent);
}

} // namespace ironshoal
