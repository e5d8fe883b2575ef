#pragma once

#include "Services/Cloud/CloudCredentialTransferError.h"
#include "Services/Cloud/CloudCredentialTransferPayload.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QObject>
#include <QString>

#include <expected>
#include <functional>
#include <memory>

class DiagnosticLogger;

// The credential archive: a storage setup with its secrets sealed under a passphrase, as one file.
// The file is the envelope's JSON, pretty-printed with sorted keys: "algorithm" ("AES.GCM.256"),
// "ciphertext", "iterations", "kdf" ("PBKDF2-SHA256"), "nonce", "salt", "schemaVersion" (1) and
// "tag", the byte fields in standard base64 with padding. The key is PBKDF2-HMAC-SHA256 of the
// passphrase's UTF-8 bytes over a random 16-byte salt, 32 bytes; the payload's JSON is sealed with
// AES-256-GCM under a random 12-byte nonce, with a 16-byte tag and no associated data.
//
// The static operations block for the key derivation (a fraction of a second) and may run on any
// thread; the member operations run them on a worker and answer on the GUI thread. Every step is
// logged (category cloud) without the passphrase, the key or any payload value but its provider.
// `log` must outlive the operations in flight (the process's logger does).
class CloudCredentialArchive {
public:
    using Payload = CloudCredentialTransferPayload;
    using Error = CloudCredentialTransferError;
    using ExportCompletion = std::function<void(std::expected<void, Error>)>;
    using ImportCompletion = std::function<void(std::expected<Payload, Error>)>;

    static constexpr int schemaVersion = 1;
    static constexpr QLatin1StringView algorithm {"AES.GCM.256"};
    static constexpr QLatin1StringView kdf {"PBKDF2-SHA256"};
    static constexpr int iterations = 300000;
    // Opening refuses other counts as an unsupported format without deriving: a larger one would
    // keep a worker busy for minutes.
    static constexpr qint64 maximumIterations = 10000000;
    static constexpr int saltLength = 16;
    // In user-perceived characters; opening takes any passphrase.
    static constexpr int minimumPassphraseLength = 12;
    // An archive holds one provider's settings and keys; a larger file is refused unread.
    static constexpr qint64 maximumArchiveBytes = 1 << 20;
    static constexpr QLatin1StringView fileExtension {"vuroscreenshotcloud"};
    static constexpr QLatin1StringView fileNamePrefix {"didorazozavoru-cloud-"};

    explicit CloudCredentialArchive(DiagnosticLogger& log);
    ~CloudCredentialArchive();

    // GUI thread. Writes the archive to `destinationPath` atomically (an existing file is replaced
    // whole or kept as it was). `done` runs once, on the GUI thread, on a later turn of the event
    // loop; not at all once the archive object is destroyed.
    void exportArchive(const Payload& payload, const QString& destinationPath, const QString& passphrase, ExportCompletion done);
    // GUI thread. Reads and opens the archive at `sourcePath`; `done` as for the export.
    void importArchive(const QString& sourcePath, const QString& passphrase, ImportCompletion done);

    // The archive bytes. passphraseTooShort before any work; randomizationFailed or sealingFailed
    // when the cipher cannot run. Each call draws a new salt and nonce.
    static std::expected<QByteArray, Error> encode(const Payload& payload, const QString& passphrase, DiagnosticLogger& log);
    // The payload exactly as sealed. Checks in order: the envelope's keys and types
    // (invalidArchive), the schema version (unsupportedSchemaVersion), algorithm and kdf
    // and the iteration count, 1 to maximumIterations (unsupportedArchiveFormat), base64
    // (invalidArchive), derivation and tag (unlockFailed), and the payload's JSON and validity
    // (invalidArchive).
    static std::expected<Payload, Error> decode(const QByteArray& archive, const QString& passphrase, DiagnosticLogger& log);
    // The blocking file forms of the member operations.
    static std::expected<void, Error> writeFile(
        const Payload& payload, const QString& destinationPath, const QString& passphrase, DiagnosticLogger& log);
    static std::expected<Payload, Error> readFile(const QString& sourcePath, const QString& passphrase, DiagnosticLogger& log);

    // "didorazozavoru-cloud-aws-s3-My-Bucket.vuroscreenshotcloud": the provider's raw value with
    // "-" for "_", and the bucket made safe for a file name.
    static QString suggestedArchiveFileName(const Payload& payload);
    // Whether an export accepts `passphrase`: at least minimumPassphraseLength user-perceived
    // characters, nothing trimmed.
    static bool isLongEnough(const QString& passphrase);
    // Trimmed; every character that is not a letter, a number or "-" becomes "-"; one pass turns
    // each "--" into "-"; dashes trimmed; "bucket" when nothing is left.
    static QString sanitizedFileNameComponent(const QString& text);
    // The MIME type of archive files: the shared MIME database's type for the extension, else
    // "application/octet-stream".
    static QString archiveContentType();

private:
    DiagnosticLogger& m_log;
    std::unique_ptr<QObject> m_context; // completions run only while it lives
};
