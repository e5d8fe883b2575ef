#pragma once

#include <QString>

#include <optional>

class FeatureAvailability;

// One feature introduction of the campaign file.
struct FeatureIntroCampaign {
    QString id;
    std::optional<QString> menuTitle;
};

// Feature introductions. No campaign file ships yet, so none is ever pending.
class FeatureIntroManager {
public:
    explicit FeatureIntroManager(const FeatureAvailability& availability);

    static FeatureIntroManager& shared();
    std::optional<FeatureIntroCampaign> getPendingCampaign() const { return std::nullopt; }
    void showCampaign(const FeatureIntroCampaign& campaign);

private:
    const FeatureAvailability& m_availability;
};
