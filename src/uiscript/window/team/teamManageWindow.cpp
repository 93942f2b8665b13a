/*
 * Runs the alliance window through three tabs: administration, functions and the list of
 * alliances. Administration has four sub-tabs of its own, the first of which shows the alliance's
 * card and lets the player leave or edit. The functions tab opens the science, sign-in and shop
 * windows from a fixed table. When an applicant is accepted, the signal of the applicants' panel
 * makes administration drop the sub-tabs that depend on the members.
 */
#include "uiscript/window/team/teamManageWindow.h"

#include "app/config/IconFolders.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/team/TeamConnects.h"
#include "app/data/player/Player.h"
#include "app/data/team/teamBox.h"
#include "command/windows/SocialWindows.h"
#include "engine/TextField.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Language.h"
#include "framework/display.h"
#include "framework/mComponent/MUIAlter.h"
#include "framework/window/WindowManager.h"
#include "framework/window/propSecondMemu.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/radioboxManager.h"
#include "uiscript/window/team/TeamListPanel.h"
#include "uiscript/window/team/manager/MemberPanels.h"

namespace ironshoal {
namespace {

enum Tab { ADMINISTRATION = 1, FUNCTIONS, ALLIANCES };
// Counted from 1, so APPLICANTS, the last, is also the number of sub-tabs: it ends the loop that
// builds the buttons and divides the width of the bar. A sub-tab added after it must take over
// both uses.
enum SubTab { DETAILS = 1, MEMBERS, DONORS, APPLICANTS };

constexpr int TEXT_CONFIRM_TITLE = 2042;
constexpr int TEXT_TITLE = 2124;
constexpr int TEXT_ALLIANCES = 2188;
constexpr int TEXT_ADMINISTRATION = 2190;
constexpr int TEXT_FUNCTIONS = 2250;
// The four names have consecutive numbers, from 2251 for DETAILS to 2254 for APPLICANTS, so a
// change in the order of SubTab must be matched in the texts.
constexpr int TEXT_FIRST_SUB_TAB = 2251;
constexpr int TEXT_EDIT = 2274;
constexpr int TEXT_SAVED = 2275;
constexpr int TEXT_CONFIRM_LEAVE = 10119;

/// The form for the announcement, the declaration and the way of joining.
class teamMemberManagePanel : public Layout {
public:
    // The form closes nothing itself: TEAM_CANCEL reports that the player backed out, TEAM_EDIT
    // that the changes were saved, and the opener acts on both.
    Signal<> TEAM_CANCEL;
    Signal<> TEAM_EDIT;

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "teamMemberManagePanel");
        open_ = getChild<CheckBox>("checkbox_condition1");
        rule_.emplace(std::vector{getChild<CheckBox>("checkbox_condition2"), open_}); // In the order of JoinMode.
        // The state's number picks a box by its place in the list above, so swapping the two boxes
        // would show the opposite rule.
        rule_->setSelect(static_cast<int>(ownTeam().state));
        // Both texts are filled in because save sends both along with the rule; a field left alone
        // goes back as it was.
        getChild<TextField>("input_announcement")->setString(ownTeam().announcement);
        getChild<TextField>("input_declaration")->setString(ownTeam().declaration);
        getChild<Button>("btn_out")->onTap(handler(this, [this] { TEAM_CANCEL.dispatchEvent(); }));
        getChild<Button>("btn_submit")->onTap(handler(this, &teamMemberManagePanel::save));
    }

private:
    void save() {
        ConnectManager::connect<teamEditConnect>(getChild<TextField>("input_announcement")->getString(),
                                                 getChild<TextField>("input_declaration")->getString(),
                                                 rule_->getSelect() == open_ ? JoinMode::Open : JoinMode::Approval,
                                                 handler(this, &teamMemberManagePanel::onAnswer));
    }

    void onAnswer(bool saved) {
        if (saved) {
            display::showMsg(TEXT_SAVED);
            TEAM_EDIT.dispatchEvent();
        }
    }

    Ref<CheckBox> open_;
    std::optional<radioboxManager> rule_;
};

