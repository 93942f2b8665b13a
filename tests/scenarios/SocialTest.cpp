/*
 * Works through mail, chat, friends, skills and fight reports by tapping, and checks both what the
 * windows show and what the player's data holds. The fixture logs in with sample data before a
 * test begins, and the server's side is prepared through arrangeOnServer. Where a second person is
 * needed, a raw client joins the same server over a wire of its own. Steps within a test build on
 * one another, since a tap acts on the windows that the earlier ones left open.
 */
#include "app/config/GameConstants.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/friend/FriendBox.h"
#include "app/data/mail/mailContainer.h"
#include "app/data/player/Player.h"
#include "app/data/skill/SkillBox.h"
#include "command/GuideManager.h"
#include "command/windows/CombatWindows.h"
#include "command/windows/SocialWindows.h"
#include "engine/Director.h"
#include "engine/ListView.h"
#include "engine/TextField.h"
#include "framework/display.h"
#include "server/RawClient.h"
#include "server/player/Directory.h"
#include "server/social/Chat.h"
#include "server/social/Friends.h"
#include "server/social/Mail.h"
#include "support/ArmyStage.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace ironshoal {
namespace {

using server::Context;

/// A second session on the driver's server.
class SideWire final : public server::Wire {
public:
    // Opens a session of its own, so its traffic stays apart from that of the driver's client.
    explicit SideWire(server::Server& server) : server_(server), session_(server.open()) {}

    void send(const Bytes& bytes) override { server_.feed(session_, bytes); }
    bool isOpen() override { return server_.isOpen(session_); }

    Bytes receive() override {
        // The server is polled first, so that answers to bytes fed just before can be taken in the
        // same call.
        server_.poll();
        return server_.take(session_);
    }

private:
    // Held by reference: the server must outlive the wire. A client local to a test satisfies
    // this, as it is destroyed before the fixture's driver.
    server::Server& server_;
    server::SessionId session_;
};

class Social : public testing::Test {
protected:
    Social() { game.login(); }

    static Player& player() { return Player::getInstance(); }
    static int held(int item) { return player().bundle().getPropCount(item); }

    // Returns a client that has already entered under `name`. The key comes from the very server
    // that the wire leads to, so the two match.
    server::RawClient enter(const std::string& name) {
        auto& standIn = game.server().server();
        server::RawClient client(std::make_unique<SideWire>(standIn), standIn.publicKey());
        client.enter(name);
        return client;
    }

    /// Taps the first word that can be tapped in the last line of the chat, or its last.
    void tapLastLine(bool onName) {
        // `auto` copies the list of children, so the erasing below thins out the copy and leaves
        // the line on the screen as it was. At least one piece must remain, because front() and
        // back() need an element.
        auto links = game.find<ListView>("listview")->getItems().back()->getChild("label_line")->getChildren();
        std::erase_if(links, [](const auto& piece) { return !piece->isTouchEnabled(); });
        game.tap(onName ? links.front() : links.back());
    }

    void say(std::string_view text) {
        game.type("message_textInput", text);
        game.tap("btn_send");
    }

