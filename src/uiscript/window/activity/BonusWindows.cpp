#include "uiscript/window/activity/BonusWindows.h"

#include "app/data/activity/ServiceActivities.h"
#include "command/Jump.h"
#include "command/windows/CombatWindows.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Language.h"
#include "framework/mComponent/LabelElement.h"
#include "uiscript/control/activity/ActivityCountdown.h"

namespace ironshoal {
namespace {

constexpr int TO_SIGN_IN = 1233;
constexpr int TO_CAMPAIGN = 1234;
constexpr int TO_SHOP = 620003;
constexpr int SALE = 20112;
constexpr int DOUBLE_SIGN_IN = 20114;
constexpr int DOUBLE_EXPERIENCE = 20117;
constexpr int FASTER_WORK = 20126;
constexpr int DONATION_RATIO = 20127;

struct TimeCut {
    EffectType effect;
    int description;
    int name;
    std::string_view jumpCode;
    std::string_view glyph;
};

constexpr TimeCut TIME_CUTS[]{
    {ADD_BUILD, 1404, 1407, "5", "ui_glyph_hammer.png"},
    {ADD_MACHINE_PRODUCT, 1405, 1408, "9", "ui_glyph_mecha.png"},
    {ADD_TEC_PRODUCT, 1406, 1409, "10", "ui_glyph_flask.png"},
};

class AdvanceServiceItem : public Layout {
public:
    AdvanceServiceItem(const TimeCut& cut, double percent) : cut_(cut), percent_(percent) {}

private:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "advanceServiceItem");
        getChild<Sprite>("glyph")->loadTexture(cut_.glyph);
        getChild<LabelElement>("label_desc")->setString(display::trans(cut_.description, percent_));
        getChild<Button>("btn_go")->onTap(handler(this, [this] { Command::gotoWindow(cut_.jumpCode); }));
    }

    const TimeCut& cut_;
    double percent_;
};

} // namespace

void BonusWindow::announce(std::string_view markup, int buttonText, Callback<> go) {
    showEmblem();
    setRichText("title_panel/text", markup);
    content().mount<ActivityCountdown>("desc_panel/countdown", activity()->endtime, ActivityCountdown::BARE_TIME);
    const auto button = content().getChild<Button>("confirmBtn");
    button->setTitleText(display::trans(buttonText));
    button->onTap(std::move(go));
}

void DailySignActivityWindow::build() {
    announce(display::trans(DOUBLE_SIGN_IN, period()), TO_SIGN_IN,
             handler(this, [] { display::showWindow(windows::DailyAwardWindows, {DailyAwardArguments::SignIn}); }));
}

void BattleDoubleExpWidnow::build() {
    announce(display::trans(DOUBLE_EXPERIENCE, period()), TO_CAMPAIGN,
             handler(this, [] { display::showWindow(windows::campaignScene); }));
}

void DiscountsActivityWindow::build() {
    constexpr int TENTHS = 10;
    announce(display::trans(SALE, period(), activity<DiscountsActivity>()->discounts * TENTHS), TO_SHOP,
             handler(this, [] { display::showWindow(windows::propMainWindow, {PropArguments::Shop}); }));
}

void AllianceDonateActivityWindow::build() {
    static constexpr std::string_view TO_SCIENCES = "18";
    showEmblem();
    showPicture("poster", "res/images/icon/poster/dynamic_lmhuodong_log_bg.png");
    setRichText("poster/text", display::trans(DONATION_RATIO, activity<AllianceDonateActivity>()->ratio));
    content().mount<ActivityCountdown>("countdown", activity()->endtime);
    content().getChild<Button>("btn_go")->onTap(handler(this, [] { Command::gotoWindow(TO_SCIENCES); }));
}

void AdvancingGrowthWindow::build() {
    constexpr int PERCENT = 100;
    std::string names;
    for (const TimeCut& cut : TIME_CUTS) {
        if (const auto fraction = activity()->getService(cut.effect)) {
            names += (names.empty() ? "" : ",") + display::trans(cut.name);
            list().addItem<AdvanceServiceItem>(cut, *fraction * PERCENT);
        }
    }
    showPicture("poster", "res/images/icon/poster/dynamic_jiasu_log_bg.png");
    setRichText("poster/text", display::trans(FASTER_WORK, names));
    content().mount<ActivityCountdown>("countdown", activity()->endtime);
}

} // namespace ironshoal
