/*
 * Exercises mail, chat, friends and system notices from the player's action to the booked result.
 * Requests are compared byte for byte, then answered with a result code and, on success, the data
 * the models should take over. Refusals matter as much as successes: they must leave the model as
 * it was, or tell the player why. The Mail and Chat fixtures supply ready-made records, and the
 * remaining tests use ModelFixture directly.
 */
#include "app/connect/chat/ChatConnects.h"
#include "app/connect/friend/FriendConnects.h"
#include "app/connect/mail/MailConnects.h"
#include "app/connect/notice/NoticeConnects.h"
#include "app/data/RecordList.h"
#include "app/data/friend/FriendBox.h"
#include "app/data/notice/SystemNoticeBox.h"
#include "framework/Flags.h"
#include "framework/Keys.h"
#include "framework/xml/Literal.h"
#include "support/ModelFixture.h"

namespace ironshoal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Starts with a filled mailbox: letter 1, battle report 2, arena report 3 and sent mail 4.
class Mail : public ModelFixture {
protected:
    static std::string letter(int id) {
        return fmt::format(" {:08x} 'Gift' 'Enjoy' 0001 '' {} 00000000 01 00000000 00000005 00000000 00 00 00 ", id,
                           at(0));
    }

    /// The player attacks Bob of Reef at (4, 9) and wins, losing two mechas.
    static std::string report(int id, int type) {
        return fmt::format(" {:08x} {:02x} 00 'Bob' 'Reef' 0004 0009 00000007 'Ann' '' 0064 00c8 00000009 'Bob' 'Reef' "
                           "0004 0009 {} 01 0003 fffe 00 00000001 00000002 00000003 00000004 00000005 "
                           "02 2711 00000002 ffff 00000001 00 01 ",
                           id, type, at(0));
    }

    Mail() {
        ConnectManager::connect<mailGetListConnect>();
        EXPECT_EQ(takeSent(), (Sent{Port::MAIL, hex("01")}));
        // The lists come one after another, each behind its count: letters, reports, sent mail.
        // Both reports travel in one list, and type 7 moves the second to the arena list.
        reply(hex("0000 00000007 01" + letter(1) + "02" + report(2, 1) + report(3, 7) +
                  "01 00000004 'Bob' 'Hi' 'Text'" + at(0)));
        // Listening starts after the first load, so updated holds just the changes made by the
        // test itself.
        mailbox.UPDATE_MAILLIST.addEventListener(handler(this, [this](MailList list) { updated.push_back(list); }));
    }

    // Members are initialised before the constructor body runs, so the constructor can use both
    // although they are declared below it.
    mailContainer& mailbox = player.mailContainer();
    std::vector<MailList> updated;
};

TEST_F(Mail, AReportIsSeenFromItsViewersSide) {
    const auto own = mailbox.mailFightReportList.at(0);
    EXPECT_EQ(own->getFightTitle(), "Attack Bob(Reef)");
    // Cells count from 0 on the wire and from 1 on screen, so (4, 9) is shown as (5,10).
    EXPECT_EQ(own->getFightPositionString(), "Bob(5,10)");
    EXPECT_EQ(own->getResult(), "Attack won");
    EXPECT_EQ(own->resource.ura, 5);
    // Two losses are sent, but the one for the unknown mecha ffff is dropped.
    EXPECT_EQ(own->atthurt.size(), 1U);
    EXPECT_TRUE(own->getEnemyIsPayer() && own->isLogFight);

    Ref<mailFightReportInfo> shared;
    // The bytes are the same as for the own report; asking for player 9, who is Bob, turns the
    // view to the defender's side. Title, result and honour then follow him: fffe is -2, while the
    // 0003 before it belongs to the attacker.
    ConnectManager::connect<OtherFightReportConnect>(9, 2, handler(this, [&](const auto& got) { shared = got.value; }));
    EXPECT_EQ(takeSent(), (Sent{Port::MAIL, hex("0a 00000009 00000002")}));
    reply(hex("0000" + report(2, 1)));
    EXPECT_EQ(shared->getFightTitle(), "Attacked by Ann");
    EXPECT_EQ(shared->getResult(), "Defence broken");
    EXPECT_EQ(shared->getHonor(), -2);
}

