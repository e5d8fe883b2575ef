#pragma once

#include "Features/Preferences/Models/CloudUploadHistoryListModel.h"
#include "Services/Cloud/S3rverCloudManager.h"

#include <QTest>

#include <initializer_list>

// The uploads list over the program's cloud manager, upload history store (SQLite in a temporary
// home) and preview folder; as it comes no storage is set up.
struct CloudUploadsRig : CloudManagerRig {
    CloudUploadRecord record(const QString& name, qint64 ageSeconds, qint64 size = 1000,
                             CloudProviderType provider = CloudProviderType::awsS3,
                             CloudExpireTime expiry = CloudExpireTime::sevenDays,
                             std::optional<QString> contentType = std::nullopt) const
    {
        return {QUuid::createUuid(), name, QUrl(QStringLiteral("https://share.example/u/") + name), QStringLiteral("k/") + name,
                size, clock.now().addSecs(-ageSeconds), provider, expiry, contentType};
    }
    // Adds the records and waits until the store lists them all.
    void add(std::initializer_list<CloudUploadRecord> records)
    {
        const qsizetype before = history.records().size();
        for (const CloudUploadRecord& r : records)
            history.add(r);
        EXPECT_TRUE(QTest::qWaitFor([&] { return history.records().size() == before + qsizetype(records.size()); }, 5000));
    }
    CloudUploadHistoryListModel::Dependencies dependencies()
    {
        return {.store = history, .cloud = *manager, .thumbnails = thumbnails, .clock = clock};
    }
    // A preview file for the record, as an upload leaves it.
    QString writeThumbnail(const QUuid& id, QColor colour = Qt::cyan)
    {
        QDir().mkpath(thumbnails.thumbnailsDirectory());
        QImage image(40, 25, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = thumbnails.thumbnailPath(id);
        EXPECT_TRUE(image.save(path, "JPEG"));
        return path;
    }
    static QStringList names(const QList<CloudUploadRecord>& records)
    {
        QStringList out;
        for (const CloudUploadRecord& r : records)
            out << r.fileName;
        return out;
    }
};
