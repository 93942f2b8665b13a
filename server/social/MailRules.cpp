/*
 * Serves the mail requests: listing, reading, deleting, taking attachments, sending letters, and
 * showing reports and replays. The handlers find mail by id in the commander's own mailbox, except
 * for shared reports, which are looked up in their owner's. A sent letter is filed twice, once for
 * the writer and once for the receiver, and a computer's commander schedules an answer in place of
 * keeping it. Each new commander starts with a welcome letter.
 */
#include "server/Domains.h"

#include "server/core/Rules.h"
#include "server/core/Words.h"
#include "server/player/Directory.h"
#include "server/player/Profile.h"
#include "server/social/Friends.h"
#include "server/social/Mail.h"
#include "server/social/SmallTalk.h"

namespace ironshoal::server {
namespace {

// The numbers count up from 1, so a new request belongs at the end: one put in between would shift
// all those after it.
enum MailRequest {
    LIST_MAIL = 1,
    READ_LETTER,
    DELETE_LETTERS,
    TAKE_ATTACHMENT,
    READ_REPORT,
    DELETE_REPORTS,
    SEND_LETTER,
    DELETE_SENT,
    OWN_REPLAY,
    SHARED_REPORT,
    SHARED_REPLAY,
};

constexpr std::size_t MAX_TITLE_LENGTH = 20;
constexpr std::size_t MAX_BODY_LENGTH = 100;

// Text ids, turned into words by the context's text lookup.
constexpr int UNTITLED = 617100;
constexpr int WELCOME_TITLE = 604000;
constexpr int WELCOME_BODY = 604001;

void listMail(Context& context) {
    writeMailbox(context.reply(), context.peek<Mailbox>());
}

void markRead(Context& context, auto& list) {
    MailState& state = mailWithId(list, context.request().readInt()).state;
    // Only unread mail changes, so a letter in state AttachmentTaken does not fall back to Read.
    if (state == MailState::Unread) {
        state = MailState::Read;
    }
}

void takeAttachment(Context& context) {
    Letter& letter = mailWithId(context.state<Mailbox>().letters, context.request().readInt());
    // A letter that never had an attachment is refused with the same result as one already
    // emptied.
    require(letter.attachment.has_value(), Result::AlreadyTaken);
    letter.state = MailState::AttachmentTaken;
    // The exchange empties the letter as it hands over the assets, so a second request finds
    // nothing to grant. It also lets a full list drop this letter early.
    grant(context, *std::exchange(letter.attachment, std::nullopt));
}

std::vector<int> readIds(ByteBuffer& request) {
    // A single byte holds the count, so one request names at most 255 ids.
    std::vector<int> ids(request.readUnsignedByte());
    std::ranges::generate(ids, [&] { return request.readInt(); });
    return ids;
}

/// An id that is gone already is passed over: a full list drops its oldest mail by itself.
void discard(Context& context, auto& list, const std::vector<int>& ids, Push deletion, const auto& isWanted) {
    std::vector<int> gone;
    std::erase_if(list, [&](const auto& mail) {
        const bool goes = isWanted(mail) && std::ranges::count(ids, mail.id) > 0;
        if (goes) {
            // Collects what is really removed, so the push names only mail that was on the list
            // and passed isWanted.
            gone.push_back(mail.id);
        }
        return goes;
    });
    if (!gone.empty()) {
        pushDeletedMail(context, deletion, gone);
    }
}

void deleteLetters(Context& context, std::vector<Letter>& list, Push deletion) {
    discard(context, list, readIds(context.request()), deletion, [](const Letter&) { return true; });
}

void deleteReports(Context& context) {
    const auto ids = readIds(context.request());
    // Two passes, as arena reports need a push of their own. For the ids 5 (a base battle) and 9
    // (an arena attack), the first pass removes and pushes 5, the second 9.
    for (const bool inArena : {false, true}) {
        discard(context, context.state<Mailbox>().reports, ids, Push::ReportsDeleted, [&](const Report& report) {
            return inArena == (report.kind == ReportKind::ArenaAttack || report.kind == ReportKind::ArenaDefence);
        });
    }
}

void sendLetter(Context& context) {
    const std::string name = context.request().readUTF();
    // Initializers in braces run from left to right, so the title is read before the body.
    Letter letter{.title = context.request().readUTF(), .body = context.request().readUTF()};
    Context& receiver = addressee(context, name);
    require(!letter.title.empty() || !letter.body.empty(), Result::NothingWritten);
    requireFitText(letter.title, MAX_TITLE_LENGTH);
    requireFitText(letter.body, MAX_BODY_LENGTH);
    // What counts is the receiver's list of blocked commanders, not the writer's.
    require(std::ranges::count(receiver.peek<Friends>().blocked, context.id()) == 0, Result::Blocked);

    if (letter.title.empty()) {
        letter.title = context.text(UNTITLED);
    }
    letter.kind = LetterKind::Personal;
    letter.correspondent = cardOf(context, receiver.id()).name;
    // The same letter serves both sides: the writer's copy names the receiver, and the
    // correspondent is then changed to the writer's name for the receiver's copy. Filing takes
    // copies, so this one is still whole.
    keepSentLetter(context, letter);
    letter.correspondent = context.peek<Profile>().name;
    postLetter(receiver, letter);
    if (!receiver.isHuman()) {
        awaitAnswer(context, receiver.id(), Medium::Letter);
    }
}

const Report& sharedReport(Context& context) {
    // Owner and report id are read in separate statements to keep the order of the request.
    const int owner = cardOf(context, context.request().readInt()).id;
    const Report& report = mailWithId(context.as(owner).peek<Mailbox>().reports, context.request().readInt());
    // A report that is not shared gets the same answer as one that does not exist.
    require(report.isShared, Result::NotFound);
    return report;
}

void replyWithReplay(Context& context, const Report& report) {
    require(!report.replay.empty(), Result::NotFound);
    context.reply().writeBytes(report.replay);
}

void replayOwn(Context& context) {
    // Owners may replay their own reports whether shared or not.
    replyWithReplay(context, mailWithId(context.peek<Mailbox>().reports, context.request().readInt()));
}

void welcome(Context& context) {
    postLetter(context, {.title = context.text(WELCOME_TITLE),
                         .body = context.text(WELCOME_BODY),
                         .attachment = Assets{.resources = {.coin = 1000}, .items = {{ITEM_LUCKY_COIN, 1}}}});
}

} // namespace

void addMailRules(Rules& rules) {
    rules.on(Port::Mail, LIST_MAIL, listMail);
    rules.on(Port::Mail, READ_LETTER, [](Context& context) { markRead(context, context.state<Mailbox>().letters); });
    rules.on(Port::Mail, READ_REPORT, [](Context& context) { markRead(context, context.state<Mailbox>().reports); });
    rules.on(Port::Mail, TAKE_ATTACHMENT, takeAttachment);
    rules.on(Port::Mail, DELETE_LETTERS,
             [](Context& context) { deleteLetters(context, context.state<Mailbox>().letters, Push::LettersDeleted); });
    rules.on(Port::Mail, DELETE_SENT,
             [](Context& context) { deleteLetters(context, context.state<Mailbox>().sent, Push::SentLettersDeleted); });
    rules.on(Port::Mail, DELETE_REPORTS, deleteReports);
    rules.on(Port::Mail, SEND_LETTER, sendLetter);
    rules.on(Port::Mail, OWN_REPLAY, replayOwn);
    rules.on(Port::Mail, SHARED_REPORT, [](Context& context) { writeReport(context.reply(), sharedReport(context)); });
    rules.on(Port::Mail, SHARED_REPLAY, [](Context& context) { replyWithReplay(context, sharedReport(context)); });
    rules.onNewCommander(welcome);
}

} // namespace ironshoal::server