TEST_F(Mail, ArenaReportsHaveTheirOwnQuietList) {
    ByteBuffer pushed(hex(report(5, 6) + report(6, 2)));
    // Types 6 and 7 go to the arena list, 1 and 2 to the ordinary reports. A new arena report
    // raises no update, so updated stays empty until the second one is added. New mails go to the
    // front.
    mailbox.addMail(readRecord<mailFightReportInfo>(pushed));
    EXPECT_TRUE(updated.empty());
    mailbox.addMail(readRecord<mailFightReportInfo>(pushed));
    EXPECT_THAT(mailbox.getMailIds(MailList::Arena), ElementsAre(5, 3));
    EXPECT_THAT(mailbox.getMailIds(MailList::Reports), ElementsAre(6, 2));

    ByteBuffer deletions(hex("02 00000005 00000003  01 00000004"));
    // The two calls read the same buffer in turn, so each takes its own count and ids. Arena
    // reports are deleted under the Reports list: ids 5 and 3 are found in the arena list, which
    // is why both lists are announced.
    mailbox.deleteMails(MailList::Reports, deletions);
    mailbox.deleteMails(MailList::Sent, deletions);
    EXPECT_TRUE(mailbox.jjcFightReportList.empty() && mailbox.mailSendList.empty());
    EXPECT_THAT(updated, ElementsAre(MailList::Reports, MailList::Arena, MailList::Sent));
}

TEST_F(Mail, ReadingAndTakingAnAttachmentAreBooked) {
    // A letter is marked as read with request 02, both kinds of report with 05.
    for (const auto& [list, id, body] : {std::tuple{MailList::Received, 1, "02 00000001"},
                                         {MailList::Reports, 2, "05 00000002"},
                                         {MailList::Arena, 3, "05 00000003"}}) {
        EXPECT_EQ(mailbox.getNotReadCount(list), 1);
        ConnectManager::connect<mailReadConnect>(list, id);
        EXPECT_EQ(takeSent(), (Sent{Port::MAIL, hex(body)}));
        reply(hex("0000"));
        EXPECT_EQ(mailbox.getNotReadCount(list), 0);
    }

    const auto gift = mailbox.mailList.at(0);
    ConnectManager::connect<mailAnnexConnect>(1);
    EXPECT_EQ(takeSent(), (Sent{Port::MAIL, hex("04 00000001")}));
    // A refusal keeps the attachment for another try, and no toast is shown.
    reply(hex("0009"));
    // gift points to the record in the mailbox, so it shows what the reply changes.
    EXPECT_TRUE(gift->award && screen.toasts.empty());
    ConnectManager::connect<mailAnnexConnect>(1);
    reply(hex("0000"));
    EXPECT_TRUE(!gift->award && gift->state == MailState::AnnexTaken);
}

TEST_F(Mail, AShortMailboxChangesNothing) {
    // The data announces no letters and then breaks off inside a sent mail. Had the lists been
    // replaced while reading, letter 1 would be gone by the time the error is thrown.
    ByteBuffer cut(hex("00000007 00 00 01 00000004"));
    EXPECT_THROW(mailbox.bytesRead(cut), WireError);
    EXPECT_EQ(mailbox.mailList.size(), 1U);
}

TEST_F(Mail, ALongDeletionGoesInBatchesWithOneCallback) {
    std::vector<int> ids(128);
    std::iota(ids.begin(), ids.end(), 1);
    std::vector<int> results;
    const auto keep = handler(this, [&](int result) { results.push_back(result); });
    mailDeleteConnect::sendAll(MailList::Arena, ids, keep);
    // A batch holds at most 127 ids: a request byte, a count byte and four bytes per id make 510.
    // Id 128 (80) follows alone after the first reply.
    EXPECT_EQ(takeSent().body.size(), 2U + 4 * 127);
    reply(hex("0000"));
    EXPECT_EQ(takeSent(), (Sent{Port::MAIL, hex("06 01 00000080")}));
    reply(hex("0000"));

    mailDeleteConnect::sendAll(MailList::Sent, ids, keep);
    EXPECT_EQ(takeSent().body.front(), 8);
    // A refused batch ends the run, so the last id isn't sent and the callback receives 9. The run
    // before reported 0 once for its two batches.
    reply(hex("0009"));
    EXPECT_TRUE(sentFrames().empty());
    EXPECT_THAT(results, ElementsAre(0, 9));
}

