/// The sections of a battle report, which stand one below the other in its window.
#pragma once

#include "engine/Layout.h"

namespace ironshoal {

struct MechaLoss;
struct mailFightReportInfo;

/// Its layout is named after its class.
class ReportSection : public Layout {
public:
    explicit ReportSection(Ref<const mailFightReportInfo> report) : report_(std::move(report)) {}

protected:
    void init() override;
    virtual void fill(const mailFightReportInfo& report) = 0;

    /// The date and who won.
    void showOutcome(const mailFightReportInfo& report);
    /// Makes room at the bottom, with everything that is there already staying at the top.
    void growBy(float height);

private:
    Ref<const mailFightReportInfo> report_;
};

/// Who fought where, and the glory of it.
class fightArmyLayout : public ReportSection {
    using ReportSection::ReportSection;
    void fill(const mailFightReportInfo& report) override;
};

/// Takes its place in an arena report.
class pvpResultLayout : public ReportSection {
    using ReportSection::ReportSection;
    void fill(const mailFightReportInfo& report) override;
};

class fightAwardLayout : public ReportSection {
    using ReportSection::ReportSection;
    void fill(const mailFightReportInfo& report) override;
};

/// The loot.
class fightResourceLayout : public ReportSection {
    using ReportSection::ReportSection;
    void fill(const mailFightReportInfo& report) override;
};

/// The losses of both sides.
class fightResultLayout : public ReportSection {
    using ReportSection::ReportSection;
    void fill(const mailFightReportInfo& report) override;
    void addSide(int caption, const std::string& name, const std::vector<MechaLoss>& losses);
};

} // namespace ironshoal
