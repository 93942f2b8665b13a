/// The mailbox: letters received and sent, battle and spy reports, and arena reports.
#pragma once

#include "app/data/mail/mailFightReportInfo.h"
#include "app/data/mail/mailInfo.h"

namespace ironshoal {

enum class MailList { Received = 1, Reports, Sent, Arena };

class mailContainer {
public:
    int id = 0;
    std::vector<Ref<mailInfo>> mailList;
    std::vector<Ref<mailFightReportInfo>> mailFightReportList;
    std::vector<Ref<mailSendInfo>> mailSendList;
    std::vector<Ref<mailFightReportInfo>> jjcFightReportList;

    Signal<MailList> UPDATE_MAILLIST; ///< Entries came or went.
    Signal<MailList> MAIL_STATE;      ///< An entry was read.

    /// Replaces all four lists, the spy entries included.
    void bytesRead(ByteBuffer& data);
    void addMail(Ref<mailInfo> letter);
    void addMail(Ref<mailFightReportInfo> report);
    void addMail(Ref<mailSendInfo> letter);
    bool deleteMail(MailList kind, int mailId);
    /// Reads pushed ids and deletes them; those of `Reports` may be arena reports too.
    void deleteMails(MailList kind, ByteBuffer& data);

    void setState(MailList kind, int mailId, MailState state);
    /// Unlike `setState`, announces nothing.
    void setJJCstate(int mailId, MailState state);

    // Spy entries exist on the client only, have the id 0, are never unread, and come and go unannounced.
    void addExamineMail(std::string name, Timestamp time, Ref<Report> report);
    void removeExamineMail(const Ref<Report>& report);
    void removeAllExamineMail();

    /// What the entries of a list have in common; the members above hold the whole records.
    std::vector<Ref<MailEntry>> getMailListByType(MailList kind) const;
    Ref<MailEntry> getMail(int mailId, MailList kind) const;
    /// The ids that the server knows of a list, for `mailDeleteConnect`.
    std::vector<int> getMailIds(MailList kind) const;

    int getNotReadCount(MailList kind) const;
    // In spite of their names, these three are true while something is NOT yet read.
    bool isReadThreadMail() const { return getNotReadCount(MailList::Received) > 0; }
    bool isReadReportMail() const { return getNotReadCount(MailList::Reports) > 0; }
    bool isReadMail() const { return isReadThreadMail() || isReadReportMail(); }
};

} // namespace ironshoal
