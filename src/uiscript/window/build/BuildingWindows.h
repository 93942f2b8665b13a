/// The windows of the buildings. Each has the build page as its first tab.
#pragma once

#include "command/windows/BuildWindows.h"
#include "framework/window/TabbedWindow.h"

namespace ironshoal {

class BuildingWindow : public TabbedWindow {
protected:
    /// `laterTabs` are the titles of the tabs after the build page.
    BuildingWindow(int slot, int title, std::vector<int> laterTabs);
    void init() override;
    void reshow() override { refreshCurrentPage(); }

    /// Drops the pages that were made for another building.
    void setSlot(int slot);
    int getSlot() const { return slot_; }

    virtual Ref<Page> createLaterPage(int tab) = 0;
    /// The opening effect has ended.
    virtual void onOpened() {}

private:
    Ref<Page> createPageByIndex(int tab) final;

    int slot_;
    int title_;
    std::vector<int> laterTabs_;
};

class BuildBaseWindow : public BuildingWindow {
public:
    BuildBaseWindow();
    void windowUpdata() { turnPage(1); }

private:
    Ref<Page> createLaterPage(int tab) override;
};

/// For any building without pages of its own. It closes when the building has gone.
class BuildSourceWindow : public BuildingWindow {
public:
    explicit BuildSourceWindow(const BuildSourceArguments& arguments);
    void windowUpdata(const BuildSourceArguments& arguments);

protected:
    void init() override;

private:
    Ref<Page> createLaterPage(int) override { return nullptr; }
};

/// For either camp.
class BuildMachineWindow : public BuildingWindow {
public:
    explicit BuildMachineWindow(const BuildMachineArguments& arguments);
    void windowUpdata(const BuildMachineArguments& arguments);

private:
    Ref<Page> createLaterPage(int tab) override;
    void onOpened() override;
    void exitClickListener() override;
};

class BuildRemouldWindow : public BuildingWindow {
public:
    BuildRemouldWindow();
    void windowUpdata(const BuildRemouldArguments& arguments) { turnPage(arguments.page); }

private:
    Ref<Page> createLaterPage(int tab) override;
};

class BuildProduceWindow : public BuildingWindow {
public:
    BuildProduceWindow();
    void windowUpdata(const BuildProduceArguments& arguments) { turnPage(arguments.page); }

private:
    Ref<Page> createLaterPage(int tab) override;
};

class BuildTechnologyWindow : public BuildingWindow {
public:
    BuildTechnologyWindow();
    void windowUpdata(const BuildTechnologyArguments& arguments) { turnPage(arguments.page); }

private:
    Ref<Page> createLaterPage(int tab) override;
};

} // namespace ironshoal
