/// The system menu, and the windows behind it: settings, notifications, the servers and the account's binding.
#pragma once

#include "command/windows/SystemWindows.h"
#include "framework/window/TabbedWindow.h"

namespace ironshoal {

class CheckBox;
class ListView;

class systemMainWindow : public baseEmptyWindow {
protected:
    void init() override;
    void onEnter() override;

private:
    Ref<Button> bindButton_;
};

/// A list of labelled switches, each of which acts as it is flipped.
class SwitchesWindow : public baseEmptyWindow {
protected:
    void addList(int title, std::string_view emblem, int hint);
    Ref<CheckBox> addSwitch(int label, bool on, Callback<void(bool)> flipped);

private:
    Ref<ListView> list_;
};

class systemGameWindow : public SwitchesWindow {
protected:
    void init() override;
};

class systemNoticeWindow : public SwitchesWindow {
protected:
    void init() override;

private:
    void switchServerPush(bool on);

    Ref<CheckBox> serverPush_;
};

/// Without a callback, picking a server logs out and offers it on the login scene.
class systemServerWindow : public baseTwoMenuWindow {
public:
    void windowUpdata(const ServerArguments& arguments);

protected:
    void init() override;
    void onExit() override;
    Ref<Page> createPageByIndex(int tab) override;

private:
    void pick(const ServerEntry& server);

    Callback<void(const ServerEntry&)> picked_;
};

/// Binds a visitor's account to a mail address, or changes the password of one that is bound.
class systemBindWindow : public baseEmptyWindow {
protected:
    void init() override;

private:
    std::string typed(std::string_view field) const;
    /// Says what is wrong with a new password and its repetition, if anything is.
    static bool checkPasswords(const std::string& password, const std::string& repeated);
    void bind();
    void changePassword();
    Callback<void(const bool&)> closeWithToast(int text);

    Ref<Node> form_;
};

/// A list of the kinds of spending. Its buttons do nothing, and no screen opens it.
class systemConsumeWindow : public BaseWindow {
public:
    systemConsumeWindow() : BaseWindow({.layout = "systemConsumeWindow"}) {}
};

} // namespace ironshoal
