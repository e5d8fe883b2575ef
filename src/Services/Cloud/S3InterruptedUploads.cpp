#include "Services/Cloud/S3InterruptedUploads.h"

#include "Platform/Core/AppPaths.h"
#include "Platform/Core/AtomicFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcInterruptedUploads, "dezavovuru.S3InterruptedUploads")

} // namespace

S3InterruptedUploads::S3InterruptedUploads(QString filePath) : m_filePath(std::move(filePath)) { }

S3InterruptedUploads& S3InterruptedUploads::shared()
{
    static S3InterruptedUploads uploads(QDir(AppPaths::shared().applicationSupport()).filePath(u"interrupted-uploads.json"_s));
    return uploads;
}

std::optional<QList<S3InterruptedUploads::Entry>> S3InterruptedUploads::read() const
{
    const QFileInfo info(m_filePath);
    if (!info.exists() && !info.isSymLink())
        return QList<Entry> {};
    QFile file(m_filePath);
    if (!info.isFile() || info.isSymLink() || info.size() > maximumFileSize || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcInterruptedUploads, "The list of interrupted uploads is not a readable regular file of at most 1 MiB; left alone");
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(maximumFileSize), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        qCWarning(lcInterruptedUploads, "The list of interrupted uploads does not parse; left alone");
        return std::nullopt;
    }
    QList<Entry> entries;
    for (const QJsonValue& value : document.array()) {
        const QJsonObject object = value.toObject();
        Entry entry {object.value(u"endpoint"_s).toString(), object.value(u"bucket"_s).toString(), object.value(u"key"_s).toString(),
                     object.value(u"uploadId"_s).toString(),
                     QDateTime::fromString(object.value(u"startedAt"_s).toString(), Qt::ISODateWithMs)};
        if (!entry.endpoint.isEmpty() && !entry.bucket.isEmpty() && !entry.key.isEmpty() && !entry.uploadId.isEmpty())
            entries.append(std::move(entry));
    }
    return entries;
}

void S3InterruptedUploads::write(const QList<Entry>& entries) const
{
    QJsonArray array;
    for (const Entry& entry : entries)
        array.append(QJsonObject {{u"endpoint"_s, entry.endpoint}, {u"bucket"_s, entry.bucket}, {u"key"_s, entry.key},
                                  {u"uploadId"_s, entry.uploadId}, {u"startedAt"_s, entry.startedAt.toString(Qt::ISODateWithMs)}});
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    if (auto written = writeFileAtomically(m_filePath, QJsonDocument(array).toJson(QJsonDocument::Compact)); !written)
        qCWarning(lcInterruptedUploads, "The list of interrupted uploads could not be written: %s",
                  qUtf8Printable(written.error().description()));
}

QString S3InterruptedUploads::inFlightKey(const QString& endpoint, const QString& bucket, const QString& uploadId)
{
    return endpoint + u'\n' + bucket + u'\n' + uploadId;
}

void S3InterruptedUploads::add(const Entry& entry)
{
    m_inFlight.insert(inFlightKey(entry.endpoint, entry.bucket, entry.uploadId));
    std::optional<QList<Entry>> stored = read();
    if (!stored)
        return;
    QList<Entry>& entries = *stored;
    entries.append(entry);
    while (entries.size() > maximumEntries)
        entries.removeFirst();
    write(entries);
}

void S3InterruptedUploads::claim(const Entry& entry)
{
    m_inFlight.insert(inFlightKey(entry.endpoint, entry.bucket, entry.uploadId));
}

void S3InterruptedUploads::release(const QString& endpoint, const QString& bucket, const QString& uploadId)
{
    m_inFlight.remove(inFlightKey(endpoint, bucket, uploadId));
}

void S3InterruptedUploads::remove(const QString& endpoint, const QString& bucket, const QString& uploadId)
{
    m_inFlight.remove(inFlightKey(endpoint, bucket, uploadId));
    std::optional<QList<Entry>> stored = read();
    if (!stored)
        return;
    QList<Entry>& entries = *stored;
    const qsizetype removed = entries.removeIf([&](const Entry& e) {
        return e.endpoint == endpoint && e.bucket == bucket && e.uploadId == uploadId;
    });
    if (removed > 0)
        write(entries);
}

QList<S3InterruptedUploads::Entry> S3InterruptedUploads::entries(const QString& endpoint, const QString& bucket) const
{
    QList<Entry> entries = read().value_or(QList<Entry> {});
    entries.removeIf([&](const Entry& e) {
        return e.endpoint != endpoint || e.bucket != bucket || m_inFlight.contains(inFlightKey(e.endpoint, e.bucket, e.uploadId));
    });
    return entries;
}

bool S3InterruptedUploads::hasEntries() const
{
    const QList<Entry> entries = read().value_or(QList<Entry> {});
    return std::ranges::any_of(entries, [&](const Entry& e) { return !m_inFlight.contains(inFlightKey(e.endpoint, e.bucket, e.uploadId)); });
}
