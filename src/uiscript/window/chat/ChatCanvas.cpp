/*
 * Shows a chat channel as a sliding stretch of at most MAX_LINES messages from its ChatCache, and
 * sends what the player types. New messages arrive by event in onMessage, and a full list moves
 * one message at a time along the cache as it is scrolled. Rows that leave the list go to
 * spareRows_ and are used again by makeLine. The subclasses choose the channel and decide in
 * submit what is sent; the text box is emptied only after success.
 */
#include "uiscript/window/chat/ChatCanvas.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/chat/ChatConnects.h"
#include "app/connect/friend/FriendConnects.h"
#include "app/connect/mail/MailConnects.h"
#include "app/data/EventType.h"
#include "app/data/chat/ChatCache.h"
#include "app/data/player/Player.h"
#include "command/windows/SocialWindows.h"
#include "engine/TextField.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/IMETools.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "uiscript/view/TipsManager.h"

namespace ironshoal {
namespace {

constexpr int TEXT_NO_TARGET = 10098;

/// The room that a message's row leaves above and below its text.
constexpr float ROW_PADDING = 12;
// Set as the list's margin and also used in the scroll arithmetic, so both must use this constant.
constexpr float ROW_GAP = 8;

// How far from its bottom a list still follows new messages, while it has room and once it is full.
constexpr float NEAR_BOTTOM = 30;
constexpr float AT_BOTTOM = 10;
/// How far past its top the list is pulled to bring in an older message.
constexpr float PULL = 10;

constexpr int MAX_NAME_WIDTH = 12;

// Returns the cache itself, not a copy; onMessage relies on this when it compares addresses.
const ChatCache::Messages& cacheOf(ChatChannel channel) {
    return ChatCache::getInstance().getCache(channel);
}

} // namespace

void ChatCanvas::init() {
    Page::init();
    listview_ = getChild<ListView>("listview");
    listview_->setItemsMargin(ROW_GAP);
    listview_->scrolled.addEventListener(handler(this, &ChatCanvas::onScroll));
    input_ = getChild<TextField>("message_textInput");
    input_->addEventListenerTextField(
        handler(this, [this](TextFieldEvent event) { IMETools::follow(*input_, event); }));
    getChild<Button>("channel_btn")->onTap(handler(this, [this] { channelTapped.dispatchEvent(); }));
    getChild<Button>("btn_send")->onTap(handler(this, [this] { submit(input_->getString()); }));
    input_->onReturn(handler(this, [this] { submit(input_->getString()); }));
    addEvent(COMMAND_CHAT_UPDATE, handler(this, &ChatCanvas::onMessage));
}

void ChatCanvas::updataview() {
    // lines_ is emptied first, and the old lines are released from the temporary that took them
    // over.
    for (const Line& line : std::exchange(lines_, {})) {
        release(line);
    }
    const auto& cache = cacheOf(channel_);
    // Starts at the newest MAX_LINES messages. If the limit were 50, a cache of 120 would start at
    // 70, and one of 20 at 0.
    for (auto message = cache.end() - std::min<int>(cache.size(), MAX_LINES); message != cache.end(); ++message) {
        appendMsg(*message);
    }
    getChild("empty")->setVisible(lines_.empty());
    listview_->scrollToBottom();
}

void ChatCanvas::send(Ref<ChatElement> message) {
    SEND_CHAT(std::move(message), handler(this, [this](int result) {
                  // After a failure the text stays in the box, so the player can send it again.
                  if (result == RESULT_OK) {
                      input_->setString({});
                  }
              }));
}

void ChatCanvas::onMessage(const Ref<ChatElement>& message) {
    // Compares the caches by address, not the channels, so a message from another channel that
    // shares this cache is shown too.
    if (&cacheOf(message->getChannel()) != &cacheOf(channel_)) {
        return;
    }
    // Comes before the check for a full list, so a message counts as read even when it is not
    // appended now.
    message->hadRead();
    const bool full = std::ssize(lines_) == MAX_LINES;
    // The inner position is 0 at the bottom and falls below 0 as the player scrolls up, so -20 is
    // near the bottom for a list with room but not for a full one.
    const bool follows = listview_->getInnerPosition().y >= -(full ? AT_BOTTOM : NEAR_BOTTOM);
    // A full list takes the message only if it directly follows the last line, or there would be a
    // gap. One left out here is still in reach of onScroll through the cache. As the list is full,
    // nextMessage has a last line to start from.
    if (full && !(follows && nextMessage() == message)) {
        return;
    }
    appendMsg(message);
    getChild("empty")->setVisible(false);
    if (follows) {
        listview_->scrollToBottom();
    }
}

void ChatCanvas::onScroll(ScrollEvent event) {
    // Only a full list slides; a shorter one can still grow through onMessage.
    if (event != ScrollEvent::Scrolling || std::ssize(lines_) < MAX_LINES) {
        return;
    }
    // Either way the lines that stay must not move under the finger, and the offset counts from the bottom line.
    const float offset = listview_->getInnerPosition().y;
    // Near the bottom, the next message from the cache comes in and appendMsg drops the oldest
    // line.
    if (offset >= -NEAR_BOTTOM) {
        if (const auto next = nextMessage()) {
            appendMsg(next);
            listview_->refreshView();
            listview_->setInnerPosition({0, offset - lines_.back().row->getSize().h + ROW_GAP});
        }
    } else if (offset <= listview_->getSize().h - listview_->getInnerContainerSize().h - PULL) {
        if (const auto previous = previousMessage()) {
            // Measured before prependMsg drops this bottom row. For a row 40 high it is 40 + 8 =
            // 48, so an offset of -610 becomes -562.
            const float lostHeight = lines_.back().row->getSize().h + ROW_GAP;
            prependMsg(previous);
            listview_->refreshView();
            listview_->setInnerPosition({0, offset + lostHeight});
        }
    }
}

void ChatCanvas::onLink(const std::string& link, TouchEventType phase) {
    const auto target = ChatElement::splitLinkEvent(link);
    // Acts once, when the touch ends, and ignores a link that cannot be split.
    if (phase != TouchEventType::ended || !target) {
        return;
    }
    // A link with a report id opens that fight report; any other shows the player's tips, except
    // for the player's own id. A failed request shows nothing here.
    if (target->reportId) {
        const auto open = [](const Outcome<Ref<mailFightReportInfo>>& report) {
            if (report.ok()) {
                display::showWindow(windows::mailFightReportWindow, {report.value});
            }
        };
        ConnectManager::connect<OtherFightReportConnect>(target->playerId, *target->reportId, handler(this, open));
    } else if (target->playerId != Player::getInstance().id()) {
        // The callback holds this same object, which keeps it alive until the answer comes.
        const auto player = std::make_shared<PlayerClub>("", target->playerId);
        ConnectManager::connect<PreciseSearchPlayerClub>(player, handler(this, [player](int result) {
                                                             if (result == RESULT_OK) {
                                                                 TipsManager::playerInfoTips(player);
                                                             }
                                                         }));
    }
}

ChatCanvas::Line ChatCanvas::makeLine(const Ref<ChatElement>& message) {
    // The layout is loaded and the link listener added only when no spare row is left, so a reused
    // row does not gain a second listener.
    if (spareRows_.empty()) {
        const auto fresh = spareRows_.emplace_back(create<Layout>());
        Command::loadLayout(*fresh, "chatLine");
        fresh->getChild<LabelElement>("label_line")->addLinkEventListener(handler(this, &ChatCanvas::onLink));
    }
    // Takes its own reference to the row before the pop removes the spare one.
    const Line line{message, spareRows_.back()};
    spareRows_.pop_back();
    const auto label = line.row->getChild<LabelElement>("label_line");
    label->setString(message->getFormatWorld());
    // The label must be updated now, because the next line reads the height that its new text
    // needs. A label 20 high gives a row of 20 + 2 * 12 = 44.
    label->updataViewRightNow();
    line.row->setSize({line.row->getSize().w, label->getSize().h + 2 * ROW_PADDING});
    return line;
}

void ChatCanvas::appendMsg(const Ref<ChatElement>& message) {
    // Makes room first, so lines_ does not grow past MAX_LINES. The line is released before it is
    // popped, as release reads it by reference.
    if (std::ssize(lines_) == MAX_LINES) {
        release(lines_.front());
        lines_.pop_front();
    }
    listview_->pushBackCustomItem(lines_.emplace_back(makeLine(message)).row);
}

// Drops the newest line without checking the count, so call it only on a full list, as onScroll
// does.
void ChatCanvas::prependMsg(const Ref<ChatElement>& message) {
    release(lines_.back());
    lines_.pop_back();
    listview_->insertCustomItem(lines_.emplace_front(makeLine(message)).row, 0);
}

// Takes the row out of the view but not out of lines_; the caller must remove the line there.
void ChatCanvas::release(const Line& line) {
    line.row->detach();
    spareRows_.push_back(line.row);
}

// Needs at least one line. If the last one is no longer in the cache, the oldest cached message is
// next; at the newest the result is null.
Ref<ChatElement> ChatCanvas::nextMessage() const {
    const auto& cache = cacheOf(channel_);
    const auto last = std::ranges::find(cache, lines_.back().message);
    // While the player reads old lines, the cache may drop them all.
    const auto next = last == cache.end() ? cache.begin() : last + 1;
    return next == cache.end() ? nullptr : *next;
}

// Null when the first line is the oldest in the cache or has been dropped from it, since nothing
// older is left to show.
Ref<ChatElement> ChatCanvas::previousMessage() const {
    const auto& cache = cacheOf(channel_);
    const auto first = std::ranges::find(cache, lines_.front().message);
    return first == cache.end() || first == cache.begin() ? nullptr : *(first - 1);
}

void ChatNormalCanvas::setChannel(ChatChannel channel) {
    channel_ = channel;
    getChild<Button>("channel_btn")
        ->loadTextures(channel == CHANNEL_WORLD ? "chat_button_world.png" : "chat_button_alliance.png");
    // Reads channel_, so the new channel must already be set.
    updataview();
}

void ChatNormalCanvas::submit(const std::string& text) {
    // Text recognised as a command does not go to the chat, even when sendCommand returns false;
    // it then stays in the box.
    if (GMToolConnect::isCommand(text)) {
        if (GMToolConnect::sendCommand(text)) {
            input_->setString({});
        }
    } else if (!text.empty()) {
        send(std::make_shared<ChatElement>(text, channel_));
    }
}

void ChatPrivateCanvas::init() {
    // Must come first, because it sets input_, which the handlers below use.
    ChatCanvas::init();
    name_ = getChild<TextField>("name_textInput");
    name_->addEventListenerTextField(handler(this, [this](TextFieldEvent) { checkName(); }));
    getChild<Button>("btn_friendlist")->onTap(handler(this, [] {
        display::showWindow(windows::PlayerInfoWindow, {PlayerInfoArguments::Society, PlayerInfoArguments::Friends});
    }));
    // A refused line stays in the box to be sent again, unless it has gone as a letter: then a second send would
    // repeat it.
    addEvent(COMMAND_CHAT_RECIPIENT_OFFLINE, handler(this, [this](const Ref<ChatElement>& message) {
                 awayLine_ = input_->getString();
                 awayRecipient_ = message->getSourceName();
             }));
    addEvent(COMMAND_LETTER_SENT, handler(this, [this](const std::string& recipient) {
                 // The box is emptied only if the letter's recipient and the text still match what
                 // was noted, so a line typed since then is kept.
                 if (recipient == awayRecipient_ && input_->getString() == awayLine_) {
                     input_->setString({});
                 }
                 awayLine_.clear();
                 awayRecipient_.clear();
             }));
}

// The name is held in ChatCache, so it outlasts this page. An empty argument brings back the last
// one used.
void ChatPrivateCanvas::setPrivateName(const std::string& name) {
    std::string& lastTarget = ChatCache::getInstance().lastTarget;
    if (!name.empty()) {
        lastTarget = name;
    }
    name_->setString(lastTarget);
}

void ChatPrivateCanvas::checkName() {
    std::string& lastTarget = ChatCache::getInstance().lastTarget;
    // A width of 12 is accepted and remembered; at 13 the box goes back to the last accepted name.
    if (mlen(name_->getString()) > MAX_NAME_WIDTH) {
        name_->setString(lastTarget);
    } else {
        lastTarget = name_->getString();
    }
}

void ChatPrivateCanvas::submit(const std::string& text) {
    // The name is checked first, so a missing one brings the toast even when the text is empty
    // too.
    if (name_->getString().empty()) {
        display::showMsg(TEXT_NO_TARGET);
    } else if (!text.empty()) {
        send(std::make_shared<ChatElement>(text, CHANNEL_PRIVATE, name_->getString(), true));
    }
}

} // namespace ironshoal
