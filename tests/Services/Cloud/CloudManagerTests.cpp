#include "Services/Cloud/CloudManager.h"

#include "CloudKeychainFixture.h"
#include "CloudLogEntries.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudCallLater.h"
#include "Services/Cloud/CloudManagerKeychain.h"
#include "Services/Cloud/CloudManagerState.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Cloud/CloudUploadHistoryStore.h"
#include "Services/Cloud/CloudUploadThumbnails.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/Network/URLSessionProtocol.h"
#include "support/ManualDelayScheduler.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <deque>
#include <map>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QDateTime kUploadTime(QDate(2026, 3, 7), QTime(14, 30, 5), QTimeZone::utc());

// A backend that answers from a script, on later turns, and remembers what it was asked.
struct ScriptedProvider final : CloudProvider {
    explicit ScriptedProvider(CloudProviderType type) : type(type) {}

    CloudProviderType type;
    std::deque<std::expected<CloudUploadResult, CloudError>> uploads;  // one per attempt; success when empty
    std::map<QString, CloudError> deleteFailures;
    QList<CloudUploadDestination> destinations;
    QStringList contentTypes;
    QStringList deleted;
    QList<double> progressToReport;

    CloudProviderType providerType() const override { return type; }
    void upload(const QString& filePath, const QString& contentType, CloudExpireTime, const CloudUploadDestination& destination,
                Progress progress, UploadCompletion done) override
    {
        destinations << destination;
        contentTypes << contentType;
        for (double fraction : progressToReport)
            progress(fraction);
        std::expected<CloudUploadResult, CloudError> result = CloudUploadResult {
            generatePublicURL(destination.key.isEmpty() ? u"new-"_s + QFileInfo(filePath).fileName() : destination.key),
            destination.key.isEmpty() ? u"new-"_s + QFileInfo(filePath).fileName() : destination.key, QFileInfo(filePath).size(),
            kUploadTime};
        if (!uploads.empty()) {
            result = uploads.front();
            uploads.pop_front();
        }
        cloudAnswerLater<std::expected<CloudUploadResult, CloudError>>(std::move(done), result);
    }
    std::optional<QString> reserveObjectKey(const QString& fileName, const QString&) override { return u"reserved/"_s + fileName; }
    QUrl generatePublicURL(const QString& key) const override { return QUrl(u"https://share.example/"_s + key); }
    void deleteObject(const QString& key, Completion done) override
    {
        deleted << key;
        const auto failure = deleteFailures.find(key);
        cloudAnswerLater<std::expected<void, CloudError>>(
            std::move(done), failure == deleteFailures.end() ? std::expected<void, CloudError> {} : std::unexpected(failure->second));
    }
    void setExpiration(int, Completion done) override { cloudAnswerLater<std::expected<void, CloudError>>(std::move(done), {}); }
    void removeExpiration(Completion done) override { cloudAnswerLater<std::expected<void, CloudError>>(std::move(done), {}); }
    void validate(Completion done) override { cloudAnswerLater<std::expected<void, CloudError>>(std::move(done), {}); }
};

// Remembers the requests; answers none of them.
struct RecordingSession final : URLSessionProtocol {
    QList<URLRequest> requests;
    void data(const URLRequest& request, std::function<void(Result)>) override { requests << request; }
    void upload(const URLRequest& request, const QString&, std::shared_ptr<URLSessionUploadProgressDelegate>,
                std::function<void(Result)>) override
    {
        requests << request;
    }
};

CloudError networkFailure()
{
    return CloudError::networkError(u"Connection reset"_s);
}

struct ManagerFixture : CloudKeychainFixture {
    TempHome home;
    UserDefaults defaults {QString()};
    CloudManagerKeychain managerKeychain {store, log};
    std::unique_ptr<CloudManagerState> state;
    ManualClock clock {kUploadTime};
    DatabaseRegistry registry {home.paths().applicationSupport(), clock};
    CloudUploadHistoryStore history {registry, log};
    CloudUploadThumbnails thumbnails {home.path() + u"/thumbnails"_s, log, nullptr};
    ManualDelayScheduler scheduler;
    RecordingSession session;
    std::chrono::steady_clock::time_point monotonic {};