    // Declared last, yet ready when the constructor logs in: members are initialised before the
    // constructor's body runs.
    Driver game{{.sample = true}};
};

TEST_F(Social, MailIsClaimedAnsweredAndDeleted) {
    const auto& mailbox = player().mailContainer();
    const int medals = held(ITEM_SKILL_MEDAL);
    game.tap("btn_icon_email");
    game.tap("##617150");
    game.tap("btn_receive");
    EXPECT_EQ(held(ITEM_SKILL_MEDAL), medals + 3);
    EXPECT_FALSE(game.has("btn_receive"));
    game.tap("pop_confirm");
    game.tap("btn_delete");
    EXPECT_EQ(game.topWindow(), "mailMainWindow");
    EXPECT_FALSE(game.has("##617150"));

    game.tap("##617152");
    const auto sender = game.textOf("labe_sendname");
    game.tap("btn_back");
    game.type("title_textInput", "##1037");
    game.type("content_textInput", "Thanks!");
    game.tap("btn_send");
    // A letter just sent is expected at the front of the list.
    EXPECT_EQ(mailbox.mailSendList.front()->dest, sender);
    EXPECT_EQ(game.find<TextField>("content_textInput")->getString(), "");
    game.skip(70);
    game.tap("btn_close");
    game.tap("btn_close");
    EXPECT_TRUE(game.has("##617140"));

    game.tap("btn_delete");
    game.tap("pop_confirm");
    // all_of is true for an empty list, so without this check a deletion that took everything
    // would pass. Letters that carry an award have to survive it.
    ASSERT_FALSE(mailbox.mailList.empty());
    EXPECT_TRUE(std::ranges::all_of(mailbox.mailList, [](const auto& letter) { return letter->award.has_value(); }));
}

TEST_F(Social, ASubjectCutToItsLengthKeepsAFlagWholeOrLeavesItOut) {
    const auto& mailbox = player().mailContainer();
    game.tap("btn_icon_email");
    game.tap("##617152");
    game.tap("btn_back");
    // Nineteen letters: the limit of twenty has room for half of the flag only.
    game.type("title_textInput", "Greetings from Lyon\U0001F1EB\U0001F1F7");
    // The flag is one sign made of two code points, so the whole subject counts 19 + 2 = 21.
    // Cutting at 20 would leave a lone half, so both halves go and 19 letters remain.
    EXPECT_EQ(game.find<TextField>("title_textInput")->getString(), "Greetings from Lyon");
    game.type("content_textInput", "See you at sea.");
    game.tap("btn_send");
    const auto sent =
        std::ranges::find(mailbox.mailSendList, "See you at sea.", [](const auto& letter) { return letter->text; });
    // Stops the test here if the letter is not found, since the next line dereferences the
    // iterator.
    ASSERT_NE(sent, mailbox.mailSendList.end());
    EXPECT_EQ((*sent)->name, "Greetings from Lyon");
}

TEST_F(Social, TheUnreadCountFollowsTheLettersRead) {
    const auto& mailbox = player().mailContainer();
    const int unread = mailbox.getNotReadCount(MailList::Received);
    // With two or more unread, the count after reading one is still above zero, so the label has a
    // real number to show.
    ASSERT_GE(unread, 2);
    game.tap("btn_icon_email");
    game.tap("##617150");
    game.tap("btn_receive");
    game.tap("pop_confirm");
    game.tap("btn_close");
    EXPECT_EQ(game.textOf("label_notRead"), "Unread: " + std::to_string(unread - 1));
    EXPECT_EQ(mailbox.getNotReadCount(MailList::Received), unread - 1);
}

TEST_F(Social, AnOpenReaderTurnsToTheMailOpenedLast) {
    // A copy, so both entries stay at hand after one of them has been deleted from the mailbox.
    const auto letters = player().mailContainer().mailList;
    display::showWindow(windows::mailNormalContentWindow, {letters[0]});
    display::showWindow(windows::mailNormalContentWindow, {letters[1]});
    EXPECT_EQ(game.textOf("label_mailTitle"), letters[1]->name);
    game.tap("btn_delete");
    // The delete button must act on the letter now shown. Had the reader kept the first one's id,
    // the title would be right and the wrong letter would be gone.
    EXPECT_TRUE(player().mailContainer().getMail(letters[0]->id, MailList::Received));
    EXPECT_FALSE(player().mailContainer().getMail(letters[1]->id, MailList::Received));
}

TEST_F(Social, ADefeatIsAvengedSharedAndReplayedFromTheChat) {
    const auto& reports = player().mailContainer().mailFightReportList;
    // Looks for the first report in which the player was the defender. The sample data must
    // contain one, as the result is dereferenced at once.
    const auto defeat = *std::ranges::find(reports, FightCamp::Defender, &mailFightReportInfo::camp);
    display::showWindow(windows::mailMainWindow, {MailArguments::Reports});
    game.tap(defeat->getFightTitle());
    EXPECT_EQ(defeat->state, MailState::Read);
    game.tap("btn_attick");
    EXPECT_TRUE(game.has("btn_scout"));
    display::closePop();

    game.tap("btn_send");
    game.tap("btn_world");
    display::showWindow(windows::ChatWindow, {});
    game.settle();
    // The shared report is the last link in its chat line, after the name.
    tapLastLine(false);
    ASSERT_EQ(game.topWindow(), "mailFightReportWindow");
    // A report opened from the chat can be looked at and replayed, but not deleted.
    EXPECT_FALSE(game.find("btn_delete")->isTouchEnabled());
    game.tap("btn_playFight");
    game.waitUntil([&] { return game.topWindow() == "fightScene"; });
    // Counted over the whole test: reading the report in the mailbox, sharing it and replaying it
    // from the chat make one such request in all.
    EXPECT_EQ(game.server().sent({Port::MAIL, 11}).size(), 1);
}

TEST_F(Social, ArenaReportsArePagedCountedAndDeletedApart) {
    arrangeOnServer(game, [](Context& context) {
        // Tops up the arena reports that the sample already has until there are eleven. With one
        // of them read further down, 10 are left unread.
        for (auto count = player().mailContainer().jjcFightReportList.size(); count < 11; ++count) {
            postReport(context, {.kind = server::ReportKind::ArenaDefence});
        }
    });
    // Taken before the arena reports are deleted. The battle reports are a separate list, and its
    // size must be the same afterwards.
    const auto battles = player().mailContainer().mailFightReportList.size();
    display::showWindow(windows::PvpMailWindow);
    game.tap("mailMessageItem");
    game.tap("btn_close");
    EXPECT_EQ(game.textOf("label_notRead"), "Unread: 10");
    game.tap("btn_turn");
    // Turning the page adds rows to those already there. If it replaced them, fewer than eleven
    // would be found.
    EXPECT_EQ(game.findAll("mailMessageItem").size(), 11);
    game.tap("btn_delete");
    game.tap("pop_confirm");
    EXPECT_FALSE(game.has("mailMessageItem"));
    EXPECT_EQ(player().mailContainer().mailFightReportList.size(), battles);
}

TEST_F(Social, ASecondClientIsTalkedToAndThenBlacklisted) {
    auto bob = enter("Bob");
    // Settling gives the line time to arrive. Without it, the later check that a blacklisted
    // sender is not shown could pass merely because the line was still on its way.
    const auto bobSays = [&](const std::string& text) {
        bob.ask(server::Port::Chat, server::body(10).writeUTF(text).writeBoolean(false));
        game.settle();
    };
    game.tap("main_chatbtn");
    bobSays("<img src='x.png'/> ##1037");
    // The tail of the tag must be readable in the chat, which shows that a player's markup is
    // displayed as text and not carried out.
    EXPECT_TRUE(game.shows("src='x.png'/>"));

    tapLastLine(true);
    game.tap("btn_chat");
    // The percent sign has to come through as typed, although it is special in many kinds of
    // formatting.
    say("100% ready");
    EXPECT_TRUE(game.shows("100% ready"));
    // One private line makes one push for Bob, neither lost nor doubled.
    EXPECT_EQ(bob.takePushes().size(), 1);

    game.tap("button_page_1");
    tapLastLine(true);
    // Read while the head's tip is open, for use after the blacklist button has been tapped.
    const auto name = game.textOf("TipsHeadComponent/label_name");
    game.tap("btn_blacklist");
    bobSays("Still there?");
    EXPECT_FALSE(game.shows("Still there?"));
    game.tap("btn_blacks");
    EXPECT_TRUE(game.has("FriendComponent/" + name));
}

TEST_F(Social, ReturnInAFieldDoesWhatItsButtonDoes) {
    game.tap("main_chatbtn");
    game.type("message_textInput", "Ready at dawn");
    game.pressReturn("message_textInput");
    EXPECT_TRUE(game.shows("Ready at dawn"));
    // Return must empty the field as well as send, just as the button does.
    EXPECT_EQ(game.find<TextField>("message_textInput")->getString(), "");
    game.tap("btn_close");

    std::string stranger;
    // Asks the server for the name on card 10, so the test does not depend on how the sample's
    // players are called.
    arrangeOnServer(game, [&](Context& context) { stranger = cardOf(context, 10).name; });
    display::showWindow(windows::PlayerInfoWindow, {PlayerInfoArguments::Society, {}});
    game.type("search_textInput", stranger);
    game.pressReturn("search_textInput");
    game.tap("pop_confirm");
    EXPECT_TRUE(game.has("FriendComponent/" + stranger));
}

// One tap has to do two things: end the typing and press the button under it. This is tried with a
// keyboard on the screen and with one that is not.
TEST_F(Social, TheTapThatPutsTheKeyboardAwayIsNotLost) {
    game.tap("main_chatbtn");
    for (const bool onScreen : {true, false}) {
        Director::getInstance().setKeyboardOnScreen(onScreen);
        const std::string line = onScreen ? "Holding the reef" : "Typed on a desk";
        game.keyIn("message_textInput", line);
        game.tap("btn_send");
        EXPECT_EQ(game.find<TextField>("message_textInput")->getString(), "")
            << "with the keyboard on the screen: " << onScreen;
        EXPECT_TRUE(game.shows(line));
        game.advance(10); // past the pause that the chat keeps between two lines
    }

    // A keyboard of the desk's own leaves the tabs in view.
    game.keyIn("message_textInput", "Half a line");
    game.tap("button_page_3");
    EXPECT_TRUE(game.has("name_textInput"));
    // Tapping the tab has also taken the focus from the field with the half-typed line.
    EXPECT_EQ(Director::getInstance().getFocus(), nullptr);
}

TEST_F(Social, AMessageToSomeoneAwayBecomesALetter) {
    std::string stranger;
    std::string another;
    arrangeOnServer(game, [&](Context& context) {
        stranger = cardOf(context, 1).name;
        another = cardOf(context, 2).name;
    });
    display::showWindow(windows::ChatWindow, {ChatArguments::Private, stranger});
    // The line leaves the chat's box once it has gone as the letter offered, and only then.
    for (const bool readdressed : {false, true}) {
        SCOPED_TRACE(readdressed ? "sent to another" : "sent as offered");
        // The addressee is away, so sending leads to a question. Confirming it opens a letter with
        // the name and the text already filled in.
        say("50% off");
        game.tap("pop_confirm");
        // The window's name is needed in the path, because the chat behind has a name_textInput
        // too.
        EXPECT_EQ(game.find<TextField>("mailSendWindow/name_textInput")->getString(), stranger);
        EXPECT_EQ(game.find<TextField>("content_textInput")->getString(), "50% off");
        if (readdressed) {
            game.keyIn("mailSendWindow/name_textInput", another);
        }

        game.tap("mailSendWindow/btn_send");
        EXPECT_TRUE(game.shows("##2357"));
        EXPECT_EQ(game.find<TextField>("content_textInput")->getString(), "");
        game.tap("mailSendWindow/btn_close");
        // Sent as offered, the line has reached its addressee and leaves the chat's box. Sent to
        // another, it has not, so it stays there for the stranger.
        EXPECT_EQ(game.find<TextField>("message_textInput")->getString(), readdressed ? "50% off" : "");
        EXPECT_EQ(game.find<TextField>("name_textInput")->getString(), stranger);
        game.keyIn("message_textInput", "");
        game.advance(10); // past the pause that the chat keeps between two lines
    }
}

TEST_F(Social, TheChatSlidesOverItsHistoryAndHoldsStillForAReader) {
    // Posts numbered lines from player 1 to the world channel, both ends included. The text is
    // long enough to wrap, so rows are taller than one line of print.
    const auto post = [&](int first, int last) {
        arrangeOnServer(game, [&](Context& context) {
            for (int number = first; number <= last; ++number) {
                pushChatMessage(context, messageFrom(context.as(1), server::ChatChannel::World,
                                                     "line" + std::to_string(number) + " of a talk that wraps around"));
            }
        });
    };
    // Twenty-five lines, more than the list keeps as items at a time.
    post(10, 34);
    display::showWindow(windows::ChatWindow, {});
    game.settle();
    EXPECT_FALSE(game.shows("line14"));
    // The number of pulls is bounded, so a list that never reaches the line fails the check below
    // instead of looping for ever.
    for (int pull = 0; pull < 6 && !game.shows("line14"); ++pull) {
        game.drag("listview", {0, -300});
    }
    EXPECT_TRUE(game.shows("line14"));

    // Arrives while the reader is far up in the history. The list must not jump to it; it comes
    // into view when the reader drags back down.
    post(35, 35);
    EXPECT_FALSE(game.shows("line35"));
    for (int pull = 0; pull < 12 && !game.shows("line35"); ++pull) {
        game.drag("listview", {0, 300});
    }
    EXPECT_TRUE(game.shows("line35"));
    // At least 26 lines have been posted by now, yet the list holds 20 items: it slides over the
    // history and does not grow with it.
    EXPECT_EQ(game.find<ListView>("listview")->getItemCount(), 20);
}

TEST_F(Social, FriendsLoadInBatchesAndComeAndGo) {
    std::string newcomer;
    arrangeOnServer(game, [&](Context& context) {
        context.state<server::Friends>().friends = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        newcomer = cardOf(context, 10).name;
    });
    // The friends were set directly on the server, so the client logs in anew to read them.
    game.restart();
    game.login();
    display::showWindow(windows::PlayerInfoWindow, {PlayerInfoArguments::Society, {}});
    game.settle();
    // Nine friends do not come in one batch: the loading row shows that more are to follow.
    EXPECT_TRUE(game.has("ListLoadingItem"));
    // The index counts from zero, so 2 is the third button, which belongs to friend 3 in the list
    // set above.
    game.tap("btn_delete", 2);
    game.tap("pop_confirm");
    EXPECT_EQ(player().friendbox().check(3), Relation::None);
    EXPECT_EQ(game.findAll("FriendComponent").size(), 8);
    EXPECT_FALSE(game.has("ListLoadingItem"));

    game.type("search_textInput", newcomer);
    game.tap("btn_add");
    game.tap("pop_confirm");
    // The newcomer is expected in the first row. Nine less the deleted one plus this one makes the
    // 9 of the label below.
    EXPECT_EQ(game.textOf("FriendComponent"), newcomer);
    EXPECT_EQ(game.textOf("label_number"), "Friends 9/40");
}

TEST_F(Social, SkillsAreRaisedAndResetForARisingPrice) {
    const auto skill = player().skillBox().getSkillBySid(1);
    const int level = skill->level;
    const int medals = held(ITEM_SKILL_MEDAL);
    const int diamonds = player().diamond();
    display::showWindow(windows::PlayerInfoWindow, {PlayerInfoArguments::Skills, {}});
    game.tap("btn_levelup");
    EXPECT_EQ(skill->level, level + 1);
    // Raising a skill costs as many medals as the level it reaches: from level 2 to level 3 it
    // takes three.
    EXPECT_EQ(held(ITEM_SKILL_MEDAL), medals - level - 1);

    // The first reset is free and the second costs 5, so comparing with the balance from the start
    // works in both rounds. The raise that ends a round gives the next reset something to undo.
    for (const int price : {0, 5}) {
        game.tap("btn_reset");
        game.tap("pop_confirm");
        EXPECT_EQ(skill->level, 0);
        EXPECT_EQ(player().diamond(), diamonds - price);
        game.tap("btn_levelup");
    }
    // The resets gave back medals spent before the test began, so more are held than at first,
    // even with the last raise paid for.
    EXPECT_GT(held(ITEM_SKILL_MEDAL), medals);
}

TEST(CommanderGuide, LeadsThroughLeadershipAndASkillEvenWithoutMedals) {
    Driver game;
    game.login();
    auto& player = Player::getInstance();
    arrangeOnServer(game, [](Context& context) { grant(context, {.diamonds = 100}); });
    // Read after the grant, so the 100 diamonds are part of the starting balance.
    const int diamonds = player.diamond();
    auto& guide = GuideManager::getInstance();
    // Set before the window opens, so that the guide is already at this step when there are
    // controls to point at.
    guide.setCurrentStep(GuideSteps::LEADERSHIP);
    display::showWindow(windows::PlayerInfoWindow, {});
    // The name stands for whatever the guide is pointing at just then, so the same tap leads from
    // step to step.
    game.tap("guide_target");
    game.tap("pop_confirm");
    EXPECT_EQ(player.leaderlevel(), 1);
    game.tap("guide_target");
    // The next target lies on the skills page, which has to be there before it can be tapped.
    game.waitFor("SkillComponent");
    game.tap("guide_target");
    game.tap("pop_confirm");
    // The two confirmed purchases cost 60 and 7, which the 100 granted diamonds cover with 33 to
    // spare.
    EXPECT_EQ(player.diamond(), diamonds - 60 - 7);
    game.tap("guide_target");
    EXPECT_TRUE(guide.check(GuideSteps::RESOURCES));
}

} // namespace
} // namespace ironshoal
