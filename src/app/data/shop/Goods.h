/// What the shops sell.
#pragma once

#include "app/config/ItemRows.h"
#include "app/data/award/AwardItem.h"

#include <string>

namespace ironshoal {

class ByteBuffer;

enum class ShopId { Diamond = 1, Alliance };
inline constexpr ShopId SHOP_DIAMOND_SID = ShopId::Diamond;
inline constexpr ShopId SHOP_ALLIANCE_SID = ShopId::Alliance;

inline constexpr GoodsType SHOP_PROP_TYPE = GoodsType::Item;
inline constexpr GoodsType SHOP_EQUIP_TYPE = GoodsType::Equipment;

/// The client does not count stock down: this is what it takes to be left after any purchase.
inline constexpr int ENDLESS_STOCK = 10000;

/// On sale in the diamond shop, or for contribution in the alliance shop.
class Goods {
public:
    explicit Goods(const GoodsRow& row) : row(row), sid(row.sid), levellimit(row.levellimit) {}

    const GoodsRow& row;
    const int sid;
    ShopId shopsid{};
    int salePrice = 0; ///< Before any discount.
    int saleCount = 0;
    int hot = 0;
    int saletype = 0;
    int levellimit; ///< The alliance level needed in the alliance shop.

    void bytesRead(ByteBuffer& data);
    void setShopsid(ShopId shop) { shopsid = shop; }
    bool checkContent(int contentSid, GoodsType type) const { return row.content == contentSid && row.type == type; }

    /// A `propInfo` or an `Equip`, by the row's `type`.
    const Ref<AwardItem>& getContent() const;
    std::string getIcon() const { return getContent()->getIcon(); }
    std::string getName() const { return getContent()->getName(); }
    std::string getDesc() const { return getContent()->getDesc(); }

    /// The price to pay now.
    int getRealPrice() const;
    int reduceCount() const { return ENDLESS_STOCK; }

private:
    mutable Ref<AwardItem> contentObject_;
};

enum class HonourGoodsType { Item, Equipment, Mecha };

/// On sale for honour medals and defence glory.
class HonourGoods {
public:
    int id = 0;
    HonourGoodsType type = HonourGoodsType::Item;
    int content = 0; ///< The sid of what is sold.
    int saleCount = 0;
    int levellimit = 0;   ///< The military rank needed.
    int salePrice = 0;    ///< Medals.
    int dhonourPrice = 0; ///< Defence glory, on top.

    void bytesRead(ByteBuffer& data);

    /// A `propInfo`, an `Equip` or a `macheInfo`, by `type`. The shop lists no goods for which this is null.
    const Ref<AwardItem>& getContent() const { return contentObject_; }
    /// A file, except for a mecha, whose picture is a sprite frame.
    std::string getIcon() const;
    std::string getName() const { return contentObject_->getName(); }
    std::string getDesc() const;

    int getRealPrice() const { return salePrice; }
    int reduceCount() const { return ENDLESS_STOCK; }
    /// Puts a bought item into the bag. Equipment and mechas arrive by push.
    void buy() const;

private:
    Ref<AwardItem> contentObject_;
};

} // namespace ironshoal
