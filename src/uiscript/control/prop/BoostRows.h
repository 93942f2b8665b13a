/// The rows that use an item from the bag or, when there is none, buy one and use it at once.
#pragma once

#include "engine/Layout.h"
#include "framework/api/IEventListener.h"

namespace ironshoal {

class Buff;
class Goods;
class propInfo;

/// An item with its count, its price and its one button. The bag is looked at anew at every tap.
class QuickPropControl : public Layout, public IEventListener {
public:
    explicit QuickPropControl(int propSid, std::string layout = "QuickPropControl")
        : propSid_(propSid), layout_(std::move(layout)) {}

    virtual void updataview();
    Ref<Node> getButton() const { return getChild("build_button"); }

protected:
    void init() override;
    /// Asks nothing first.
    virtual void buy(const Ref<Goods>& goods);

private:
    Ref<propInfo> findProp() const;
    Ref<Goods> findGoods() const;
    void refreshPrice();
    void useOrBuy();
    void onReply(int result);

    int propSid_;
    std::string layout_;
};

/// A fight buff, with the time that it has left and the item that grants it.
class QuickBuffControl : public QuickPropControl {
public:
    explicit QuickBuffControl(const Ref<Buff>& kind);
    void updataview() override;

protected:
    void init() override;

private:
    Ref<Buff> kind_;
};

/// The item that builds automatically, with its switch while it is in effect.
class AutoBuildBand : public QuickPropControl {
public:
    AutoBuildBand();
    void updataview() override;

protected:
    void init() override;

private:
    void buy(const Ref<Goods>& goods) override;
    void showTime();
    void showSwitch(bool on);
};

/// Null unless it runs.
Ref<Buff> runningBuff(int sid);
/// "20% 01:02:03" for the running buff of that sid; empty when none runs.
std::string buffTimeText(int buffSid);

} // namespace ironshoal