TEST_F(Mail, ARefusedWordIsNamed) {
    ConnectManager::connect<mailSendConnect>("Bob", "Hi", "darn");
    EXPECT_EQ(takeSent(), (Sent{Port::MAIL, hex("07 'Bob' 'Hi' 'darn'")}));
    reply(hex("0002 'darn'"));
    EXPECT_THAT(screen.toasts, ElementsAre(Message::of(512, "darn")));
}

class Chat : public ModelFixture {
protected:
    static Ref<ChatElement> received(const std::string& notation) {
        ByteBuffer data(hex(notation));
        return readRecord<ChatElement>(data);
    }

    /// Whispers to Bob, after the pause, and has the server answer.
    void whisper(std::string_view result) {
        // The pause between messages has to pass first, or SEND_CHAT would show a toast and send
        // nothing.
        advance(5);
        SEND_CHAT(std::make_shared<ChatElement>("5%", CHANNEL_PRIVATE, "Bob", true));
        // The percent sign travels as #&1 and is turned back before display.
        EXPECT_EQ(takeSent(), (Sent{Port::CHAT_SEND_PORT, hex("0c '5#&1' 00 'Bob'")}));
        reply(hex(result));
    }

    ChatCache& cache = model.chatCache;
};

TEST_F(Chat, SendingCleansTheTextAndKeepsThePause) {
    const auto message = std::make_shared<ChatElement>("a=b <span c=1>x,y</span>\n c/d", CHANNEL_WORLD, "", false, 33);
    SEND_CHAT(message);
    // From the first < to the last >, the characters = , and / are taken out, so x,y between the
    // tags becomes xy. Outside that stretch a=b and c/d stay whole, and the line break is dropped.
    // 33 is sent as 00000021 behind a 01 that announces it.
    EXPECT_EQ(takeSent(), (Sent{Port::CHAT_SEND_PORT, hex("0a 'a=b <span c1>xy<span> c/d' 01 00000021")}));
    SEND_CHAT(message);
    reply(hex("0009"));
    SEND_CHAT(message);
    // While the reply is outstanding the toast names 1, and after it 5; a refused message starts
    // the pause too.
    EXPECT_THAT(screen.toasts, ElementsAre(Message::of(10049, 1), Message::of(10049, 5)));

    advance(5);
    EventLog events(COMMAND_CHAT_NEEDS_ALLIANCE);
    SEND_CHAT(std::make_shared<ChatElement>("Hi", CHANNEL_ALLIANCE));
    EXPECT_TRUE(events.were(COMMAND_CHAT_NEEDS_ALLIANCE));
    EXPECT_TRUE(sentFrames().empty());
}

TEST_F(Chat, APrivateMessageIsKeptOnlyOnceItHasArrived) {
    EventLog events(COMMAND_CHAT_UPDATE, COMMAND_CHAT_RECIPIENT_OFFLINE);
    whisper("003b");
    // Results 003b and 004c both mean that the message wasn't delivered: the first shows a toast
    // with the name, the second raises the offline event. Neither puts the message in the cache.
    EXPECT_THAT(screen.toasts, ElementsAre(Message::of(10058, "Bob")));
    whisper("004c");
    whisper("0000");
    EXPECT_TRUE(events.were(COMMAND_CHAT_RECIPIENT_OFFLINE, COMMAND_CHAT_UPDATE));
    ASSERT_EQ(cache.getCache(CHANNEL_PRIVATE).size(), 1U);
    EXPECT_THAT(cache.getCache(CHANNEL_PRIVATE)[0]->getFormatWorld(), HasSubstr("5%"));
}

