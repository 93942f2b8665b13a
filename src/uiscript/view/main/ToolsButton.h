/// The round buttons of the main scene's two columns, and those among them that watch what the player has under way.
#pragma once

#include "base/Clock.h"
#include "engine/Button.h"
#include "framework/api/IEventListener.h"

namespace ironshoal {

class IconControl;

/// It is named after its first image, without the extension.
class ToolsButton : public Button, protected IEventListener {
public:
    enum class Badge { None, Text };

    ToolsButton(Badge badge, std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});

    void loadskin(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {}) {
        loadTextures(normal, pressed, disabled);
    }
    /// These two are for a button that was made with a badge.
    void refreshtext(std::string_view text);
    void showText(bool visible);

    virtual void refresh() {}

protected:
    void init() override;
    void onCleanup() override { removeAllEvent(); }

    /// Writes the badge now and at every tick of the server's clock.
    void tickText(Callback<std::string()> text);
    void stopTicking();

private:
    Ref<Sprite> plate_;
    Ref<Text> text_;
};

/// Counts the slots in use while one is free, and otherwise counts down to the moment when one will be.
class BusySlotsButton : public ToolsButton {
public:
    void refresh() override;

protected:
    struct Job {
        std::string icon;
        Timestamp endtime = 0;
        int alltime = 0;
    };
    struct Slots {
        int total = 0;
        int busy = 0;
        /// The job that ends first; of several, the one that was taken first.
        std::optional<Job> next;

        void take(Job job);
        bool full() const { return busy >= total && next; }
    };

    /// The images are `stem` with ".png" and with "_actived.png".
    explicit BusySlotsButton(const std::string& stem, float innerIconScale = 1);
    void init() override;
    /// Refreshes whenever a building in one of these city slots changes.
    void followBuildings(std::vector<int> slots);

    virtual Slots countSlots() const = 0;
    virtual void open() = 0;

private:
    Ref<IconControl> icon_;
};

class BuildToolButton : public BusySlotsButton {
public:
    BuildToolButton() : BusySlotsButton("main_build_btn") {}

private:
    void init() override;
    Slots countSlots() const override;
    void open() override;
};

/// A slot is a kind of buff, and is busy while that buff runs.
class BuffToolButton : public BusySlotsButton {
protected:
    BuffToolButton(const std::string& stem, std::vector<int> buffs) : BusySlotsButton(stem), buffs_(std::move(buffs)) {}

private:
    void init() override;
    Slots countSlots() const override;

    std::vector<int> buffs_;
};

class FightBuffToolButton : public BuffToolButton {
public:
    FightBuffToolButton();

private:
    void open() override;
};

class SourceBuffToolButton : public BuffToolButton {
public:
    SourceBuffToolButton();

private:
    void open() override;
};

/// A tap leads to an idle camp, or else to the one that will be idle first.
class MachineProductToolButton : public BusySlotsButton {
public:
    MachineProductToolButton();

private:
    void init() override;
    Slots countSlots() const override;
    void open() override;
};

class TechnologyToolButton : public BusySlotsButton {
public:
    TechnologyToolButton() : BusySlotsButton("main_technology_btn") {}

private:
    void init() override;
    Slots countSlots() const override;
    void open() override;
};

/// Follows the fleet that set out last, and is hidden while none is out. Its column tells it when to `refresh`.
class FleetToolButton : public ToolsButton {
public:
    FleetToolButton() : ToolsButton(Badge::Text, "main_fight_gongji.png") {}
    void refresh() override;

private:
    void init() override;
};

class OnlineAwardToolButton : public ToolsButton {
public:
    OnlineAwardToolButton() : ToolsButton(Badge::Text, "main_left_secretaward.png") {}
    void refresh() override;

private:
    void init() override;

    Ref<Node> sparkle_;
};

} // namespace ironshoal
