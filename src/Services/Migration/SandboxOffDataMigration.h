#pragma once

#include <QString>
#include <QtGlobal>

#include <expected>

// What one run of the data migration from the old sandboxed copy did.
struct SandboxOffDataMigrationResult {
    bool didRun = false;
    qint64 copiedApplicationSupportItems = 0;
    qint64 skippedApplicationSupportItems = 0;
    qint64 errorSkippedApplicationSupportItems = 0;
    qint64 importedPreferenceKeys = 0;
    qint64 skippedPreferenceKeys = 0;
    qint64 copiedLogItems = 0;
};

struct SandboxOffDataMigrationError {
    QString message;
    QString description() const { return message; }
};

// Moves the data of the old sandboxed copy out of its folder, once. GUI thread.
class SandboxOffDataMigration {
public:
    virtual ~SandboxOffDataMigration() = default;
    // Migrates when there is something to migrate; `didRun` says whether anything ran.
    virtual std::expected<SandboxOffDataMigrationResult, SandboxOffDataMigrationError> runIfNeeded() = 0;
    // Records that the user chose to start without the old data: later runs find nothing to do.
    virtual std::expected<void, SandboxOffDataMigrationError> skipMigration() = 0;
};
