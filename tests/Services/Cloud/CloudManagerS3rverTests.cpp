#include "Services/Cloud/CloudManager.h"
#include "Platform/ClipboardReader.h"

#include "S3rverCloudManager.h"
#include "Platform/Core/DelayScheduler.h"
#include "Services/Cloud/CloudUploadHistoryStore.h"
#include "Services/Cloud/CloudUploadThumbnails.h"
#include "Services/Cloud/CloudUsageKeyringSource.h"
#include "Services/Cloud/CloudUsageService.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/Cloud/ManualCloudUploadService.h"
#include "Services/Cloud/S3InterruptedUploads.h"
#include "support/CloudUsageStandIns.h"
#include "support/CountingFileAccess.h"
#include "support/LoopbackHttpServer.h"
#include "support/S3rver.h"
#include "support/TempHome.h"
#include "support/TestToasts.h"

#include <QBuffer>
#include <QClipboard>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CloudManagerS3rver, TheEarlyLinkIsTheStoredObjectsAndADeleteRemovesObjectRowAndPreview)
{
    DZ_REQUIRE_S3RVER();
    S3rverManager f;
    ASSERT_TRUE(f.manager->isConfigured());
    const QString path = f.png(u"dadevoviza-20261219-101010.png"_s);

    const auto reservation = awaitCompletion<std::optional<CloudUploadReservation>>(
        [&](auto done) { f.manager->reserveUpload(QFileInfo(path).fileName(), done); }).value_or(std::nullopt);
    ASSERT_TRUE(reservation.has_value());
    EXPECT_TRUE(reservation->publicURL.toString().startsWith(S3rver::url().toString())) << reservation->publicURL.toString().toStdString();

    const UploadResult uploaded = awaitUpload([&](auto done) { f.manager->upload(path, std::nullopt, reservation, done); });
    ASSERT_TRUE(uploaded.has_value()) << uploaded.error().description().toStdString();
    EXPECT_EQ(uploaded->publicURL, reservation->publicURL);
    EXPECT_EQ(uploaded->key, reservation->key);
    const auto stored = f.fetch(uploaded->publicURL);
    EXPECT_EQ(stored.statusCode, 200);
    EXPECT_EQ(stored.body, S3rverManager::contents(path));

    ASSERT_TRUE(QTest::qWaitFor([&] { return f.history.records().size() == 1; }, 5000));
    const CloudUploadRecord record = f.history.records().front();
    EXPECT_EQ(record.key, uploaded->key);
    EXPECT_EQ(record.fileName, QFileInfo(path).fileName());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(f.thumbnails.thumbnailPath(record.id)); }, 10000));

    EXPECT_TRUE(awaitDone([&](auto done) { f.manager->deleteFromCloud(record, done); }).has_value());
    EXPECT_EQ(f.fetch(uploaded->publicURL).statusCode, 404);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.history.records().isEmpty(); }, 5000));
    EXPECT_FALSE(QFile::exists(f.thumbnails.thumbnailPath(record.id)));

    // Deleting again is no failure: the object is already gone.
    EXPECT_TRUE(awaitDone([&](auto done) { f.manager->deleteByKey(uploaded->key, done); }).has_value());
}

// The settings' count of the storage's objects, once shown, follows each upload and deletion
// without being refreshed by hand.
TEST(CloudManagerS3rver, TheShownObjectCountFollowsUploadsAndDeletions)
{
    DZ_REQUIRE_S3RVER();
    S3rverManager f;
    CloudUsageKeyringSource keys(*f.state, f.managerKeychain);
    HeldHostedUsage hosted;
    CloudUsageService usage(f.defaults, f.log, f.clock, keys, hosted, f.session);
    f.ownStorageChanged = [&] { usage.measureAgainIfShown(); };
    const auto count = [&] { return usage.usageInfo() ? usage.usageInfo()->objectCount : -1; };
    const auto measured = [&] { return !usage.isLoading() && usage.usageInfo().has_value(); };

    // Nothing shown yet: an upload measures nothing.
    const UploadResult before = awaitUpload([&](auto done) { f.manager->upload(f.png(u"count-before.png"_s), std::nullopt, std::nullopt, done); });
    ASSERT_TRUE(before.has_value()) << before.error().description().toStdString();
    EXPECT_FALSE(usage.isLoading());
    EXPECT_FALSE(usage.usageInfo().has_value());

    keys.reload([&] { usage.fetchUsage(true); });
    ASSERT_TRUE(QTest::qWaitFor(measured, 20000)) << (usage.error() ? usage.error()->toStdString() : std::string());
    const qint64 shown = count();
    ASSERT_GE(shown, 1);

    for (const QString& name : {u"count-1.png"_s, u"count-2.png"_s}) {
        const UploadResult uploaded = awaitUpload([&](auto done) { f.manager->upload(f.png(name), std::nullopt, std::nullopt, done); });
        ASSERT_TRUE(uploaded.has_value()) << uploaded.error().description().toStdString();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return measured() && count() == shown + 2; }, 20000)) << count();

    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.history.records().isEmpty(); }, 5000));
    EXPECT_TRUE(awaitDone([&](auto done) { f.manager->deleteFromCloud(f.history.records().front(), done); }).has_value());
    EXPECT_TRUE(QTest::qWaitFor([&] { return measured() && count() == shown + 1; }, 20000)) << count();
}

