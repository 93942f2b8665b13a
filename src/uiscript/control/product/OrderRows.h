/// The rows that offer a mecha or an item, each unfolding the panel in which it is ordered.
#pragma once

#include "uiscript/control/build/FoldingRow.h"

namespace ironshoal {

class macheInfo;
class propInfo;

/// For a camp or the refit camp, whichever the record's `buildIndex` names.
class ProductMacheComponent : public FoldingRow {
public:
    explicit ProductMacheComponent(Ref<macheInfo> mecha) : FoldingRow("OrderRow"), mecha_(std::move(mecha)) {}
    void setMachine(const Ref<macheInfo>& mecha);

protected:
    void init() override;

private:
    Ref<Node> createDetail() override;
    bool canOpen() const override;
    void showInfo() override;
    void refresh();

    Ref<macheInfo> mecha_;
};

class ProducePropComponent : public FoldingRow {
public:
    explicit ProducePropComponent(Ref<propInfo> prop) : FoldingRow("OrderRow"), prop_(std::move(prop)) {}
    void setProp(const Ref<propInfo>& prop);

protected:
    void init() override;

private:
    Ref<Node> createDetail() override;

    Ref<propInfo> prop_;
};

} // namespace ironshoal
