/*
 * Shows the player's mail lists, one to a panel, chosen by kind_. A panel sorts its list, pages it
 * into rows and redraws when the mailbox reports a change of that list. A row holds a variant of
 * three kinds of mail; overloads of describe() and openEntry() choose what it shows and which
 * window a tap opens. Deletion goes from the button to the panel's own deleteAll(), which gathers
 * the ids and, except for sent letters, asks first; deleteIds() then sends them.
 */
#include "uiscript/window/mail/MailPanels.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/mail/MailConnects.h"
#include "app/data/player/Player.h"
#include "command/windows/CombatWindows.h"
#include "command/windows/SocialWindows.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "framework/mComponent/PopOptions.h"

namespace ironshoal {
namespace {

constexpr int PAGE_SIZE = 10;

constexpr int TEXT_DELETE_TITLE = 2042;
constexpr int TEXT_FROM = 2055;
constexpr int TEXT_SYSTEM = 2074;
constexpr int TEXT_TO = 2085;
constexpr int TEXT_DELETED = 2087;
constexpr int TEXT_TOTAL = 2090;
constexpr int TEXT_UNREAD = 2091;
constexpr int TEXT_DELETE_REPORTS = 2363;
constexpr int TEXT_DELETE_LETTERS = 2364;

mailContainer& mailbox() {
    return Player::getInstance().mailContainer();
}

// One state covers both reading and taking, so a letter whose annex is taken still has its award
// but no longer counts.
bool hasAnnex(const mailInfo& letter) {
    return letter.award && letter.state != MailState::AnnexTaken;
}

void markRead(MailList list, const MailEntry& entry) {
    // Opening the same entry again once its state has changed sends no further request.
    if (entry.state == MailState::Unread) {
        ConnectManager::connect<mailReadConnect>(list, entry.id);
    }
}

void openEntry(const Ref<mailInfo>& letter) {
    markRead(MailList::Received, *letter);
    display::showWindow(windows::mailNormalContentWindow, {letter});
}

void openEntry(const Ref<mailSendInfo>& letter) {
    display::showWindow(windows::mailNormalContentWindow, {letter});
}

void openEntry(const Ref<mailFightReportInfo>& report) {
    // A spy report passes on its data alone. If the target was gone or protected, the report is
    // shown like a letter; the other types get the battle window.
    switch (report->type) {
    case FightReportType::Spy: display::showWindow(windows::PeekReportWindow, {report->data}); break;
    case FightReportType::TargetGone:
    case FightReportType::TargetProtected: display::showWindow(windows::mailNormalContentWindow, {report}); break;
    default: display::showWindow(windows::mailFightReportWindow, {report});
    }
    // Both lists hold reports of the same type, so the list has to be told from the report itself.
    markRead(report->isArena() ? MailList::Arena : MailList::Reports, *report);
}

class mailMessageItem : public Layout {
public:
    explicit mailMessageItem(MailRecord maildata) : maildata_(std::move(maildata)) {}

protected:
    void init() override {
        Command::loadLayout(*this, "mailMessageItem");
        // The type held in the variant picks the overload. The one for received letters takes a
        // mutable reference, since it adds a listener to the letter.
        std::visit([this](const auto& entry) { describe(*entry); }, maildata_);
        onTap(handler(this, &mailMessageItem::open));
    }

private:
    void describe(mailInfo& letter) {
        showLines(letter, letter.name, TEXT_FROM, letter.getFromString());
        getChild("annex")->setVisible(hasAnnex(letter));
        // The annex can be taken while the row exists, and the row then hides its sign without a
        // rebuild of the list.
        letter.ANNEX_AWARD.addEventListener(handler(this, [this] { getChild("annex")->setVisible(false); }));
    }

    void describe(const mailSendInfo& letter) { showLines(letter, letter.name, TEXT_TO, letter.dest); }

    void describe(const mailFightReportInfo& report) {
        showLines(report, report.getFightTitle(), TEXT_FROM, display::trans(TEXT_SYSTEM));
    }

    void showLines(const MailEntry& entry, std::string_view title, int caption, std::string_view name) {
        getChild<Text>("label_title")->setString(title);
        getChild<Text>("label_date")->setString(dataTimeFormat(entry.time));
        getChild<Text>("label_caption")->setString(display::trans(caption));
        getChild<Text>("label_name")->setString(name);
        // Has to follow the setting of the texts, whose widths it uses, and goes from left to
        // right, since the annex is placed by the new box of the name. A caption at x 20 that is
        // 60 wide puts the name at 90.
        placeAfter("label_caption", "label_name");
        placeAfter("label_name", "annex");
        showUnread(entry.state == MailState::Unread);
    }

    void placeAfter(std::string_view first, std::string_view second) {
        constexpr float GAP = 10;
        const Rect box = getChild(first)->getBoundingBox();
        getChild(second)->setPositionX(box.x + box.w + GAP);
    }

    void showUnread(bool unread) {
        getChild<Sprite>("icon")->loadTexture(unread ? "player_closemail.png" : "player_openmail.png");
    }