    std::shared_ptr<ScriptedProvider> custom = std::make_shared<ScriptedProvider>(CloudProviderType::awsS3);
    std::shared_ptr<ScriptedProvider> hosted = std::make_shared<ScriptedProvider>(CloudProviderType::vuroCloud);
    bool customConfigured = true;
    std::optional<QUrl> hostedURL = QUrl(u"https://api.hosted.example"_s);
    std::unique_ptr<CloudManager> manager;

    CloudManager& make()
    {
        state = std::make_unique<CloudManagerState>(defaults, managerKeychain, log, CloudManagerState::Hooks {}, true);
        manager = std::make_unique<CloudManager>(CloudManager::Dependencies {
            .state = *state,
            .activeUploadProvider =
                [this](auto done) {
                    std::optional<CloudProviderFactory::ActiveProvider> active;
                    if (state->storageMode() == CloudStorageMode::vuroCloud)
                        active = CloudProviderFactory::ActiveProvider {hosted, CloudExpireTime::sevenDays, {{u"provider"_s, u"vuro_cloud"_s}}};
                    else if (customConfigured)
                        active = CloudProviderFactory::ActiveProvider {custom, CloudExpireTime::thirtyDays, {{u"provider"_s, u"aws_s3"_s}}};
                    cloudAnswerLater<std::optional<CloudProviderFactory::ActiveProvider>>(std::move(done), active);
                },
            .deletionProvider =
                [this](bool forVuroCloud, auto done) {
                    std::shared_ptr<CloudProvider> provider = forVuroCloud ? hosted : customConfigured ? custom : nullptr;
                    cloudAnswerLater<std::shared_ptr<CloudProvider>>(std::move(done), provider);
                },
            .history = history,
            .thumbnails = thumbnails,
            .logger = log,
            .scheduler = scheduler,
            .session = session,
            .hostedBaseURL = hostedURL,
            .monotonicNow = [this] { return monotonic; },
        });
        return *manager;
    }
    void useCustom(const QString& region = u"eu-west-1"_s, const std::optional<QString>& endpoint = std::nullopt,
                   CloudProviderType type = CloudProviderType::awsS3)
    {
        defaults.set(CloudSettings::storageModeKey, u"custom"_s);
        defaults.set(CloudSettings::configuredKey, true);
        defaults.set(CloudSettings::providerTypeKey, toRaw(type).toString());
        defaults.set(CloudSettings::bucketKey, u"shots"_s);
        defaults.set(CloudSettings::regionKey, region);
        if (endpoint)
            defaults.set(CloudSettings::endpointKey, *endpoint);
    }

    QString file(const QString& name)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = home.path() + u'/' + name;
        if (name.endsWith(u".png"_s, Qt::CaseInsensitive))
            EXPECT_TRUE(image.save(path, "PNG"));
        else
            home.writeFile(name, "not a picture");
        return path;
    }
    UploadResult upload(const QString& path, const std::optional<QString>& existingKey = std::nullopt,
                        const std::optional<CloudUploadReservation>& reservation = std::nullopt)
    {
        return awaitCompletion<UploadResult>([&](auto done) { manager->upload(path, existingKey, reservation, done); })
            .value_or(std::unexpected(CloudError::invalidResponse()));
    }
    std::optional<CloudUploadReservation> reserve(const QString& name)
    {
        return awaitCompletion<std::optional<CloudUploadReservation>>([&](auto done) { manager->reserveUpload(name, done); })
            .value_or(std::nullopt);
    }
    CloudUploadRecord record(const QString& key, CloudProviderType type, const QString& name = u"shot.png"_s)
    {
        return {QUuid::createUuid(), name, QUrl(u"https://share.example/"_s + key), key, 10, kUploadTime, type, CloudExpireTime::sevenDays,
                u"image/png"_s};
    }
    void addRecords(const QList<CloudUploadRecord>& records)
    {
        for (const CloudUploadRecord& r : records) {
            history.add(r);
            QFile preview(thumbnails.thumbnailPath(r.id));
            QDir().mkpath(thumbnails.thumbnailsDirectory());
            ASSERT_TRUE(preview.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return history.records().size() >= records.size(); }, 5000));
    }
    QStringList keysInHistory() const
    {
        QStringList keys;
        for (const CloudUploadRecord& r : history.records())
            keys << r.key;
        keys.sort();
        return keys;
    }
    bool settleHistory(const QStringList& expected)
    {
        return QTest::qWaitFor([&] { return keysInHistory() == expected; }, 5000);
    }
};

} // namespace

