/// The showcase of a mecha, which unfolds in six steps.
#pragma once

#include "framework/mComponent/baseShowView.h"

namespace ironshoal {

class macheInfo;

class mechaShowView : public baseShowView {
public:
    explicit mechaShowView(Ref<macheInfo> mecha) : mecha_(std::move(mecha)) {}

protected:
    void init() override;

private:
    void fill();
    void addChips();
    void reveal();

    Ref<macheInfo> mecha_;
    Ref<Node> card_;
};

} // namespace ironshoal
