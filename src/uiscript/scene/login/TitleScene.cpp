/*
 * Puts the background and the title picture into the UI layer, and drops both from the texture
 * cache on exit. Derived scenes call this init first and add their own layout after the pictures.
 */
#include "uiscript/scene/login/TitleScene.h"

#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "framework/GlobalEnum.h"

namespace ironshoal {

std::string TitleScene::backgroundImage() {
    return imageurl() + "startscene.png";
}

std::string TitleScene::titleImage() {
    return imageLanguageurl() + "login_title.png";
}

void TitleScene::init() {
    constexpr float TITLE_HEIGHT_SHORT = 697;
    constexpr float TITLE_HEIGHT_TALL = 786;
    SceneExtend::init();
    uiLayer().add<Sprite>(backgroundImage())->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
    const auto title = uiLayer().add<Sprite>(titleImage());
    title->setPosition({UI_VSIZE().w / 2, isTallDesign() ? TITLE_HEIGHT_TALL : TITLE_HEIGHT_SHORT});
}

void TitleScene::onExit() {
    SceneExtend::onExit();
    // The scene that follows, if it is another of these, already holds the pictures.
    auto& textures = TextureCache::getInstance();
    // The same two functions name the pictures here and in init, so the cache keys match.
    textures.removeTexture(backgroundImage());
    textures.removeTexture(titleImage());
}

} // namespace ironshoal
