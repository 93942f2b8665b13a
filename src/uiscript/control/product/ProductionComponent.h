/// The output, the store and the running boost of one resource. It unfolds the items that boost it.
#pragma once

#include "framework/api/IEventListener.h"
#include "uiscript/control/build/FoldingRow.h"

namespace ironshoal {

class MUIRichProgressBar;
struct SourceBuff;

class ProductionComponent : public FoldingRow, IEventListener {
public:
    explicit ProductionComponent(const SourceBuff& entry) : FoldingRow("ProductionComponent"), entry_(entry) {}
    void updataview();

protected:
    void init() override;

private:
    Ref<Node> createDetail() override;
    void updataBuff();
    void updataSource();

    const SourceBuff& entry_;
    Ref<MUIRichProgressBar> store_;
};

} // namespace ironshoal
