#include "App/SettingsStoreReporter.h"

#include "Common/Components/AppToastManager.h"
#include "Services/Configuration/VuroConfigurationResults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/SettingsStore.h"
#include "Platform/Core/UserDefaults.h"

using namespace Qt::StringLiterals;

SettingsStoreReporter::SettingsStoreReporter(UserDefaults& defaults, DiagnosticLogger& logger, Toast toast, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_logger(logger), m_toast(std::move(toast))
{
}

SettingsStoreReporter& SettingsStoreReporter::shared()
{
    static SettingsStoreReporter* reporter = new SettingsStoreReporter(
        UserDefaults::shared(), DiagnosticLogger::shared(), [](const QString& message) {
            AppToastManager::shared().show(message, AppToastStyle::error, AppToastPosition::bottomCenter, 6.0,
                                           AppToastVariant::regular, AppToastIconMode::symbol);
        });
    return *reporter;
}

void SettingsStoreReporter::start()
{
    if (m_started)
        return;
    m_started = true;
    reportLoad();
    // Connected before the look at earlier failures, so none falls between the two.
    connect(&m_defaults, &UserDefaults::writeFailed, this, &SettingsStoreReporter::reportWriteFailure);
    if (const auto earlier = m_defaults.firstWriteFailure())
        reportWriteFailure(earlier->key, earlier->reason);
}

void SettingsStoreReporter::reportLoad()
{
    const UserDefaultsLoadReport& report = m_defaults.loadReport();
    if (report.outcome == UserDefaultsLoadOutcome::intact)
        return;

    DiagnosticContext context{{u"file"_s, report.file},
                              {u"keptCopy"_s, report.keptCopy},
                              {u"movedTo"_s, report.movedAside.isEmpty() ? u"(left in place)"_s : report.movedAside},
                              {u"reason"_s, report.problem}};
    if (report.outcome == UserDefaultsLoadOutcome::restored) {
        m_logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::preferences,
                     u"Settings file could not be read; restored the kept copy"_s, context);
        m_toast(L10n::SettingsStore::restored());
    } else {
        context.insert(u"keptCopyReason"_s, report.keptCopyProblem);
        m_logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::preferences,
                     u"Settings file could not be read and no kept copy was readable; settings reset to defaults"_s, context);
        m_toast(L10n::SettingsStore::lost());
    }
    if (!report.saveError.isEmpty()) {
        m_logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::preferences,
                     u"Restored settings could not be written back"_s, {{u"file"_s, report.file}, {u"reason"_s, report.saveError}});
    }
}

void SettingsStoreReporter::reportWriteFailure(const QString& key, const QString& reason)
{
    m_logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::preferences, u"Setting could not be saved"_s,
                 {{u"key"_s, key}, {u"file"_s, m_defaults.file()}, {u"reason"_s, reason}});
    if (m_toldWriteFailure)
        return;
    m_toldWriteFailure = true;
    m_toast(L10n::SettingsStore::notSaved(reason));
}

void SettingsStoreReporter::reportConfigurationSyncFailure(const VuroConfigurationSyncError& error)
{
    if (m_toldConfigurationFailure)
        return;
    m_toldConfigurationFailure = true;
    m_toast(L10n::SettingsStore::configurationNotUpdated(error.detail.isEmpty() ? error.description() : error.detail));
}
