/*
 * Files letters, reports and sent letters in a commander's mailbox and writes them out for the
 * client. The three posting functions share one filing step, which makes room if the list is full,
 * stamps the mail with id and time and puts it in front. What is pushed afterwards is the filed
 * copy, since only that one has its id and time.
 */
#include "server/social/Mail.h"

namespace ironshoal::server {
namespace {

constexpr std::size_t LIST_CAPACITY = 50;

void writeOptionalAward(ByteBuffer& out, const std::optional<Assets>& award) {
    out.writeBoolean(award.has_value());
    if (award) {
        writeAward(out, *award);
    }
}

void writeLetter(ByteBuffer& out, const Letter& letter) {
    out.writeInt(letter.id).writeUTF(letter.title).writeUTF(letter.body).writeShort(static_cast<int>(letter.kind));
    out.writeUTF(letter.correspondent).writeInt(letter.time).writeInt(static_cast<int>(letter.state));
    writeOptionalAward(out, letter.attachment);
}

void writeSentLetter(ByteBuffer& out, const Letter& letter) {
    out.writeInt(letter.id).writeUTF(letter.correspondent).writeUTF(letter.title).writeUTF(letter.body);
    out.writeInt(letter.time);
}

void writeParty(ByteBuffer& out, const ReportParty& party) {
    writeCell(out.writeUTF(party.name).writeUTF(party.alliance), party.cell);
}

// Mail that may be dropped first when a list is full. A letter whose attachment has been taken
// counts as well, as taking empties the field.
bool isExpendable(const Letter& letter) {
    return !letter.attachment;
}

bool isExpendable(const Report&) {
    return true;
}

// Files mail at the front of a list and returns the filed copy. The reference holds only until the
// list changes again, so callers write it out at once.
template <class Mail>
const Mail& file(Context& context, std::vector<Mail>& list, Mail mail, Push deletion) {
    if (list.size() >= LIST_CAPACITY) {
        // The lists are newest first, so the search runs from the back. A reverse iterator's base
        // lies one place further on, hence the std::prev: with attachments at indexes 48 and 49
        // the search stops at 47, base gives 48 and std::prev leads back to 47. If every letter
        // has an attachment, the last one goes.
        const auto oldest = std::find_if(list.rbegin(), list.rend(), [](const Mail& old) { return isExpendable(old); });
        const auto dropped = oldest != list.rend() ? std::prev(oldest.base()) : std::prev(list.end());
        // The id must be read before the erase, which invalidates the iterator.
        pushDeletedMail(context, deletion, {dropped->id});
        list.erase(dropped);
    }
    // One counter serves all three lists, so no two mails filed in a mailbox get the same id.
    mail.id = ++context.state<Mailbox>().lastId;
    mail.time = context.now();
    return *list.insert(list.begin(), std::move(mail));
}

} // namespace

void postLetter(Context& receiver, Letter letter) {
    if (receiver.isHuman()) {
        const auto& filed = file(receiver, receiver.state<Mailbox>().letters, std::move(letter), Push::LettersDeleted);
        writeLetter(receiver.push(Push::Letter), filed);
    }
}

void postReport(Context& receiver, Report report) {
    if (receiver.isHuman()) {
        const auto& filed = file(receiver, receiver.state<Mailbox>().reports, std::move(report), Push::ReportsDeleted);
        writeReport(receiver.push(Push::Report), filed);
    }
}

void keepSentLetter(Context& sender, Letter letter) {
    const auto& filed = file(sender, sender.state<Mailbox>().sent, std::move(letter), Push::SentLettersDeleted);
    writeSentLetter(sender.push(Push::SentLetter), filed);
}

void writeMailbox(ByteBuffer& out, const Mailbox& mailbox) {
    out.writeInt(mailbox.lastId);
    writeList(out, mailbox.letters, writeLetter);
    writeList(out, mailbox.reports, writeReport);
    writeList(out, mailbox.sent, writeSentLetter);
}

void writeReport(ByteBuffer& out, const Report& report) {
    out.writeInt(report.id).writeByte(static_cast<int>(report.kind)).writeByte(static_cast<int>(report.state));
    writeParty(out, report.place);
    // The sides are preceded by their ids; the place above is written without one.
    writeParty(out.writeInt(report.attacker.id), report.attacker);
    writeParty(out.writeInt(report.defender.id), report.defender);
    out.writeInt(report.time).writeBoolean(report.attackerWon);
    out.writeShort(report.attacker.glory).writeShort(report.defender.glory);
    writeOptionalAward(out, report.award);
    writeResources(out, report.loot);
    writeList(out, report.attacker.losses, writeSidAndCount);
    writeList(out, report.defender.losses, writeSidAndCount);
    // Only the existence of a replay is told here; its bytes travel in the reply to a request of
    // their own.
    out.writeBoolean(!report.replay.empty());
}

void pushDeletedMail(Context& context, Push kind, const std::vector<int>& ids) {
    writeList(context.push(kind), ids, writeId);
}

} // namespace ironshoal::server
