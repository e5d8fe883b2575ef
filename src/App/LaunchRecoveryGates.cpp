#include "App/LaunchRecoveryGates.h"

#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Migration/SandboxOffDataMigrationService.h"

#include <QFileInfo>
#include <QList>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFirstButton = 1000;
constexpr int kSecondButton = 1001;

// Where the old sandboxed copy kept its data (the Flatpak data folder), as the texts show it.
constexpr auto kSandboxContainerDisplayPath = u"~/.var/app/com.vuro.dadevoviza";

template <class E>
std::expected<void, E> withoutValue(const auto& result)
{
    if (!result)
        return std::unexpected(result.error());
    return {};
}

} // namespace

// Buttons left to right in the order given: the action role keeps that order in every desktop's
// button layout.
int presentLaunchRecoveryAlert(const LaunchRecoveryAlert& alert)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Critical);
    box.setText(alert.message);
    box.setInformativeText(alert.informativeText);
    box.setWindowModality(Qt::ApplicationModal);
    QList<QAbstractButton*> buttons;
    for (const QString& title : alert.buttons)
        buttons.append(box.addButton(title, QMessageBox::ActionRole));
    if (!buttons.isEmpty()) {
        box.setDefaultButton(static_cast<QPushButton*>(buttons.first()));
        box.setEscapeButton(buttons.last());
    }
    if (alert.activatesApplication) {
        box.show();
        box.raise();
        box.activateWindow();
    }
    box.exec();
    const qsizetype index = buttons.indexOf(box.clickedButton());
    return index < 0 ? -1 : kFirstButton + int(index);
}

LaunchDatabaseOperations LaunchDatabaseOperations::over(DatabaseRegistry& registry)
{
    LaunchDatabaseOperations ops;
    ops.prepare = [&registry] { return withoutValue<DatabaseInitializationError>(registry.prepare()); };
    ops.attemptRepair = [&registry] { return registry.attemptRepair(); };
    ops.resetDatabaseFiles = [&registry] { return registry.resetDatabaseFiles(); };
    ops.retryInitialization = [&registry] {
        return withoutValue<DatabaseInitializationError>(registry.retryInitialization());
    };
    ops.databaseFilePath = [&registry] { return registry.defaultDatabaseURL(); };
    return ops;
}

LaunchRecoveryGates::Dependencies LaunchRecoveryGates::liveDependencies(std::function<void()> terminate)
{
    Dependencies d;
    d.presentAlert = presentLaunchRecoveryAlert;
    d.database = LaunchDatabaseOperations::over(DatabaseRegistry::shared());
    d.migration = std::shared_ptr<SandboxOffDataMigration>(&SandboxOffDataMigrationService::shared(), [](auto*) {});
    d.log = [](DiagnosticLogLevel level, DiagnosticLogCategory category, const QString& message,
               const DiagnosticContext& context, std::source_location where) {
        DiagnosticLogger::shared().log(level, category, message, context, where);
    };
    d.terminate = std::move(terminate);
    return d;
}

