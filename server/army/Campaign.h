/// How far a commander has come in the campaign. No push carries it: the client books the stars of a victory.
#pragma once

#include "server/core/Context.h"
#include "server/core/Tally.h"

namespace ironshoal::server {

struct Campaign {
    static constexpr auto KIND = "campaign";
    /// By battle.
    Tally stars;
    STORED_FIELDS(stars)
};

int chapterStars(const Context& context, int chapter);
/// How many of the chapter's battles are won, and whether that is all of them.
int battlesWon(const Context& context, int chapter);
bool isChapterCleared(const Context& context, int chapter);

} // namespace ironshoal::server
