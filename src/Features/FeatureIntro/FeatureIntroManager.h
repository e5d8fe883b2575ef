#pragma once

#include <QString>

#include <optional>

// One feature introduction of the campaign file.
struct FeatureIntroCampaign {
    QString id;
    std::optional<QString> menuTitle;
};

// Feature introductions. No campaign file ships yet, so none is ever pending.
class FeatureIntroManager {
public:
    static FeatureIntroManager& shared();
    std::optional<FeatureIntroCampaign> getPendingCampaign() const { return std::nullopt; }
    void showCampaign(const FeatureIntroCampaign& campaign);
};
