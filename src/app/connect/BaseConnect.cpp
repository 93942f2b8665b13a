#include "app/connect/BaseConnect.h"

#include "app/Presenter.h"

namespace ironshoal {

BaseConnect::BaseConnect(Port port, std::optional<int> type, Wait wait) : port_(port), type_(type), wait_(wait) {
    if (type) {
        body_.writeByte(*type);
    }
}

void BaseConnect::showTips(int result) {
    showToast(tips + result);
}

int BaseConnect::readResult(ByteBuffer& reply) {
    const int result = reply.readUnsignedShort();
    if (result != RESULT_OK) {
        showTips(result);
    }
    return result;
}

} // namespace ironshoal
