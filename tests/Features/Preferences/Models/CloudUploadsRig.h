#pragma once

#include "Features/Preferences/Models/CloudUploadHistoryListModel.h"
#include "Services/Cloud/S3rverCloudManager.h"

#include <QTest>

#include <initializer_list>

// The uploads list over the program's cloud manager, upload history store (SQLite in a temporary
// home) and preview folder, as `Base` sets them up.
template <class Base>
struct CloudUploadsRigOn : Base {
    CloudUploadRecord record(const QString& name, qint64 ageSeconds, qint64 size = 1000,
                             CloudProviderType provider = CloudProviderType::awsS3,
                             CloudExpireTime expiry = CloudExpireTime::sevenDays,
                             std::optional<QString> contentType = std::nullopt) const
    {
        // The link is on a loopback port nothing listens on: a card's preview download fails at
        // once, with no name lookup and no outside network.
        return {QUuid::createUuid(), name, QUrl(QStringLiteral("https://127.0.0.1:1/u/") + name), QStringLiteral("k/") + name,
                size, this->clock.now().addSecs(-ageSeconds), provider, expiry, contentType};
    }
    // Adds the records and waits until the store lists them all.
    void add(std::initializer_list<CloudUploadRecord> records)
    {
        const qsizetype before = this->history.records().size();
        for (const CloudUploadRecord& r : records)
            this->history.add(r);
        EXPECT_TRUE(QTest::qWaitFor([&] { return this->history.records().size() == before + qsizetype(records.size()); }, 5000));
    }
    CloudUploadHistoryListModel::Dependencies dependencies()
    {
        return {.store = this->history, .cloud = *this->manager, .thumbnails = this->thumbnails, .clock = this->clock};
    }
    // A preview file for the record, as an upload leaves it.
    QString writeThumbnail(const QUuid& id, QColor colour = Qt::cyan)
    {
        QDir().mkpath(this->thumbnails.thumbnailsDirectory());
        QImage image(40, 25, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = this->thumbnails.thumbnailPath(id);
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

// No storage set up: every delete fails notConfigured.
using CloudUploadsRig = CloudUploadsRigOn<CloudManagerRig>;
// The local S3 server's bucket, set up as a user would.
using S3rverUploadsRig = CloudUploadsRigOn<S3rverManager>;
