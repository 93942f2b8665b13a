/// Purchases: the device's store takes the payment, and the game server redeems its receipt for the goods.
#pragma once

#include "base/Callback.h"
#include "base/Service.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ironshoal {

enum class PayResult { Paid, Failed, Cancelled };

/// The store of this game is a pretend one: it has no prices of its own, and grants every payment without taking money.
/// Another may answer later, or never.
class AppStore {
public:
    /// Gets triples of product, currency and price, all separated by commas; nothing when there is no list.
    using ProductList = Callback<void(const std::optional<std::string>&)>;
    using Payment = Callback<void(PayResult)>;

    virtual ~AppStore() = default;

    virtual void listProducts(ProductList listed) { listed(std::nullopt); }
    virtual void charge(int /*product*/, Payment charged) { charged(PayResult::Paid); }
};

/// A receipt stays on the device until the server has answered for it, so a lost connection loses no purchase.
class Cashier : public Service<Cashier>, public Owner {
public:
    void setStore(std::unique_ptr<AppStore> store) { store_ = std::move(store); }

    void getProductList(AppStore::ProductList listed) { store_->listProducts(std::move(listed)); }
    /// By the time of `PayResult::Paid` the server has pushed what was bought.
    void pay(int product, int playerId, AppStore::Payment done);
    /// Hands in the receipts that are left over from earlier connections.
    void loadVerifyData(int playerId);

private:
    /// Gives the new receipt, which begins with its product and a colon.
    std::string keepReceipt(int product, int playerId);
    void handIn(const std::string& receipt, int playerId);
    void settle(const std::string& receipt, int playerId, PayResult result);

    std::unique_ptr<AppStore> store_ = std::make_unique<AppStore>();
    std::map<std::string, AppStore::Payment> waiting_;
    int playerId_ = 0;
};

} // namespace ironshoal
