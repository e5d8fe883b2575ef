#include "Features/QuickAccess/QuickAccessManager.h"

#include "Platform/UserDefaults.h"
#include <QCoreApplication>
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/L10nSettings.h"
#include "Services/Diagnostics/FeatureAvailability.h"

using namespace Qt::StringLiterals;

QuickAccessManager::QuickAccessManager(UserDefaults& defaults, const FeatureAvailability& availability, DiagnosticLogger& logger,
                                       QObject* parent)
    : QObject(parent), m_defaults(defaults), m_availability(availability), m_logger(logger)
{
}

QuickAccessManager& QuickAccessManager::shared()
{
    static QuickAccessManager* manager = new QuickAccessManager(UserDefaults::shared(), FeatureAvailability::shared(), DiagnosticLogger::shared(), qApp);
    return *manager;
}

bool QuickAccessManager::isEnabled() const
{
    return m_defaults.boolValue(QString(enabledKey)).value_or(false);
}

void QuickAccessManager::suspendForCapture() {}

void QuickAccessManager::resumeAfterCapture() {}

void QuickAccessManager::addCard(const QString& url, const QString& skippedMessage, ItemCompletion done)
{
    Q_UNUSED(url);
    if (!isEnabled()) {
        if (m_logger.isEnabled())
            m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::ui, skippedMessage);
    } else {
        m_availability.reportUnavailable(L10n::Preferences::quickAccessTab(), DiagnosticLogCategory::ui);
    }
    if (done)
        done(std::nullopt);
}

void QuickAccessManager::addDadevoviza(const QString& url, ItemCompletion done)
{
    addCard(url, u"Quick access screenshot skipped; feature disabled"_s, std::move(done));
}

void QuickAccessManager::addVideo(const QString& url, ItemCompletion done)
{
    addCard(url, u"Quick access video skipped; feature disabled"_s, std::move(done));
}

void QuickAccessManager::pinDadevoviza(const QUuid& id)
{
    // Pins only an existing card, and there are none yet.
    Q_UNUSED(id);
}

void QuickAccessManager::pinDadevoviza(const QString& url, ItemCompletion done)
{
    Q_UNUSED(url);
    m_availability.reportUnavailable(L10n::Preferences::quickAccessTab(), DiagnosticLogCategory::ui);
    if (done)
        done(std::nullopt);
}

void QuickAccessManager::setCloudURL(const QUuid& id, const QString& url, const QString& key)
{
    // Attaches only to an existing card, and there are none yet.
    Q_UNUSED(id);
    Q_UNUSED(url);
    Q_UNUSED(key);
}
