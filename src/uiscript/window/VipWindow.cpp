/*
 * Shows how far the player is from the next VIP level, and a page of privileges for each level.
 * init builds empty sheets with their dots; pageTurned fills a sheet once the reader comes near
 * it, and chargeListener redraws the head when the window is entered or updated and when the
 * charge changes. Page indexes and VIP levels are used as the same number, so vip_config has to
 * list its levels from 0 upwards without gaps.
 */
#include "uiscript/window/VipWindow.h"

#include "app/config/GameTables.h"
#include "app/data/EventType.h"
#include "app/data/player/Player.h"
#include "command/windows/ActivityWindows.h"
#include "engine/Button.h"
#include "engine/ListView.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/MUIRichProgressBar.h"

#include <fmt/ranges.h>

namespace ironshoal {
namespace {

constexpr int TEXT_OUT_OF = 1030;
constexpr int TEXT_TITLE = 1159;
constexpr int TEXT_TO_NEXT_LEVEL = 1160;
constexpr int TEXT_TOP_LEVEL = 1161;

std::string vipText(int level) {
    return fmt::format("VIP {}", level);
}

// An entry becomes a line only if it is granted, and the lines keep the order of the array. 10078
// and 10079 exclude each other: a buil of 0 gives the first, a buil of 3 the second with its
// number.
std::vector<std::string> privilegesOf(const VipRow& row) {
    struct Privilege {
        int text;
        int value;
        bool isGranted;
    };
    const auto always = [](int text, int value) { return Privilege{text, value, true}; };
    const auto ifAny = [](int text, int value) { return Privilege{text, value, value > 0}; };
    const auto when = [](int text, bool isGranted) { return Privilege{text, 0, isGranted}; };
    const Privilege privileges[] = {
        always(10076, row.technology),
        always(10077, row.energy),
        when(10078, row.buil == 0),
        ifAny(10079, row.buil),
        always(10080, row.pve),
        always(10081, row.freetime),
        when(10083, row.battlefall == 0),
        ifAny(10090, row.battleexp),
        ifAny(10084, row.machineSpeedup),
        ifAny(10085, row.remouldMachineSpeedup),
        ifAny(10086, row.technologySpeedup),
        ifAny(10087, row.marchSpeedup),
        ifAny(10105, row.leaderAppend),
        ifAny(10088, row.leaderup),
        when(10089, row.alliancefree),
        always(10091, row.diamond),
    };
    std::vector<std::string> lines;
    for (const Privilege& privilege : privileges) {
        if (privilege.isGranted) {
            lines.push_back("<span class=green>•  </span>" +
                            display::trans(privilege.text, thousandsFormat(privilege.value)));
        }
    }
    return lines;
}

/// The fewer the lines, the more air between them.
Ref<LabelElement> createLabelarea(const VipRow& row, Size room) {
    constexpr float FONT_SIZE = 22;
    constexpr float LINE_HEIGHT = 28;
    constexpr float WIDEST_LEADING = 34;
    const auto lines = privilegesOf(row);
    const auto label =
        create<LabelElement>(fmt::format("{}", fmt::join(lines, "\n")), FONT_SIZE, COLOR_GRAY, cssstyle::alter);
    label->setDimentWidth(room.w);
    // The leading is each line's share of the height less the line itself. In a room 400 high, 10
    // lines get 12, 6 lines would get about 39 and are held to 34, and 15 lines get 0. The entries
    // made with always keep the divisor above zero.
    label->setLeading(std::clamp(room.h / static_cast<float>(lines.size()) - LINE_HEIGHT, 0.0F, WIDEST_LEADING));
    return label;
}

} // namespace

void VipWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(TEXT_TITLE));
    content_ = addContent("vipCanvas");
    bar_ = MUIRichProgressBar::fill(*content_, "head/bar", BarLook::Energy);
    content_->getChild<Button>("btn_buy")->onTap(handler(this, [] { display::showWindow(windows::rachargeWindow); }));
    content_->getChild<Button>("btn_previous")->onTap(handler(this, [this] { turnBy(-1); }));
    content_->getChild<Button>("btn_next")->onTap(handler(this, [this] { turnBy(1); }));
    addPages();
    addEvent(COMMAND_PLAYER_CHARGE_CHANGE, handler(this, &VipWindow::chargeListener));
    playerUIEffect();
}

