#include "Features/QuickAccess/QuickAccessCloudUpload.h"
#include "Platform/ClipboardReader.h"

#include "Common/Components/AppToastManager.h"
#include "Common/Components/AppToastPresentation.h"
#include "Common/Components/AppToastView.h"
#include "Features/QuickAccess/QuickAccessCardOperationsHost.h"
#include "Features/QuickAccess/QuickAccessCountdownTimer.h"
#include "Features/QuickAccess/QuickAccessTestParts.h"
#include "Services/Cloud/CloudManaging.h"
#include "Services/Cloud/S3rverCloudManager.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Shared/Localization/Texts/CloudOperation.h"
#include "support/LaterReservations.h"
#include "support/TestLogger.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The stack as a list; records the holds, links and sounds asked for.
struct FakeUploadHost final : QuickAccessCardOperationsHost {
    QList<QuickAccessItem> items;
    QList<QString> calls;  // "pause", "resume", "link", "sound" in order
    QList<std::tuple<QUuid, QUrl, QString>> links;
    QList<bool> soundReduceMotion;

    std::optional<QuickAccessItem> item(const QUuid& id) const override
    {
        const auto it = std::ranges::find(items, id, &QuickAccessItem::id);
        return it == items.end() ? std::nullopt : std::optional(*it);
    }
    std::optional<QuickAccessItem> item(const QString&) const override { return std::nullopt; }
    void replaceItem(const QuickAccessItem&) override { }
    void removeFromStack(const QUuid& id) override
    {
        items.removeIf([&](const QuickAccessItem& i) { return i.id == id; });
    }
    void startDismissTimer(const QUuid&) override { }
    void cancelDismissTimer(const QUuid&) override { }
    void releaseHolds(const QUuid&) override { }
    void pauseCountdownForActivity(const QUuid&) override { calls << u"pause"_s; }
    void resumeCountdownForActivity(const QUuid&) override { calls << u"resume"_s; }
    void setWindowOpen(const QUuid&, bool) override { }
    void setCloudURL(const QUuid& id, const QUrl& url, const QString& key) override
    {
        calls << u"link"_s;
        links.append({id, url, key});
        for (QuickAccessItem& i : items)
            if (i.id == id) {
                i.cloudURL = url;
                i.cloudKey = key;
                i.isCloudStale = false;
            }
    }
    bool autoDismissEnabled() const override { return true; }
    void playCopySound(bool reduceMotion) override
    {
        calls << u"sound"_s;
        soundReduceMotion << reduceMotion;
    }
};

// A storage of the test's own: it reserves when told to, and answers uploads and deletions when
// the test says so.
struct TestCloud final : CloudManaging {
    bool configured = true;
    std::optional<CloudUploadReservation> reservation;
    struct Upload {
        QString path;
        std::optional<QString> existingKey;
        std::optional<CloudUploadReservation> reservation;
        UploadCompletion done;
    };
    QList<Upload> uploads;
    QStringList reservedNames;
    LaterReservations reservations;
    QStringList deletedKeys;
    std::optional<CloudError> deleteError;

    bool isConfigured() const override { return configured; }
    void reserveUpload(const QString& fileName, ReserveCompletion done) override
    {
        reservedNames << fileName;
        reservations.answer(std::move(done), reservation);
    }
    void upload(const QString& path, const std::optional<QString>& existingKey,
                const std::optional<CloudUploadReservation>& r, UploadCompletion done) override
    {
        uploads.append({path, existingKey, r, std::move(done)});
    }
    void deleteByKey(const QString& key, DeleteCompletion done) override
    {
        deletedKeys << key;
        if (deleteError)
            done(std::unexpected(*deleteError));
        else
            done({});
    }

    void answer(std::expected<CloudUploadResult, CloudError> result)
    {
        ASSERT_FALSE(uploads.isEmpty());
        auto done = std::exchange(uploads.back().done, nullptr);
        ASSERT_TRUE(done);
        done(std::move(result));
    }
};

