#include "Services/Cloud/CloudUploadRecord.h"

#include "Services/Cloud/CloudUsageInfo.h"
#include "Services/Cloud/Database/DatabaseError.h"
#include "Services/Cloud/Database/DatabaseValue.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QDir>
#include <QFileInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

QString cloudThumbnailFileName(const QUuid& recordId)
{
    return recordId.toString(QUuid::WithoutBraces).toUpper() + u".jpg"_s;
}

bool CloudUploadRecord::isExpired(const QDateTime& now) const
{
    const std::optional<qint64> seconds = expireSeconds(expireTime);
    if (!seconds)
        return false;
    return uploadedAt.msecsTo(now) > *seconds * 1000;
}

std::optional<QUrl> CloudUploadRecord::thumbnailURL(const QString& thumbnailsDirectory) const
{
    const QString path = QDir(thumbnailsDirectory).filePath(cloudThumbnailFileName(id));
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return QUrl::fromLocalFile(path);
}

bool CloudUploadRecord::isImageType() const
{
    if (contentType)
        return contentType->startsWith(u"image/"_s);
    static const QStringList kImageExtensions{u"png"_s, u"jpg"_s, u"jpeg"_s, u"webp"_s,
                                              u"gif"_s, u"tiff"_s, u"tif"_s, u"bmp"_s};
    return kImageExtensions.contains(QFileInfo(fileName).suffix().toLower());
}

QString CloudUploadRecord::formattedFileSize() const
{
    return cloudByteCountText(fileSize);
}

CloudUploadRecord CloudUploadRecord::fromRow(const DatabaseRow& row)
{
    CloudUploadRecord r;
    r.id = row.uuid("id");
    r.fileName = row.text("fileName");
    r.publicURL = row.url("publicURL");
    r.key = row.text("key");
    r.fileSize = row.int64("fileSize");
    r.uploadedAt = row.date("uploadedAt");
    const QString provider = row.text("providerType");
    const auto type = cloudProviderTypeFromRaw(provider);
    if (!type)
        throw DatabaseDecodingFailure("Cannot decode column providerType: unknown provider \"" + provider.toStdString() + "\"");
    r.providerType = *type;
    const QString expiry = row.text("expireTime");
    const auto time = cloudExpireTimeFromRaw(expiry);
    if (!time)
        throw DatabaseDecodingFailure("Cannot decode column expireTime: unknown expiry \"" + expiry.toStdString() + "\"");
    r.expireTime = *time;
    r.contentType = row.optionalText("contentType");
    return r;
}

void CloudUploadRecord::insert(SQLite::Database& db) const
{
    SQLite::Statement q(db,
                        R"(INSERT INTO "cloudUploadRecord" ("id", "fileName", "publicURL", "key", "fileSize", "uploadedAt", )"
                        R"("providerType", "expireTime", "contentType") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?))");
    using DatabaseValue::bind;
    bind(q, 1, id);
    bind(q, 2, fileName);
    bind(q, 3, publicURL);
    bind(q, 4, key);
    bind(q, 5, fileSize);
    bind(q, 6, uploadedAt);
    bind(q, 7, toRaw(providerType).toString());
    bind(q, 8, toRaw(expireTime).toString());
    bind(q, 9, contentType);
    q.exec();
}
