/*
 * Shows a grid of buff icons under one special entry that also leads to the day's charge ranking.
 * The grid is laid out once from the buff table, and refresh then only changes how the icons look,
 * according to the buffs that are running. The special entry looks up its buff each time it is
 * drawn or tapped. The ranking is fetched on demand and shown in a pop-up with a button to the
 * recharge window.
 */
#include "uiscript/window/baseStatus/BuffShowWindow.h"

#include "app/config/GameTables.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/activity/ActivityConnects.h"
#include "app/data/EventType.h"
#include "app/data/activity/ChargeActivities.h"
#include "app/data/buff/Buff.h"
#include "command/windows/ActivityWindows.h"
#include "engine/Button.h"
#include "engine/ListView.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "platform/SystemManager.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/prop/BoostRows.h"
#include "uiscript/view/TipsManager.h"

#include <fmt/core.h>

#include <cmath>

namespace ironshoal {
namespace {

constexpr int NOBODY = 1259;
constexpr int HOW_TO_EARN = 1282;
constexpr int RANKING = 1285;
constexpr int OWN_RANK = 1286;
constexpr int UNRANKED = 1287;
constexpr int CHARGED = 1288;
constexpr int RECHARGE = 1289;
constexpr int NONE_HELD = 1290;
constexpr int IN_EFFECT = 1291;

constexpr int ICONS_IN_A_ROW = 5;
constexpr int ROWS_IN_VIEW = 4;
constexpr int LACKING_OPACITY = 150;

// The first running buff in the order of SPECIAL_ATTACK_BUFFS wins, even if several run. Callers
// must be ready for null, which means that none does.
Ref<Buff> specialBuff() {
    const auto held = std::ranges::find_if(SPECIAL_ATTACK_BUFFS, [](int sid) { return runningBuff(sid) != nullptr; });
    return held != SPECIAL_ATTACK_BUFFS.end() ? runningBuff(*held) : nullptr;
}

/// The diamonds bought, which come in hundredths but are whole: "0 diamonds" for none.
void fillStrip(const Node& strip, std::string_view name, double cash) {
    strip.getChild<Text>("label_name")->setString(name);
    // Rounding guards against a sum that a double holds slightly too low: 499.9999 shows as 500,
    // where a plain cast would give 499.
    strip.getChild<Text>("label_cash")->setString(display::trans(CHARGED, thousandsFormat(std::llround(cash))));
}

void showRanking(const DailyChargeActivity& ranking) {
    constexpr std::size_t PLACES = 3;
    const auto strips = Command::createNodeByjsonName("chargeRanking");
    // A rank of 0 stands for having no place, and picks the other text.
    fillStrip(*strips->getChild("own"), display::trans(ranking.myrank == 0 ? UNRANKED : OWN_RANK, ranking.myrank),
              ranking.mycash);
    for (std::size_t place = 1; place <= PLACES; ++place) {
        // A place can be empty in two ways: the list is too short, or its entry holds no value.
        // With two entries, place 3 fails the size test and reads as nobody with 0 diamonds, so
        // the pop-up keeps its three strips.
        const auto rank = place <= ranking.chargeranks.size() ? ranking.chargeranks[place - 1] : std::nullopt;
        fillStrip(*strips->getChild(fmt::format("rank_{}", place)),
                  fmt::format("{}. {}", place, rank ? rank->name : display::trans(NOBODY)), rank ? rank->cash : 0);
    }
    // The handler is bound to the strips, which the pop-up shows, as this function has no window
    // of its own to bind to.
    display::showPop({.info = strips,
                      .title = RANKING,
                      .flag = PopButtons::Confirm,
                      .confirmtext = RECHARGE,
                      .mask = true,
                      .onConfirm = handler(strips.get(), [] { display::showWindow(windows::rachargeWindow); })});
}

} // namespace

// The entry above the grid. Without a running buff it shows a fixed picture in grey and the text
// for none held.
class BuffShowWindow::SpecialBuffItem : public Layout {
public:
    void refresh() {
        const auto buff = specialBuff();
        icon_->setIcon(buff ? buff->getIcon() : "res/images/icon/icon/buff_gongji1_icon.png");
        icon_->setGrey(!buff);
        // In the English edition the state goes on a line of its own; elsewhere it follows the
        // name directly.
        const std::string gap = SystemManager::getInstance().getEdition() == Edition::English ? "\n" : "";
        getChild<Text>("cell/label_name")
            ->setString(buff ? buff->getName() + gap + display::trans(IN_EFFECT) : display::trans(NONE_HELD));
    }

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "SpecialBuffItem");
        icon_ = mount<IconControl>("cell/icon");
        getChild<Button>("cell/btn_info")->onTap(handler(this, &SpecialBuffItem::explain));
        getChild<Button>("cell/btn_rank")->onTap(handler(this, &SpecialBuffItem::fetchRanking));
    }