TEST(CloudManager, ContentTypesFollowTheLowerCasedExtension)
{
    for (const auto& [name, type] : {std::pair {u"a.PNG"_s, u"image/png"_s}, {u"b.jpeg"_s, u"image/jpeg"_s}, {u"c.Tif"_s, u"image/tiff"_s},
             {u"d.heic"_s, u"image/heic"_s}, {u"e.MOV"_s, u"video/quicktime"_s}, {u"f.mp4"_s, u"video/mp4"_s},
             {u"g.txt"_s, u"application/octet-stream"_s}, {u"noextension"_s, u"application/octet-stream"_s}})
        EXPECT_EQ(CloudManager::mimeType(u"/tmp/"_s + name), type) << name.toStdString();
}

// The history announces the new row, then once more when the image's preview file is written,
// so that a window already showing the row takes the preview.
TEST(CloudManager, AWrittenImagePreviewIsAnnouncedByTheHistory)
{
    ManagerFixture f;
    f.useCustom();
    f.make();
    QSignalSpy notices(&f.history, &CloudUploadHistoryStore::recordsChanged);
    const UploadResult result = f.upload(f.file(u"shot.png"_s));
    ASSERT_TRUE(result.has_value()) << result.error().description().toStdString();
    ASSERT_TRUE(f.settleHistory({result->key}));
    const QString preview = f.thumbnails.thumbnailPath(f.history.records().front().id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(preview); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return notices.count() >= 2; }, 5000)) << notices.count();
}

TEST(CloudManager, AReservedUploadRecordsItselfWithAPreviewAndKeepsTheEarlyLink)
{
    ManagerFixture f;
    f.useCustom();
    f.custom->progressToReport = {0.25, 0.75};
    CloudManager& manager = f.make();
    EXPECT_TRUE(manager.isConfigured());

    const std::optional<CloudUploadReservation> reservation = f.reserve(u"shot.png"_s);
    ASSERT_TRUE(reservation.has_value());
    EXPECT_EQ(reservation->providerType, u"aws_s3"_s);
    EXPECT_EQ(reservation->publicURL, QUrl(u"https://share.example/reserved/shot.png"_s));

    const UploadResult result = f.upload(f.file(u"shot.png"_s), std::nullopt, reservation);
    ASSERT_TRUE(result.has_value()) << result.error().description().toStdString();
    EXPECT_EQ(result->publicURL, reservation->publicURL);
    EXPECT_EQ(f.custom->destinations, QList {CloudUploadDestination::reserved(u"reserved/shot.png"_s)});
    EXPECT_EQ(f.custom->contentTypes, QStringList {u"image/png"_s});
    EXPECT_FALSE(f.state->isUploading());
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.state->uploadProgress() == 0.75; }, 5000));

    ASSERT_TRUE(f.settleHistory({u"reserved/shot.png"_s}));
    const CloudUploadRecord record = f.history.records().front();
    EXPECT_EQ(record.providerType, CloudProviderType::awsS3);
    EXPECT_EQ(record.expireTime, CloudExpireTime::thirtyDays);
    EXPECT_EQ(record.contentType, u"image/png"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(f.thumbnails.thumbnailPath(record.id)); }, 10000));

    const QStringList lines = f.log.lines();
    EXPECT_EQ(entriesOf(lines, u"INF"_s, u"Cloud upload started"_s).size(), 1) << lines.join(u'\n').toStdString();
    const QStringList completed = entriesOf(lines, u"INF"_s, u"Cloud upload completed"_s);
    ASSERT_EQ(completed.size(), 1);
    for (const QString& detail : {u"destination=reserved"_s, u"reservedLinkKept=true"_s, u"contentType=image/png"_s, u"durationMs=0"_s})
        EXPECT_TRUE(completed.front().contains(detail)) << completed.front().toStdString();
}

