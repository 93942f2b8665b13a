/// The two pages of the chat window: the lines of a channel, over a box to write in.
#pragma once

#include "app/data/chat/ChatElement.h"
#include "engine/ScrollView.h"
#include "framework/window/Page.h"

#include <deque>

namespace ironshoal {

class Layout;
class ListView;
class TextField;

/// Shows at most `MAX_LINES` of the cache's messages, and slides over the others as the player scrolls.
class ChatCanvas : public Page {
public:
    static constexpr int MAX_LINES = 20;

    /// The channel button was tapped.
    Signal<> channelTapped;

    /// Goes to the newest messages.
    void updataview() override;

protected:
    ChatCanvas(std::string layout, ChatChannel channel) : Page(std::move(layout)), channel_(channel) {}
    void init() override;

    /// Runs for a tap on the send button.
    virtual void submit(const std::string& text) = 0;
    /// Empties the box once the server has taken the message.
    void send(Ref<ChatElement> message);

    ChatChannel channel_;
    Ref<TextField> input_;

private:
    struct Line {
        Ref<ChatElement> message;
        Ref<Layout> row;
    };

    void onMessage(const Ref<ChatElement>& message);
    void onScroll(ScrollEvent event);
    void onLink(const std::string& link, TouchEventType phase);

    Line makeLine(const Ref<ChatElement>& message);
    void appendMsg(const Ref<ChatElement>& message);
    void prependMsg(const Ref<ChatElement>& message);
    void release(const Line& line);
    /// The cache's messages just outside the lines shown; null where there is none.
    Ref<ChatElement> nextMessage() const;
    Ref<ChatElement> previousMessage() const;

    Ref<ListView> listview_;
    std::deque<Line> lines_;
    std::vector<Ref<Layout>> spareRows_;
};

/// Serves both the world and the alliance.
class ChatNormalCanvas : public ChatCanvas {
public:
    ChatNormalCanvas() : ChatCanvas("chatWorldCanvas", CHANNEL_WORLD) {}

    void setChannel(ChatChannel channel);

private:
    void submit(const std::string& text) override;
};

class ChatPrivateCanvas : public ChatCanvas {
public:
    ChatPrivateCanvas() : ChatCanvas("chatPrivateCanvas", CHANNEL_PRIVATE) {}

    /// An empty name stands for the one addressed last.
    void setPrivateName(const std::string& name);

private:
    void init() override;
    void submit(const std::string& text) override;
    void checkName();

    Ref<TextField> name_;
    /// The line that its recipient, being away, was offered as a letter, and to whom.
    std::string awayLine_;
    std::string awayRecipient_;
};

} // namespace ironshoal
