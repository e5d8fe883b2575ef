#include "Features/History/HistoryCardTestParts.h"
#include "Platform/ClipboardReader.h"
#include "Features/History/HistoryCloudUploader.h"
#include "Platform/Audio/SoundPlayer.h"
#include "Services/Cloud/CloudManaging.h"
#include "Services/Sound/SoundManager.h"
#include "support/LaterReservations.h"
#include "support/ManualCountdownClock.h"
#include "support/TestToasts.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A cloud of the test's own: configured or not, reserving a link or not; each upload waits until
// the test answers it.
struct FakeCloud : CloudManaging {
    bool configured = true;
    std::optional<CloudUploadReservation> reservation;
    struct Upload {
        QString path;
        std::optional<CloudUploadReservation> reservation;
        UploadCompletion done;
    };
    QList<Upload> uploads;
    QStringList reserved;
    LaterReservations reservations;

    bool isConfigured() const override { return configured; }
    void reserveUpload(const QString& fileName, ReserveCompletion done) override
    {
        reserved << fileName;
        reservations.answer(std::move(done), reservation);
    }
    void upload(const QString& path, const std::optional<QString>&, const std::optional<CloudUploadReservation>& r,
                UploadCompletion done) override
    {
        uploads.append({path, r, std::move(done)});
    }
    void deleteByKey(const QString&, DeleteCompletion) override {}
};

struct RecordingPlayer : SoundPlayer {
    QStringList played;
    bool preload(const QString&) override { return true; }
    bool play(const QString& id) override
    {
        played << id;
        return true;
    }
};

struct HistoryCloudUpload : ::testing::Test {
    CardParts parts;
    FakeCloud cloud;
    TestToasts toasts;
    std::shared_ptr<RecordingPlayer> player = std::make_shared<RecordingPlayer>();
    SoundManager sounds{parts.defaults, player};
    std::shared_ptr<ManualCountdownClock> clock = std::make_shared<ManualCountdownClock>();
    QClipboard& clipboard = *QGuiApplication::clipboard();
    QtClipboardReader clipboardReader;
    HistoryCloudUploader uploader{parts.manager,
                                  {.cloud = cloud,
                                   .fileAccess = parts.fileAccess,
                                   .toasts = toasts,
                                   .sounds = sounds,
                                   .logger = parts.log.logger(),
                                   .clipboard = clipboard,
                                   .clipboardChangeCount = {},
                                   .clipboardReader = &clipboardReader,
                                   .clock = clock}};
    CaptureHistoryRecord shot = parts.screenshot();

    void SetUp() override
    {
        parts.manager.setCloudUploader(&uploader);
        parts.defaults.set(QString(SoundManager::enabledKey), true);
        clipboard.setText(u"before"_s);
    }
    std::optional<HistoryCloudUploadState> state() const { return parts.manager.cloudUploadState(shot); }
    // The upload request reaching the cloud on the next turn.
    bool requested(int count) { return QTest::qWaitFor([&] { return cloud.uploads.size() == count; }, 5000); }
    void answer(int index, const QString& link)
    {
        cloud.uploads[index].done(CloudUploadResult{QUrl(link), u"key"_s, 10, QDateTime::currentDateTimeUtc()});
    }
    void fail(int index)
    {
        cloud.uploads[index].done(std::unexpected(CloudError::networkError(u"offline"_s)));
    }
};

}  // namespace

// Uploading, completed, then cleared 1.4 s later; the link ends on the clipboard, "Pop" plays.
TEST_F(HistoryCloudUpload, SuccessWithoutReservation)
{
    parts.manager.uploadToCloud(shot);
    EXPECT_EQ(state(), HistoryCloudUploadState::uploading);
    ASSERT_TRUE(requested(1));
    EXPECT_EQ(cloud.uploads[0].path, shot.filePath);
    EXPECT_EQ(cloud.reserved, QStringList{u"Shot 1.png"_s});
    EXPECT_EQ(clipboard.text(), u"before"_s) << "no early link without a reservation";
    EXPECT_EQ(toasts.shownMessage(), QString());
    answer(0, u"https://cdn.example/s1.png"_s);
    EXPECT_EQ(state(), HistoryCloudUploadState::completed);
    EXPECT_EQ(clipboard.text(), u"https://cdn.example/s1.png"_s);
    EXPECT_EQ(player->played, QStringList{u"message"_s});
    EXPECT_EQ(toasts.shownMessage(), u"Uploaded to Cloud and copied link"_s);
    EXPECT_EQ(parts.fileAccess.stopped, parts.fileAccess.begun);
    clock->advance(1.3);
    EXPECT_EQ(state(), HistoryCloudUploadState::completed);
    clock->advance(0.1);
    EXPECT_EQ(state(), std::nullopt);
    EXPECT_EQ(parts.log.lines().filter(u"History cloud upload completed"_s).size(), 1);
    EXPECT_TRUE(parts.log.lines().filter(u"cdn.example"_s).isEmpty()) << "the link was logged";
}