LaunchRecoveryGates::LaunchRecoveryGates(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

void LaunchRecoveryGates::log(DiagnosticLogLevel level, const QString& message, const DiagnosticContext& context,
                              std::source_location where) const
{
    if (m_dependencies.log)
        m_dependencies.log(level, DiagnosticLogCategory::lifecycle, message, context, where);
}

bool LaunchRecoveryGates::ensureSandboxOffDataMigrationReadyForLaunch()
{
    std::optional<QString> note;
    for (;;) {
        const auto result = m_dependencies.migration->runIfNeeded();
        if (result) {
            if (result->didRun) {
                log(DiagnosticLogLevel::info, u"Sandbox-off data migration completed"_s,
                    {{u"appSupportCopied"_s, result->copiedApplicationSupportItems},
                     {u"appSupportSkipped"_s, result->skippedApplicationSupportItems},
                     {u"appSupportErrorSkipped"_s, result->errorSkippedApplicationSupportItems},
                     {u"preferencesImported"_s, result->importedPreferenceKeys},
                     {u"preferencesSkipped"_s, result->skippedPreferenceKeys},
                     {u"logsCopied"_s, result->copiedLogItems}});
            }
            return true;
        }
        const QString error = result.error().description();
        switch (presentSandboxOffMigrationRecoveryAlert(error, note)) {
        case SandboxOffMigrationRecoveryAction::retry:
            note = u"Previous attempt also failed. If this keeps happening, Start Fresh will let you use "
                   u"Dezavovuru V without old data."_s;
            break;
        case SandboxOffMigrationRecoveryAction::startFresh:
            if (!confirmMigrationSkip(error)) {
                note.reset();
                break;
            }
            if (const auto skipped = m_dependencies.migration->skipMigration(); !skipped) {
                note = u"Could not mark migration as skipped: "_s + skipped.error().description();
                break;
            }
            log(DiagnosticLogLevel::warning, u"Sandbox-off data migration skipped by user (Start Fresh)"_s);
            return true;
        case SandboxOffMigrationRecoveryAction::quit:
            if (m_dependencies.terminate)
                m_dependencies.terminate();
            return false;
        }
    }
}

LaunchRecoveryGates::SandboxOffMigrationRecoveryAction LaunchRecoveryGates::presentSandboxOffMigrationRecoveryAlert(
    const QString& error, const std::optional<QString>& note)
{
    QString text = u"Dezavovuru V needs to move data from the old sandboxed storage before opening the unsandboxed "
                   u"version.\nNo new database was opened yet, so your existing data has not been replaced.\n\nError:\n"_s
                   + error;
    if (note)
        text += u"\n\n"_s + *note;
    text += u"\n\nTry again if the error is temporary. Start Fresh launches Dezavovuru V with default settings — your "
            u"old data stays in the sandbox container and is not deleted."_s;
    const int answer = m_dependencies.presentAlert({u"Dezavovuru V could not migrate your existing data."_s, text,
                                                    {u"Try Again"_s, u"Start Fresh…"_s, u"Quit Dezavovuru V"_s}, true});
    if (answer == kFirstButton)
        return SandboxOffMigrationRecoveryAction::retry;
    if (answer == kSecondButton)
        return SandboxOffMigrationRecoveryAction::startFresh;
    return SandboxOffMigrationRecoveryAction::quit;
}

bool LaunchRecoveryGates::confirmMigrationSkip(const QString& error)
{
    const QString text = u"Dezavovuru V will launch with default settings and an empty capture history.\nYour old data "
                         u"remains in the sandbox container and is not deleted. You can access it manually at:\n"_s
                         + QString::fromUtf16(kSandboxContainerDisplayPath) + u"\n\nCurrent error:\n"_s + error;
    return m_dependencies.presentAlert({u"Start Fresh Without Old Data?"_s, text, {u"Start Fresh"_s, u"Cancel"_s}, false})
           == kFirstButton;
}

bool LaunchRecoveryGates::ensureDatabaseReadyForLaunch()
{
    const auto prepared = m_dependencies.database.prepare();
    if (prepared)
        return true;
    return presentDatabaseRecoveryFlow(prepared.error());
}

bool LaunchRecoveryGates::presentDatabaseRecoveryFlow(const DatabaseInitializationError& firstError)
{
    QString error = firstError.description();
    std::optional<QString> note;
    for (;;) {
        switch (presentDatabaseRecoveryAlert(error, note)) {
        case DatabaseLaunchRecoveryAction::retry: {
            const auto repaired = m_dependencies.database.attemptRepair();
            if (repaired)
                return true;
            error = repaired.error().description();
            note = u"Repair did not succeed. You can reset the database after backing up the current files, or quit "
                   u"Dezavovuru V."_s;
            break;
        }
        case DatabaseLaunchRecoveryAction::reset: {
            if (!confirmDatabaseReset(error)) {
                note.reset();
                break;
            }
            const auto archive = m_dependencies.database.resetDatabaseFiles();
            if (!archive) {
                error = archive.error().description();
                note = u"Reset failed before Dezavovuru V could create a fresh database."_s;
                break;
            }
            const auto fresh = m_dependencies.database.retryInitialization();
            if (!fresh) {
                error = fresh.error().description();
                note = u"Reset moved the old database files aside, but Dezavovuru V still could not create a fresh "
                       u"database."_s;
                break;
            }
            if (archive->archiveDirectoryURL)
                log(DiagnosticLogLevel::warning, u"Database reset during launch"_s,
                    {{u"archive"_s, *archive->archiveDirectoryURL}});
            return true;
        }
        case DatabaseLaunchRecoveryAction::quit:
            if (m_dependencies.terminate)
                m_dependencies.terminate();
            return false;
        }
    }
}

LaunchRecoveryGates::DatabaseLaunchRecoveryAction LaunchRecoveryGates::presentDatabaseRecoveryAlert(
    const QString& error, const std::optional<QString>& note)
{
    QString text = u"Dezavovuru V needs this database for capture history and cloud upload records.\nDatabase:\n"_s
                   + m_dependencies.database.databaseFilePath() + u"\n\nError:\n"_s + error;
    if (note)
        text += u"\n\n"_s + *note;
    text += u"\n\nTry a repair first. Reset starts with an empty database after moving the current database files "
            u"into a recovery folder."_s;
    const int answer = m_dependencies.presentAlert({u"Dezavovuru V could not open its database."_s, text,
                                                    {u"Try Repair"_s, u"Reset Database..."_s, u"Quit Dezavovuru V"_s}, true});
    if (answer == kFirstButton)
        return DatabaseLaunchRecoveryAction::retry;
    if (answer == kSecondButton)
        return DatabaseLaunchRecoveryAction::reset;
    return DatabaseLaunchRecoveryAction::quit;
}

bool LaunchRecoveryGates::confirmDatabaseReset(const QString& error)
{
    const QString text = u"Dezavovuru V will move the current database files into a recovery folder, then create a new "
                         u"empty database.\n\nThis resets capture history and cloud upload history inside Dezavovuru V. "
                         u"Capture files on disk and cloud files are not deleted.\nDatabase:\n"_s
                         + m_dependencies.database.databaseFilePath() + u"\n\nCurrent error:\n"_s + error;
    return m_dependencies.presentAlert({u"Reset Dezavovuru V Database?"_s, text, {u"Reset Database"_s, u"Cancel"_s}, false})
           == kFirstButton;
}