// Grants every file and counts the accesses begun and stopped.
struct CountingAccess final : SandboxFileAccessing {
    int begun = 0;
    std::shared_ptr<int> stopped = std::make_shared<int>(0);
    QString resolvedExportDirectoryURL() override { return {}; }
    ScopedAccess beginAccessingURL(const QString& path) override
    {
        ++begun;
        return ScopedAccess(path, path, true, [stopped = stopped](const QString&) { ++*stopped; });
    }
};

const ScreenGeometry kScreen{QRect(0, 0, 1920, 1080), QRect(0, 27, 1920, 1053), true};

void processEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QString clipboardText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return data ? data->text() : QString();
}

// Waits for the clipboard to show `text`: an early link goes once what it replaces is read.
bool clipboardShows(const QString& text)
{
    return QTest::qWaitFor([&] { return clipboardText() == text; }, 10000);
}

QString level(DiagnosticLogLevel l)
{
    return u"["_s + toRaw(l).toString() + u"]"_s;
}

const QString kCloud = u"["_s + toRaw(DiagnosticLogCategory::cloud).toString() + u"]"_s;

struct CloudUploadFixture {
    TestLogger log;
    FakeUploadHost host;
    TestCloud cloud;
    CountingAccess access;
    AppToastManager toasts{AppToastEnvironment{[] { return QList<ScreenGeometry>{kScreen}; }, [] { return QPoint(10, 10); },
                                               [] { return true; }},
                           AppToastTiming{.fade = 1, .move = 1, .contentChange = 1}};
    std::shared_ptr<ManualCountdownClock> clock = std::make_shared<ManualCountdownClock>();
    QtClipboardReader clipboardReader;
    std::unique_ptr<QuickAccessCloudUpload> upload;
    QuickAccessItem card = QuickAccessItem::dadevoviza(u"/tmp/dz-cloud/shot one.png"_s, QImage());

    explicit CloudUploadFixture(CloudManaging* cloudManager = nullptr)
    {
        QGuiApplication::clipboard()->setText(u"before the upload"_s);
        host.items << card;
        upload = std::make_unique<QuickAccessCloudUpload>(QuickAccessCloudUpload::Dependencies{
            .host = host,
            .cloud = cloudManager ? *cloudManager : cloud,
            .fileAccess = access,
            .toasts = toasts,
            .logger = log,
            .clipboard = *QGuiApplication::clipboard(),
            .clipboardReader = &clipboardReader,
            .clock = clock,
        });
    }

    QStringList lines(const QString& message) { return log.lines().filter(message); }
    const AppToastPresentation* toast() const
    {
        auto* panel = static_cast<const AppToastView*>(toasts.panel());
        return panel && panel->isVisible() ? &panel->presentation() : nullptr;
    }
    static CloudUploadResult result(const QString& link, const QString& key)
    {
        return {QUrl(link), key, 1234, QDateTime::currentDateTimeUtc()};
    }
};

using Progress = QuickAccessCloudUpload::Progress;

} // namespace