    void open() {
        // The icon changes at once, without waiting for an answer to the read request.
        showUnread(false);
        std::visit([](const auto& entry) { openEntry(entry); }, maildata_);
    }

    MailRecord maildata_;
};

} // namespace

void MailPanel::init() {
    Page::init();
    getChild<Button>("btn_send")->onTap(handler(this, [] { display::showWindow(windows::mailSendWindow, {}); }));
    getChild<Button>("btn_delete")->onTap(handler(this, [this] {
        // With an empty list the button does nothing, so no question appears.
        if (!mailbox().getMailListByType(kind_).empty()) {
            deleteAll();
        }
    }));
    mailbox().UPDATE_MAILLIST.addEventListener(handler(this, [this](MailList changed) {
        if (changed == kind_) {
            updateList();
        }
    }));
    // The rows keep their place while the player reads down the list, but the count must not go stale.
    mailbox().MAIL_STATE.addEventListener(handler(this, [this](MailList changed) {
        if (changed == kind_) {
            updateLabel();
        }
    }));
    updateList();
}

template <class Entry>
void MailPanel::showNewestFirst(std::vector<Ref<Entry>>& entries) {
    // Sorts the mailbox's own list in place, not a copy. Entries of the same time keep their
    // order, so they do not change places from one update to the next.
    std::ranges::stable_sort(entries, std::greater(), &Entry::time);
    pages_.initPageData<mailMessageItem>(entries, getChild<ListView>("listview_content"), PAGE_SIZE);
    getChild("empty")->setVisible(entries.empty());
}

void MailPanel::updateList() {
    switch (kind_) {
    case MailList::Received: showNewestFirst(mailbox().mailList); break;
    case MailList::Reports: showNewestFirst(mailbox().mailFightReportList); break;
    case MailList::Sent: showNewestFirst(mailbox().mailSendList); break;
    case MailList::Arena: showNewestFirst(mailbox().jjcFightReportList); break;
    }
    // The counts depend on the list too, so a full update includes them.
    updateLabel();
}

void MailPanel::updateLabel() {
    getChild<Text>("label_notRead")->setString(display::trans(TEXT_UNREAD, mailbox().getNotReadCount(kind_)));
    getChild<Text>("label_maxcount")->setString(display::trans(TEXT_TOTAL, mailbox().getMailListByType(kind_).size()));
}

void MailPanel::confirmDeletion(int question, Callback<> confirmed) {
    display::showPop({.info = question,
                      .title = TEXT_DELETE_TITLE,
                      .flag = PopButtons::Both,
                      .confirtype = PopColor::Blue,
                      .onConfirm = handler(this, [confirmed] { confirmed(); })});
}

// Sends nothing for an empty list of ids, and reports success only when the answer is RESULT_OK.
// It leaves the mailbox itself as it is.
void MailPanel::deleteIds(std::vector<int> ids) {
    if (!ids.empty()) {
        mailDeleteConnect::sendAll(kind_, std::move(ids), handler(this, [](int result) {
                                       if (result == RESULT_OK) {
                                           display::showMsg(TEXT_DELETED);
                                       }
                                   }));
    }
}

// Spares letters whose annex has not been taken. The ids are gathered before the question, so a
// letter that arrives while it is open is not deleted. If every letter still has its annex, the
// question appears but a yes sends nothing.
void mailMessagePanel::deleteAll() {
    std::vector<int> ids;
    for (const auto& letter : mailbox().mailList) {
        if (!hasAnnex(*letter)) {
            ids.push_back(letter->id);
        }
    }
    confirmDeletion(TEXT_DELETE_LETTERS, handler(this, [this, ids] { deleteIds(ids); }));
}

void mailReportPanel::deleteAll() {
    // The ids are captured when the question is asked, because the mailbox is changed before they
    // are sent. The list is redrawn at once instead of after the answer.
    confirmDeletion(TEXT_DELETE_REPORTS, handler(this, [this, ids = mailbox().getMailIds(MailList::Reports)] {
                        mailbox().removeAllExamineMail();
                        updateList();
                        deleteIds(ids);
                    }));
}

// Sent letters go without a question.
void mailSendPanel::deleteAll() {
    deleteIds(mailbox().getMailIds(MailList::Sent));
}

PvpReportPanel::PvpReportPanel(Size size) : MailPanel(MailList::Arena) {
    setSize(size);
}

void PvpReportPanel::init() {
    // Comes first, because it connects the buttons and fills the list; the changes below concern
    // just the look. Arena reports have no use for the compose button, so the delete button takes
    // its place.
    MailPanel::init();
    const auto compose = getChild("btn_send");
    compose->setVisible(false);
    getChild("btn_delete")->setPosition(compose->getPosition());
}

// Removes nothing from the mailbox itself: the rows stay until UPDATE_MAILLIST names the arena
// list.
void PvpReportPanel::deleteAll() {
    confirmDeletion(TEXT_DELETE_REPORTS,
                    handler(this, [this, ids = mailbox().getMailIds(MailList::Arena)] { deleteIds(ids); }));
}

} // namespace ironshoal
