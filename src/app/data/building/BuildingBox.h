/// The buildings of the base by slot, and what they yield and store together.
#pragma once

#include "app/data/building/Building.h"

#include <map>

namespace ironshoal {

using BuildingList = std::vector<Ref<Building>>;

/// The yield of one resource in an hour.
struct SourceOutput {
    double baseProduct;
    double appendProduct; ///< From research, campaigns and buffs.
    double totalProduct;
};

/// A whole read makes every building anew, so take yours again on `COMMAND_BUILDINGBOX_UPDATE`.
class BuildingBox : public Owner {
public:
    BuildingBox();

    /// Null for a slot that holds none.
    Ref<Building> getBuildingByIndex(int slot) const;
    /// 0 for a slot that holds none.
    int getLevelByIndex(int slot) const;
    int getBuildCount(BuildingKind kind) const;
    /// The resource fields, by slot.
    BuildingList getSourceBuilding() const;
    /// The highest building of a kind, or null; and its level, or 0.
    Ref<Building> getMaxSourceBuild(BuildingKind kind) const;
    int getMaxSourceBuildLevel(BuildingKind kind) const;

    /// The build queues in use.
    int getOnbuildLength() const;
    /// The built buildings that can still rise: those under construction by their end, then the rest by level.
    BuildingList getBuilds() const;

    // `kind` is a resource field or the coin factory. The base centre adds to every one.
    SourceOutput getSourceProduct(BuildingKind kind) const;
    double getSourceCapacity(BuildingKind kind) const;
    /// How much of each resource the warehouses keep from raiders.
    double getCampProtect() const;

    /// All buildings, one that is new or changed, and one that was removed.
    void bytesRead(ByteBuffer& data);
    void byteReadBuild(ByteBuffer& data);
    void bytesReadDelete(ByteBuffer& data);
    void clear();

private:
    BuildingList select(const std::function<bool(const Building&)>& wanted) const;
    BuildingList ofKind(BuildingKind kind) const;
    BuildingList withCentre(BuildingKind kind) const;

    std::map<int, Ref<Building>> buildings_;
};

} // namespace ironshoal
