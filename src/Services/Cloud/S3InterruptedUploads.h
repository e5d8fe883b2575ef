#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The multipart uploads the program started on an S3-compatible storage and has not yet seen
// completed or aborted. An upload that the network or the program's end cut off stays listed, so
// that it is aborted on the storage once the storage answers again (S3 keeps, and bills, the
// parts of an incomplete upload). Kept in one JSON file, rewritten atomically; the oldest entries
// go beyond 200. A file that is not a regular file, is larger than 1 MiB or does not parse reads
// as no entry and is never written over.
//
// GUI thread.
class S3InterruptedUploads {
public:
    struct Entry {
        QString endpoint;  // the storage's endpoint URL, as the provider uses it
        QString bucket;
        QString key;
        QString uploadId;
        QDateTime startedAt;
        bool operator==(const Entry&) const = default;
    };

    static constexpr qsizetype maximumEntries = 200;
    static constexpr qint64 maximumFileSize = 1024 * 1024;

    explicit S3InterruptedUploads(QString filePath);
    // In the application-support folder.
    static S3InterruptedUploads& shared();

    // Lists an upload that is being sent; it is not among entries() until released or removed.
    void add(const Entry& entry);
    // The upload completed or was aborted.
    void remove(const QString& endpoint, const QString& bucket, const QString& uploadId);
    // A listed upload is being aborted: not among entries() until released or removed.
    void claim(const Entry& entry);
    // The upload ended without an answered abort: it stays listed, for a later abort.
    void release(const QString& endpoint, const QString& bucket, const QString& uploadId);
    // Whether any storage has a listed upload that nothing in this process is sending.
    bool hasEntries() const;
    // The listed uploads of one storage that nothing in this process is sending, oldest first.
    QList<Entry> entries(const QString& endpoint, const QString& bucket) const;

private:
    // None when the file is there but cannot be used.
    std::optional<QList<Entry>> read() const;
    void write(const QList<Entry>& entries) const;

    static QString inFlightKey(const QString& endpoint, const QString& bucket, const QString& uploadId);

    QString m_filePath;
    QSet<QString> m_inFlight;
};
