#pragma once

#include "CloudFactoryFixture.h"
#include "Platform/DelayScheduler.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Cloud/CloudUploadHistoryStore.h"
#include "Services/Cloud/CloudUploadThumbnails.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "support/S3rver.h"
#include "support/TempHome.h"

#include <QFile>
#include <QImage>

// The cloud manager over the real provider factory, set up for the local S3 server the way the
// README tells a user to: the settings in the store, the keys in the keyring.
struct S3rverManager : FactoryFixture {
    TempHome home;
    DatabaseRegistry registry {home.paths().applicationSupport(), clock};
    CloudUploadHistoryStore history {registry, log};
    CloudUploadThumbnails thumbnails {home.path() + QStringLiteral("/thumbnails"), log, nullptr};
    std::unique_ptr<CloudManager> manager;

    S3rverManager()
    {
        clock.set(QDateTime::currentDateTimeUtc());
        defaults.set(CloudSettings::storageModeKey, QStringLiteral("custom"));
        defaults.set(CloudSettings::providerTypeKey, QStringLiteral("aws_s3"));
        defaults.set(CloudSettings::bucketKey, S3rver::bucket);
        defaults.set(CloudSettings::regionKey, QStringLiteral("us-east-1"));
        defaults.set(CloudSettings::endpointKey, S3rver::url().toString());
        defaults.set(CloudSettings::expireTimeKey, QStringLiteral("7d"));
        defaults.set(CloudSettings::configuredKey, true);
        keychain.items.insert(current(CloudKeychainItem::accessKey), S3rver::accessKey.toUtf8());
        keychain.items.insert(current(CloudKeychainItem::secretKey), S3rver::secretKey.toUtf8());
        make();
        manager = std::make_unique<CloudManager>(CloudManager::Dependencies {
            .state = *state,
            .activeUploadProvider = [this](auto done) { factory->activeUploadProvider(std::move(done)); },
            .deletionProvider = [this](bool hosted, auto done) { factory->deletionProvider(hosted, std::move(done)); },
            .history = history,
            .thumbnails = thumbnails,
            .logger = log,
            .scheduler = DelayScheduler::system(),
            .session = session,
            .hostedBaseURL = std::nullopt,
        });
    }

    QString png(const QString& name)
    {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        const QString path = home.path() + u'/' + name;
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The object as the server hands it out by its public link.
    URLResponse fetch(const QUrl& link)
    {
        URLRequest request;
        request.request = QNetworkRequest(link);
        const auto result = awaitCompletion<URLSessionProtocol::Result>([&](auto done) { session.data(request, done); });
        EXPECT_TRUE(result && result->has_value()) << link.toString().toStdString();
        return result && result->has_value() ? **result : URLResponse {};
    }
};

