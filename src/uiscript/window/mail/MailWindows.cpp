/*
 * Builds the mailbox with its three lists, the arena report list, the reader and the composer. The
 * reader turns whichever kind of mail it gets into a LetterSheet, and rebuild makes a fresh layout
 * from it, so showing another letter replaces content_ instead of refilling it. A second button
 * and the annex are added to that layout afterwards. Server answers that change the layout are
 * bound to content_, so they end with it. The composer keeps its fields and clears them after a
 * successful send.
 */
#include "uiscript/window/mail/MailWindows.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/mail/MailConnects.h"
#include "app/data/EventType.h"
#include "app/data/player/Player.h"
#include "engine/TextField.h"
#include "engine/Widgets.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "framework/api/NoticeCenter.h"
#include "framework/display.h"
#include "uiscript/control/PropControl.h"
#include "uiscript/control/exclamationExtend.h"
#include "uiscript/view/TipsManager.h"
#include "uiscript/window/mail/MailPanels.h"

namespace ironshoal {
namespace {

constexpr int TEXT_ARENA_REPORTS = 1245;
constexpr int TEXT_MAIL = 2049;
constexpr int TEXT_LETTERS = 2050;
constexpr int TEXT_REPORTS = 2051;
constexpr int TEXT_SENT = 2052;
constexpr int TEXT_SYSTEM = 2074;
constexpr int TEXT_CLAIMED = 2305;
constexpr int TEXT_LETTER_SENT = 2357;
constexpr int TEXT_TARGET_GONE = 2384;
constexpr int TEXT_TARGET_PROTECTED = 2385;
constexpr int TEXT_READER_TITLE = 617000;
constexpr int TEXT_COMPOSER_TITLE = 617001;

} // namespace

/// What the reader shows of any kind of mail.
struct LetterSheet {
    MailList list;
    // A reference, so a sheet must not outlive the mail it was made from; rebuild reads it during
    // the call and copies out what its handlers need later.
    const MailEntry& entry;
    std::string title;
    std::string sender;
    std::string recipient;
    std::string text;
};

void mailMainWindow::init() {
    baseThreeMenuWindow::init();
    setTitle(display::trans(TEXT_MAIL));
    setMenuTitlebyIndex(MailArguments::Letters, display::trans(TEXT_LETTERS));
    setMenuTitlebyIndex(MailArguments::Reports, display::trans(TEXT_REPORTS));
    setMenuTitlebyIndex(MailArguments::Sent, display::trans(TEXT_SENT));
    auto& mailbox = Player::getInstance().mailContainer();
    mailbox.UPDATE_MAILLIST.addEventListener(handler(this, [this](MailList) { refreshMarks(); }));
    mailbox.MAIL_STATE.addEventListener(handler(this, [this](MailList) { refreshMarks(); }));
    // The events report later changes, so the marks for the present state are set once here.
    refreshMarks();
}

Ref<Page> mailMainWindow::createPageByIndex(int tab) {
    switch (tab) {
    case MailArguments::Letters: return create<mailMessagePanel>();
    case MailArguments::Reports: return create<mailReportPanel>();
    // Sent and a tab number without a case of its own both end here.
    default: return create<mailSendPanel>();
    }
}

// Recomputes both marks whichever list changed, which is why the handlers ignore their argument.
// The Sent tab carries no mark.
void mailMainWindow::refreshMarks() {
    const auto& mailbox = Player::getInstance().mailContainer();
    exclamationExtend::showExclamation(*getMenuBtnByIndex(MailArguments::Letters), mailbox.isReadThreadMail());
    exclamationExtend::showExclamation(*getMenuBtnByIndex(MailArguments::Reports), mailbox.isReadReportMail());
}

void PvpMailWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(TEXT_ARENA_REPORTS));
    mailReportPanel_ = add<PvpReportPanel>(getContentSize());
}

void PvpMailWindow::reshow() {
    mailReportPanel_->updateLabel();
}

void mailNormalContentWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(TEXT_READER_TITLE));
}

void mailNormalContentWindow::windowUpdata(const MailContentArguments& arguments) {
    // The type held in the variant picks the overload, so a new kind of mail needs its own
    // showMail before this compiles.
    std::visit([this](const auto& mail) { showMail(mail); }, arguments.mail);
}

// rebuild comes first, because offer and showAnnex look up their widgets in the new content_. A
// letter from a player gets the reply button; another letter gets the claim button if it has an
// award not yet taken. At most one of the two is offered, so the delete button has one partner to
// be placed against.
void mailNormalContentWindow::showMail(const Ref<mailInfo>& letter) {
    rebuild({MailList::Received, *letter, letter->name, letter->getFromString(), letter->dest, letter->text});
    if (letter->type == LetterType::Player) {
        offer("btn_back", handler(this, [letter] { display::showWindow(windows::mailSendWindow, {letter->src, {}}); }));
    } else if (letter->award && letter->state != MailState::AnnexTaken) {
        offer("btn_receive", handler(this, [this, letter] { claim(letter); }));
        showAnnex(*letter);
    }
}

void mailNormalContentWindow::showMail(const Ref<mailSendInfo>& letter) {
    rebuild({MailList::Sent, *letter, letter->name, letter->src, letter->dest, letter->text});
}

