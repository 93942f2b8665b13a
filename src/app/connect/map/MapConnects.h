/// The requests of the world map: its areas and cells, details and spy reports, and moving the base.
#pragma once

#include "app/connect/BaseConnect.h"
#include "app/data/map/MapNode.h"

#include <vector>

namespace ironshoal {

struct Report;

/// For `MapData` only. It asks for the smallest rectangle around one or more areas; a failure shows nothing.
class MapConnect : public QuietConnect {
public:
    explicit MapConnect(std::vector<Cell> areas);

private:
    void onSuccess(ByteBuffer& reply) override;

    std::vector<Cell> areas_;
};

/// Brings one cell of the cache up to date. The callback gets its node, or null for an empty cell.
class OneMapNodeConnect : public Connect<Ref<MapNode>> {
public:
    explicit OneMapNodeConnect(Cell cell);

private:
    Ref<MapNode> readData(ByteBuffer& reply) override;

    Cell cell_;
};

/// The callback gets a copy of a base's node, with its details. A failure says that the base is gone.
class MapNodePlayerConnect : public ValueConnect<Ref<MapNode>> {
public:
    explicit MapNodePlayerConnect(const MapNode& node);

private:
    Ref<MapNode> readValue(ByteBuffer& reply) override;
    void onFailure(int result, ByteBuffer& reply) override;

    Ref<MapNode> node_;
};

/// Spies on a base, and files the report in the mailbox. A failure says that the base is gone.
class PeekPlayerBaseConnect : public ValueConnect<Ref<Report>> {
public:
    explicit PeekPlayerBaseConnect(const MapNode& node);

private:
    Ref<Report> readValue(ByteBuffer& reply) override;
    void onFailure(int result, ByteBuffer& reply) override;

    Ref<Report> report_;
};

/// Spies on an island, and files the report in the mailbox.
class PeekNpcReportConnect : public ValueConnect<Ref<Report>> {
public:
    explicit PeekNpcReportConnect(const MapNode& node);

private:
    Ref<Report> readValue(ByteBuffer& reply) override;

    Ref<Report> report_;
};

/// The item that moves a base to a chosen cell.
inline constexpr int ITEM_RELOCATION = 20;

enum class MovePayment { Item, Diamonds };

/// Moves the base, and takes the item from the bag if the server says that it was used.
class MoveAppointConnect : public ResultConnect {
public:
    MoveAppointConnect(Cell cell, MovePayment payment);

private:
    void onSuccess(ByteBuffer& reply) override;
};

} // namespace ironshoal
