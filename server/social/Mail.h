/// A commander's mailbox: letters, battle reports and sent letters, each list newest first.
#pragma once

#include "server/player/Assets.h"
#include "server/world/Map.h"

#include <algorithm>

namespace ironshoal::server {

enum class LetterKind { System = 1, Personal };
enum class MailState { Unread = 0, Read = 1, AttachmentTaken = 3 };

struct Letter {
    std::string title;
    std::string body;
    /// See `writeAward` for what a letter can show of it.
    std::optional<Assets> attachment;
    LetterKind kind = LetterKind::System;
    /// The sender of a personal letter; the receiver of a sent one.
    std::string correspondent;
    /// Posting sets these.
    int id = 0;
    Timestamp time = 0;
    MailState state = MailState::Unread;
    STORED_FIELDS(title, body, attachment, kind, correspondent, id, time, state)
};

enum class ReportKind {
    BaseBattle = 1,
    IslandBattle = 2,
    /// These two are shown as letters with fixed texts.
    TargetGone = 4,
    TargetProtected = 5,
    ArenaAttack = 6,
    ArenaDefence = 7,
};

/// The place or one of the sides of a fight.
struct ReportParty {
    /// 0 for what is no commander.
    int id = 0;
    std::string name;
    std::string alliance;
    Cell cell;
    int glory = 0;
    Tally losses;
    STORED_FIELDS(id, name, alliance, cell, glory, losses)
};

struct Report {
    ReportKind kind = ReportKind::BaseBattle;
    ReportParty place;
    ReportParty attacker;
    ReportParty defender;
    bool attackerWon = false;
    std::optional<Assets> award;
    ResourceAmounts loot;
    /// The fight record in its playback form; empty when there is none.
    Bytes replay;
    /// Posting sets these.
    int id = 0;
    Timestamp time = 0;
    MailState state = MailState::Unread;
    /// Its owner has posted it in the chat, so others may see it.
    bool isShared = false;
    STORED_FIELDS(kind, place, attacker, defender, attackerWon, award, loot, replay, id, time, state, isShared)
};

struct Mailbox {
    static constexpr auto KIND = "mailbox";
    std::vector<Letter> letters;
    std::vector<Report> reports;
    std::vector<Letter> sent;
    int lastId = 0;
    STORED_FIELDS(letters, reports, sent, lastId)
};

// Each gives the mail its id and time and pushes it. A full list loses its oldest entry, an attachment last of all.
// The computer's commanders keep no mail.

void postLetter(Context& receiver, Letter letter);
void postReport(Context& receiver, Report report);
void keepSentLetter(Context& sender, Letter letter);

/// Refuses an id that the list does not hold.
auto& mailWithId(auto& list, int id) {
    const auto mail = std::ranges::find(list, id, [](const auto& mail) { return mail.id; });
    require(mail != list.end(), Result::NotFound);
    return *mail;
}

void writeMailbox(ByteBuffer& out, const Mailbox& mailbox);
void writeReport(ByteBuffer& out, const Report& report);

/// `kind` is one of the three `Push::...Deleted`. Arena reports and other reports must not share a push.
void pushDeletedMail(Context& context, Push kind, const std::vector<int>& ids);

} // namespace ironshoal::server
