/// A player without a plan, on a bad line. All that it does follows from its seed.
#pragma once

#include "server/core/Rules.h"
#include "support/Driver.h"

#include <deque>
#include <random>
#include <set>

namespace ironshoal {

class Monkey {
public:
    /// The seed also chooses the edition, the height, and a new, a guided or the sample commander.
    explicit Monkey(unsigned seed);

    /// Does one thing. Throws for a fault, a screen that stays blocked, a request without a rule, and belongings on
    /// which the client and the server do not come to agree.
    void act();

    /// The last things done, one a line.
    std::string history() const;
    /// The scenes, the windows and the requests ("port/type") that it has come upon.
    const std::set<std::string>& reached() const { return reached_; }

private:
    double share();
    Vec2 anywhere();
    void note(std::string_view action);

    template <class Range>
    auto oneOf(const Range& range) {
        return range[random_() % std::size(range)];
    }

    void doSomething();
    void tapSomething();
    void typeSomething();
    void jump();
    void planMishap();

    void findWayBackIn();
    void checkRequests();
    void checkUnblocked();
    void checkBelongings();
    bool isPlaying() const;
    std::string disagreement();

    std::mt19937 random_;
    Driver game_;
    server::Rules rules_;
    std::map<std::string, int> tapsByControl_;
    std::vector<RequestMatch> requests_;
    std::vector<RequestMatch> refusable_;
    std::deque<std::string> history_;
    std::set<std::string> reached_;
    int actionsOutside_ = 0;
    int guideStep_ = 0;
    int actionsAtGuideStep_ = 0;
};

} // namespace ironshoal