TEST(CloudManager, TheDestinationFollowsTheExistingKeyThenTheReservation)
{
    struct Case {
        const char* name;
        std::optional<CloudProviderType> existingRecordType;  // none: no record with the key
        bool withExistingKey;
        std::optional<QString> reservationType;
        CloudUploadDestination expected;
        bool oldKeyDeleted;
    };
    const Case cases[] = {
        {"existing key, no record", std::nullopt, true, std::nullopt, CloudUploadDestination::overwrite(u"old"_s), false},
        {"existing key of this backend", CloudProviderType::awsS3, true, u"aws_s3"_s, CloudUploadDestination::overwrite(u"old"_s), false},
        {"existing key of another backend", CloudProviderType::vuroCloud, true, std::nullopt, CloudUploadDestination::newObject(), true},
        {"nothing given", std::nullopt, false, std::nullopt, CloudUploadDestination::newObject(), false},
        {"reservation of another backend", std::nullopt, false, u"vuro_cloud"_s, CloudUploadDestination::newObject(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManagerFixture f;
        f.useCustom();
        f.make();
        if (c.existingRecordType)
            f.addRecords({f.record(u"old"_s, *c.existingRecordType)});
        std::optional<CloudUploadReservation> reservation;
        if (c.reservationType)
            reservation = CloudUploadReservation {*c.reservationType, u"reserved/x.png"_s, QUrl(u"https://share.example/reserved/x.png"_s)};
        const UploadResult result = f.upload(f.file(u"x.png"_s), c.withExistingKey ? std::optional(u"old"_s) : std::nullopt, reservation);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(f.custom->destinations, QList {c.expected});
        if (c.oldKeyDeleted) {
            // The old object goes through the backend that holds it, in the background.
            ASSERT_TRUE(QTest::qWaitFor([&] { return f.hosted->deleted == QStringList {u"old"_s}; }, 5000));
            EXPECT_TRUE(f.settleHistory({u"new-x.png"_s}));
        } else {
            QTest::qWait(0);
            EXPECT_TRUE(f.hosted->deleted.isEmpty());
            EXPECT_TRUE(f.custom->deleted.isEmpty());
        }
        if (reservation) {
            const QStringList completed = entriesOf(f.log.lines(), u"INF"_s, u"Cloud upload completed"_s);
            ASSERT_EQ(completed.size(), 1);
            EXPECT_TRUE(completed.front().contains(u"reservedLinkKept=false"_s)) << completed.front().toStdString();
        }
    }
}

TEST(CloudManager, OnlyAReservedUploadRetriesNetworkFailuresAfterOneThenTwoSeconds)
{
    ManagerFixture f;
    f.useCustom();
    f.make();
    f.custom->uploads = {std::unexpected(networkFailure()), std::unexpected(networkFailure()), std::unexpected(networkFailure())};
    const CloudUploadReservation reservation {u"aws_s3"_s, u"reserved/r.png"_s, QUrl(u"https://share.example/reserved/r.png"_s)};

    std::optional<UploadResult> result;
    f.manager->upload(f.file(u"r.png"_s), std::nullopt, reservation, [&](UploadResult r) { result = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.scheduler.pendingCount() == 1; }, 5000));
    EXPECT_TRUE(f.state->isUploading());
    f.scheduler.advance(999ms);
    EXPECT_EQ(f.custom->destinations.size(), 1);
    f.scheduler.advance(1ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.scheduler.pendingCount() == 1; }, 5000));
    f.scheduler.advance(2s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    EXPECT_EQ(f.scheduler.requested, (std::vector<std::chrono::milliseconds> {1s, 2s}));
    EXPECT_EQ(f.custom->destinations.size(), 3);
    ASSERT_FALSE(result->has_value());
    EXPECT_EQ(result->error().code, CloudError::Code::networkError);
    EXPECT_FALSE(f.state->isUploading());
    const QStringList lines = f.log.lines();
    EXPECT_EQ(entriesOf(lines, u"WRN"_s, u"Reserved cloud upload hit a network error; retrying"_s).size(), 2);
    EXPECT_EQ(entriesOf(lines, u"ERR"_s, u"Cloud upload failed: "_s).size(), 1);
    QTest::qWait(0);
    EXPECT_TRUE(f.history.records().isEmpty());

    // A second success after one failure returns the success; other failures and destinations go at once.
    f.custom->destinations.clear();
    f.custom->uploads = {std::unexpected(networkFailure())};
    result.reset();
    f.manager->upload(f.file(u"r.png"_s), std::nullopt, reservation, [&](UploadResult r) { result = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.scheduler.pendingCount() == 1; }, 5000));
    f.scheduler.advance(1s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    EXPECT_TRUE(result->has_value());

    for (const auto& [error, reserved] : {std::pair {CloudError::uploadFailed(500, u"boom"_s), true}, {networkFailure(), false}}) {
        f.custom->destinations.clear();
        f.custom->uploads = {std::unexpected(error)};
        const UploadResult once = f.upload(f.file(u"r.png"_s), std::nullopt, reserved ? std::optional(reservation) : std::nullopt);
        ASSERT_FALSE(once.has_value());
        EXPECT_EQ(once.error(), error);
        EXPECT_EQ(f.custom->destinations.size(), 1);
    }
    EXPECT_EQ(f.scheduler.pendingCount(), 0u);
}

