/*
 * Keeps a commander's bookmarks as requests change them. The handlers share one stored list in
 * which a cell stands at most once, so a bookmark can be changed or deleted by its cell alone.
 * Adding pushes the new entry to the client, while a batch of changes pushes nothing.
 */
#include "server/Domains.h"

#include "server/core/Rules.h"
#include "server/world/Atlas.h"

namespace ironshoal::server {
namespace {

enum Request { ADD = 1, MODIFY };

constexpr std::size_t MAX_BOOKMARKS = 20;
/// Only their owner reads the names, so any words will do.
constexpr std::size_t MAX_NAME_BYTES = 96;

std::string readName(Context& context) {
    std::string name = context.request().readUTF();
    require(name.size() <= MAX_NAME_BYTES, Result::TextTooLong);
    return name;
}

BookmarkKind readKind(Context& context) {
    const auto kind = static_cast<BookmarkKind>(context.request().readUnsignedByte());
    // The cast takes any byte, so a value between the kinds, such as 3, has to be refused here.
    require(kind == BookmarkKind::Resource || kind == BookmarkKind::Friend || kind == BookmarkKind::Enemy);
    return kind;
}

void add(Context& context) {
    // Braces evaluate from left to right, which fixes the order of reading as name, cell, kind;
    // function arguments would not promise it.
    const Bookmark bookmark{readName(context), readCell(context), readKind(context)};
    auto& all = context.state<Bookmarks>().all;
    require(std::ranges::count(all, bookmark.cell, &Bookmark::cell) == 0, Result::AlreadyDone);
    require(all.size() < MAX_BOOKMARKS, Result::ListFull);
    all.push_back(bookmark);
    pushNewBookmark(context, bookmark);
}

/// A cell without a bookmark is passed over, so that a batch may come twice.
void modify(Context& context) {
    auto& all = context.state<Bookmarks>().all;
    for (int renamed = context.request().readUnsignedByte(); renamed > 0; --renamed) {
        const Cell cell = readCell(context);
        // In this request the cell comes before the name, so it has to be read on its own first.
        const Bookmark changed{readName(context), cell, readKind(context)};
        std::ranges::replace(all, cell, changed, &Bookmark::cell);
    }
    for (int deleted = context.request().readUnsignedByte(); deleted > 0; --deleted) {
        // The capture reads the cell once, when the lambda is made, so the request moves on by one
        // cell even if the list is empty.
        std::erase_if(all, [cell = readCell(context)](const Bookmark& bookmark) { return bookmark.cell == cell; });
    }
}

void markSamplePlaces(Context& context) {
    constexpr int IN_SIGHT = 4;
    auto& all = context.state<Bookmarks>().all;
    const auto mark = [&](IslandKind wanted, BookmarkKind kind) {
        const MapNode found = nearestPlace(context, [&](const MapNode& place) {
            // Each mark joins the list before the next search, so the three searches for a base
            // find three different ones.
            const bool isNew = std::ranges::count(all, place.cell, &Bookmark::cell) == 0;
            return place.kind == wanted && isNew && distance(place.cell, context.peek<Home>().cell) > IN_SIGHT;
        });
        all.push_back({found.name + ">::" + std::to_string(found.level), found.cell, kind});
    };
    mark(IslandKind::Titanium, BookmarkKind::Resource);
    mark(IslandKind::Base, BookmarkKind::Enemy);
    mark(IslandKind::Coin, BookmarkKind::Resource);
    mark(IslandKind::Base, BookmarkKind::Friend);
    mark(IslandKind::Uranium, BookmarkKind::Resource);
    mark(IslandKind::Base, BookmarkKind::Enemy);
}

} // namespace

void addBookmarkRules(Rules& rules) {
    rules.on(Port::Bookmark, ADD, add);
    rules.on(Port::Bookmark, MODIFY, modify);
    rules.onSample(markSamplePlaces);
}

} // namespace ironshoal::server
