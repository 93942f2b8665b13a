/// The mailbox, the list of arena reports, and the windows in which a letter is read and written.
#pragma once

#include "command/windows/SocialWindows.h"
#include "framework/window/TabbedWindow.h"

namespace ironshoal {

class MailPanel;
class TextField;
struct LetterSheet;

class mailMainWindow : public baseThreeMenuWindow {
public:
    void windowUpdata(const MailArguments& arguments) { turnPage(arguments.page); }

protected:
    void init() override;

private:
    Ref<Page> createPageByIndex(int tab) override;
    void refreshMarks();
};

class PvpMailWindow : public baseEmptyWindow {
protected:
    void init() override;
    void reshow() override;

private:
    Ref<MailPanel> mailReportPanel_;
};

class mailNormalContentWindow : public baseEmptyWindow {
public:
    void windowUpdata(const MailContentArguments& arguments);

protected:
    void init() override;

private:
    void showMail(const Ref<mailInfo>& letter);
    void showMail(const Ref<mailSendInfo>& letter);
    void showMail(const Ref<mailFightReportInfo>& report);
    void showAnnex(const mailInfo& letter);
    /// Shows the named button beside the delete button, which otherwise stands alone in the middle.
    void offer(std::string_view button, Callback<> tapped);
    void claim(const Ref<mailInfo>& letter);
    void rebuild(const LetterSheet& sheet);

    Ref<Layout> content_;
};

class mailSendWindow : public baseEmptyWindow {
public:
    void windowUpdata(const MailSendArguments& arguments);

protected:
    void init() override;

private:
    void send();
    void onSent(int result);

    Ref<TextField> recipient_;
    Ref<TextField> title_;
    Ref<TextField> body_;
};

} // namespace ironshoal
