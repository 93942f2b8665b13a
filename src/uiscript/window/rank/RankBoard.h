/// What the leader boards of the ranking window and of the arena share: the page with its four columns, and a row.
#pragma once

#include "framework/window/Page.h"

namespace ironshoal {

class ListView;

class RankBoard : public Page {
public:
    static constexpr int FIGHT_VALUE_TITLE = 2210;
    static constexpr int STARS_TITLE = 2206;

protected:
    /// `scoreTitle` is the text above the last column.
    explicit RankBoard(int scoreTitle) : Page("rankContent"), scoreTitle_(scoreTitle) {}

    void init() override;
    ListView& list() const { return *list_; }

private:
    int scoreTitle_;
    Ref<ListView> list_;
};

/// The first three places have backgrounds of gold, silver and bronze.
class RankRow : public Layout {
public:
    struct Entry {
        int place = 0;
        std::string name;
        int level = 0;
        std::string score;
        /// The player's own row is green, on a background of its own.
        bool own = false;
    };

    explicit RankRow(Entry entry) : entry_(std::move(entry)) {}

protected:
    void init() override;

private:
    Entry entry_;
};

} // namespace ironshoal
