/*
 * Asks for energy to be refreshed or bought. Neither reply changes the energy here; a purchase
 * only shows a toast.
 */
#include "app/connect/ginger/GingerConnects.h"

#include "app/Presenter.h"

namespace ironshoal {
namespace {

constexpr int TEXT_ENERGY_BOUGHT = 10064;

} // namespace

GingerUpdataConnect::GingerUpdataConnect() : ResultConnect(EnergyRequest::REFRESH, Wait::NotShowLoading) {}

BuyGingerConnect::BuyGingerConnect() : ResultConnect(EnergyRequest::BUY) {}

void BuyGingerConnect::onSuccess(ByteBuffer&) {
    showToast(TEXT_ENERGY_BOUGHT);
}

} // namespace ironshoal
