/*
 * Shows one battle report as a list of sections and enables the buttons that fit it. windowUpdata
 * stores the report in report_, where the sections and the button actions find it, so it has to
 * run before a button is of use. The layout is made once in init and refilled for the next report.
 * Striking back takes two requests in a row, first for the map node and then for its player.
 */
#include "uiscript/window/mail/mailFightReportWindow.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/mail/MailConnects.h"
#include "app/connect/map/MapConnects.h"
#include "app/data/chat/ChatCache.h"
#include "command/fightManager.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/display.h"
#include "framework/mComponent/MUIAlter.h"
#include "framework/xml/Literal.h"
#include "uiscript/view/TipsManager.h"
#include "uiscript/window/layout/fightReport/ReportSections.h"

namespace ironshoal {
namespace {

constexpr int TEXT_SHARED_REPORT = 1190;
constexpr int TEXT_TO = 2085;
constexpr int TEXT_BASE_GONE = 10050;
constexpr int TEXT_TITLE = 617002;

constexpr Color GREYED = Color::hex(0x808890);

// Closes the chooser, then posts the title without its literal marks. The report id goes along
// with the words.
void share(const mailFightReportInfo& report, ChatChannel channel) {
    MUIAlter::hide();
    const auto words = withoutLiteralMarks(display::trans(TEXT_SHARED_REPORT, report.getFightTitle()));
    SEND_CHAT(std::make_shared<ChatElement>(words, channel, "", false, report.id));
}

} // namespace

void mailFightReportWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(TEXT_TITLE));
    content_ = addContent("mailFightReportWindow");
}

void mailFightReportWindow::windowUpdata(const MailReportArguments& arguments) {
    report_ = arguments.report;
    showSections();
    // A report without a playerclubID is the player's own. With one, sharing, deleting, replying
    // and striking back are disabled, and replay still depends on isLogFight alone.
    const bool own = !report_->playerclubID;
    const bool canAnswer = own && report_->getEnemyIsPayer();
    offer("btn_playFight", report_->isLogFight, &mailFightReportWindow::replay);
    // The attack coordinates lead to the enemy only if the player was the one defending.
    offer("btn_attick", canAnswer && report_->camp == FightCamp::Defender, &mailFightReportWindow::strikeBack);
    offer("btn_send", own, &mailFightReportWindow::chooseChannel);
    offer("btn_delete", own, &mailFightReportWindow::discard);
    offer("btn_reply", canAnswer, &mailFightReportWindow::reply);
}

void mailFightReportWindow::showSections() {
    const auto list = content_->getChild<ListView>("listview_content");
    // The same list serves the next report, so the old sections must go first.
    list->removeAllItems();
    if (report_->isArena()) {
        list->addItem<pvpResultLayout>(report_);
        list->addItem<fightAwardLayout>(report_);
    } else {
        list->addItem<fightArmyLayout>(report_);
        list->addItem<fightAwardLayout>(report_);
        list->addItem<fightResourceLayout>(report_);
    }
    list->addItem<fightResultLayout>(report_);
    list->scrollToTop();
}

void mailFightReportWindow::offer(const std::string& button, bool active, void (mailFightReportWindow::*action)()) {
    const auto widget = content_->getChild<Button>(button);
    widget->onTap(handler(this, action));
    widget->setEnabled(active);
    for (const auto& part : widget->getChildren()) {
        // Both tints are set, because the buttons outlive the report: one greyed for a shared
        // report must turn white again for an own one.
        part->setTint(active ? COLOR_WHITE : GREYED);
    }
}

void mailFightReportWindow::replay() {
    fightManager::playback(report_->id, report_->playerclubID);
}

void mailFightReportWindow::strikeBack() {
    // Report coordinates are one higher than those of a Cell on both axes: (12, 7) asks for the
    // cell (11, 6).
    ConnectManager::connect<OneMapNodeConnect>(Cell{report_->attackX - 1, report_->attackY - 1},
                                               handler(this, &mailFightReportWindow::showAttackerBase));
}

void mailFightReportWindow::showAttackerBase(const Ref<MapNode>& node) {
    // An empty node means that nothing was found on the cell, so there is no player to ask for.
    if (!node) {
        display::showMsg(TEXT_BASE_GONE);
        return;
    }
    ConnectManager::connect<MapNodePlayerConnect>(*node, handler(this, [](const Outcome<Ref<MapNode>>& base) {
        // A failed second answer ends here without a message.
        if (base.ok()) {
            TipsManager::peekNpc(base.value);
        }
    }));
}

void mailFightReportWindow::chooseChannel() {
    const auto choice = Command::createNodeByjsonName("shareReport");
    // The handlers hold the report that was open when the chooser appeared, so a later change of
    // report_ does not change what is shared.
    choice->getChild<Button>("btn_world")->onTap(handler(this, [report = report_] { share(*report, CHANNEL_WORLD); }));
    choice->getChild<Button>("btn_alliance")->onTap(handler(this, [report = report_] {
        share(*report, CHANNEL_ALLIANCE);
    }));
    MUIAlter::show({.info = Ref<Node>(choice), .title = TEXT_TO});
}

void mailFightReportWindow::discard() {
    mailDeleteConnect::sendAll(MailList::Reports, {report_->id}, handler(this, [this](int result) {
                                   if (result == RESULT_OK) {
                                       executQuit();
                                   }
                               }));
}

void mailFightReportWindow::reply() {
    // The empty text leaves the body of the composer untouched.
    display::showWindow(windows::mailSendWindow, {report_->getEnemy(), {}});
}

} // namespace ironshoal
