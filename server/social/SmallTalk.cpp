/*
 * Lets the computer's commanders talk: they answer chat lines and letters after a pause, and they
 * fill the chat logs of a new world and of samples. Whoever writes to one gets an entry in their
 * own list of pending answers. A timer reads the front of that list, and when it is due the answer
 * is taken off and sent. All words come from runs of text ids, picked at random for answers and
 * used in order for conversations.
 */
#include "server/social/SmallTalk.h"

#include "app/config/GameConstants.h"
#include "server/Domains.h"
#include "server/alliance/Alliance.h"
#include "server/core/Calendar.h"
#include "server/core/Rules.h"
#include "server/player/Directory.h"
#include "server/player/Profile.h"
#include "server/social/Chat.h"
#include "server/social/Friends.h"
#include "server/social/Mail.h"

namespace ironshoal::server {
namespace {

/// A run of text ids.
struct Lines {
    // The run covers first to first + count - 1.
    int first;
    int count;
};

constexpr Lines FIRST_WORLD_TALK{604010, 4};
constexpr Lines MORE_WORLD_TALK{617110, 6};
constexpr Lines ALLIANCE_TALK{617120, 5};
constexpr Lines CHAT_ANSWERS{617130, 4};
constexpr Lines LETTER_ANSWERS{617141, 3};
constexpr int ANSWER_TITLE = 617140;

// Each is a title, with its body under the next id.
constexpr int SUPPLY_LETTER = 617150;
constexpr int FRIEND_LETTER = 617152;
constexpr int SENT_LETTER = 617154;

// Pauses before an answer, added to the time of writing.
constexpr int CHAT_PAUSE = 4;
constexpr int LETTER_PAUSE = MINUTE;

struct PendingAnswer {
    int rivalId = 0;
    Medium medium = Medium::Letter;
    Timestamp due = 0;
    STORED_FIELDS(rivalId, medium, due)
};

struct PendingAnswers {
    static constexpr auto KIND = "answers";
    /// The soonest first.
    std::vector<PendingAnswer> answers;
    STORED_FIELDS(answers)
};

Due whenAnswered(const Context& context) {
    const auto& answers = context.peek<PendingAnswers>().answers;
    // With nothing pending, an empty Due is returned, and answer relies on being called only when
    // there is an entry.
    return answers.empty() ? Due() : answers.front().due;
}

std::string anyOf(Context& context, Lines lines) {
    // The offset ends at count - 1, so the highest id from CHAT_ANSWERS is 617133. The name of the
    // commander who is being answered is passed along for the text.
    return context.text(lines.first + context.dice().between(0, lines.count - 1), {context.peek<Profile>().name});
}

Letter personalLetter(const Context& context, int correspondent, int title, std::string body) {
    return {.title = context.text(title),
            .body = std::move(body),
            .kind = LetterKind::Personal,
            .correspondent = cardOf(context, correspondent).name};
}

void answer(Context& context) {
    auto& answers = context.state<PendingAnswers>().answers;
    // A copy, because the erase in the next line would leave a reference pointing at another entry
    // or at none.
    const PendingAnswer next = answers.front();
    answers.erase(answers.begin());
    if (next.medium == Medium::Chat) {
        pushChatMessage(context,
                        messageFrom(context.as(next.rivalId), ChatChannel::Private, anyOf(context, CHAT_ANSWERS)));
    } else if (std::ranges::count(context.peek<Friends>().blocked, next.rivalId) == 0) {
        // The block list is checked when the answer is due, so a rival blocked in the meantime
        // stays silent. The entry is gone either way.
        postLetter(context, personalLetter(context, next.rivalId, ANSWER_TITLE, anyOf(context, LETTER_ANSWERS)));
    }
}

// Writes a run of lines into a log, in order, each by a speaker drawn at random. Nothing is
// pushed. The speakers must not be empty.
void converse(Context& context, ChatChannel channel, int logId, Lines lines, const auto& speakers) {
    for (int line = 0; line < lines.count; ++line) {
        const Context& speaker = context.as(context.dice().pick(speakers).id);
        context.store().edit<ChatLog>(logId).add(messageFrom(speaker, channel, context.text(lines.first + line)));
    }
}

void fillSampleChat(Context& context) {
    converse(context, ChatChannel::World, WORLD, MORE_WORLD_TALK, rivals(context));
    if (const Alliance* alliance = allianceOf(context)) {
        auto others = alliance->members;
        // Words are put only into the mouths of the computer's commanders, whose ids lie below
        // FIRST_HUMAN_ID.
        std::erase_if(others, [](const Member& member) { return member.id >= FIRST_HUMAN_ID; });
        if (!others.empty()) {
            converse(context, ChatChannel::Alliance, alliance->id, ALLIANCE_TALK, others);
        }
    }
}

void fillSampleMailbox(Context& context) {
    // Needs at least one friend, which the sample friend lists provide.
    const int friendId = context.peek<Friends>().friends.front();
    keepSentLetter(context, personalLetter(context, friendId, SENT_LETTER, context.text(SENT_LETTER + 1)));
    postLetter(context, personalLetter(context, friendId, FRIEND_LETTER, context.text(FRIEND_LETTER + 1)));
    postLetter(context, {.title = context.text(SUPPLY_LETTER),
                         .body = context.text(SUPPLY_LETTER + 1),
                         .attachment = Assets{.resources = {.coin = 5000},
                                              .items = {{ITEM_SKILL_MEDAL, 3}, {ITEM_LEADER_MEDAL, 1}}}});
}

} // namespace

void awaitAnswer(Context& writer, int rivalId, Medium medium) {
    auto& answers = writer.state<PendingAnswers>().answers;
    // One answer per rival and medium: writing again replaces the pending one and restarts the
    // pause. Chat lines at times 100 and 102 get a single answer, due at 106 and not at 104.
    std::erase_if(answers, [&](const PendingAnswer& old) { return old.rivalId == rivalId && old.medium == medium; });
    answers.push_back({rivalId, medium, writer.now() + (medium == Medium::Chat ? CHAT_PAUSE : LETTER_PAUSE)});
    // The timer looks only at the front, so the list must stay sorted by due time; answers due at
    // the same time keep the order in which they were asked for.
    std::ranges::stable_sort(answers, {}, &PendingAnswer::due);
}

void addSmallTalkRules(Rules& rules) {
    rules.onTimer(whenAnswered, answer);
    rules.onNewWorld(
        [](Context& world) { converse(world, ChatChannel::World, WORLD, FIRST_WORLD_TALK, rivals(world)); });
    rules.onSample(fillSampleChat);
    rules.onSample(fillSampleMailbox);
}

} // namespace ironshoal::server