private:
    void explain() {
        // The buff is looked up again at the tap, since the one last drawn may have run out in the
        // meantime.
        if (const auto buff = specialBuff()) {
            TipsManager::showPropTips(*buff);
        } else {
            display::showPop({.info = HOW_TO_EARN, .mask = true});
        }
    }

    void fetchRanking() {
        // The request fills this object and the handler reads it later. The captured pointer
        // shares its ownership, so it is still there when the answer comes, after this method has
        // returned.
        const auto ranking = std::make_shared<DailyChargeActivity>();
        ConnectManager::connect<ActivityDynamicInfoConnect>(ranking, handler(this, [ranking](int result) {
                                                                if (result == RESULT_OK) {
                                                                    showRanking(*ranking);
                                                                }
                                                            }));
    }

    Ref<IconControl> icon_;
};

void BuffShowWindow::init() {
    baseEmptyWindow::init();
    setTitle("Buff");
    const auto content = addContent("buffShowCanvas");
    // refresh uses this entry without a null check, so it must exist before the first refresh and
    // before an event can call it.
    special_ = content->getChild<ListView>("listview")->addItem<SpecialBuffItem>();
    addGrid(*content);
    addEvent(COMMAND_BUFFBOX_UPDATE, handler(this, &BuffShowWindow::refresh));
    addEvent(COMMAND_SINGLE_BUFF_UPDATE, handler(this, &BuffShowWindow::refresh));
    refresh();
    playerUIEffect();
}

void BuffShowWindow::addGrid(Node& content) {
    const auto list = content.getChild<ListView>("listview_1");
    // Five icons share the width and four rows the height: a list of 500 by 400 gives cells of 100
    // by 100, and further rows lie below the view.
    const Size cell{list->getSize().w / ICONS_IN_A_ROW, list->getSize().h / ROWS_IN_VIEW};
    Ref<Layout> strip;
    for (const BuffRow& row : gameTables().buff_config) {
        if (row.specily) {
            continue;
        }
        // Counting the icons placed, not the table rows read, lets a skipped buff leave no hole.
        // The sixth icon finds 5 in the map, gets column 0 and opens a new strip. This needs
        // distinct sids, since a repeated one would not make the map grow.
        const auto column = icons_.size() % ICONS_IN_A_ROW;
        if (column == 0) {
            strip = list->addItem<Layout>(Size(list->getSize().w, cell.h));
        }
        const auto icon = strip->add<IconControl>(Buff(row).getIcon());
        icon->setName(fmt::format("buff_{}", row.sid));
        // In cells 100 wide, column 3 stands at 50 + 300 = 350 from the strip's left edge.
        icon->setPosition(cell.center() + Vec2(cell.w * column, 0));
        // The row is captured by reference and read at the tap, so the buff table must outlive the
        // icon.
        icon->onTap(handler(this, [&row] { TipsManager::showPropTips(Buff(row)); }));
        icons_[row.sid] = icon;
    }
}

void BuffShowWindow::refresh() {
    for (const auto& [sid, icon] : icons_) {
        const bool held = runningBuff(sid) != nullptr;
        icon->setGrey(!held);
        icon->setOpacity(held ? COLOR_WHITE.a : LACKING_OPACITY);
    }
    special_->refresh();
}

} // namespace ironshoal
