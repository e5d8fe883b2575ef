#include "Services/PostCapture/CaptureCloudUploadService.h"

#include "Platform/ClipboardReader.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Cloud/S3rverCloudManager.h"
#include "Shared/Localization/Texts/CloudOperation.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"
#include "support/LaterReservations.h"
#include "support/TestCaptureWriter.h"
#include "support/TestLogger.h"
#include "support/TestToasts.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A storage of the test's own: reserves when given a reservation, answers an upload when told.
struct ScriptedCloud final : CloudManaging {
    bool configured = true;
    mutable int configuredQuestions = 0;
    std::optional<CloudUploadReservation> reservation;
    QStringList reservedNames;
    QStringList uploadedPaths;
    UploadCompletion pending;

    bool isConfigured() const override
    {
        ++configuredQuestions;
        return configured;
    }
    void reserveUpload(const QString& fileName, ReserveCompletion done) override
    {
        reservedNames << fileName;
        answerReservationLater(std::move(done), reservation);
    }
    void upload(const QString& path, const std::optional<QString>&, const std::optional<CloudUploadReservation>&,
                UploadCompletion done) override
    {
        uploadedPaths << path;
        pending = std::move(done);
    }
    void deleteByKey(const QString&, DeleteCompletion done) override { done({}); }

    void answer(std::expected<CloudUploadResult, CloudError> result)
    {
        auto done = std::move(pending);
        pending = {};
        done(std::move(result));
    }
};

struct Fixture {
    UserDefaults defaults{QString()};
    TestLogger log;
    TestToasts toasts;
    TestCaptureWriter writer{log, defaults};
    QTemporaryDir& dir = writer.dir;
    ExportFolderAccess& access = writer.access;
    ScriptedCloud cloud;
    QtClipboardReader clipboardReader;
    QList<QuickAccessItem> cards;
    QList<std::tuple<QUuid, QUrl, QString>> linkedCards;
    std::unique_ptr<CaptureCloudUploadService> service;

    explicit Fixture(CloudManaging* cloudManager = nullptr)
    {
        service = std::make_unique<CaptureCloudUploadService>(CaptureCloudUploadService::Dependencies{
            .cloud = cloudManager ? *cloudManager : cloud,
            .saver = writer.saver,
            .runAfterCaptureActions = writer.afterCapture(),
            .fileAccess = access,
            .toasts = toasts,
            .clipboard = *QGuiApplication::clipboard(),
            .clipboardChangeCount = &ClipboardHelper::changeCount,
            .clipboardReader = &clipboardReader,
            .quickAccessItems = [this] { return cards; },
            .setQuickAccessCloudURL = [this](const QUuid& id, const QUrl& url, const QString& key) { linkedCards.append({id, url, key}); },
        });
        QGuiApplication::clipboard()->setText(u"before the upload"_s);
    }