TEST_F(Chat, ALineCarriesOurLinksButNoneThatTheSenderForged) {
    // The name and the text both carry markup. The links that we build use the sender's id 9 and
    // the package 33 (21), whereas the forged link to id 5 must come out as plain text.
    const auto line =
        received("0a '<img src=a />' 00000009 '<event e=type:1::id:5>#3' 03 01 01 00000021")->getFormatWorld();
    EXPECT_THAT(line, HasSubstr("<event e='type:1::id:9'>"));
    EXPECT_THAT(line, HasSubstr("<event e='type:2::id:9-packageid:33'>"));
    EXPECT_THAT(line, HasSubstr("<img src='vip_3.png' />"));
    EXPECT_THAT(line, HasSubstr("[Champion] " + literal("<img src=a />")));
    EXPECT_THAT(line, Not(HasSubstr("<event e=type")));
    EXPECT_THAT(withoutLiteralMarks(line), HasSubstr("<event e=type:1::id:5>#3"));

    EXPECT_EQ(ChatElement::splitLinkEvent("type:1::id:9"), (ChatLink{9, {}}));
    EXPECT_EQ(ChatElement::splitLinkEvent("type:2::id:9-packageid:33"), (ChatLink{9, 33}));
    // Refused are a link with no number, a type 2 link without its package, a number too large for
    // an int and an unknown type.
    for (const auto* link : {"", "type:1::id:", "type:2::id:9", "type:1::id:99999999999", "type:3::id:9"}) {
        EXPECT_FALSE(ChatElement::splitLinkEvent(link)) << link;
    }
}

TEST_F(Chat, HistoryIsSortedByChannelAndBlacklistedSendersStaySilent) {
    // Nobody is a friend here, and Cy, id 10 (0a), is on the blacklist.
    login({.friends = "00 01 0000000a 'Cy' '1'"});
    struct : Owner, IEventListener {
        Ref<ChatElement> last;
    } ticker;
    ticker.addEvent(COMMAND_CHAT_RESET, handler(this, [&](const Ref<ChatElement>& message) { ticker.last = message; }));
    ConnectManager::connect<ChatCacheConnect>();
    EXPECT_EQ(takeSent(), (Sent{Port::PLAYER_PORT, hex("05")}));
    reply(hex(
        "0000 03 01 '' 00000000 'news' 00 00 00  0b 'Bob' 00000009 'hi' 00 00 00  0a 'Cy' 0000000a 'spam' 00 00 00"));
    // The line of channel 01 also counts as world chat. Cy's later line is dropped, so it is
    // neither the newest world line nor the one handed to the ticker.
    EXPECT_EQ(cache.getLasetWorld()->getWorld(), "news");
    EXPECT_EQ(ticker.last, cache.getCache(CHANNEL_ALLIANCE).at(0));

    EventLog events(COMMAND_CHAT_UPDATE, COMMAND_PRIVATE_MESSAGE_REC);
    cache.addCache(received("0c 'Cy' 0000000a 'spam' 00 00 00"));
    cache.addCache(received("0c 'Bob' 00000009 'psst' 00 00 00"));
    EXPECT_TRUE(events.were(COMMAND_CHAT_UPDATE, COMMAND_PRIVATE_MESSAGE_REC));

    // Adding a full cache's worth of lines pushes out the oldest, so "news" is no longer at the
    // front.
    for (int i = 0; i < CHAT_CACHE_SIZE; ++i) {
        cache.addCache(received("0a 'Bob' 00000009 'more' 00 00 00"));
    }
    EXPECT_EQ(cache.getCache(CHANNEL_WORLD).front()->getWorld(), "more");
}

TEST_F(Chat, ToolCommandsNeedTheDebugModeAndAnArgument) {
    Flags flags;
    EXPECT_FALSE(GMToolConnect::isCommand("gm:5 1"));
    flags.DEBUG_TAG = true;
    EXPECT_TRUE(GMToolConnect::isCommand("gm:5"));
    // It is recognised as a command but has no argument, so nothing is sent. A comma separates
    // arguments as well as a space does.
    EXPECT_FALSE(GMToolConnect::sendCommand("gm:5"));
    EXPECT_TRUE(GMToolConnect::sendCommand("gm:5,1 2"));
    EXPECT_EQ(takeSent(), (Sent{Port::GM_TOOL, hex("05 00000001 00000002")}));
}

