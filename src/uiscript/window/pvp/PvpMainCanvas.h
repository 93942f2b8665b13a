/// The arena's challenge page: the player's rank and daily award, four opponents, and the wait for the next fight.
#pragma once

#include "base/Clock.h"
#include "framework/window/Page.h"

namespace ironshoal {

class PvpFighterItem;
struct ArenaStanding;
struct PlayerClub;
template <class T>
struct Outcome;

/// Fetches another commander's card, and shows it unless `asker` has gone by then.
void showArenaCard(const Owner& asker, const Ref<PlayerClub>& commander);

class PvpMainCanvas : public Page {
public:
    PvpMainCanvas() : Page("pvpMainCanvas") {}

    /// Asks the server anew if that was requested or no opponents are known; else only the wait is worked out again.
    void updataview() override;
    void setRefreshStatus(bool reload) { refresStatus_ = reload; }

protected:
    void init() override;

private:
    void showStanding(const Outcome<ArenaStanding>& outcome);
    void refreshFighterGroup();
    void showOpponents(const std::vector<Ref<PlayerClub>>& opponents);

    void refreshStatus();
    void tick(Timestamp now);
    void showWait(Timestamp now);
    void showStatus(const std::string& text, Color color);
    void askToEndWait();
    void endWait();

    void showClaimButton(bool claimable, std::optional<int> title);
    void claimAward();
    void showAward();

    /// 0 for none.
    int myrank_ = 0;
    /// The fights done today.
    int times_ = 0;
    /// From when the next is allowed.
    Timestamp nextdate_ = 0;
    bool refresStatus_ = false;
    std::vector<Ref<PvpFighterItem>> rows_;
};

} // namespace ironshoal
