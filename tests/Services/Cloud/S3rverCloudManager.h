#pragma once

#include "CloudFactoryFixture.h"
#include "Platform/Core/DelayScheduler.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Cloud/CloudUploadHistoryStore.h"
#include "Services/Cloud/CloudUploadThumbnails.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "support/S3rver.h"
#include "support/TempHome.h"

#include <QFile>
#include <QImage>

// The program's cloud manager over the real provider factory, settings and keychain in memory.
// As it comes, a custom storage that is not set up: nothing is configured and every upload fails
// notConfigured.
struct CloudManagerRig : FactoryFixture {
    TempHome home;
    DatabaseRegistry registry {home.paths().applicationSupport(), clock};
    CloudUploadHistoryStore history {registry, log};
    CloudUploadThumbnails thumbnails {home.path() + QStringLiteral("/thumbnails"), log, nullptr};
    std::unique_ptr<CloudManager> manager;
    std::function<void()> ownStorageChanged;  // handed to the manager at its next build()

    CloudManagerRig()
    {
        clock.set(QDateTime::currentDateTimeUtc());
        defaults.set(CloudSettings::storageModeKey, QStringLiteral("custom"));
        build();
    }

    void build()
    {
        manager.reset();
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
            .ownStorageChanged = [this] {
                if (ownStorageChanged)
                    ownStorageChanged();
            },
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

// The rig set up for the local S3 server the way the README tells a user to: the settings in the
// store, the keys in the keyring.
struct S3rverManager : CloudManagerRig {
    S3rverManager()
    {
        defaults.set(CloudSettings::storageModeKey, QStringLiteral("custom"));
        defaults.set(CloudSettings::providerTypeKey, QStringLiteral("aws_s3"));
        defaults.set(CloudSettings::bucketKey, S3rver::bucket);
        defaults.set(CloudSettings::regionKey, QStringLiteral("us-east-1"));
        defaults.set(CloudSettings::endpointKey, S3rver::url().toString());
        defaults.set(CloudSettings::expireTimeKey, QStringLiteral("7d"));
        defaults.set(CloudSettings::configuredKey, true);
        keychain.items.insert(current(CloudKeychainItem::accessKey), S3rver::accessKey.toUtf8());
        keychain.items.insert(current(CloudKeychainItem::secretKey), S3rver::secretKey.toUtf8());
        build();
    }
};
