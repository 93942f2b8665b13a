/// The lists of the mailbox, and the list of arena reports, which shares their rows and their layout.
#pragma once

#include "app/data/mail/mailContainer.h"
#include "command/pageManager.h"
#include "framework/window/Page.h"

namespace ironshoal {

/// Follows its list by itself, also while it is hidden or covered.
class MailPanel : public Page {
public:
    /// Starts again from the first page.
    void updateList();
    void updateLabel();

protected:
    explicit MailPanel(MailList kind) : Page("mailMessageView"), kind_(kind) {}
    void init() override;

    /// Runs for a list that is not empty.
    virtual void deleteAll() = 0;
    void confirmDeletion(int question, Callback<> confirmed);
    void deleteIds(std::vector<int> ids);

private:
    template <class Entry>
    void showNewestFirst(std::vector<Ref<Entry>>& entries);

    MailList kind_;
    pageManager pages_;
};

class mailMessagePanel : public MailPanel {
public:
    mailMessagePanel() : MailPanel(MailList::Received) {}

private:
    void deleteAll() override;
};

class mailReportPanel : public MailPanel {
public:
    mailReportPanel() : MailPanel(MailList::Reports) {}

private:
    void deleteAll() override;
};

class mailSendPanel : public MailPanel {
public:
    mailSendPanel() : MailPanel(MailList::Sent) {}

private:
    void deleteAll() override;
};

class PvpReportPanel : public MailPanel {
public:
    explicit PvpReportPanel(Size size);

private:
    void init() override;
    void deleteAll() override;
};

} // namespace ironshoal