using Friends = ModelFixture;

TEST_F(Friends, APlayerIsFoundAndMovesBetweenTheLists) {
    Ref<PlayerClub> bob;
    ConnectManager::connect<FuzzySearchPlayerClub>("bo", handler(this, [&](const auto& got) { bob = got.value; }));
    EXPECT_EQ(takeSent(), (Sent{Port::FRIEND_PORT, hex("05 'bo'")}));
    reply(hex("0000 00000009 'Bob' '2' 0c 00000100 ''"));
    // The precise search fills in the object it is given, so the alliance appears on bob himself.
    ConnectManager::connect<PreciseSearchPlayerClub>(bob);
    EXPECT_EQ(takeSent(), (Sent{Port::FRIEND_PORT, hex("06 00000009")}));
    reply(hex("0000 'Bob' '2' 0d 00000100 'Reef'"));
    EXPECT_EQ(bob->getAlliance(), "Reef");

    // Takes the request, confirms it and compares the lengths of both lists, so a player who moves
    // must leave one as he enters the other.
    const auto settle = [&](std::string type, int friends, int blacks) {
        EXPECT_EQ(takeSent(), (Sent{Port::FRIEND_PORT, hex(type + "00000009")}));
        reply(hex("0000"));
        EXPECT_EQ(player.friendbox().getfriendsLength(), friends);
        EXPECT_EQ(player.friendbox().getblacksLength(), blacks);
    };
    ConnectManager::connect<FriendAddConnect>(bob);
    settle("01", 1, 0);
    ConnectManager::connect<BlackAddConnect>(bob);
    settle("03", 0, 1);
    EXPECT_EQ(player.friendbox().check(9), Relation::Blacklisted);
    ConnectManager::connect<BlackRemoveConnect>(bob);
    settle("04", 0, 0);
    // Bob is in neither list by now, so a login makes him a friend again before the removal.
    login({.friends = "01 00000009 'Bob' '2' 00"});
    ConnectManager::connect<FriendRemoveConnect>(bob);
    settle("02", 0, 0);
    EXPECT_THAT(screen.takeToastIds(), ElementsAre(10038, 10039, 10041, 10040));
}

using SystemNotices = ModelFixture;

TEST_F(SystemNotices, ReadMarksAreKeptOnTheDeviceAndEveryFallOfTheFlagIsAnnounced) {
    auto& box = player.systemNoticebox();
    std::vector<bool> flags;
    struct : IEventListener {
    } badge;
    badge.addEvent(COMMAND_SYSTEM_NOTICE_UNREAD, handler(this, [&](bool unread) { flags.push_back(unread); }));
    const auto fetch = [&](const std::string& notices) {
        ConnectManager::connect<SystemNoticeConnect>();
        EXPECT_EQ(takeSent(), (Sent{Port::SYSTEM_NOTICE, hex("01")}));
        reply(hex("0000" + notices));
    };
    const auto two = "02 00000001 'Old' 'a'" + at(-9) + "00000002 'New' 'b'" + at(0);

    fetch(two);
    // The newest notice comes first, although it was sent second.
    EXPECT_EQ(box.getNotices().at(0)->title, "New");
    box.getNotices()[0]->setUnreadStatus(false);
    box.getNotices()[1]->setUnreadStatus(false);
    // The same ids arrive again and must still count as read, so the flag ends at false.
    fetch(two);
    EXPECT_THAT(flags, ElementsAre(true, true, false));

    box.receiveNewMessage();
    fetch("00");
    EXPECT_THAT(flags, ElementsAre(true, true, false, true, false));
    EXPECT_FALSE(box.newStatus);
    EXPECT_EQ(display::getKey(player.getInstanceCode("SystemNoticeCheckFlag")), "");
}

} // namespace
} // namespace ironshoal
