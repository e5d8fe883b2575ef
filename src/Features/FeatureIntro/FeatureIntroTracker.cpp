#include "Features/FeatureIntro/FeatureIntroTracker.h"

#include "Platform/Core/UserDefaults.h"

FeatureIntroTracker::FeatureIntroTracker(UserDefaults& defaults) : m_defaults(defaults) {}

FeatureIntroTracker& FeatureIntroTracker::shared()
{
    static FeatureIntroTracker instance(UserDefaults::shared());
    return instance;
}

QStringList FeatureIntroTracker::seenCampaigns() const
{
    return m_defaults.get(FeatureIntroSettingKeys::seenCampaigns);
}

bool FeatureIntroTracker::hasSeen(const QString& campaignId) const
{
    return seenCampaigns().contains(campaignId);
}

void FeatureIntroTracker::markAsSeen(const QString& campaignId)
{
    QStringList seen = seenCampaigns();
    if (seen.contains(campaignId))
        return;
    seen.append(campaignId);
    m_defaults.set(FeatureIntroSettingKeys::seenCampaigns, seen);
}

void FeatureIntroTracker::clearOldCampaigns(const QStringList& keeping)
{
    if (!m_defaults.hasStoredValue(FeatureIntroSettingKeys::seenCampaigns))
        return;
    QStringList kept;
    for (const QString& id : seenCampaigns()) {
        if (keeping.contains(id))
            kept.append(id);
    }
    m_defaults.set(FeatureIntroSettingKeys::seenCampaigns, kept);
}