void VipWindow::windowUpdata() {
    chargeListener();
    performWithDelay(handler(this, [this] { pageView_->scrollToPage(Player::getInstance().vipLevel(), 0); }));
}

void VipWindow::onEnter() {
    baseEmptyWindow::onEnter();
    chargeListener();
}

void VipWindow::addPages() {
    constexpr double DOT_PITCH = 20;
    constexpr float MARGIN = 24;
    const auto& levels = gameTables().vip_config;
    const auto indicator = content_->getChild("indicator");
    pageView_ = content_->getChild<PageView>("page_view");
    const Size sheetSize{pageView_->getSize().w - 2 * MARGIN, pageView_->getSize().h - MARGIN};
    // Half the number of gaps, as a double so that an even count is centred too: 5 levels put
    // their dots from -40 to 40, 4 levels at -30, -10, 10 and 30.
    const double middle = static_cast<double>(std::ranges::distance(levels) - 1) / 2;
    for (const VipRow& row : levels) {
        pages_.push_back({row, create<Layout>(sheetSize), indicator->add<Sprite>("point_page_icon.png")});
        pages_.back().dot->setPosition({(row.viplevel - middle) * DOT_PITCH, 0});
        pageView_->addPage(pages_.back().sheet);
    }
    pageView_->turned.addEventListener(handler(this, &VipWindow::pageTurned));
}

void VipWindow::turnBy(int pages) {
    // At either end the clamp yields the page already shown.
    pageView_->scrollToPage(std::clamp(pageView_->getCurPageIndex() + pages, 0, pageView_->getItemCount() - 1));
}

void VipWindow::pageTurned(int shown) {
    for (const LevelPage& page : pages_) {
        const int distance = std::abs(page.row.viplevel - shown);
        page.dot->loadTexture(distance == 0 ? "point_page_current_icon.png" : "point_page_icon.png");
        // The neighbours are filled along with the shown page, so that a swipe to the next one
        // does not bring in a blank sheet: level 3 fills 2, 3 and 4. A sheet that already has
        // children is left alone, so its label is made once.
        if (distance <= 1 && page.sheet->getChildren().empty()) {
            page.sheet->enclose(createLabelarea(page.row, page.sheet->getSize()));
        }
    }
    content_->getChild<Text>("label_viplevel")->setString(vipText(shown));
}

void VipWindow::chargeListener() {
    const auto& player = Player::getInstance();
    const VipRow& row = player.getVipConfig();
    const int level = player.vipLevel();
    // Counts only the charge beyond the level's own threshold, summed in 64 bits. With a charge of
    // 450, a tempcharge of 50, diamond 300 and diamondup 400, progress is 200, the bar stands at
    // 50 and 200 remain.
    const std::int64_t progress = std::int64_t{player.charge()} + player.tempcharge() - row.diamond;
    // Only the bar is capped; the label beside it gives the progress as it is, even beyond
    // diamondup.
    bar_->setPercent(std::min(100.0, 100.0 * static_cast<double>(progress) / row.diamondup));
    content_->getChild<Text>("head/label_progress")
        ->setString(display::trans(TEXT_OUT_OF, moneyFormat(progress), moneyFormat(row.diamondup)));
    content_->getChild<Button>("head/btn_vip")->setTitleText(vipText(level));
    content_->getChild<LabelElement>("head/label_status")
        ->setString(player.checkVIPMax() ? display::trans(TEXT_TOP_LEVEL, level)
                                         : display::trans(TEXT_TO_NEXT_LEVEL, level,
                                                          thousandsFormat(row.diamondup - progress), level + 1));
}

} // namespace ironshoal
