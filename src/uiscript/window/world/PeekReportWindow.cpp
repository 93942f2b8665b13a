/*
 * Fills the window from a single report, which has to be there before init runs. The report's type
 * decides the variant: a player's base shows its alliance and its stock, other places show their
 * holder and hourly output. The target, output, army and button sections are filled in turn, and
 * the two buttons hand the same report on, to the army window or to the mail container for
 * removal.
 */
#include "uiscript/window/world/PeekReportWindow.h"

#include "app/config/ResourceAmounts.h"
#include "app/data/mail/mailContainer.h"
#include "app/data/player/Player.h"
#include "app/data/report/Report.h"
#include "command/windows/ArmyWindows.h"
#include "engine/Button.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/xml/Literal.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/army/TroopComponent.h"

#include <fmt/chrono.h>

namespace ironshoal {
namespace {

constexpr int NAMED_AMOUNT = 1073;
constexpr int TITLE = 1108;
constexpr int TARGET = 1116;
constexpr int HOURLY_OUTPUT = 1117;
constexpr int NOBODY = 1132;
constexpr int OCCUPANT_LOAD = 1206;
constexpr int ALLIANCE = 2124;

// One line of the stock panel. The member pointer lets a single loop read a different field of the
// report for each label.
struct StockLine {
    std::string_view label;
    int name;
    int Report::*amount;
};

constexpr std::array STOCK_LINES{
    StockLine{"label_metal", 1086, &Report::metail}, StockLine{"label_oil", 1087, &Report::oil},
    StockLine{"label_titanium", 1088, &Report::ti},  StockLine{"label_uranium", 1089, &Report::ura},
    StockLine{"label_coin", 1085, &Report::coin},
};

/// In the order of `Resource`.
constexpr std::array RESOURCE_ICONS{"ui_res_coin_big.png", "ui_res_metal_big.png", "ui_res_oil_big.png",
                                    "ui_res_titanium_big.png", "ui_res_uranium_big.png"};

// For a player's base this is only the alliance, under a heading that initTargetInfoLayout changes
// to match. Elsewhere it is the holder, as "Ann(Reds)" or just "Ann" without an alliance, or a
// fixed text where nobody holds the place.
std::string ownerOf(const Report& report) {
    if (report.type == REPORT_PEEK_PLAYER) {
        return report.getAlliance();
    }
    if (report.type == REPORT_PEEK_NPC) {
        return display::trans(NOBODY);
    }
    return report.alliancename.empty() ? report.playername
                                       : fmt::format("{}({})", report.playername, report.alliancename);
}

Ref<Layout> newStockPanel(const Report& report) {
    const auto panel = Command::createNodeByjsonName("PeekReportStock");
    for (const StockLine& line : STOCK_LINES) {
        panel->getChild<LabelElement>(line.label)
            ->setString(display::trans(NAMED_AMOUNT, display::trans(line.name), moneyFormat(report.*line.amount)));
    }
    return panel;
}

Ref<Layout> newOutputPanel(const Report& report) {
    const auto panel = Command::createNodeByjsonName("PeekReportOutput");
    std::string text = display::trans(HOURLY_OUTPUT, literal(report.name), moneyFormat(report.getPerHoursProduct()));
    // Only a place held by a player has an occupant whose load can be told.
    if (report.type == REPORT_PEEK_NPCPLAYER) {
        text += display::trans(OCCUPANT_LOAD, moneyFormat(report.capacity));
    }
    // A kind of place without a resource keeps the icon of the layout. The values of Resource
    // count from 1, so 1 takes the first icon.
    if (const auto resource = resourceOf(static_cast<IslandKind>(report.sid))) {
        panel->getChild<Sprite>("icon")->loadTexture(RESOURCE_ICONS.at(static_cast<std::size_t>(*resource) - 1));
    }
    panel->getChild<LabelElement>("label_output")->setString(text);
    return panel;
}

} // namespace

void PeekReportWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(TITLE));
    const auto canvas = addContent("PeekReportCanvas");
    initTargetInfoLayout(*canvas->getChild("listview/targetInfoLayout"));
    initProduccLayout(*canvas->getChild("listview/produccLayout"));
    initArmyLayout(*canvas->getChild("listview/armyLayout"));
    initBottomLayout(*canvas->getChild("bottomlayout"));
    playerUIEffect();
}

void PeekReportWindow::initTargetInfoLayout(Node& section) {
    const Report& report = *report_;
    const bool isBase = report.type == REPORT_PEEK_PLAYER;
    // A base stores the portrait in a form that portraitPath turns into a path, while other places
    // store the image itself.
    section.mount<IconControl>("picture", isBase ? portraitPath(report.icon) : report.icon);
    // Coordinates are shown one higher than they are stored, so 0, 4 reads as 1, 5.
    section.getChild<Text>("position")
        ->setString(display::trans(TARGET, literal(report.name), report.level, report.x + 1, report.y + 1));
    if (isBase) {
        section.getChild<Text>("club_title")->setString(display::trans(ALLIANCE));
    }
    section.getChild<Text>("club")->setString(ownerOf(report));
    // The offset is added before gmtime splits the time, so the text follows the zone of Clock and
    // not that of the device. With eight hours of offset, 23:30 UTC shows as 07:30 on the next
    // day.
    section.getChild<Text>("date")->setString(
        fmt::format("{:%m-%d %H:%M}", fmt::gmtime(report.date + Clock::getInstance().zoneOffset())));
}

void PeekReportWindow::initProduccLayout(Node& section) {
    const auto panel = report_->type == REPORT_PEEK_PLAYER ? newStockPanel(*report_) : newOutputPanel(*report_);
    section.addChild(panel);
    // The two panels may differ in size, so the section takes that of the one it got.
    section.setSize(panel->getSize());
}

void PeekReportWindow::initArmyLayout(Node& section) {
    section.getChild("troops")->enclose(newTroopGrid(report_->getTroops(), FrontRow::Left));
}

void PeekReportWindow::initBottomLayout(Node& bar) {
    bar.getChild<Button>("btn_attack")->onTap(handler(this, &PeekReportWindow::attack));
    bar.getChild<Button>("btn_del")->onTap(handler(this, &PeekReportWindow::deleteReport));
}

// The army window gets the report itself, which names the target. This window is not closed here.
void PeekReportWindow::attack() {
    display::showWindow(windows::armyScene, {ArmyArguments::Mechas, report_});
}

void PeekReportWindow::deleteReport() {
    // report_ keeps its own reference, so the report outlives its removal from the container while
    // the window closes.
    Player::getInstance().mailContainer().removeExamineMail(report_);
    executQuit();
}

} // namespace ironshoal
