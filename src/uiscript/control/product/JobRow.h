/// The rows of a production queue: what is being made, its countdown, and the ways to delete or finish it.
#pragma once

#include "uiscript/control/IconControl.h"
#include "uiscript/control/build/WorkRow.h"

namespace ironshoal {

class Product;

class JobRow : public WorkRow {
public:
    void setProduct(const Ref<Product>& job);

protected:
    using WorkRow::WorkRow;
    void init() override;

    virtual std::string titleOf(const Product& job) const;
    /// What is asked before a running job is deleted.
    virtual std::string deleteQuestion(const Product& job) const;

private:
    void remove();
    void speedUp();

    Ref<Product> job_;
};

class MachineBuildingComponent : public JobRow {
public:
    MachineBuildingComponent() : JobRow(IconControl::MECHA_SCALE) {}
};

class PropOnProduceComponent : public JobRow {};

} // namespace ironshoal