    std::optional<QString> save(std::optional<QString> folder = std::nullopt)
    {
        QImage image(20, 10, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        std::optional<std::optional<QString>> result;
        service->saveToExportDirectory(image, 1.0, ImageFormat::png(), CaptureContext{}, folder,
                                       [&](std::optional<QString> path) { result = path; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
        return result.value_or(std::nullopt);
    }
    // Uploads `file` and waits until its upload has started.
    void uploadAndCopyLink(const QString& file)
    {
        const qsizetype started = cloud.uploadedPaths.size();
        service->uploadAndCopyLink(file);
        EXPECT_TRUE(QTest::qWaitFor([&] { return cloud.uploadedPaths.size() > started; }, 5000));
    }
    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    // The early copy goes once what it replaces is read.
    static bool clipboardShows(const QString& text)
    {
        return QTest::qWaitFor([&] { return clipboardText() == text; }, 10000);
    }
    static CloudUploadResult uploaded(const QString& link) { return {QUrl(link), u"k/shot.png"_s, 99, QDateTime::currentDateTimeUtc()}; }
};

const CloudUploadReservation kReservation{u"s3"_s, u"k/shot.png"_s, QUrl(u"https://cdn.example/k/shot.png"_s)};

}  // namespace

TEST(CaptureCloudUploadService, EnsureConfiguredWarnsOnlyWhenNotConfigured)
{
    Fixture f;
    f.cloud.configured = false;
    EXPECT_TRUE(f.service->ensureConfigured(true));
    EXPECT_EQ(f.cloud.configuredQuestions, 0) << "a given answer is not asked again";
    EXPECT_EQ(f.toasts.shown(), nullptr);

    EXPECT_FALSE(f.service->ensureConfigured());
    ASSERT_NE(f.toasts.shown(), nullptr);
    EXPECT_EQ(f.toasts.shown()->message, L10n::CloudOperation::notConfigured());
    EXPECT_EQ(f.toasts.shown()->style, AppToastStyle::warning);
    EXPECT_EQ(f.toasts.shown()->variant, AppToastVariant::compact);
    EXPECT_EQ(f.toasts.dismissMilliseconds(), 2500);
}

TEST(CaptureCloudUploadService, SavesIntoTheExportFolderUnderFreeTemplateNamesAndAnnouncesEachFile)
{
    Fixture f;
    const std::optional<QString> first = f.save();
    const std::optional<QString> second = f.save();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, f.writer.exported(u"dadevoviza-20260115-093012.png"_s));
    EXPECT_EQ(*second, f.writer.exported(u"dadevoviza-20260115-093012_2.png"_s));
    EXPECT_EQ(f.writer.announced.size(), 2);

    // A folder that cannot be made: the error toast and nothing answered.
    const QString blocker = QDir(f.dir.path()).filePath(u"plain-file"_s);
    QFile(blocker).open(QIODevice::WriteOnly);
    EXPECT_EQ(f.save(blocker + u"/inside"_s), std::nullopt);
    ASSERT_NE(f.toasts.shown(), nullptr);
    EXPECT_EQ(f.toasts.shown()->style, AppToastStyle::error);
    EXPECT_EQ(f.toasts.shown()->variant, AppToastVariant::regular);
    EXPECT_FALSE(f.toasts.shown()->message.isEmpty());
    EXPECT_EQ(f.writer.announced.size(), 2);
}

TEST(CaptureCloudUploadService, AReservedLinkIsCopiedBeforeTheUploadAndSettledAfterIt)
{
    Fixture f;
    f.cloud.reservation = kReservation;
    const QString file = QDir(f.dir.path()).filePath(u"shot.png"_s);
    f.cards = {QuickAccessItem::dadevoviza(QDir(f.dir.path()).filePath(u"other.png"_s), QImage()),
               QuickAccessItem::dadevoviza(f.dir.path() + u"/./shot.png"_s, QImage())};

    f.uploadAndCopyLink(file);

    EXPECT_EQ(f.cloud.reservedNames, QStringList{u"shot.png"_s});
    EXPECT_TRUE(f.clipboardShows(kReservation.publicURL.toString()));
    ASSERT_NE(f.toasts.shown(), nullptr);
    EXPECT_EQ(f.toasts.shown()->message, L10n::CloudOperation::linkCopiedUploading());
    EXPECT_EQ(f.toasts.shown()->iconMode, AppToastIconMode::spinner);
    EXPECT_EQ(f.toasts.dismissMilliseconds(), std::nullopt) << "progress stays until replaced";
    EXPECT_EQ(f.access.begun, 1);
    EXPECT_EQ(f.access.stopped, 0);

    f.cloud.answer(Fixture::uploaded(u"https://cdn.example/final.png"_s));

    EXPECT_EQ(f.clipboardText(), u"https://cdn.example/final.png"_s);
    EXPECT_EQ(f.toasts.shown()->message, L10n::PreferencesHistory::uploadedToCloudAndCopiedLink());
    EXPECT_EQ(f.toasts.shown()->style, AppToastStyle::success);
    ASSERT_EQ(f.linkedCards.size(), 1) << "the card of the same file, by its standardised path";
    EXPECT_EQ(std::get<0>(f.linkedCards.first()), f.cards[1].id);
    EXPECT_EQ(std::get<1>(f.linkedCards.first()), QUrl(u"https://cdn.example/final.png"_s));
    EXPECT_EQ(f.access.stopped, 1);
}

TEST(CaptureCloudUploadService, WithoutAReservationTheClipboardWaitsForTheUpload)
{
    Fixture f;
    const QString file = QDir(f.dir.path()).filePath(u"shot.png"_s);
    f.uploadAndCopyLink(file);

    EXPECT_EQ(f.clipboardText(), u"before the upload"_s);
    EXPECT_EQ(f.toasts.shown()->message, L10n::PreferencesHistory::uploadingToCloud());
    QGuiApplication::clipboard()->setText(u"copied meanwhile"_s);

    f.cloud.answer(Fixture::uploaded(u"https://cdn.example/final.png"_s));
    EXPECT_EQ(f.clipboardText(), u"https://cdn.example/final.png"_s);
    EXPECT_TRUE(f.linkedCards.isEmpty()) << "no card holds the file";
}

TEST(CaptureCloudUploadService, AFailedUploadGivesTheClipboardBackAndSaysTheCopiedLinkWillNotWork)
{
    const struct {
        bool reserved;
        QString toast;
    } cases[] = {
        {true, L10n::CloudOperation::copiedLinkUploadFailed(CloudError::networkError(u"offline"_s).description())},
        {false, CloudError::networkError(u"offline"_s).description()},
    };
    for (const auto& c : cases) {
        Fixture f;
        if (c.reserved)
            f.cloud.reservation = kReservation;
        const QString file = QDir(f.dir.path()).filePath(u"shot.png"_s);
        QFile(file).open(QIODevice::WriteOnly);
        f.uploadAndCopyLink(file);
        f.cloud.answer(std::unexpected(CloudError::networkError(u"offline"_s)));

        EXPECT_EQ(f.clipboardText(), u"before the upload"_s) << c.reserved;
        ASSERT_NE(f.toasts.shown(), nullptr);
        EXPECT_EQ(f.toasts.shown()->message, c.toast.trimmed()) << c.reserved;
        EXPECT_EQ(f.toasts.shown()->style, AppToastStyle::error);
        EXPECT_TRUE(QFileInfo::exists(file)) << "the saved file stays";
        EXPECT_TRUE(f.linkedCards.isEmpty());
        EXPECT_EQ(f.access.stopped, 1);
    }
}

// A capture's upload (after the capture, in-place annotation) against the local S3 server: the
// saved file stored, its link on the clipboard and on the capture's card.
TEST(CaptureCloudUploadService, ASavedCaptureUploadsToTheStorageAndLinksItsCard)
{
    DZ_REQUIRE_S3RVER();
    S3rverManager cloud;
    Fixture f(cloud.manager.get());
    const std::optional<QString> saved = f.save();
    ASSERT_TRUE(saved.has_value());
    f.cards = {QuickAccessItem::dadevoviza(*saved, QImage())};
    f.service->uploadAndCopyLink(*saved);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.linkedCards.isEmpty(); }, 20000));
    const QUrl link = std::get<1>(f.linkedCards.first());
    EXPECT_EQ(Fixture::clipboardText(), link.toString(QUrl::FullyEncoded));
    const URLResponse stored = cloud.fetch(link);
    EXPECT_EQ(stored.statusCode, 200);
    EXPECT_EQ(stored.body, S3rverManager::contents(*saved));
    EXPECT_EQ(f.toasts.shown()->message, L10n::PreferencesHistory::uploadedToCloudAndCopiedLink());
}
