#include "framework/display.h"
#include "framework/window/propSecondMemu.h"
#include "gallery/Gallery.h"
#include "support/SampleWindows.h"

namespace ironshoal {

SHOT(LogoScene) {
    display::enterScene(scenes::LogoScene);
}

SHOT(baseEmptyWindow) {
    sample::registerWindows();
    display::showWindow(sample::PLAIN);
}

SHOT(baseTwoMenuWindow) {
    sample::registerWindows();
    display::showWindow(sample::TWO_TABS);
    const auto page = game.find("TextPage");
    for (int index = 0; index < 4; ++index) {
        const auto button = page->add<propSecondMemu>("Filter " + std::to_string(index + 1));
        button->setPosition(propSecondMemu::SIZE.at({index + 0.5, -0.5}) + Vec2(0, page->getSize().h));
    }
    game.tap("Filter 2");
}

SHOT(baseThreeMenuWindow) {
    sample::registerWindows();
    display::showWindow(sample::THREE_TABS);
    game.tap("button_page_2");
}

} // namespace ironshoal
