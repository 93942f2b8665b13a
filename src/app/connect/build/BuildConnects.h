/// The requests of the base: construction, production and research. The new state arrives by push before the reply.
#pragma once

#include "app/connect/BaseConnect.h"
#include "app/data/product/Product.h"
#include "base/Ref.h"

namespace ironshoal {

class Building;
class macheInfo;

/// Builds a building of level 0, or a new one made with its kind and slot.
struct BuildConnect : ResultConnect {
    explicit BuildConnect(const Ref<Building>& building);
};

/// Its callback takes nothing, whatever the result.
class BuildLevelupConnect : public Connect<> {
public:
    explicit BuildLevelupConnect(Ref<Building> building);

private:
    void readData(ByteBuffer& reply) override;

    Ref<Building> building_;
};

struct BuildCancelConnect : ResultConnect {
    explicit BuildCancelConnect(const Ref<Building>& building);
};

struct BuildRemoveConnect : ResultConnect {
    explicit BuildRemoveConnect(const Ref<Building>& building);
    void onSuccess(ByteBuffer& reply) override;
};

/// A building sends this itself.
class BuildCompleteConnect : public QuietConnect {
public:
    explicit BuildCompleteConnect(Ref<Building> building);

private:
    void onSuccess(ByteBuffer& reply) override;

    Ref<Building> building_;
};

struct BuildSpeedupConnect : ResultConnect {
    explicit BuildSpeedupConnect(const Ref<Building>& building);
};

/// Builds at once, for diamonds.
struct BuildOneKeyNewConnect : ResultConnect {
    explicit BuildOneKeyNewConnect(const Ref<Building>& building);
};

struct BuildOneKeyUplevelConnect : ResultConnect {
    explicit BuildOneKeyUplevelConnect(const Ref<Building>& building);
};

struct BuyBuildQueueConnect : ResultConnect {
    BuyBuildQueueConnect();
    void onSuccess(ByteBuffer& reply) override;
};

/// Turns automatic building on or off, whichever it is not.
struct AutoBuildSwitchConnect : ResultConnect {
    AutoBuildSwitchConnect();
};

/// Queues the production or the refit of mechas: see `Product::initWithMachine`.
struct MachineProductConnect : ResultConnect {
    explicit MachineProductConnect(const Product& order);
};

struct ProductPropConnect : ResultConnect {
    explicit ProductPropConnect(const Product& order);
};

/// See `Product::initWithTechnology`.
class TechnologyProductConnect : public ResultConnect {
public:
    explicit TechnologyProductConnect(const Product& order);

private:
    void onSuccess(ByteBuffer& reply) override;

    int technologySid_;
};

struct ProductDeleteConnect : ResultConnect {
    explicit ProductDeleteConnect(const Product& order);
};

/// An order sends this itself.
class ProductCompleteConnect : public QuietConnect {
public:
    explicit ProductCompleteConnect(const Product& order);

private:
    void onSuccess(ByteBuffer& reply) override;

    Product order_;
};

struct ProductSpeedupConnect : ResultConnect {
    explicit ProductSpeedupConnect(const Product& order);
};

/// Produces at once, for diamonds.
struct MachineProductOneKeyConnect : ResultConnect {
    MachineProductOneKeyConnect(const macheInfo& mecha, int count, int slot);
};

struct MachineRemouldOneKeyConnect : ResultConnect {
    MachineRemouldOneKeyConnect(const macheInfo& mecha, int count, int slot);
};

namespace buildPort {

/// Asks for a push of the resources.
struct SourceConnect : ResultConnect {
    SourceConnect();
};

} // namespace buildPort

namespace sourcePort {

/// The same question on a port of its own, which the server also accepts.
struct SourceConnect : ResultConnect {
    SourceConnect();
};

} // namespace sourcePort

using buildPort::SourceConnect;

} // namespace ironshoal