TEST(CloudManager, WithoutAProviderNothingStartsAndOverlappingUploadsKeepTheFlagUntilTheLast)
{
    ManagerFixture f;
    f.useCustom();
    f.customConfigured = false;
    f.make();
    const UploadResult refused = f.upload(f.file(u"a.png"_s));
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().code, CloudError::Code::notConfigured);
    EXPECT_EQ(entriesOf(f.log.lines(), u"WRN"_s, u"Cloud upload requested while provider is not configured {fileName=a.png}"_s).size(), 1);
    EXPECT_FALSE(f.reserve(u"a.png"_s).has_value());

    f.customConfigured = true;
    f.custom->uploads = {std::unexpected(networkFailure())};  // the first fails without retry
    std::optional<UploadResult> first, second;
    QList<bool> flags;
    QObject::connect(f.state.get(), &CloudManagerState::isUploadingChanged, [&] { flags << f.state->isUploading(); });
    f.manager->upload(f.file(u"a.png"_s), std::nullopt, std::nullopt, [&](UploadResult r) {
        first = r;
        EXPECT_TRUE(f.state->isUploading()) << "the second upload still runs";
    });
    f.manager->upload(f.file(u"b.png"_s), std::nullopt, std::nullopt, [&](UploadResult r) { second = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return first && second; }, 5000));
    EXPECT_FALSE(f.state->isUploading());
    EXPECT_EQ(flags, (QList<bool> {true, false}));
}

TEST(CloudManager, PrewarmSendsOneHeadRequestPerHalfMinuteToTheUploadHost)
{
    ManagerFixture f;
    f.useCustom(u""_s);
    CloudManager& manager = f.make();
    manager.prewarmUploadConnection();
    manager.prewarmUploadConnection();
    ASSERT_EQ(f.session.requests.size(), 1);
    EXPECT_EQ(f.session.requests[0].method, "HEAD");
    EXPECT_EQ(f.session.requests[0].timeout, 10s);
    EXPECT_EQ(f.session.requests[0].request.url(), QUrl(u"https://s3.us-east-1.amazonaws.com"_s));
    f.monotonic += 30s;
    manager.prewarmUploadConnection();
    EXPECT_EQ(f.session.requests.size(), 2);

    for (const auto& [type, endpoint, expected] :
         {std::tuple {CloudProviderType::cloudflareR2, std::optional(u"https://acct.r2.example"_s), std::optional(QUrl(u"https://acct.r2.example"_s))},
          {CloudProviderType::googleDrive, std::optional<QString>(), std::optional<QUrl>()},
          {CloudProviderType::awsS3, std::optional(u"not a url"_s), std::optional<QUrl>()}}) {
        CloudConfiguration config;
        config.providerType = type;
        config.endpoint = endpoint;
        EXPECT_EQ(CloudManager::uploadHost(config), expected);
    }

    // Nothing to warm leaves the half minute unstarted: a later set-up warms at once.
    ManagerFixture g;
    g.useCustom(u"eu-west-1"_s, std::nullopt, CloudProviderType::googleDrive);
    g.make().prewarmUploadConnection();
    EXPECT_TRUE(g.session.requests.isEmpty());
    g.useCustom(u"eu-west-1"_s);
    g.manager->reloadStateFromDefaults();
    g.manager->prewarmUploadConnection();
    ASSERT_EQ(g.session.requests.size(), 1);
    EXPECT_EQ(g.session.requests[0].request.url(), QUrl(u"https://s3.eu-west-1.amazonaws.com"_s));

    ManagerFixture hosted;
    hosted.make().prewarmUploadConnection();
    EXPECT_TRUE(hosted.manager->isConfigured());
    ASSERT_EQ(hosted.session.requests.size(), 1);
    EXPECT_EQ(hosted.session.requests[0].request.url(), QUrl(u"https://api.hosted.example"_s));
}