// An upload given the key of an earlier one of this storage replaces that object under its key:
// the link handed out before now serves the new picture, and no other object is left.
TEST(CloudManagerS3rver, AnOverwriteKeepsTheKeySoTheEarlierLinkServesTheNewFile)
{
    DZ_REQUIRE_S3RVER();
    S3rverManager f;
    const QString first = f.png(u"overwrite-first.png"_s);
    const UploadResult original = awaitUpload([&](auto done) { f.manager->upload(first, std::nullopt, std::nullopt, done); });
    ASSERT_TRUE(original.has_value()) << original.error().description().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.history.records().size() == 1; }, 5000));

    QImage edited(80, 20, QImage::Format_RGB32);
    edited.fill(Qt::darkGreen);
    const QString second = f.home.path() + u"/overwrite-first-edited.png"_s;
    ASSERT_TRUE(edited.save(second, "PNG"));
    const UploadResult replaced = awaitUpload([&](auto done) { f.manager->upload(second, original->key, std::nullopt, done); });
    ASSERT_TRUE(replaced.has_value()) << replaced.error().description().toStdString();
    EXPECT_EQ(replaced->key, original->key);
    EXPECT_EQ(replaced->publicURL, original->publicURL);
    const URLResponse served = f.fetch(original->publicURL);
    EXPECT_EQ(served.statusCode, 200);
    EXPECT_EQ(served.body, S3rverManager::contents(second));
}

TEST(CloudManagerS3rver, ACopiedImageUploadsWithItsLinkOnTheClipboardAndLeavesNoTemporaryFile)
{
    DZ_REQUIRE_S3RVER();
    S3rverManager f;
    TestToasts toasts;
    CountingFileAccess access;
    QTemporaryDir temporary;
    QtClipboardReader clipboardReader;
    ManualCloudUploadService service {{
        .cloud = *f.manager,
        .clipboard = *QGuiApplication::clipboard(),
        .clipboardReader = clipboardReader,
        .toasts = toasts,
        .fileAccess = access,
        .privateFolder = [path = temporary.path()]() -> std::expected<QString, FileWriteError> { return path; },
    }};

    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    auto* data = new QMimeData;
    data->setData(u"image/png"_s, png);
    QGuiApplication::clipboard()->setMimeData(data);

    service.uploadFromClipboard();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.isUploading() && !service.uploadedURLs().isEmpty(); }, 20000));
    const QUrl link = service.uploadedURLs().front();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link.toString(QUrl::FullyEncoded));
    const auto stored = f.fetch(link);
    EXPECT_EQ(stored.statusCode, 200);
    EXPECT_EQ(stored.body, png);
    // The image's file went with its batch; only the service's own empty folder stays.
    QDirIterator files(temporary.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    EXPECT_FALSE(files.hasNext()) << files.next().toStdString();
}

// A multipart upload that an earlier run left incomplete (the local S3 server does not abort
// uploads, so a loopback server answers for the storage): the manager's sweep at the start
// aborts it on the saved storage and forgets it; another storage's upload stays listed.
TEST(CloudManagerInterruptedUploads, TheNextStartAbortsWhatTheLastRunLeftIncomplete)
{
    LoopbackHttpServer server;
    server.status = 204;
    server.reply = {};
    CloudManagerRig rig;
    const QString endpoint = server.url(QString()).toString();
    rig.defaults.set(CloudSettings::providerTypeKey, u"aws_s3"_s);
    rig.defaults.set(CloudSettings::bucketKey, u"shots"_s);
    rig.defaults.set(CloudSettings::regionKey, u"eu-west-1"_s);
    rig.defaults.set(CloudSettings::endpointKey, endpoint);
    rig.defaults.set(CloudSettings::expireTimeKey, u"7d"_s);
    rig.defaults.set(CloudSettings::configuredKey, true);
    rig.keychain.items.insert(CloudKeychainFixture::current(CloudKeychainItem::accessKey), "AKIDLOOP");
    rig.keychain.items.insert(CloudKeychainFixture::current(CloudKeychainItem::secretKey), "loop-secret");
    rig.build();

    const QString listFile = rig.interruptedFolder.filePath(u"interrupted-uploads.json"_s);
    const S3InterruptedUploads::Entry cutOff {QUrl(endpoint).toString(), u"shots"_s, u"didorazozavoru/1-a-film.mov"_s,
                                              u"cut off/1"_s, QDateTime::currentDateTimeUtc()};
    const S3InterruptedUploads::Entry otherStorage {u"https://s3.example.invalid"_s, u"shots"_s, u"didorazozavoru/2.mov"_s, u"2"_s,
                                                    QDateTime::currentDateTimeUtc()};
    {
        // What the earlier run wrote.
        S3InterruptedUploads earlier(listFile);
        earlier.add(cutOff);
        earlier.add(otherStorage);
    }

    const auto swept = awaitCompletion<bool>([&](auto done) { rig.manager->abortInterruptedUploads([done] { done(true); }); });
    ASSERT_TRUE(swept.has_value());
    ASSERT_EQ(server.received.size(), 1u);
    const auto& abort = server.received[0];
    EXPECT_EQ(abort.method, "DELETE");
    EXPECT_EQ(abort.path, "/shots/didorazozavoru/1-a-film.mov?uploadId=cut%20off%2F1");
    EXPECT_TRUE(abort.header("Authorization").value_or("").contains("Credential=AKIDLOOP/")) << abort.header("Authorization").value_or("").toStdString();
    EXPECT_TRUE(rig.interrupted.entries(cutOff.endpoint, u"shots"_s).isEmpty());
    EXPECT_EQ(S3InterruptedUploads(listFile).entries(otherStorage.endpoint, u"shots"_s), QList {otherStorage});
}
