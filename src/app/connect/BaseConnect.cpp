/*
 * Starts the body of a request and turns result codes into toasts, where code 7 shows text 50007.
 */
#include "app/connect/BaseConnect.h"

#include "app/Presenter.h"

namespace ironshoal {

BaseConnect::BaseConnect(Port port, std::optional<int> type, Wait wait) : port_(port), type_(type), wait_(wait) {
    // Written before any derived constructor runs, so the type byte comes ahead of the request's
    // own fields.
    if (type) {
        body_.writeByte(*type);
    }
}

void BaseConnect::showTips(int result) {
    showToast(tips + result);
}

void BaseConnect::showTipsOrRefusedWord(int result, ByteBuffer& reply) {
    constexpr int RESULT_REFUSED_WORD = 2;
    constexpr int TEXT_REFUSED_WORD = 512;
    if (result == RESULT_REFUSED_WORD) {
        // The word follows the result code, which the caller must already have read.
        showToast(TEXT_REFUSED_WORD, reply.readUTF());
    } else {
        showTips(result);
    }
}

int BaseConnect::readResult(ByteBuffer& reply) {
    const int result = reply.readUnsignedShort();
    if (result != RESULT_OK) {
        showTips(result);
    }
    return result;
}

} // namespace ironshoal