class teamSelfDetailedPanel : public Page {
public:
    teamSelfDetailedPanel() : Page("teamSelfDetailedPanel") {}

protected:
    void init() override {
        Page::init();
        getChild<Button>("btn_out")->onTap(handler(this, &teamSelfDetailedPanel::askLeave));
        getChild<Button>("btn_edit")->onTap(handler(this, &teamSelfDetailedPanel::edit));
        // Editing is offered to positions other than Member; without that button the leave button
        // takes the middle. This is settled when the panel is built, and refresh does not look at
        // it again.
        if (ownMember().position == TeamPosition::Member) {
            getChild("btn_edit")->setVisible(false);
            getChild("btn_out")->setPositionX(getSize().center().x);
        }
        refresh();
    }

private:
    // Reads the alliance anew, so it serves both the first showing and the moment after an edit.
    void refresh() {
        const teamBox& team = ownTeam();
        showAllianceCard(*this, team, team.leaderName, std::to_string(team.memberCount()), team.announcement);
    }

    void askLeave() {
        display::showPop({.info = TEXT_CONFIRM_LEAVE,
                          .title = TEXT_CONFIRM_TITLE,
                          .flag = PopButtons::Both,
                          .confirtype = PopColor::Blue,
                          .onConfirm = handler(this, &teamSelfDetailedPanel::leave)});
    }

    void leave() {
        ConnectManager::connect<teamOutConnect>(handler(this, [](bool left) {
            // A refusal leaves the window open. On success the window that quits is the one
            // running when the answer arrives.
            if (left) {
                WindowManager::getInstance().getRunningWindow()->executQuit();
            }
        }));
    }

    void edit() {
        const auto form = create<teamMemberManagePanel>();
        const auto dialog = MUIAlter::show({.info = Ref<Node>(form), .title = TEXT_EDIT, .flag = PopButtons::None});
        // One callback for both signals. The form sits in the dialog and its signals store the
        // callback, so a captured Ref to the dialog would keep both alive in a circle.
        const Callback<> close = handler(dialog.get(), [dialog = dialog.get()] { dialog->close(); });
        form->TEAM_CANCEL.addEventListener(close);
        // A saved edit does two things, redrawing the card behind the dialog and closing the
        // dialog, while a cancelled one just closes it.
        form->TEAM_EDIT.addEventListener(handler(this, &teamSelfDetailedPanel::refresh));
        form->TEAM_EDIT.addEventListener(close);
    }
};

/// Each sub-tab is built at its first choice, and then kept while the members stay the same.
class teamAdminPanel : public Page {
public:
    teamAdminPanel() : Page("teamAdminPanel") {}

protected:
    void init() override {
        Page::init();
        const auto bar = getChild("tabs");
        // Each sub-tab gets a quarter of the bar's width.
        const Size cell{bar->getSize().w / int{APPLICANTS}, bar->getSize().h};
        for (int tab = DETAILS; tab <= APPLICANTS; ++tab) {
            const auto button = bar->add<propSecondMemu>(display::trans(TEXT_FIRST_SUB_TAB + tab - DETAILS));
            button->setName("second_" + std::to_string(tab));
            // On a bar 400 wide the cells are 100 wide, so DONORS, two cells along, lands at 50 +
            // 200 = 250.
            button->setPosition(cell.center() + Vec2(cell.w * (tab - DETAILS), 0));
            button->SECOND_CLICK.addEventListener(handler(this, [this, tab] { updateSecondLevel(tab); }));
            secondMenuList_[tab] = button;
        }
        // Must follow the loop: updateSecondLevel finds the button with at, which throws if it is
        // not in the map yet.
        updateSecondLevel(DETAILS);
    }

private:
    Ref<Page> createContent(int tab) {
        switch (tab) {
        case MEMBERS: return create<teamMemberlistPanel>();
        case DONORS: return create<teamDonationPanel>();
        case APPLICANTS: {
            const auto applicants = create<teamApplyPanel>();
            applicants->MEMBERS_CHANGED.addEventListener(handler(this, &teamAdminPanel::forgetMembers));
            return applicants;
        }
        default: return create<teamSelfDetailedPanel>();
        }
    }

