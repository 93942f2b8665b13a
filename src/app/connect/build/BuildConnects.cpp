#include "app/connect/build/BuildConnects.h"

#include "app/Presenter.h"
#include "app/data/building/Building.h"
#include "app/data/player/Player.h"
#include "app/data/player/macheInfo.h"
#include "app/data/technology/TechnologyBox.h"
#include "framework/Guidance.h"

namespace ironshoal {
namespace {

constexpr int TEXT_MECHAS_PRODUCED = 1135;
constexpr int TEXT_MECHAS_REFITTED = 1136;
constexpr int TEXT_BUILT = 1137;
constexpr int TEXT_RESEARCHED = 1138;
constexpr int TEXT_REMOVED = 10053;
constexpr int TEXT_QUEUE_BOUGHT = 10054;
constexpr int TEXT_RESEARCH_ORDERED = 10112;
constexpr int TEXT_UPGRADE_BEGUN = 10113;

void toastTechnology(int textId, int sid) {
    if (const auto technology = Player::getInstance().technologyBox().getTechnology(sid)) {
        showToast(textId, technology->getName(), technology->level);
    }
}

/// The guide's jobs end some steps after they began, when their news would cover the adjutant's words or her target.
bool mayInterrupt() {
    return !Guidance::getInstance().isRunning();
}

} // namespace

BuildConnect::BuildConnect(const Ref<Building>& building) : ResultConnect(Port::BUILD, 1) {
    building->bytesWrite(writeData());
}

BuildLevelupConnect::BuildLevelupConnect(Ref<Building> building)
    : Connect(Port::BUILD, 2), building_(std::move(building)) {
    writeData().writeByte(building_->index);
}

void BuildLevelupConnect::readData(ByteBuffer& reply) {
    if (readResult(reply) == RESULT_OK) {
        showToast(TEXT_UPGRADE_BEGUN, building_->getName(), building_->level);
    }
}

BuildCancelConnect::BuildCancelConnect(const Ref<Building>& building) : ResultConnect(Port::BUILD, 3) {
    writeData().writeByte(building->index);
}

BuildRemoveConnect::BuildRemoveConnect(const Ref<Building>& building) : ResultConnect(Port::BUILD, 4) {
    writeData().writeByte(building->index);
}

void BuildRemoveConnect::onSuccess(ByteBuffer&) {
    showToast(TEXT_REMOVED);
}

BuildCompleteConnect::BuildCompleteConnect(Ref<Building> building)
    : QuietConnect(Port::BUILD, 5, Wait::NotShowLoading), building_(std::move(building)) {
    writeData().writeByte(building_->index);
}

void BuildCompleteConnect::onSuccess(ByteBuffer&) {
    if (mayInterrupt()) {
        showToast(TEXT_BUILT, building_->getName(), building_->level);
    }
}

BuildSpeedupConnect::BuildSpeedupConnect(const Ref<Building>& building) : ResultConnect(Port::BUILD, 6) {
    writeData().writeByte(building->index);
}

MachineProductConnect::MachineProductConnect(const Product& order) : ResultConnect(Port::BUILD, 7) {
    order.machineProductBytesWrite(writeData());
}

TechnologyProductConnect::TechnologyProductConnect(const Product& order)
    : ResultConnect(Port::BUILD, 8), technologySid_(order.sid) {
    order.technologyProductBytesWrite(writeData());
}

void TechnologyProductConnect::onSuccess(ByteBuffer&) {
    toastTechnology(TEXT_RESEARCH_ORDERED, technologySid_);
}

ProductPropConnect::ProductPropConnect(const Product& order) : ResultConnect(Port::BUILD, 9) {
    order.propProductBytesWrite(writeData());
}

ProductDeleteConnect::ProductDeleteConnect(const Product& order) : ResultConnect(Port::BUILD, 10) {
    writeData().writeByte(order.buildindex).writeByte(order.sortIndex);
}

ProductCompleteConnect::ProductCompleteConnect(const Product& order)
    : QuietConnect(Port::BUILD, 11, Wait::NotShowLoading), order_(order) {
    writeData().writeByte(order.buildindex);
}

void ProductCompleteConnect::onSuccess(ByteBuffer&) {
    if (!mayInterrupt()) {
        return;
    }
    switch (order_.buildsid) {
    case BUILD_CAMP: showToast(TEXT_MECHAS_PRODUCED, order_.getName()); break;
    case BUILD_REMAKE_CAMP: showToast(TEXT_MECHAS_REFITTED, order_.getName()); break;
    case BUILD_TECHNOLOGYCENTER: toastTechnology(TEXT_RESEARCHED, order_.sid); break;
    default: break;
    }
}

ProductSpeedupConnect::ProductSpeedupConnect(const Product& order) : ResultConnect(Port::BUILD, 12) {
    writeData().writeByte(order.buildindex);
}

buildPort::SourceConnect::SourceConnect() : ResultConnect(Port::BUILD, 13, Wait::IsNotice) {}

sourcePort::SourceConnect::SourceConnect() : ResultConnect(Port::SOURCE_PORT, 1, Wait::IsNotice) {}

BuildOneKeyNewConnect::BuildOneKeyNewConnect(const Ref<Building>& building) : ResultConnect(Port::BUILD, 14) {
    building->bytesWrite(writeData());
}

BuildOneKeyUplevelConnect::BuildOneKeyUplevelConnect(const Ref<Building>& building) : ResultConnect(Port::BUILD, 15) {
    writeData().writeByte(building->index);
}

MachineProductOneKeyConnect::MachineProductOneKeyConnect(const macheInfo& mecha, int count, int slot)
    : ResultConnect(Port::BUILD, 16) {
    writeData().writeShort(mecha.sid).writeShort(count).writeByte(slot);
}

MachineRemouldOneKeyConnect::MachineRemouldOneKeyConnect(const macheInfo& mecha, int count, int slot)
    : ResultConnect(Port::BUILD, 17) {
    writeData().writeShort(mecha.sid).writeShort(count).writeByte(slot);
}

BuyBuildQueueConnect::BuyBuildQueueConnect() : ResultConnect(Port::BUILD, 18) {}

void BuyBuildQueueConnect::onSuccess(ByteBuffer&) {
    showToast(TEXT_QUEUE_BOUGHT);
    Player::getInstance().addBuildCount();
}

AutoBuildSwitchConnect::AutoBuildSwitchConnect() : ResultConnect(Port::BUILD, 19) {}

} // namespace ironshoal
