#pragma once

#include "Services/Cloud/CloudExpireTime.h"
#include "Services/Cloud/CloudProviderType.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

class DatabaseRow;
namespace SQLite {
class Database;
}

// One finished cloud upload; one row of the table "cloudUploadRecord", each field in the column
// of the same name.
struct CloudUploadRecord {
    QUuid id;
    QString fileName;  // last path component of the uploaded file
    QUrl publicURL;
    QString key;  // object key in storage; several records may share one
    qint64 fileSize = 0;  // bytes
    QDateTime uploadedAt;  // stored to the millisecond, in UTC
    CloudProviderType providerType = CloudProviderType::vuroCloud;
    CloudExpireTime expireTime = CloudExpireTime::sevenDays;
    std::optional<QString> contentType;  // MIME type

    static constexpr const char* kTableName = "cloudUploadRecord";

    // Whether more than the expiry's length has passed from uploadedAt to `now`; never when permanent.
    bool isExpired(const QDateTime& now) const;
    // The record's preview file in `thumbnailsDirectory`, when one exists there now.
    std::optional<QUrl> thumbnailURL(const QString& thumbnailsDirectory) const;
    // By the content type when known ("image/…"), else by the file name's extension.
    bool isImageType() const;
    // The size as the locale writes file sizes.
    QString formattedFileSize() const;

    // Reads the current row; throws when a required value is missing or NULL, or a value does not
    // fit its field (a provider or expiry that is not a current raw value included).
    static CloudUploadRecord fromRow(const DatabaseRow& row);
    // Inserts this record as a new row; throws when the id is taken.
    void insert(SQLite::Database& db) const;

    friend bool operator==(const CloudUploadRecord&, const CloudUploadRecord&) = default;
};
Q_DECLARE_METATYPE(CloudUploadRecord)

// "<36-character upper-case id>.jpg", the name of a record's preview file.
QString cloudThumbnailFileName(const QUuid& recordId);