TEST(QuickAccessCloudUpload, ReservedLinkIsCopiedEarlyAndTheCardHeldUntilTheRingHasShown)
{
    CloudUploadFixture f;
    f.cloud.reservation = CloudUploadReservation{u"s3"_s, u"k/shot.png"_s, QUrl(u"https://cdn.example/k/shot.png"_s)};
    QList<std::pair<bool, double>> published;  // what an observer of the card sees at each change
    QObject::connect(f.upload.get(), &QuickAccessCloudUpload::cloudUploadStateChanged, [&](const QUuid& id) {
        EXPECT_EQ(id, f.card.id);
        published.append({f.upload->isCloudUploading(id), f.upload->cloudUploadProgress(id).value});
    });
    f.upload->uploadToCloud(f.card, true);

    EXPECT_TRUE(f.upload->isCloudUploading(f.card.id));
    EXPECT_EQ(f.upload->cloudUploadProgress(f.card.id), (Progress{0.8, 400, QEasingCurve::OutQuad}));
    EXPECT_EQ(f.host.calls, QStringList{u"pause"_s});
    EXPECT_FALSE(f.upload->isActionEnabled(f.card));
    EXPECT_TRUE(f.cloud.uploads.isEmpty()) << "the upload runs on a later turn";
    const QStringList started = f.lines(u"Quick access cloud upload started"_s);
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started[0].contains(level(DiagnosticLogLevel::info)) && started[0].contains(kCloud)
                && started[0].contains(u"fileName=shot one.png"_s) && started[0].contains(u"hasOldCloudKey=false"_s))
        << started[0].toStdString();

    processEvents();
    ASSERT_EQ(f.cloud.uploads.size(), 1);
    EXPECT_EQ(f.cloud.reservedNames, QStringList{u"shot one.png"_s});
    EXPECT_EQ(f.cloud.uploads[0].path, f.card.url);
    EXPECT_EQ(f.cloud.uploads[0].existingKey, std::nullopt);
    EXPECT_EQ(f.cloud.uploads[0].reservation, f.cloud.reservation);
    EXPECT_EQ(f.access.begun, 1);
    EXPECT_TRUE(clipboardShows(u"https://cdn.example/k/shot.png"_s)) << "the reserved link before the upload ends";

    f.clock->advance(0.1);
    f.cloud.answer(CloudUploadFixture::result(u"https://cdn.example/k/shot-final.png"_s, u"k/shot-final.png"_s));
    ASSERT_EQ(f.host.links.size(), 1);
    EXPECT_EQ(f.host.links[0], std::tuple(f.card.id, QUrl(u"https://cdn.example/k/shot-final.png"_s), u"k/shot-final.png"_s));
    EXPECT_EQ(clipboardText(), u"https://cdn.example/k/shot-final.png"_s);
    EXPECT_EQ(f.upload->cloudUploadProgress(f.card.id), (Progress{1, 150, QEasingCurve::InQuad}));
    EXPECT_TRUE(f.upload->isCloudUploading(f.card.id)) << "the ring stays until 0.6 s after the start";
    EXPECT_EQ(f.host.calls, (QStringList{u"pause"_s, u"link"_s}));

    f.clock->advance(0.49);
    EXPECT_TRUE(f.upload->isCloudUploading(f.card.id));
    f.clock->advance(0.01);
    EXPECT_FALSE(f.upload->isCloudUploading(f.card.id));
    EXPECT_EQ(f.host.calls, (QStringList{u"pause"_s, u"link"_s, u"sound"_s, u"resume"_s}));
    EXPECT_EQ(f.host.soundReduceMotion, QList<bool>{true});
    EXPECT_EQ(*f.access.stopped, 1);
    EXPECT_EQ(f.lines(u"Quick access cloud upload completed"_s).filter(u"fileName=shot one.png"_s).size(), 1);
    EXPECT_TRUE(f.cloud.deletedKeys.isEmpty()) << "a first upload has no older object";
    EXPECT_EQ(f.toast(), nullptr);
    EXPECT_FALSE(f.upload->isActionEnabled(*f.host.item(f.card.id))) << "uploaded with a fresh link";
    EXPECT_EQ(published, (QList<std::pair<bool, double>>{{true, 0}, {true, 0.8}, {true, 1}, {false, 0}}));
}

