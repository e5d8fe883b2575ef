#pragma once

#include <QString>

// Why writing or opening a credential archive failed, with the text the sheets show.
struct CloudCredentialTransferError {
    enum class Code {
        passphraseTooShort,
        unsupportedSchemaVersion,
        randomizationFailed,
        invalidArchive,
        unsupportedArchiveFormat,
        unlockFailed,
        // The archive file could not be read or written; `systemText` is the file system's reason.
        fileError,
        // The cipher library refused to seal the payload.
        sealingFailed,
    };

    Code code = Code::invalidArchive;
    // passphraseTooShort: the minimum length; unsupportedSchemaVersion: the archive's version;
    // randomizationFailed: the random source's status.
    qint64 value = 0;
    QString systemText;

    static CloudCredentialTransferError passphraseTooShort(qint64 minimumLength) { return {Code::passphraseTooShort, minimumLength, {}}; }
    static CloudCredentialTransferError unsupportedSchemaVersion(qint64 version) { return {Code::unsupportedSchemaVersion, version, {}}; }
    static CloudCredentialTransferError randomizationFailed(qint64 status) { return {Code::randomizationFailed, status, {}}; }
    static CloudCredentialTransferError invalidArchive() { return {Code::invalidArchive, 0, {}}; }
    static CloudCredentialTransferError unsupportedArchiveFormat() { return {Code::unsupportedArchiveFormat, 0, {}}; }
    static CloudCredentialTransferError unlockFailed() { return {Code::unlockFailed, 0, {}}; }
    static CloudCredentialTransferError fileError(const QString& reason) { return {Code::fileError, 0, reason}; }
    static CloudCredentialTransferError sealingFailed() { return {Code::sealingFailed, 0, {}}; }

    // The catalogue's text of the archive's own cases; the system's reason for a file error.
    QString description() const;
    QString domain() const;
    bool operator==(const CloudCredentialTransferError&) const = default;
};