    /// An applicant has joined: the sub-tabs that count or list the members are built anew at their next choice.
    void forgetMembers() {
        // APPLICANTS is left out: its panel sends the signal that leads here, and it does not list
        // the members.
        for (const int tab : {DETAILS, MEMBERS, DONORS}) {
            // Taking the entry out of the map makes updateSecondLevel build the page again. A
            // sub-tab that was not opened yields an empty handle and is skipped.
            if (const auto kept = secondContents_.extract(tab)) {
                // The page is also a child of this panel, so dropping it from the map alone would
                // leave it in place under its successor.
                kept.mapped()->removeFromParent();
            }
        }
    }

    void updateSecondLevel(int chosen) {
        if (!secondContents_.contains(chosen)) {
            addChild(secondContents_[chosen] = createContent(chosen));
        }
        // Goes through the built pages, not through the buttons. If DETAILS and then DONORS were
        // chosen, it hides the first and shows the third, and has nothing to do for the two not
        // yet opened.
        for (const auto& [tab, content] : secondContents_) {
            content->setVisible(tab == chosen);
            secondMenuList_.at(tab)->setState(tab == chosen ? propSecondMemu::State::Chosen
                                                            : propSecondMemu::State::Normal);
        }
    }

    // Both maps are keyed by SubTab. This one is complete after init, while secondContents_ holds
    // just the pages built and not yet forgotten.
    std::map<int, Ref<propSecondMemu>> secondMenuList_;
    std::map<int, Ref<Page>> secondContents_;
};

struct Facility {
    const char* icon;
    int title;
    int description;
    WindowKey<> window;
};

// Each title number is the one that the opened window sets as its own title, so the entry and the
// window read alike.
constexpr std::array FACILITIES{
    Facility{"constrc_11_icon.png", 2262, 2263, windows::teamScienceWindow},
    Facility{"task_juneng_icon.png", 1265, 1268, windows::TeamSignWindow},
    Facility{"lianmeng_shangdian_icon.png", 1395, 1397, windows::TeamShopWindow},
};

class teamFunctionPanel : public Page {
public:
    teamFunctionPanel() : Page("teamFunctionPanel") {}

protected:
    void init() override {
        Page::init();
        for (const Facility& facility : FACILITIES) {
            const auto row = Command::createNodeByjsonName("teamFunctionItem");
            row->mount<IconControl>("icon", iconPath(facility.icon));
            row->getChild<Text>("label_name")->setString(display::trans(facility.title));
            row->getChild<Text>("label_desc")->setString(display::trans(facility.description));
            // Capturing by reference holds beyond the loop, because facility stands for an entry
            // of FACILITIES, which lives as long as the program.
            row->getChild<Button>("btn_open")->onTap(handler(this, [&facility] {
                display::showWindow(facility.window);
            }));
            getChild<ListView>("listview_content")->pushBackCustomItem(row);
        }
    }
};

} // namespace

void teamManageWindow::init() {
    baseThreeMenuWindow::init();
    setTitle(display::trans(TEXT_TITLE));
    setMenuTitlebyIndex(ADMINISTRATION, display::trans(TEXT_ADMINISTRATION));
    setMenuTitlebyIndex(FUNCTIONS, display::trans(TEXT_FUNCTIONS));
    setMenuTitlebyIndex(ALLIANCES, display::trans(TEXT_ALLIANCES));
    turnPage(ADMINISTRATION);
    playerUIEffect();
    Command::playSound("build_alliance");
}

Ref<Page> teamManageWindow::createPageByIndex(int tab) {
    switch (tab) {
    case FUNCTIONS: return create<teamFunctionPanel>();
    case ALLIANCES: return create<teamManagerListPanel>();
    // Any index other than the two above, ADMINISTRATION included, gives the administration page.
    default: return create<teamAdminPanel>();
    }
}

} // namespace ironshoal