TEST(QuickAccessCloudUpload, UnreservedLinkIsCopiedAtTheEndAndALongUploadEndsAtOnce)
{
    CloudUploadFixture f;
    f.upload->uploadToCloud(f.card, false);
    processEvents();
    ASSERT_EQ(f.cloud.uploads.size(), 1);
    EXPECT_EQ(f.cloud.uploads[0].reservation, std::nullopt);
    EXPECT_EQ(clipboardText(), u"before the upload"_s);

    f.clock->advance(3);
    f.cloud.answer(CloudUploadFixture::result(u"https://cdn.example/shot.png"_s, u"shot.png"_s));
    EXPECT_EQ(clipboardText(), u"https://cdn.example/shot.png"_s);
    EXPECT_FALSE(f.upload->isCloudUploading(f.card.id)) << "no wait after 0.6 s have passed";
    EXPECT_EQ(f.host.calls, (QStringList{u"pause"_s, u"link"_s, u"sound"_s, u"resume"_s}));
    EXPECT_EQ(f.host.soundReduceMotion, QList<bool>{false});
}

// A card whose link went stale uploads again; its older object is deleted once the new one is
// stored, and a failed deletion leaves the new link alone.
TEST(QuickAccessCloudUpload, StaleCardUploadsAgainAndItsOlderObjectIsDeleted)
{
    const struct {
        const char* name;
        std::optional<CloudError> deleteError;
    } cases[] = {
        {"deleted", std::nullopt},
        {"deletion fails", CloudError::uploadFailed(403, L10n::CloudOperation::deleteFailed(u"AccessDenied"_s))},
    };
    for (const auto& c : cases) {
        CloudUploadFixture f;
        f.cloud.deleteError = c.deleteError;
        f.card.cloudURL = QUrl(u"https://cdn.example/old.png"_s);
        f.card.cloudKey = u"old.png"_s;
        f.card.isCloudStale = true;
        f.host.items = {f.card};
        EXPECT_TRUE(f.upload->isActionEnabled(f.card)) << c.name;

        f.upload->uploadToCloud(f.card, false);
        EXPECT_EQ(f.lines(u"Quick access cloud upload started"_s).filter(u"hasOldCloudKey=true"_s).size(), 1) << c.name;
        processEvents();
        f.clock->advance(1);
        f.cloud.answer(CloudUploadFixture::result(u"https://cdn.example/new.png"_s, u"new.png"_s));
        EXPECT_TRUE(f.cloud.deletedKeys.isEmpty()) << c.name << ": the deletion runs in the background";
        processEvents();
        EXPECT_EQ(f.cloud.deletedKeys, QStringList{u"old.png"_s}) << c.name;

        const QuickAccessItem after = *f.host.item(f.card.id);
        EXPECT_EQ(after.cloudURL, QUrl(u"https://cdn.example/new.png"_s)) << c.name;
        EXPECT_EQ(after.cloudKey, u"new.png"_s) << c.name;
        EXPECT_FALSE(after.isCloudStale) << c.name;

        const QStringList cleanup = f.lines(u"Quick access old cloud object cleanup failed"_s);
        if (c.deleteError) {
            ASSERT_EQ(cleanup.size(), 1) << c.name;
            EXPECT_TRUE(cleanup[0].contains(level(DiagnosticLogLevel::error))
                        && cleanup[0].contains(u"cleanup failed: Upload failed (HTTP 403): Delete failed: AccessDenied"_s)
                        && cleanup[0].contains(u"domain=CloudError"_s))
                << cleanup[0].toStdString();
        } else {
            EXPECT_TRUE(cleanup.isEmpty()) << c.name;
        }
    }
}

