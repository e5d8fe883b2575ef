#pragma once

#include "Services/Cloud/Database/DatabaseInitializationError.h"
#include "Services/Cloud/Database/DatabaseRecoveryArchive.h"
#include "Services/Diagnostics/DiagnosticContext.h"
#include "Services/Diagnostics/DiagnosticLogCategory.h"
#include "Services/Diagnostics/DiagnosticLogLevel.h"
#include "Services/Migration/SandboxOffDataMigration.h"

#include <QString>
#include <QStringList>

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>

class DatabaseRegistry;

// One modal alert of the launch gates: the critical icon, the buttons in the order given, the
// first one the default.
struct LaunchRecoveryAlert {
    QString message;
    QString informativeText;
    QStringList buttons;
    // The recovery alerts bring the application to the front first; the confirmations do not.
    bool activatesApplication = false;
};

// Shows the alert modally and answers 1000 for its first button, 1001 for the second, 1002 for
// the third; closing it any other way answers anything else, which counts as its last choice.
using LaunchRecoveryAlertPresenter = std::function<int(const LaunchRecoveryAlert&)>;

// The process's presenter: a modal QMessageBox with the critical icon; Escape and the title
// bar's close button choose the last button.
int presentLaunchRecoveryAlert(const LaunchRecoveryAlert& alert);

// What the database gate does with the application database.
struct LaunchDatabaseOperations {
    std::function<std::expected<void, DatabaseInitializationError>()> prepare;
    // Forgets a remembered failure and opens the same files again.
    std::function<std::expected<void, DatabaseInitializationError>()> attemptRepair;
    // Moves the files into a recovery folder; opens nothing.
    std::function<std::expected<DatabaseRecoveryArchive, DatabaseResetError>()> resetDatabaseFiles;
    // Opens the database after a reset (a fresh, empty one).
    std::function<std::expected<void, DatabaseInitializationError>()> retryInitialization;
    // The database file, as shown in the alerts.
    std::function<QString()> databaseFilePath;

    // Over `registry`, which must outlive the operations. None keeps the opened instance.
    static LaunchDatabaseOperations over(DatabaseRegistry& registry);
};

// The two gates the start-up runs before it builds anything: the data of the old sandboxed copy
// must have been moved (or left behind by the user's choice), and the application database must
// open. Each explains a failure in a modal alert and loops until the problem is fixed, the user
// takes the fallback, or quits; quitting asks the application to terminate and answers false.
// The alert texts are fixed English texts. GUI thread, before any window exists.
class LaunchRecoveryGates {
public:
    using LogFunction = std::function<void(DiagnosticLogLevel, DiagnosticLogCategory, const QString& message,
                                           const DiagnosticContext&, std::source_location)>;

    struct Dependencies {
        LaunchRecoveryAlertPresenter presentAlert;
        LaunchDatabaseOperations database;
        std::shared_ptr<SandboxOffDataMigration> migration;
        LogFunction log;
        std::function<void()> terminate;
    };

    // The process's: a QMessageBox, DatabaseRegistry::shared(), SandboxOffDataMigrationService::shared(),
    // DiagnosticLogger::shared(), and `terminate`.
    static Dependencies liveDependencies(std::function<void()> terminate);

    explicit LaunchRecoveryGates(Dependencies dependencies);

    // True when launch may go on.
    bool ensureSandboxOffDataMigrationReadyForLaunch();
    bool ensureDatabaseReadyForLaunch();

private:
    enum class SandboxOffMigrationRecoveryAction { retry, startFresh, quit };
    enum class DatabaseLaunchRecoveryAction { retry, reset, quit };

    SandboxOffMigrationRecoveryAction presentSandboxOffMigrationRecoveryAlert(const QString& error,
                                                                              const std::optional<QString>& note);
    bool confirmMigrationSkip(const QString& error);
    bool presentDatabaseRecoveryFlow(const DatabaseInitializationError& error);
    DatabaseLaunchRecoveryAction presentDatabaseRecoveryAlert(const QString& error, const std::optional<QString>& note);
    bool confirmDatabaseReset(const QString& error);

    void log(DiagnosticLogLevel level, const QString& message, const DiagnosticContext& context = {},
             std::source_location where = std::source_location::current()) const;

    Dependencies m_dependencies;
};
