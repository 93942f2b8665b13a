/// Letters: those that the player received and those that the player sent.
#pragma once

#include "app/data/fight/FighterAward.h"
#include "base/Clock.h"
#include "base/Signal.h"

#include <optional>
#include <string>

namespace ironshoal {

enum class MailState { Unread = 0, Read = 1, AnnexTaken = 3 };

/// What every entry of the mailbox has. Titles, bodies and names are plain text, as their authors wrote them.
struct MailEntry {
    int id = 0;
    std::string name; ///< The title; for a spy report, the spied place.
    Timestamp time = 0;
    MailState state = MailState::Read;
};

enum class LetterType { System = 1, Player };

/// A letter received.
struct mailInfo : MailEntry {
    std::string text;
    LetterType type = LetterType::System;
    std::string src;
    std::string dest;
    std::optional<FighterAward> award; ///< The attachment, until it is taken.

    /// For the letter window to dispatch once the attachment is taken.
    Signal<> ANNEX_AWARD;

    void bytesRead(ByteBuffer& data);
    /// The sender as shown.
    std::string getFromString() const;
};

/// A letter sent.
struct mailSendInfo : MailEntry {
    std::string text;
    std::string src;
    std::string dest;

    void bytesRead(ByteBuffer& data);
};

} // namespace ironshoal
