#include "Features/FeatureIntro/FeatureIntroManager.h"

#include "Services/Diagnostics/FeatureAvailability.h"

using namespace Qt::StringLiterals;

FeatureIntroManager& FeatureIntroManager::shared()
{
    static FeatureIntroManager instance;
    return instance;
}

void FeatureIntroManager::showCampaign(const FeatureIntroCampaign&)
{
    FeatureAvailability::shared().logUnavailableOnce(u"Feature introductions"_s, DiagnosticLogCategory::ui);
}
