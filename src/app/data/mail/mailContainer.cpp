/*
 * Holds the mailbox as four lists: received letters, fight reports, sent letters and arena
 * reports. Arena reports arrive mixed with the other reports and are split off by their own test.
 * Pushed entries go to the front of their list. Loading, pushed letters and ordinary reports,
 * deleteMails and setState dispatch an event that names the list; arena pushes, deleteMail,
 * setJJCstate and the examine methods dispatch none. Lookups work on a temporary vector that
 * shares its entries with the real list, so changing a found entry changes the mailbox.
 */
#include "app/data/mail/mailContainer.h"

#include "app/data/RecordList.h"
#include "base/ByteBuffer.h"

#include <algorithm>

namespace ironshoal {
namespace {

// Vectors of different pointer types do not convert as a whole, so each pointer is converted into
// a new vector. The entries themselves are shared.
template <class Entry>
std::vector<Ref<MailEntry>> asEntries(const std::vector<Ref<Entry>>& list) {
    return {list.begin(), list.end()};
}

template <class Entry>
void putFirst(std::vector<Ref<Entry>>& list, Ref<Entry> entry) {
    list.insert(list.begin(), std::move(entry));
}

} // namespace

void mailContainer::bytesRead(ByteBuffer& data) {
    // The whole message is read into locals before any member changes, so a read that throws
    // leaves the old mailbox intact. The events wait until all four lists are replaced, so no
    // listener sees old and new lists mixed.
    const int boxId = data.readInt();
    auto received = readRecords<mailInfo>(data, data.readUnsignedByte());
    const auto reports = readRecords<mailFightReportInfo>(data, data.readUnsignedByte());
    auto sent = readRecords<mailSendInfo>(data, data.readUnsignedByte());

    id = boxId;
    mailList = std::move(received);
    // The two filters are opposites, which puts each report in exactly one list.
    mailFightReportList = filterRecords(reports, std::not_fn(&mailFightReportInfo::isArena));
    jjcFightReportList = filterRecords(reports, &mailFightReportInfo::isArena);
    mailSendList = std::move(sent);
    // A mailbox that stayed open over a new login must let go of the old records.
    for (const MailList kind : {MailList::Received, MailList::Reports, MailList::Sent, MailList::Arena}) {
        UPDATE_MAILLIST.dispatchEvent(kind);
    }
}

void mailContainer::addMail(Ref<mailInfo> letter) {
    putFirst(mailList, std::move(letter));
    UPDATE_MAILLIST.dispatchEvent(MailList::Received);
}

void mailContainer::addMail(Ref<mailFightReportInfo> report) {
    if (report->isArena()) {
        putFirst(jjcFightReportList, std::move(report));
        return;
    }
    putFirst(mailFightReportList, std::move(report));
    UPDATE_MAILLIST.dispatchEvent(MailList::Reports);
}

void mailContainer::addMail(Ref<mailSendInfo> letter) {
    putFirst(mailSendList, std::move(letter));
    UPDATE_MAILLIST.dispatchEvent(MailList::Sent);
}

// Tells whether the entry was found and removed. A caller that needs listeners to know must
// dispatch the event itself, as deleteMails does once for its whole batch.
bool mailContainer::deleteMail(MailList kind, int mailId) {
    switch (kind) {
    case MailList::Received: return eraseFirst(mailList, &MailEntry::id, mailId);
    case MailList::Reports: return eraseFirst(mailFightReportList, &MailEntry::id, mailId);
    case MailList::Sent: return eraseFirst(mailSendList, &MailEntry::id, mailId);
    case MailList::Arena: return eraseFirst(jjcFightReportList, &MailEntry::id, mailId);
    }
    return false;
}

void mailContainer::deleteMails(MailList kind, ByteBuffer& data) {
    MailList changed = kind;
    for (const int mailId : readInts(data, data.readUnsignedByte())) {
        // The deletion is the left operand because it must run for every kind; with the test for
        // Reports first, letters would never be deleted. An id missing from the ordinary reports
        // is then tried among the arena reports.
        if (!deleteMail(kind, mailId) && kind == MailList::Reports) {
            deleteMail(MailList::Arena, mailId);
            changed = MailList::Arena;
        }
    }
    UPDATE_MAILLIST.dispatchEvent(changed);
}

void mailContainer::setState(MailList kind, int mailId, MailState state) {
    // An id that is not in the list changes nothing and dispatches nothing.
    if (const auto entry = getMail(mailId, kind)) {
        entry->state = state;
        MAIL_STATE.dispatchEvent(kind);
    }
}

void mailContainer::setJJCstate(int mailId, MailState state) {
    if (const auto entry = getMail(mailId, MailList::Arena)) {
        entry->state = state;
    }
}

void mailContainer::addExamineMail(std::string name, Timestamp time, Ref<Report> report) {
    const auto entry = std::make_shared<mailFightReportInfo>();
    entry->type = FightReportType::Spy;
    entry->name = std::move(name);
    entry->time = time;
    entry->data = std::move(report);
    // The entry goes to the end, unlike a pushed report, and no id is assigned to it here.
    mailFightReportList.push_back(entry);
}

void mailContainer::removeExamineMail(const Ref<Report>& report) {
    // Without this check, a null report would match the first entry whose data is null and erase
    // it.
    if (report) {
        eraseFirst(mailFightReportList, &mailFightReportInfo::data, report);
    }
}

void mailContainer::removeAllExamineMail() {
    // Entries are chosen by type alone, so a Spy report read from a message would go too.
    std::erase_if(mailFightReportList, [](const auto& entry) { return entry->type == FightReportType::Spy; });
}

std::vector<Ref<MailEntry>> mailContainer::getMailListByType(MailList kind) const {
    switch (kind) {
    case MailList::Received: return asEntries(mailList);
    case MailList::Reports: return asEntries(mailFightReportList);
    case MailList::Sent: return asEntries(mailSendList);
    case MailList::Arena: return asEntries(jjcFightReportList);
    }
    return {};
}

Ref<MailEntry> mailContainer::getMail(int mailId, MailList kind) const {
    return findRecord(getMailListByType(kind), &MailEntry::id, mailId);
}

std::vector<int> mailContainer::getMailIds(MailList kind) const {
    std::vector<int> ids;
    for (const auto& entry : getMailListByType(kind)) {
        // Entries with id 0 are passed over, so the result can be shorter than the list.
        if (entry->id != 0) {
            ids.push_back(entry->id);
        }
    }
    return ids;
}

int mailContainer::getNotReadCount(MailList kind) const {
    return static_cast<int>(std::ranges::count(getMailListByType(kind), MailState::Unread, &MailEntry::state));
}

} // namespace ironshoal
