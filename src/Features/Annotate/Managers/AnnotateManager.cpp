#include "Features/Annotate/Managers/AnnotateManager.h"

#include "Shared/Localization/L10nCommon.h"
#include "Services/Diagnostics/FeatureAvailability.h"

AnnotateManager::AnnotateManager(const FeatureAvailability& availability) : m_availability(availability) {}

AnnotateManager& AnnotateManager::shared()
{
    static AnnotateManager manager(FeatureAvailability::shared());
    return manager;
}

void AnnotateManager::reportUnavailable() const
{
    m_availability.reportUnavailable(L10n::Actions::openAnnotate(), DiagnosticLogCategory::annotate);
}

void AnnotateManager::openEmptyAnnotation()
{
    reportUnavailable();
}

void AnnotateManager::openAnnotation(const QuickAccessItem&)
{
    reportUnavailable();
}

void AnnotateManager::openAnnotation(const QString&, std::shared_ptr<const AnnotationSessionData>)
{
    reportUnavailable();
}

void AnnotateManager::openCombineImages(const QStringList& urls)
{
    if (urls.size() > 1)
        reportUnavailable();
}

void AnnotateManager::saveSessionData(std::shared_ptr<const AnnotationSessionData> sessionData, const QUuid& itemID)
{
    m_sessionCache.insert(itemID, std::move(sessionData));
}

std::shared_ptr<const AnnotationSessionData> AnnotateManager::sessionData(const QUuid& itemID) const
{
    return m_sessionCache.value(itemID);
}