TEST(CloudManager, TheHostedModeOfABuildWithoutTheHostedServiceIsNotConfigured)
{
    ManagerFixture f;
    f.hostedURL.reset();
    CloudManager& manager = f.make();
    EXPECT_FALSE(manager.isConfigured());
    manager.prewarmUploadConnection();
    EXPECT_TRUE(f.session.requests.isEmpty());

    int changes = 0;
    QObject::connect(&manager, &CloudManager::isConfiguredChanged, [&] { ++changes; });
    f.useCustom();
    manager.reloadStateFromDefaults();
    EXPECT_TRUE(manager.isConfigured());
    EXPECT_EQ(changes, 1);
}

TEST(CloudManager, DeletingByKeyOrRecordUsesTheBackendThatHoldsIt)
{
    ManagerFixture f;
    f.useCustom();
    f.make();
    const CloudUploadRecord hostedRecord = f.record(u"h1"_s, CloudProviderType::vuroCloud);
    const CloudUploadRecord twin = f.record(u"h1"_s, CloudProviderType::vuroCloud);
    const CloudUploadRecord customRecord = f.record(u"c1"_s, CloudProviderType::awsS3);
    const CloudUploadRecord otherBackend = f.record(u"r1"_s, CloudProviderType::cloudflareR2);
    f.addRecords({hostedRecord, twin, customRecord, otherBackend});

    // A hosted key while the mode is custom: the hosted backend, every row and preview of the key.
    EXPECT_TRUE(awaitDone([&](auto done) { f.manager->deleteByKey(u"h1"_s, done); }).has_value());
    EXPECT_EQ(f.hosted->deleted, QStringList {u"h1"_s});
    ASSERT_TRUE(f.settleHistory({u"c1"_s, u"r1"_s}));
    EXPECT_FALSE(QFile::exists(f.thumbnails.thumbnailPath(hostedRecord.id)));
    EXPECT_FALSE(QFile::exists(f.thumbnails.thumbnailPath(twin.id)));

    // A key nobody recorded goes to the backend of the storage mode.
    EXPECT_TRUE(awaitDone([&](auto done) { f.manager->deleteByKey(u"unknown"_s, done); }).has_value());
    EXPECT_EQ(f.custom->deleted, QStringList {u"unknown"_s});

    // A failed delete keeps the record and its preview.
    f.custom->deleteFailures.emplace(u"c1"_s, CloudError::uploadFailed(403, u"denied"_s));
    const VoidResult failed = awaitDone([&](auto done) { f.manager->deleteFromCloud(customRecord, done); });
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error().statusCode, 403);
    EXPECT_TRUE(QFile::exists(f.thumbnails.thumbnailPath(customRecord.id)));
    f.custom->deleteFailures.clear();
    EXPECT_TRUE(awaitDone([&](auto done) { f.manager->deleteFromCloud(customRecord, done); }).has_value());
    ASSERT_TRUE(f.settleHistory({u"r1"_s}));
    EXPECT_FALSE(QFile::exists(f.thumbnails.thumbnailPath(customRecord.id)));

    // A record of a backend no longer configured is not sent to the current one, whose "not
    // found" would drop it while the object stays stored.
    const VoidResult elsewhere = awaitDone([&](auto done) { f.manager->deleteFromCloud(otherBackend, done); });
    ASSERT_FALSE(elsewhere.has_value());
    EXPECT_EQ(elsewhere.error().code, CloudError::Code::notConfigured);
    EXPECT_FALSE(awaitDone([&](auto done) { f.manager->deleteByKey(u"r1"_s, done); }).has_value());
    EXPECT_EQ(f.custom->deleted, (QStringList {u"unknown"_s, u"c1"_s, u"c1"_s}));
    QTest::qWait(0);
    EXPECT_EQ(f.keysInHistory(), QStringList {u"r1"_s});

    const QStringList lines = f.log.lines();
    EXPECT_EQ(entriesOf(lines, u"INF"_s, u"Cloud delete-by-key completed"_s).size(), 2);
    EXPECT_EQ(entriesOf(lines, u"ERR"_s, u"Cloud delete failed: "_s).size(), 1);
    EXPECT_EQ(entriesOf(lines, u"INF"_s, u"Cloud delete started {contentType=image/png, fileName=shot.png, provider=aws_s3}"_s).size(), 2)
        << lines.join(u'\n').toStdString();
}

