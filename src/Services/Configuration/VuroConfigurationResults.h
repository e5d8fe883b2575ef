#pragma once

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

enum class VuroConfigurationIssueSeverity { warning, error };

// One problem of a configuration text: English, names the key path and the problem.
struct VuroConfigurationIssue {
    QUuid id = QUuid::createUuid();
    VuroConfigurationIssueSeverity severity = VuroConfigurationIssueSeverity::error;
    QString message;

    static VuroConfigurationIssue error(QString message) { return {QUuid::createUuid(), VuroConfigurationIssueSeverity::error, std::move(message)}; }
    static VuroConfigurationIssue warning(QString message) { return {QUuid::createUuid(), VuroConfigurationIssueSeverity::warning, std::move(message)}; }
};

struct VuroConfigurationImportResult {
    int appliedChangeCount = 0;
    QList<VuroConfigurationIssue> issues;

    bool hasErrors() const;
    int errorCount() const;
    int warningCount() const;
};

enum class VuroConfigurationSyncStatus { alreadyCurrent, synced, needsConfirmation, permissionRequired };

struct VuroConfigurationSyncResult {
    VuroConfigurationSyncStatus status = VuroConfigurationSyncStatus::alreadyCurrent;
    QString fileURL;                              // the configuration file examined (a path)
    std::optional<QString> observedFileSignature;     // the file as found, before any write
    std::optional<QString> exportedSettingsSignature; // the text exported from the settings
};

// Failures of the configuration file's service, each with its user-facing text.
struct VuroConfigurationSyncError {
    enum class Code { fileChangedSinceConfirmation, fileUnreadable, fileUnwritable, accessNotKept };
    Code code = Code::fileChangedSinceConfirmation;
    QString detail;   // the system's reason, where the code has one

    // fileChangedSinceConfirmation: "config.toml changed. Review it and try again."
    QString description() const;
    bool operator==(const VuroConfigurationSyncError&) const = default;
};
