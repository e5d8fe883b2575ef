#include "Services/Diagnostics/FeatureAvailability.h"

#include "Common/Components/AppToastManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/Common.h"

using namespace Qt::StringLiterals;

FeatureAvailability::FeatureAvailability(DiagnosticLogger& logger, ToastPresenter toast)
    : m_logger(logger), m_toast(std::move(toast))
{
}

FeatureAvailability& FeatureAvailability::shared()
{
    static FeatureAvailability instance(DiagnosticLogger::shared(), [](const QString& message) {
        AppToastManager::shared().show(message, AppToastStyle::warning, AppToastPosition::bottomCenter, 2.5,
                                       AppToastVariant::regular, AppToastIconMode::symbol);
    });
    return instance;
}

QString FeatureAvailability::message(const QString& feature)
{
    return L10n::Common::featureNotAvailableYet(feature);
}

void FeatureAvailability::reportUnavailable(const QString& feature, DiagnosticLogCategory category,
                                            std::source_location where) const
{
    if (m_logger.isEnabled())
        m_logger.log(DiagnosticLogLevel::warning, category, u"Feature not available yet"_s, {{u"feature"_s, feature}}, where);
    if (m_toast)
        m_toast(message(feature));
}

void FeatureAvailability::logUnavailableOnce(const QString& feature, DiagnosticLogCategory category,
                                             std::source_location where) const
{
    if (m_logged.contains(feature))
        return;
    m_logged.insert(feature);
    if (m_logger.isEnabled())
        m_logger.log(DiagnosticLogLevel::warning, category, u"Feature not available yet"_s, {{u"feature"_s, feature}}, where);
}