TEST(CloudManager, ABulkDeleteKeepsTheRecordsWhoseObjectStayed)
{
    ManagerFixture f;
    f.useCustom();
    f.make();
    QList<CloudUploadRecord> records;
    for (int i = 1; i <= 5; ++i)
        records << f.record(u"k%1"_s.arg(i), CloudProviderType::awsS3);
    f.addRecords(records);
    f.custom->deleteFailures.emplace(u"k2"_s, CloudError::uploadFailed(500, u"second"_s));
    f.custom->deleteFailures.emplace(u"k4"_s, CloudError::uploadFailed(503, u"fourth"_s));

    const VoidResult result = awaitDone([&](auto done) { f.manager->deleteAllFromCloud(records, done); });
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().statusCode, 503);
    EXPECT_EQ(f.custom->deleted, (QStringList {u"k1"_s, u"k2"_s, u"k3"_s, u"k4"_s, u"k5"_s}));
    ASSERT_TRUE(f.settleHistory({u"k2"_s, u"k4"_s}));
    EXPECT_TRUE(QFile::exists(f.thumbnails.thumbnailPath(records[1].id)));
    EXPECT_FALSE(QFile::exists(f.thumbnails.thumbnailPath(records[0].id)));
    EXPECT_EQ(entriesOf(f.log.lines(), u"WRN"_s, u"Bulk cloud delete completed {failedCount=2, recordCount=5}"_s).size(), 1);

    // Hosted and custom records without a custom storage: the hosted ones go, then notConfigured.
    ManagerFixture g;
    g.useCustom();
    g.customConfigured = false;
    g.make();
    const QList<CloudUploadRecord> mixed {g.record(u"h"_s, CloudProviderType::vuroCloud), g.record(u"c"_s, CloudProviderType::awsS3)};
    g.addRecords(mixed);
    const VoidResult skipped = awaitDone([&](auto done) { g.manager->deleteAllFromCloud(mixed, done); });
    ASSERT_FALSE(skipped.has_value());
    EXPECT_EQ(skipped.error().code, CloudError::Code::notConfigured);
    EXPECT_TRUE(g.settleHistory({u"c"_s}));
    EXPECT_EQ(entriesOf(g.log.lines(), u"WRN"_s, u"Bulk cloud delete skipped records whose provider is not configured {skippedCount=1}"_s)
                  .size(),
        1);

    // Nothing to delete still answers, on a later turn.
    EXPECT_TRUE(awaitDone([&](auto done) { g.manager->deleteAllFromCloud({}, done); }).has_value());
    EXPECT_EQ(entriesOf(g.log.lines(), u"INF"_s, u"Bulk cloud delete completed {failedCount=0, recordCount=0}"_s).size(), 1);
}