// A failed upload: the card keeps what it had and is released; an early link is withdrawn (the
// clipboard gets its contents back) and only then does the user get a toast.
TEST(QuickAccessCloudUpload, FailureWithdrawsAnEarlyLinkAndTellsTheUser)
{
    const struct {
        const char* name;
        bool reserves;
        CloudError error;
        std::optional<QString> toast;
    } cases[] = {
        {"reserved", true, CloudError::networkError(u"timed out"_s),
         u"Upload failed, the copied link will not work: Network error: timed out"_s},
        {"not reserved", false, CloudError::uploadFailed(403, u"Forbidden"_s), std::nullopt},
    };
    for (const auto& c : cases) {
        CloudUploadFixture f;
        if (c.reserves)
            f.cloud.reservation = CloudUploadReservation{u"r2"_s, u"k.png"_s, QUrl(u"https://r2.example/k.png"_s)};
        f.upload->uploadToCloud(f.card, false);
        processEvents();
        EXPECT_TRUE(clipboardShows(c.reserves ? u"https://r2.example/k.png"_s : u"before the upload"_s)) << c.name;

        f.cloud.answer(std::unexpected(c.error));
        EXPECT_FALSE(f.upload->isCloudUploading(f.card.id)) << c.name;
        EXPECT_EQ(f.upload->cloudUploadProgress(f.card.id), Progress{}) << c.name;
        EXPECT_EQ(clipboardText(), u"before the upload"_s) << c.name;
        EXPECT_EQ(f.host.calls, (QStringList{u"pause"_s, u"resume"_s})) << c.name << ": no link, no sound";
        EXPECT_EQ(*f.access.stopped, 1) << c.name;
        EXPECT_EQ(f.host.item(f.card.id)->cloudURL, std::nullopt) << c.name;
        EXPECT_TRUE(f.upload->isActionEnabled(f.card)) << c.name << ": the action is offered again";

        const AppToastPresentation* toast = f.toast();
        if (c.toast) {
            ASSERT_NE(toast, nullptr) << c.name;
            EXPECT_EQ(toast->message, *c.toast);
            EXPECT_EQ(toast->style, AppToastStyle::error);
            EXPECT_EQ(toast->variant, AppToastVariant::compact);
            EXPECT_EQ(toast->iconMode, AppToastIconMode::symbol);
            EXPECT_EQ(f.toasts.activePosition(), AppToastPosition::bottomCenter);
            EXPECT_EQ(f.toasts.pendingDismissMilliseconds(), 2500);
        } else {
            EXPECT_EQ(toast, nullptr) << c.name;
        }

        const QStringList failed = f.lines(u"Quick access cloud upload failed: "_s + c.error.description());
        ASSERT_EQ(failed.size(), 1) << c.name;
        EXPECT_TRUE(failed[0].contains(level(DiagnosticLogLevel::error)) && failed[0].contains(kCloud)
                    && failed[0].contains(u"domain=CloudError"_s) && failed[0].contains(u"fileName=shot one.png"_s))
            << failed[0].toStdString();
    }
}

TEST(QuickAccessCloudUpload, UploadingOrUploadedCardsAreOnlyLogged)
{
    CloudUploadFixture f;
    f.upload->uploadToCloud(f.card, false);
    f.upload->uploadToCloud(f.card, false);  // a second click while the first runs
    processEvents();
    EXPECT_EQ(f.cloud.uploads.size(), 1);
    EXPECT_EQ(f.lines(u"Quick access cloud upload skipped"_s).filter(u"isUploading=true"_s).filter(u"alreadyUploaded=false"_s).size(), 1);

    QuickAccessItem uploaded = QuickAccessItem::dadevoviza(u"/tmp/dz-cloud/up.png"_s, QImage());
    uploaded.cloudURL = QUrl(u"https://cdn.example/up.png"_s);
    EXPECT_FALSE(f.upload->isActionEnabled(uploaded));
    f.upload->uploadToCloud(uploaded, false);
    processEvents();
    EXPECT_EQ(f.cloud.uploads.size(), 1);
    EXPECT_FALSE(f.upload->isCloudUploading(uploaded.id));
    EXPECT_EQ(f.lines(u"Quick access cloud upload skipped"_s).filter(u"alreadyUploaded=true"_s).size(), 1);
    EXPECT_EQ(f.host.calls, QStringList{u"pause"_s}) << "the skipped requests hold nothing";
}