// A second request while the first runs is only logged; one within 1.4 s of completing starts anew
// and is not cleared by the earlier timer.
TEST_F(HistoryCloudUpload, RepeatedRequests)
{
    parts.manager.uploadToCloud(shot);
    parts.manager.uploadToCloud(shot);
    ASSERT_TRUE(requested(1));
    QTest::qWait(50);
    EXPECT_EQ(cloud.uploads.size(), 1);
    EXPECT_EQ(parts.log.lines().filter(u"History cloud upload skipped; already uploading"_s).size(), 1);
    answer(0, u"https://cdn.example/a.png"_s);
    clock->advance(1.0);
    parts.manager.uploadToCloud(shot);
    EXPECT_EQ(state(), HistoryCloudUploadState::uploading);
    clock->advance(1.0);
    EXPECT_EQ(state(), HistoryCloudUploadState::uploading);
    ASSERT_TRUE(requested(2));
}

// With sounds off the success is silent; without a configured cloud nothing starts.
TEST_F(HistoryCloudUpload, SoundsOffAndUnconfigured)
{
    parts.defaults.set(QString(SoundManager::enabledKey), false);
    parts.manager.uploadToCloud(shot);
    ASSERT_TRUE(requested(1));
    answer(0, u"https://cdn.example/b.png"_s);
    EXPECT_TRUE(player->played.isEmpty());

    cloud.configured = false;
    const CaptureHistoryRecord other = parts.screenshot(u"Other.png"_s);
    parts.manager.uploadToCloud(other);
    EXPECT_EQ(parts.manager.cloudUploadState(other), std::nullopt);
    toasts.sayAllButNewest();  // it follows the upload's own
    EXPECT_EQ(toasts.shownMessage(), u"Cloud storage is not configured. Please set up your credentials in Settings → Cloud."_s);
    EXPECT_EQ(parts.log.lines().filter(u"History cloud upload skipped; cloud not configured"_s).size(), 1);
    QTest::qWait(50);
    EXPECT_EQ(cloud.uploads.size(), 1);
}

// A reserved link is copied at once; when the upload then fails, the earlier clipboard comes back
// and the toast warns that the copied link will not work.
TEST_F(HistoryCloudUpload, FailureAfterEarlyLinkRestoresTheClipboard)
{
    cloud.reservation = CloudUploadReservation{u"s3"_s, u"k/Shot 1.png"_s, QUrl(u"https://cdn.example/early.png"_s)};
    parts.manager.uploadToCloud(shot);
    ASSERT_TRUE(requested(1));
    EXPECT_EQ(cloud.uploads[0].reservation, cloud.reservation);
    // The early link goes once what it replaces is read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clipboard.text() == u"https://cdn.example/early.png"_s; }, 10000));
    EXPECT_EQ(toasts.shownMessage(), u"Link copied, uploading..."_s);
    EXPECT_EQ(toasts.dismissMilliseconds(), std::nullopt);
    fail(0);
    EXPECT_EQ(state(), std::nullopt);
    EXPECT_EQ(clipboard.text(), u"before"_s);
    EXPECT_EQ(toasts.shownMessage(), u"Upload failed, the copied link will not work: Network error: offline"_s);
    EXPECT_EQ(parts.fileAccess.stopped, parts.fileAccess.begun);
    const QStringList failed = parts.log.lines().filter(u"History cloud upload failed: Network error: offline"_s);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].contains(u"type=dadevoviza"_s)) << failed[0].toStdString();
}

// A run dropped for a newer one while its link is being reserved starts no upload; the newer run
// goes on.
TEST_F(HistoryCloudUpload, ReservationOfADroppedRunIsIgnored)
{
    cloud.reservations.hold = true;
    parts.manager.uploadToCloud(shot);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cloud.reservations.held.size() == 1; }, 5000));
    parts.manager.markCloudUploadCompleted(shot.id);
    parts.manager.uploadToCloud(shot);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cloud.reservations.held.size() == 2; }, 5000));
    cloud.reservations.release();
    ASSERT_EQ(cloud.uploads.size(), 1);
    answer(0, u"https://cdn.example/s1.png"_s);
    EXPECT_EQ(state(), HistoryCloudUploadState::completed);
    EXPECT_EQ(clipboard.text(), u"https://cdn.example/s1.png"_s);
    EXPECT_EQ(parts.fileAccess.stopped, parts.fileAccess.begun);
}

// A missing file fails before any reservation: no link, the file-not-found text.
TEST_F(HistoryCloudUpload, MissingFile)
{
    cloud.reservation = CloudUploadReservation{u"s3"_s, u"k"_s, QUrl(u"https://cdn.example/never.png"_s)};
    ASSERT_TRUE(QFile::remove(shot.filePath));
    parts.manager.uploadToCloud(shot);
    EXPECT_EQ(state(), HistoryCloudUploadState::uploading);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state().has_value(); }, 5000));
    EXPECT_TRUE(cloud.reserved.isEmpty());
    EXPECT_TRUE(cloud.uploads.isEmpty());
    EXPECT_EQ(clipboard.text(), u"before"_s);
    EXPECT_EQ(toasts.shownMessage(), u"File not found: Shot 1.png"_s);
    EXPECT_EQ(parts.fileAccess.stopped, parts.fileAccess.begun);
}

// Without an uploader the manager says the upload is not available yet.
TEST(HistoryFloatingManagerUpload, WithoutUploaderReportsUnavailable)
{
    CardParts parts;
    CaptureHistoryRecord r = parts.screenshot();
    parts.manager.uploadToCloud(r);
    EXPECT_EQ(parts.manager.cloudUploadState(r), std::nullopt);
    EXPECT_FALSE(parts.log.lines().filter(u"Feature not available yet"_s).isEmpty()) << parts.log.lines().join(u'\n').toStdString();
}
