/// How a commander takes part in each kind of activity. Every function serves a request for a run that is on.
#pragma once

#include "server/activities/Activities.h"
#include "server/core/Tally.h"

namespace ironshoal::server {

/// What a commander has done in one run.
struct Progress {
    /// The diamonds bought, and the bits of the steps taken for them.
    int charged = 0;
    int stepsTaken = 0;
    int draws = 0;
    /// By the kind of building that yields the resource: the amount, and the bits of the goals taken.
    Tally gathered;
    Tally goalsTaken;
    STORED_FIELDS(charged, stepsTaken, draws, gathered, goalsTaken)
};

struct Participation {
    static constexpr auto KIND = "participation";
    /// By the run's id.
    std::map<int, Progress> runs;
    STORED_FIELDS(runs)
};

Progress progressIn(const Context& context, const Activity& run);

void claimGrowth(Context& context, const Activity& run);
void claimStars(Context& context, const Activity& run);
void claimSignIn(Context& context, const Activity& run);
void claimVipSignIn(Context& context, const Activity& run);

void tellTopUpSteps(Context& context, const Activity& run);
void tellTopUpProgress(Context& context, const Activity& run);
void claimTopUp(Context& context, const Activity& run);

void tellHaul(Context& context, const Activity& run);
void claimHaul(Context& context, const Activity& run);

void tellDraws(Context& context, const Activity& run);
void drawDiamonds(Context& context, const Activity& run);

void tellOffers(Context& context, const Activity& run);
void exchangeTokens(Context& context, const Activity& run);

} // namespace ironshoal::server
