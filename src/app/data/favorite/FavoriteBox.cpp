/*
 * Keeps the player's bookmarks and two queues of unsent changes, one for renames and one for
 * deletions. Both queues take their keys from one counter, so a key gives the order of changes
 * across them. Sending writes the queues without emptying them and returns the latest number;
 * confirming that number later drops what was queued by then and keeps what came after. A bookmark
 * that arrives for a cell cancels whatever is still queued for that cell.
 */
#include "app/data/favorite/FavoriteBox.h"

#include "app/data/RecordList.h"
#include "base/ByteBuffer.h"
#include "framework/Language.h"
#include "framework/xml/Literal.h"

#include <algorithm>
#include <fmt/format.h>

namespace ironshoal {
namespace {

constexpr std::size_t MAX_FAVORITES = 20;
/// A batch counts each of its lists in one byte.
constexpr std::ptrdiff_t MAX_BATCH = 255;
/// Between the name and the level of a node, in a bookmark that the player has not renamed.
constexpr std::string_view LEVEL_MARK = ">::";

constexpr int TEXT_NAME_AND_LEVEL = 1024;

// The entries follow their count, oldest first. With 300 changes queued, the count is 255 and the
// loop starts at the 46th entry.
void writeBatch(ByteBuffer& data, const auto& queue, void (Favorite::*write)(ByteBuffer&) const) {
    // So long a queue holds the same few bookmarks many times over, and the latest entries count.
    const auto count = std::min(std::ssize(queue), MAX_BATCH);
    data.writeByte(count);
    for (auto change = std::prev(queue.end(), count); change != queue.end(); ++change) {
        std::invoke(write, change->second, data);
    }
}

} // namespace

Favorite::Favorite(std::string_view nodeName, int nodeLevel, Cell cell, FavoriteKind kind)
    : name(fmt::format("{}{}{}", nodeName, LEVEL_MARK, nodeLevel)), x(cell.x), y(cell.y), status(kind) {}

std::string Favorite::getTitle() const {
    const std::string_view whole = name;
    // The search runs from the end, so a node name that itself contains the mark stays whole and
    // only the last mark splits.
    if (const auto mark = whole.rfind(LEVEL_MARK); mark != std::string_view::npos) {
        const auto level = whole.substr(mark + LEVEL_MARK.size());
        // Only the first character after the mark is tested. "Mine>::7" splits into "Mine" and
        // "7", while "a>::b" falls through and is shown as a plain name.
        if (!level.empty() && level.front() >= '0' && level.front() <= '9') {
            return display::trans(TEXT_NAME_AND_LEVEL, literal(whole.substr(0, mark)), literal(level));
        }
    }
    return fmt::format("<span color='ffffff'>{}</span>", literal(name));
}

void Favorite::setName(std::string newName) {
    if (!newName.empty()) {
        name = std::move(newName);
    }
}

void Favorite::bytesRead(ByteBuffer& data) {
    name = data.readUTF();
    x = data.readShort();
    y = data.readShort();
    status = static_cast<FavoriteKind>(data.readByte());
}

void Favorite::bytesWrite(ByteBuffer& data) const {
    data.writeUTF(name).writeShort(x).writeShort(y).writeByte(static_cast<int>(status));
}

// The cell comes before the name here, the reverse of bytesWrite, so the two layouts are not
// interchangeable.
void Favorite::modifiBytesWrite(ByteBuffer& data) const {
    data.writeShort(x).writeShort(y).writeUTF(name).writeByte(static_cast<int>(status));
}

void Favorite::deleteBytesWrite(ByteBuffer& data) const {
    data.writeShort(x).writeShort(y);
}

// The predicate receives a pair of change number and bookmark, and is applied to both queues so
// that they stay in step.
void FavoriteBox::forgetChanges(const auto& isSettled) {
    std::erase_if(modifis_, isSettled);
    std::erase_if(deletes_, isSettled);
}

void FavoriteBox::bytesRead(ByteBuffer& data) {
    favorites_ = readRecords<Favorite>(data, data.readByte());
}

void FavoriteBox::byteRead(ByteBuffer& data) {
    const Cell cell = favorites_.emplace_back(readRecord<Favorite>(data))->cell();
    // What is still queued for the cell concerned an earlier bookmark.
    forgetChanges([cell](const auto& change) { return change.second->cell() == cell; });
}

std::vector<Ref<Favorite>> FavoriteBox::getfavorites(std::optional<FavoriteKind> kind) const {
    return filterRecords(favorites_, [kind](const auto& favorite) { return !kind || favorite->status == kind; });
}

bool FavoriteBox::checkIsFull() const {
    return favorites_.size() >= MAX_FAVORITES;
}

bool FavoriteBox::checkHadCollect(Cell cell) const {
    return findRecord(favorites_, &Favorite::cell, cell) != nullptr;
}

void FavoriteBox::modififavorite(Ref<Favorite> favorite) {
    modifis_[++lastChange_] = std::move(favorite);
}

void FavoriteBox::deletefavorite(Ref<Favorite> favorite) {
    // The cell has to be read before the next line moves the pointer away.
    eraseFirst(favorites_, &Favorite::cell, favorite->cell());
    deletes_[++lastChange_] = std::move(favorite);
}

int FavoriteBox::excute(ByteBuffer& data) const {
    writeBatch(data, modifis_, &Favorite::modifiBytesWrite);
    writeBatch(data, deletes_, &Favorite::deleteBytesWrite);
    return lastChange_;
}

void FavoriteBox::confirmChanges(int batch) {
    // If a batch returned 5 and a rename then took number 6, confirming 5 clears everything up to
    // 5 and leaves 6 for the next batch.
    forgetChanges([batch](const auto& change) { return change.first <= batch; });
}

// The counter is not reset, so a late confirmation of an earlier batch cannot match changes queued
// after this.
void FavoriteBox::dropChanges() {
    modifis_.clear();
    deletes_.clear();
}

} // namespace ironshoal