void mailNormalContentWindow::showMail(const Ref<mailFightReportInfo>& report) {
    // A type other than TargetGone gets the protected text.
    const int text = report->type == FightReportType::TargetGone ? TEXT_TARGET_GONE : TEXT_TARGET_PROTECTED;
    rebuild(
        {MailList::Reports, *report, report->getFightTitle(), display::trans(TEXT_SYSTEM), {}, display::trans(text)});
}

void mailNormalContentWindow::rebuild(const LetterSheet& sheet) {
    // Empty until the first mail is shown.
    if (content_) {
        content_->removeFromParent();
    }
    content_ = addContent("mailDetailedWindow");
    content_->getChild<Text>("head/label_mailTitle")->setString(sheet.title);
    content_->getChild<Text>("head/labe_sendname")->setString(sheet.sender);
    content_->getChild<Text>("head/label_receivename")->setString(sheet.recipient);
    content_->getChild<Text>("head/label_date")->setString(dataTimeFormat(sheet.entry.time));
    content_->getChild<Text>("label_content")->setString(sheet.text);

    // Bound to the sheet, so that a late reply does not close the window over another letter.
    const auto close = handler(content_.get(), [this](int result) {
        if (result == RESULT_OK) {
            executQuit();
        }
    });
    // Copies the list and the id, since the sheet is gone by the time the button is tapped.
    content_->getChild<Button>("btn_delete")->onTap(handler(this, [list = sheet.list, id = sheet.entry.id, close] {
        mailDeleteConnect::sendAll(list, {id}, close);
    }));
}

void mailNormalContentWindow::offer(std::string_view button, Callback<> tapped) {
    const auto offered = content_->getChild<Button>(button);
    offered->setVisible(true);
    offered->onTap(std::move(tapped));
    // Mirrors the delete button about the middle: in a window 600 wide, a button at 420 puts it at
    // 180.
    content_->getChild("btn_delete")->setPositionX(getSize().w - offered->getPosition().x);
}

// Needs a letter with an award, which showMail has checked. An award without things hides the
// annex, while the claim button stays.
void mailNormalContentWindow::showAnnex(const mailInfo& letter) {
    const auto& things = letter.award->getAwardlist();
    content_->getChild("annex")->setVisible(!things.empty());
    for (const auto& thing : things) {
        content_->getChild<ListView>("annex/listview")
            ->addItem<PropControl>(thing, PropLook{.count = true, .clickable = true});
    }
}

void mailNormalContentWindow::claim(const Ref<mailInfo>& letter) {
    if (!letter->award) {
        return;
    }
    // The things are copied before the request, so the tips show what the award held at the tap,
    // whatever happens to it before the answer.
    const auto onClaimed = [this, letter, things = letter->award->getAwardlist()](bool claimed) {
        if (!claimed) {
            return;
        }
        if (things.empty()) {
            display::showMsg(TEXT_CLAIMED);
        } else {
            TipsManager::showAwardTips(things);
            letter->ANNEX_AWARD.dispatchEvent();
        }
        // Takes back what offer and showAnnex did, which leaves the delete button alone in the
        // middle: at 300 in a window 600 wide.
        content_->getChild("btn_receive")->setVisible(false);
        content_->getChild("annex")->setVisible(false);
        content_->getChild("btn_delete")->setPositionX(getSize().w / 2);
    };
    // Bound to the sheet, so an answer that comes after a rebuild does not hide the buttons of
    // another letter.
    ConnectManager::connect<mailAnnexConnect>(letter->id, handler(content_.get(), onClaimed));
}

void mailSendWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(TEXT_COMPOSER_TITLE));
    const auto content = addContent("mailSendWindow");
    recipient_ = content->getChild<TextField>("name_textInput");
    title_ = content->getChild<TextField>("title_textInput");
    body_ = content->getChild<TextField>("content_textInput");
    content->getChild<Button>("btn_send")->onTap(handler(this, &mailSendWindow::send));
    content->getChild<Button>("lab_txt1")->onTap(handler(this, [] {
        display::showWindow(windows::PlayerInfoWindow, {PlayerInfoArguments::Society, PlayerInfoArguments::Friends});
    }));
}

// Empty arguments leave the fields as they are. A reply passes a recipient and an empty text, so a
// body already typed stays.
void mailSendWindow::windowUpdata(const MailSendArguments& arguments) {
    if (!arguments.recipient.empty()) {
        recipient_->setString(arguments.recipient);
    }
    if (!arguments.text.empty()) {
        body_->setString(arguments.text);
    }
}

void mailSendWindow::send() {
    ConnectManager::connect<mailSendConnect>(recipient_->getString(), title_->getString(), body_->getString(),
                                             handler(this, &mailSendWindow::onSent));
}

// A refused letter stays in the fields and can be sent again.
void mailSendWindow::onSent(int result) {
    if (result == RESULT_OK) {
        display::showMsg(TEXT_LETTER_SENT);
        // Must come before the loop, which empties the recipient that this event carries.
        sendEvent(COMMAND_LETTER_SENT, recipient_->getString());
        for (const auto& field : {recipient_, title_, body_}) {
            field->setString({});
        }
    }
}

} // namespace ironshoal
