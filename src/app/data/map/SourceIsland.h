/// A resource island as a source of cargo: what it yields at its level and richness.
#pragma once

#include <cstdint>

namespace ironshoal {

class SourceIsland {
public:
    explicit SourceIsland(int sid) : sid(sid) {}

    int sid; ///< The island kind.
    int level = 0;
    int richLevel = 0;

    void setLevel(int value) { level = value; }
    void setRichLevel(int value) { richLevel = value; }

    /// 0 for a kind or a level that has no output.
    double getPerMinProduct() const;
    double getPerSecendProductNoFloor() const;
    /// What is gathered in so many seconds.
    std::int64_t getCurrentCapacity(std::int64_t seconds = 1) const;
};

} // namespace ironshoal
