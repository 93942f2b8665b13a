/*
 * Sends two chat refusals as events to a driven game and checks the text that it shows once
 * settled.
 */
#include "command/ChatPrompts.h"

#include "app/data/EventType.h"
#include "app/data/chat/ChatElement.h"
#include "framework/api/NoticeCenter.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace ironshoal {
namespace {

TEST(ChatPrompts, EachRefusalOffersItsWayOut) {
    Driver game;
    sendEvent(COMMAND_CHAT_NEEDS_ALLIANCE);
    game.settle();
    EXPECT_TRUE(game.shows("not in an alliance"));

    // The text below must hold the recipient's name with its prefix unchanged.
    sendEvent(COMMAND_CHAT_RECIPIENT_OFFLINE, std::make_shared<ChatElement>("Hi", CHANNEL_PRIVATE, "<p>Bob", true));
    game.settle();
    EXPECT_TRUE(game.shows("<p>Bob is offline"));
}

} // namespace
} // namespace ironshoal