// Storage that is not set up: the action is not offered, and an upload asked for anyway fails as
// not configured, with no link anywhere.
TEST(QuickAccessCloudUpload, UnconfiguredStorageReportsNotConfigured)
{
    CloudManagerRig unconfigured;
    CloudUploadFixture f(unconfigured.manager.get());

    EXPECT_FALSE(f.upload->isActionEnabled(f.card));
    f.upload->uploadToCloud(f.card, false);
    processEvents();
    EXPECT_FALSE(f.upload->isCloudUploading(f.card.id));
    EXPECT_TRUE(f.host.links.isEmpty());
    EXPECT_EQ(f.host.calls, (QStringList{u"pause"_s, u"resume"_s}));
    EXPECT_EQ(clipboardText(), u"before the upload"_s);
    EXPECT_EQ(f.toast(), nullptr);
    EXPECT_EQ(f.lines(u"Quick access cloud upload failed: Cloud storage is not configured. Please set up your credentials in Settings → Cloud."_s)
                  .size(),
              1);
}

// The card goes while its upload runs, or the uploader itself goes (also while the link is being
// reserved): the run still ends, or is dropped without touching what is gone.
TEST(QuickAccessCloudUpload, RunsOutliveTheirCardAndEndWithTheirUploader)
{
    {
        CloudUploadFixture f;
        f.upload->uploadToCloud(f.card, false);
        processEvents();
        f.host.removeFromStack(f.card.id);
        f.cloud.answer(CloudUploadFixture::result(u"https://cdn.example/gone.png"_s, u"gone.png"_s));
        f.clock->advance(1);
        EXPECT_EQ(f.host.calls, (QStringList{u"pause"_s, u"link"_s, u"sound"_s, u"resume"_s}));
        EXPECT_FALSE(f.upload->isCloudUploading(f.card.id));
    }
    {
        CloudUploadFixture f;
        f.upload->uploadToCloud(f.card, false);
        processEvents();
        f.upload.reset();
        EXPECT_EQ(*f.access.stopped, 1);
        f.cloud.answer(CloudUploadFixture::result(u"https://cdn.example/late.png"_s, u"late.png"_s));
        EXPECT_TRUE(f.host.links.isEmpty());
    }
    {
        CloudUploadFixture f;
        f.cloud.reservation = CloudUploadReservation{u"s3"_s, u"k/late.png"_s, QUrl(u"https://cdn.example/k/late.png"_s)};
        f.cloud.reservations.hold = true;
        f.upload->uploadToCloud(f.card, false);
        processEvents();
        ASSERT_EQ(f.cloud.reservations.held.size(), 1);
        f.upload.reset();
        f.cloud.reservations.release();
        EXPECT_EQ(clipboardText(), u"before the upload"_s);
        EXPECT_TRUE(f.cloud.uploads.isEmpty());
        EXPECT_EQ(*f.access.stopped, 1);
    }
}

// A card's upload against the local S3 server: the reserved link on the clipboard before the
// upload ends, the card's link the stored object's.
TEST(QuickAccessCloudUpload, ACardUploadsToTheStorageWithItsLinkCopiedEarly)
{
    DZ_REQUIRE_S3RVER();
    S3rverManager cloud;
    CloudUploadFixture f(cloud.manager.get());
    f.card = QuickAccessItem::dadevoviza(cloud.png(u"card shot.png"_s), QImage());
    f.host.items = {f.card};
    f.upload->uploadToCloud(f.card, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return clipboardText().startsWith(S3rver::url().toString()); }, 10000));
    const QString early = clipboardText();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.host.links.isEmpty(); }, 20000));
    const QUrl link = std::get<1>(f.host.links[0]);
    EXPECT_EQ(link.toString(QUrl::FullyEncoded), early) << "the reserved link is the final one";
    EXPECT_EQ(clipboardText(), early);
    const URLResponse stored = cloud.fetch(link);
    EXPECT_EQ(stored.statusCode, 200);
    EXPECT_EQ(stored.body, S3rverManager::contents(f.card.url));
    f.clock->advance(1);
}
