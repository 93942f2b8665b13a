/*
 * Writes the construction, production and research requests, and tells the player how some of them
 * went. Each constructor fills the body at once, mostly with the building's index or an order's
 * fields, and the success handlers run when the reply comes. Those handlers mainly show toasts;
 * buying a queue is the one that also changes the player's data. News of finished work is held
 * back while the guide is running.
 */
#include "app/connect/build/BuildConnects.h"

#include "app/Presenter.h"
#include "app/data/building/Building.h"
#include "app/data/player/Player.h"
#include "app/data/player/macheInfo.h"
#include "app/data/technology/TechnologyBox.h"
#include "framework/Guidance.h"

namespace ironshoal {
namespace {

// The texts are shown with different arguments, and these must match: the two mecha texts get a
// name, the built, researched, ordered and upgrade texts get a name and a level, and the last two
// of plain news, `TEXT_REMOVED` and `TEXT_QUEUE_BOUGHT`, get none.
constexpr int TEXT_MECHAS_PRODUCED = 1135;
constexpr int TEXT_MECHAS_REFITTED = 1136;
constexpr int TEXT_BUILT = 1137;
constexpr int TEXT_RESEARCHED = 1138;
constexpr int TEXT_REMOVED = 10053;
constexpr int TEXT_QUEUE_BOUGHT = 10054;
constexpr int TEXT_RESEARCH_ORDERED = 10112;
constexpr int TEXT_UPGRADE_BEGUN = 10113;

// Looks the technology up when the toast is due, so the level shown is the one held at that
// moment. If the sid isn't found, no toast appears.
void toastTechnology(int textId, int sid) {
    if (const auto technology = Player::getInstance().technologyBox().getTechnology(sid)) {
        showToast(textId, technology->getName(), technology->level);
    }
}

/// The guide's jobs end some steps after they began, when their news would cover the adjutant's words or her target.
bool mayInterrupt() {
    // Asked when the reply arrives, not when the request is sent. It silences only the toasts for
    // finished buildings and orders; the requests themselves still go out.
    return !Guidance::getInstance().isRunning();
}

} // namespace

// A new building is described in full by `bytesWrite`, whereas the requests for a standing one
// send just its index.
BuildConnect::BuildConnect(const Ref<Building>& building) : ResultConnect(BuildRequest::BUILD) {
    building->bytesWrite(writeData());
}

BuildLevelupConnect::BuildLevelupConnect(Ref<Building> building)
    : Connect(BuildRequest::UPGRADE), building_(std::move(building)) {
    writeData().writeByte(building_->index);
}

// Reads the result itself, since this class derives from `Connect<>` and has no success handler.
// Any result but `RESULT_OK` shows no toast here.
void BuildLevelupConnect::readData(ByteBuffer& reply) {
    if (readResult(reply) == RESULT_OK) {
        showToast(TEXT_UPGRADE_BEGUN, building_->getName(), building_->level);
    }
}

BuildCancelConnect::BuildCancelConnect(const Ref<Building>& building) : ResultConnect(BuildRequest::CANCEL) {
    writeData().writeByte(building->index);
}

BuildRemoveConnect::BuildRemoveConnect(const Ref<Building>& building) : ResultConnect(BuildRequest::REMOVE) {
    writeData().writeByte(building->index);
}

void BuildRemoveConnect::onSuccess(ByteBuffer&) {
    showToast(TEXT_REMOVED);
}

BuildCompleteConnect::BuildCompleteConnect(Ref<Building> building)
    : QuietConnect(BuildRequest::COMPLETE, Wait::NotShowLoading), building_(std::move(building)) {
    writeData().writeByte(building_->index);
}

void BuildCompleteConnect::onSuccess(ByteBuffer&) {
    if (mayInterrupt()) {
        showToast(TEXT_BUILT, building_->getName(), building_->level);
    }
}

BuildSpeedupConnect::BuildSpeedupConnect(const Ref<Building>& building) : ResultConnect(BuildRequest::SPEED_UP) {
    writeData().writeByte(building->index);
}

MachineProductConnect::MachineProductConnect(const Product& order) : ResultConnect(BuildRequest::ORDER_MECHAS) {
    order.machineProductBytesWrite(writeData());
}

TechnologyProductConnect::TechnologyProductConnect(const Product& order)
    : ResultConnect(BuildRequest::ORDER_RESEARCH), technologySid_(order.sid) {
    order.technologyProductBytesWrite(writeData());
}

// Only the sid was kept from the order, which is enough to find the technology again for its name
// and level.
void TechnologyProductConnect::onSuccess(ByteBuffer&) {
    toastTechnology(TEXT_RESEARCH_ORDERED, technologySid_);
}

ProductPropConnect::ProductPropConnect(const Product& order) : ResultConnect(BuildRequest::ORDER_ITEMS) {
    order.propProductBytesWrite(writeData());
}

// Deleting needs the order's place in the queue besides the building's index; completing and
// speeding up send the building's index alone.
ProductDeleteConnect::ProductDeleteConnect(const Product& order) : ResultConnect(BuildRequest::DELETE_ORDER) {
    writeData().writeByte(order.buildindex).writeByte(order.sortIndex);
}

// Keeps a copy of the order, because the caller's object is taken by reference and need not last
// until the reply, when its name and sid are wanted.
ProductCompleteConnect::ProductCompleteConnect(const Product& order)
    : QuietConnect(BuildRequest::ORDER_COMPLETE, Wait::NotShowLoading), order_(order) {
    writeData().writeByte(order.buildindex);
}

void ProductCompleteConnect::onSuccess(ByteBuffer&) {
    if (!mayInterrupt()) {
        return;
    }
    // The kind of building decides the wording. Research goes through the lookup because its toast
    // needs a level too; orders of other buildings finish without a toast.
    switch (order_.buildsid) {
    case BUILD_CAMP: showToast(TEXT_MECHAS_PRODUCED, order_.getName()); break;
    case BUILD_REMAKE_CAMP: showToast(TEXT_MECHAS_REFITTED, order_.getName()); break;
    case BUILD_TECHNOLOGYCENTER: toastTechnology(TEXT_RESEARCHED, order_.sid); break;
    default: break;
    }
}

ProductSpeedupConnect::ProductSpeedupConnect(const Product& order) : ResultConnect(BuildRequest::ORDER_SPEED_UP) {
    writeData().writeByte(order.buildindex);
}

buildPort::SourceConnect::SourceConnect() : ResultConnect(BuildRequest::SETTLE_RESOURCES, Wait::IsNotice) {}

// Differs from the class above only in its port and type byte. The unqualified name
// `SourceConnect` means the `buildPort` one, so this one has to be named with its namespace.
sourcePort::SourceConnect::SourceConnect() : ResultConnect(SourceRequest::SETTLE_RESOURCES, Wait::IsNotice) {}

BuildOneKeyNewConnect::BuildOneKeyNewConnect(const Ref<Building>& building)
    : ResultConnect(BuildRequest::BUILD_AT_ONCE) {
    building->bytesWrite(writeData());
}

BuildOneKeyUplevelConnect::BuildOneKeyUplevelConnect(const Ref<Building>& building)
    : ResultConnect(BuildRequest::UPGRADE_AT_ONCE) {
    writeData().writeByte(building->index);
}

// The body has the same layout as the refit below, so the type byte alone tells them apart: 16
// here, 17 there. The count is written as a short, the slot as a byte.
MachineProductOneKeyConnect::MachineProductOneKeyConnect(const macheInfo& mecha, int count, int slot)
    : ResultConnect(BuildRequest::PRODUCE_AT_ONCE) {
    writeData().writeShort(mecha.sid).writeShort(count).writeByte(slot);
}

MachineRemouldOneKeyConnect::MachineRemouldOneKeyConnect(const macheInfo& mecha, int count, int slot)
    : ResultConnect(BuildRequest::REMOULD_AT_ONCE) {
    writeData().writeShort(mecha.sid).writeShort(count).writeByte(slot);
}

BuyBuildQueueConnect::BuyBuildQueueConnect() : ResultConnect(BuildRequest::BUY_QUEUE) {}

void BuyBuildQueueConnect::onSuccess(ByteBuffer&) {
    showToast(TEXT_QUEUE_BOUGHT);
    // The local count of queues goes up only here, after success, so a refused purchase leaves it
    // unchanged.
    Player::getInstance().addBuildCount();
}

AutoBuildSwitchConnect::AutoBuildSwitchConnect() : ResultConnect(BuildRequest::SWITCH_AUTO_BUILD) {}

} // namespace ironshoal
