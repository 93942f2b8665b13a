#include "app/connect/ginger/GingerConnects.h"

#include "app/Presenter.h"

namespace ironshoal {
namespace {

constexpr int TEXT_ENERGY_BOUGHT = 10064;

} // namespace

GingerUpdataConnect::GingerUpdataConnect() : ResultConnect(Port::ENERGY_PORT, 1, Wait::NotShowLoading) {}

BuyGingerConnect::BuyGingerConnect() : ResultConnect(Port::ENERGY_PORT, 2) {}

void BuyGingerConnect::onSuccess(ByteBuffer&) {
    showToast(TEXT_ENERGY_BOUGHT);
}

} // namespace ironshoal
