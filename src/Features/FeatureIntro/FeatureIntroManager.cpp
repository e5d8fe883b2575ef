#include "Features/FeatureIntro/FeatureIntroManager.h"

#include "Services/Diagnostics/FeatureAvailability.h"

using namespace Qt::StringLiterals;

FeatureIntroManager::FeatureIntroManager(const FeatureAvailability& availability) : m_availability(availability) {}

FeatureIntroManager& FeatureIntroManager::shared()
{
    static FeatureIntroManager instance(FeatureAvailability::shared());
    return instance;
}

void FeatureIntroManager::showCampaign(const FeatureIntroCampaign&)
{
    m_availability.logUnavailableOnce(u"Feature introductions"_s, DiagnosticLogCategory::ui);
}
