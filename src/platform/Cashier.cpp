/*
 * Carries a purchase from the store's payment to the server's answer. A paid charge is first
 * written to the key store as a receipt and only then sent, and the receipt is removed when a
 * reply comes. The callbacks of purchases in progress are kept in memory alone, so receipts left
 * from an earlier run are settled without calling anyone.
 */
#include "platform/Cashier.h"

#include "base/ByteBuffer.h"
#include "base/Clock.h"
#include "base/Strings.h"
#include "platform/KeyStore.h"
#include "platform/net/PortServerInstance.h"

#include <fmt/ranges.h>

namespace ironshoal {
namespace {

constexpr int CHARGE_PORT = 2102;
constexpr int REDEEM = 1;

constexpr const char* SERIAL_KEY = "receipt_serial";

std::string receiptsKey(int playerId) {
    return fmt::format("receipts_{}", playerId);
}

std::vector<std::string> loadReceipts(int playerId) {
    auto receipts = split(KeyStore::getInstance().get(receiptsKey(playerId)), ",");
    // Without this, a player with no receipts could get one empty receipt from the split.
    std::erase(receipts, "");
    return receipts;
}

void saveReceipts(int playerId, const std::vector<std::string>& receipts) {
    KeyStore::getInstance().set(receiptsKey(playerId), fmt::format("{}", fmt::join(receipts, ",")));
}

} // namespace

void Cashier::pay(int product, int playerId, AppStore::Payment done) {
    store_->charge(product, handler(this, [this, product, playerId, done](PayResult result) {
                       if (result != PayResult::Paid) {
                           done(result);
                           return;
                       }
                       const std::string receipt = keepReceipt(product, playerId);
                       // Has to be in place before the receipt is handed in, because settling
                       // looks for the callback here.
                       waiting_[receipt] = done;
                       // A slow store may answer when somebody else has logged in.
                       if (playerId == playerId_) {
                           // For another player the receipt just stays stored, until
                           // loadVerifyData is called for its owner.
                           handIn(receipt, playerId);
                       }
                   }));
}

void Cashier::loadVerifyData(int playerId) {
    playerId_ = playerId;
    for (const std::string& receipt : loadReceipts(playerId)) {
        handIn(receipt, playerId);
    }
}

std::string Cashier::keepReceipt(int product, int playerId) {
    auto& keys = KeyStore::getInstance();
    // A missing serial counts as 0, so the first is 1. It keeps two receipts apart that share
    // product and time.
    const auto serial = parseInteger(keys.get(SERIAL_KEY)).value_or(0) + 1;
    keys.set(SERIAL_KEY, std::to_string(serial));

    auto receipts = loadReceipts(playerId);
    receipts.push_back(fmt::format("{}:{}:{}", product, Clock::getInstance().now(), serial));
    saveReceipts(playerId, receipts);
    return receipts.back();
}

void Cashier::handIn(const std::string& receipt, int playerId) {
    const Callback<void(ByteBuffer&)> answered = handler(this, [this, receipt, playerId](ByteBuffer& reply) {
        // A first number other than 0 is a refusal. It also settles the receipt, which is then not
        // sent again.
        settle(receipt, playerId, reply.readUnsignedShort() == 0 ? PayResult::Paid : PayResult::Failed);
    });
    ByteBuffer body;
    body.writeByte(REDEEM).writeUTF(split(receipt, ":").front()).writeUTF(receipt);
    PortServerInstance::getInstance().send(FrameKind::Request, CHARGE_PORT, body, answered);
}

void Cashier::settle(const std::string& receipt, int playerId, PayResult result) {
    auto receipts = loadReceipts(playerId);
    std::erase(receipts, receipt);
    saveReceipts(playerId, receipts);
    // The entry leaves the map before the callback runs, so a second reply for the same receipt
    // calls nobody.
    if (const auto waiting = waiting_.extract(receipt)) {
        waiting.mapped()(result);
    }
}

} // namespace ironshoal
