/// A row of the research list: a job of the queue, or a technology that is not being researched.
#pragma once

#include "uiscript/control/product/JobRow.h"

namespace ironshoal {

class Technology;

class TechnologyComponent : public JobRow {
public:
    void setData(const Ref<Product>& job);
    void setData(const Ref<Technology>& technology);

protected:
    void init() override;

private:
    std::string titleOf(const Product& job) const override;
    std::string deleteQuestion(const Product& job) const override;
    void research();

    Ref<Technology> technology_;
};

} // namespace ironshoal
