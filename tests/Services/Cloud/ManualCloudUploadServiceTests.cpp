#include "Services/Cloud/ManualCloudUploadService.h"
#include "Platform/Core/PrivateTemporaryFolder.h"
#include "Platform/ClipboardReader.h"

#include "Services/Cloud/CloudManaging.h"
#include "Services/Cloud/ManualUploadImageInput.h"
#include "Shared/Localization/Texts/CloudOperation.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"
#include "support/CountingFileAccess.h"
#include "support/LaterReservations.h"
#include "support/TestToasts.h"
#include "support/UnansweredClipboard.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using Type = ManualUploadImageType;

namespace {

const QByteArray kPng = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + QByteArray(40, 'p');
const QByteArray kJpeg = QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11) + QByteArray(40, 'j');

QByteArray bmpHeader(quint8 dibSize)
{
    QByteArray bytes("BM", 2);
    bytes += QByteArray(12, '\0');
    bytes += char(dibSize);
    bytes += QByteArray(3, '\0');
    return bytes;
}

QByteArray ftyp(QByteArrayView major, QList<QByteArrayView> compatible)
{
    QByteArray box;
    const quint32 size = 16 + 4 * quint32(compatible.size());
    box += char(size >> 24), box += char(size >> 16), box += char(size >> 8), box += char(size);
    box += "ftyp";
    box += major.toByteArray();
    box += QByteArray(4, '\0');
    for (QByteArrayView brand : compatible)
        box += brand.toByteArray();
    return box;
}

// A storage of the test's own: reserves what `reserve` names, and answers one upload at a time
// when the test says.
struct ScriptedCloud final : CloudManaging {
    bool configured = true;
    std::function<std::optional<CloudUploadReservation>(const QString&)> reserve = [](const QString&) { return std::nullopt; };
    QStringList reservedNames;
    QList<std::pair<QString, std::optional<CloudUploadReservation>>> uploads;
    QList<QByteArray> uploadedBytes;  // the file as it was when its upload started
    UploadCompletion pending;

    bool isConfigured() const override { return configured; }
    void reserveUpload(const QString& fileName, ReserveCompletion done) override
    {
        reservedNames << fileName;
        answerReservationLater(std::move(done), reserve(fileName));
    }
    void upload(const QString& path, const std::optional<QString>&, const std::optional<CloudUploadReservation>& reservation,
                UploadCompletion done) override
    {
        uploads.append({path, reservation});
        QFile file(path);
        uploadedBytes << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        pending = std::move(done);
    }
    void deleteByKey(const QString&, DeleteCompletion done) override { done({}); }
};

CloudUploadResult uploaded(const QString& link)
{
    return {QUrl(link), u"k"_s, 1, QDateTime::currentDateTimeUtc()};
}

struct Fixture {
    QTemporaryDir dir;
    QTemporaryDir temporaryParent;
    TestToasts toasts;
    CountingFileAccess access;
    ScriptedCloud cloud;
    QtClipboardReader clipboardReader;
    ManualCloudUploadService service {{
        .cloud = cloud,
        .clipboard = *QGuiApplication::clipboard(),
        .clipboardReader = clipboardReader,
        .toasts = toasts,
        .fileAccess = access,
        .privateFolder = [path = temporaryParent.path()]() -> std::expected<QString, FileWriteError> { return path; },
    }};

    Fixture() { clipboard().setText(u"before the upload"_s); }

    static QClipboard& clipboard() { return *QGuiApplication::clipboard(); }
    QUrl file(const QString& name, const QByteArray& content)
    {
        const QString path = dir.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return QUrl::fromLocalFile(path);
    }
    // Waits for the next upload (true) or the end of the batch (false).
    bool nextUpload()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return bool(cloud.pending) || !service.isUploading(); }, 10000));
        return bool(cloud.pending);
    }
    void answer(std::expected<CloudUploadResult, CloudError> result)
    {
        ASSERT_TRUE(nextUpload());
        auto done = std::move(cloud.pending);
        cloud.pending = {};
        done(std::move(result));
    }
    void waitForEnd() { EXPECT_FALSE(nextUpload()) << "an upload more than expected"; }
    bool clipboardShows(const QString& text)
    {
        return QTest::qWaitFor([&] { return clipboard().text() == text; }, 10000);
    }
    // Starts the clipboard upload and waits until the clipboard was read: a batch began or an
    // error was reported.
    void uploadFromClipboard()
    {
        QSignalSpy began(&service, &ManualCloudUploadService::isUploadingChanged);
        QSignalSpy refused(&service, &ManualCloudUploadService::errorMessageChanged);
        service.uploadFromClipboard();
        EXPECT_TRUE(QTest::qWaitFor([&] { return began.count() + refused.count() > 0; }, 10000));
    }
};

}  // namespace

TEST(ManualUploadImageInput, SniffsTheSevenTypesFromTheirFirstBytes)
{
    const struct {
        QByteArray head;
        std::optional<Type> type;
    } cases[] = {
        {kPng, Type::png},
        {kJpeg, Type::jpeg},
        {"GIF87a\x01\0", Type::gif},
        {"GIF89a\x01\0", Type::gif},
        {QByteArray("II*\0\x08\0\0\0", 8), Type::tiff},
        {QByteArray("MM\0*\0\0\0\x08", 8), Type::tiff},
        {QByteArray("RIFF\x24\0\0\0WEBPVP8 ", 16), Type::webp},
        {bmpHeader(40), Type::bmp},
        {bmpHeader(124), Type::bmp},
        {ftyp("heic", {"mif1", "heic"}), Type::heic},
        {ftyp("mif1", {"mif1", "heic"}), Type::heic},
        {ftyp("mif1", {"mif1", "avif"}), std::nullopt},  // AVIF
        {ftyp("avif", {"mif1"}), std::nullopt},
        {ftyp("isom", {"mp41"}), std::nullopt},  // a video
        {QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16), std::nullopt},
        {bmpHeader(7), std::nullopt},
        {"BMW is a car", std::nullopt},
        {"\x89PNG", std::nullopt},  // cut short
        {"<svg xmlns=", std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ManualUploadImageInput::sniff(c.head), c.type) << c.head.toHex().toStdString();
}

TEST(ManualUploadImageInput, NamesTypesByExtensionAndClipboardFormat)
{
    EXPECT_EQ(ManualUploadImageInput::supportedTypes(),
              (QList<Type>{Type::png, Type::jpeg, Type::gif, Type::webp, Type::tiff, Type::bmp, Type::heic}));
    const struct {
        QString extension;
        std::optional<Type> type;
    } extensions[] = {{u"png"_s, Type::png},   {u"JPG"_s, Type::jpeg},  {u"jpeg"_s, Type::jpeg}, {u"gif"_s, Type::gif},
                      {u"webp"_s, Type::webp}, {u"tif"_s, Type::tiff},  {u"TIFF"_s, Type::tiff}, {u"bmp"_s, Type::bmp},
                      {u"heic"_s, Type::heic}, {u"heif"_s, std::nullopt}, {u""_s, std::nullopt}, {u"svg"_s, std::nullopt}};
    for (const auto& c : extensions)
        EXPECT_EQ(ManualUploadImageInput::typeForExtension(c.extension), c.type) << c.extension;
    for (Type type : ManualUploadImageInput::supportedTypes()) {
        EXPECT_EQ(ManualUploadImageInput::typeForMimeType(ManualUploadImageInput::mimeType(type)), type);
        EXPECT_EQ(ManualUploadImageInput::typeForExtension(ManualUploadImageInput::preferredExtension(type)), type);
    }
    // Aliases of the shared MIME database: other programs offer HEIC images as image/heif.
    EXPECT_EQ(ManualUploadImageInput::typeForMimeType(u"image/heif"_s), Type::heic);
    EXPECT_EQ(ManualUploadImageInput::typeForMimeType(u"image/x-bmp"_s), Type::bmp);
    EXPECT_EQ(ManualUploadImageInput::typeForMimeType(u"text/plain"_s), std::nullopt);
    EXPECT_EQ(ManualUploadImageInput::typeForMimeType(u"application/x-qt-image"_s), std::nullopt);
}

TEST(ManualUploadImageInput, ValidatesFilesByExtensionAndContent)
{
    Fixture f;
    QDir(f.dir.path()).mkdir(u"folder.png"_s);
    const QString unsupported = CloudError::unsupportedFileType().description();
    const struct {
        QUrl file;
        std::optional<QString> error;
    } cases[] = {
        {f.file(u"shot.png"_s, kPng), std::nullopt},
        {f.file(u"UPPER.PNG"_s, kPng), std::nullopt},
        {f.file(u"photo.jpg"_s, kJpeg), std::nullopt},
        {f.file(u"photo.jpeg"_s, kJpeg), std::nullopt},
        {f.file(u"png-named.jpg"_s, kPng), unsupported},
        {f.file(u"photo.heif"_s, ftyp("heic", {"heic"})), unsupported},
        {f.file(u"noextension"_s, kPng), unsupported},
        {f.file(u"text.png"_s, "not an image"), unsupported},
        {QUrl::fromLocalFile(f.dir.filePath(u"folder.png"_s)), unsupported},
        {QUrl::fromLocalFile(f.dir.filePath(u"missing.png"_s)), u"No such file or directory"_s},
        {QUrl(u"https://example.com/shot.png"_s), unsupported},
    };
    for (const auto& c : cases) {
        const std::expected<void, QString> result = ManualUploadImageInput::validateFile(c.file);
        EXPECT_EQ(result ? std::nullopt : std::optional(result.error()), c.error) << c.file.toString();
    }
}

TEST(ManualCloudUploadService, ClipboardFilesComeBeforeImageDataAndTextIsRefused)
{
    Fixture f;
    const QUrl shot = f.file(u"shot.png"_s, kPng);
    auto* data = new QMimeData;
    data->setUrls({shot});
    data->setData(u"image/png"_s, kPng);
    Fixture::clipboard().setMimeData(data);
    f.uploadFromClipboard();
    EXPECT_TRUE(f.service.isUploading());
    EXPECT_EQ(f.toasts.shownMessage(), L10n::PreferencesHistory::uploadingToCloud());
    EXPECT_EQ(f.toasts.shown()->iconMode, AppToastIconMode::spinner);
    f.service.uploadFromClipboard();  // ignored while a batch runs
    f.answer(uploaded(u"https://cdn.example/shot.png"_s));
    f.waitForEnd();
    ASSERT_EQ(f.cloud.uploads.size(), 1);
    EXPECT_EQ(f.cloud.uploads[0].first, shot.toLocalFile());
    EXPECT_EQ(f.service.uploadedURLs(), QList<QUrl>{QUrl(u"https://cdn.example/shot.png"_s)});
    EXPECT_EQ(f.service.errorMessage(), std::nullopt);
    EXPECT_EQ(Fixture::clipboard().text(), u"https://cdn.example/shot.png"_s);
    EXPECT_EQ(f.toasts.shownMessage(), L10n::PreferencesHistory::uploadedToCloudAndCopiedLink());
    EXPECT_EQ(f.toasts.shown()->style, AppToastStyle::success);
    EXPECT_EQ(f.access.begun, 1);
    EXPECT_EQ(f.access.stopped, 1);

    // A non-image file is refused by its own line, not as a missing image.
    Fixture::clipboard().setMimeData([&] {
        auto* notes = new QMimeData;
        notes->setUrls({f.file(u"notes.txt"_s, "text")});
        return notes;
    }());
    f.uploadFromClipboard();
    f.waitForEnd();
    EXPECT_EQ(f.service.errorMessage(), u"notes.txt: "_s + CloudError::unsupportedFileType().description());

    Fixture::clipboard().setText(u"just text"_s);
    f.uploadFromClipboard();
    EXPECT_FALSE(f.service.isUploading());
    EXPECT_EQ(f.service.errorMessage(), L10n::CloudOperation::manualUploadNoClipboardImage());
    f.toasts.sayAllButNewest();  // it follows the toasts of the batches before it
    EXPECT_EQ(f.toasts.shownMessage(), L10n::CloudOperation::manualUploadNoClipboardImage());
    EXPECT_EQ(f.toasts.shown()->style, AppToastStyle::error);
    EXPECT_EQ(f.toasts.dismissMilliseconds(), 2500);
    EXPECT_EQ(f.cloud.uploads.size(), 1);
}

// A clipboard whose owner does not answer: the upload says so, and nothing else is asked of it.
TEST(ManualCloudUploadService, AClipboardThatDoesNotAnswerIsReported)
{
    Fixture f;
    UnansweredClipboard unanswered;
    ManualCloudUploadService service{{
        .cloud = f.cloud,
        .clipboard = *QGuiApplication::clipboard(),
        .clipboardReader = unanswered,
        .toasts = f.toasts,
        .fileAccess = f.access,
        .privateFolder = [path = f.temporaryParent.path()]() -> std::expected<QString, FileWriteError> { return path; },
    }};
    service.uploadFromClipboard();
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.errorMessage().has_value(); }, 10000));
    EXPECT_EQ(service.errorMessage(), L10n::Common::clipboardOwnerDidNotAnswer());
    EXPECT_EQ(f.toasts.shownMessage(), L10n::Common::clipboardOwnerDidNotAnswer());
    EXPECT_EQ(f.toasts.shown()->style, AppToastStyle::error);
    EXPECT_FALSE(service.isUploading());
    EXPECT_EQ(unanswered.requests, 1);
    EXPECT_TRUE(f.cloud.uploads.isEmpty());
}

TEST(ManualCloudUploadService, ClipboardImageDataUploadsFromAPrivateTemporaryFileThatIsRemoved)
{
    const struct {
        const char* name;
        QList<std::pair<QString, QByteArray>> formats;  // in the clipboard's order
        QByteArray uploadedBytes;
        QString extension;
        bool succeeds;
    } cases[] = {
        {"png", {{u"image/png"_s, kPng}}, kPng, u"png"_s, true},
        {"jpeg, failed upload", {{u"image/jpeg"_s, kJpeg}}, kJpeg, u"jpeg"_s, false},
        {"first listed format empty", {{u"text/plain"_s, "x"}, {u"image/gif"_s, {}}, {u"image/jpeg"_s, kJpeg}, {u"image/png"_s, kPng}},
         kJpeg, u"jpeg"_s, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        auto* data = new QMimeData;
        for (const auto& [format, bytes] : c.formats)
            data->setData(format, bytes);
        Fixture::clipboard().setMimeData(data);
        f.uploadFromClipboard();
        ASSERT_TRUE(f.nextUpload());
        const QString path = f.cloud.uploads[0].first;
        const QFileInfo info(path);
        EXPECT_TRUE(QRegularExpression(u"^Upload-[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\."_s + c.extension + u'$')
                        .match(info.fileName())
                        .hasMatch())
            << info.fileName();
        EXPECT_EQ(f.cloud.uploadedBytes[0], c.uploadedBytes);
        EXPECT_EQ(QFileInfo(info.path()).path(), QDir(f.temporaryParent.path()).absolutePath());
        struct stat folder{}, file{};
        ASSERT_EQ(::stat(QFile::encodeName(info.path()).constData(), &folder), 0);
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &file), 0);
        EXPECT_EQ(folder.st_mode & 0777, 0700u);
        EXPECT_EQ(file.st_mode & 0777, 0600u);
        EXPECT_EQ(f.cloud.reservedNames, QStringList{info.fileName()});

        if (c.succeeds)
            f.answer(uploaded(u"https://cdn.example/a"_s));
        else
            f.answer(std::unexpected(CloudError::networkError(u"offline"_s)));
        f.waitForEnd();
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(f.service.errorMessage(),
                  c.succeeds ? std::nullopt : std::optional(info.fileName() + u": "_s + CloudError::networkError(u"offline"_s).description()));
    }
}

// With the private temporary folder unusable (a link planted where it would be, as another
// account can in a shared temporary folder), pasted data is staged nowhere else: the upload says
// which folder could not be used, and nothing is written beside it or where the link leads.
TEST(ManualCloudUploadService, PastedDataIsStagedOnlyInThePrivateFolder)
{
    Fixture f;
    QTemporaryDir shared;
    QTemporaryDir elsewhere;
    PrivateTemporaryFolder privateFolder({}, shared.path());
    const QString root = QDir(shared.path()).filePath(u"dezavovuru-%1"_s.arg(::geteuid()));
    ASSERT_TRUE(QFile::link(elsewhere.path(), root));
    ManualCloudUploadService service{{
        .cloud = f.cloud,
        .clipboard = *QGuiApplication::clipboard(),
        .clipboardReader = f.clipboardReader,
        .toasts = f.toasts,
        .fileAccess = f.access,
        .privateFolder = [&privateFolder] { return privateFolder.folder(); },
    }};
    auto* data = new QMimeData;
    data->setData(u"image/png"_s, kPng);
    Fixture::clipboard().setMimeData(data);
    service.uploadFromClipboard();
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.errorMessage().has_value() && !service.isUploading(); }, 10000));
    EXPECT_EQ(service.errorMessage(), L10n::Common::privateFolderUnavailable(root));
    EXPECT_EQ(f.toasts.shownMessage(), L10n::Common::privateFolderUnavailable(root));
    EXPECT_TRUE(f.cloud.uploads.isEmpty());
    EXPECT_EQ(QDir(shared.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
              QStringList{QFileInfo(root).fileName()});
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden));
}

TEST(ManualCloudUploadService, EarlyLinksStayForTheUploadsThatSucceeded)
{
    Fixture f;
    f.cloud.reserve = [](const QString& name) {
        return CloudUploadReservation{u"s3"_s, name, QUrl(u"https://cdn.example/"_s + name)};
    };
    const QUrl a = f.file(u"a.png"_s, kPng), b = f.file(u"b.jpg"_s, kJpeg);
    f.service.uploadFiles({a, b}, {}, {});
    ASSERT_TRUE(f.nextUpload());
    // The early copy goes once what it replaces is read.
    EXPECT_TRUE(f.clipboardShows(u"https://cdn.example/a.png\nhttps://cdn.example/b.jpg"_s));
    EXPECT_EQ(f.toasts.shownMessage(), L10n::CloudOperation::linkCopiedUploading());
    ASSERT_TRUE(f.cloud.uploads[0].second);
    EXPECT_EQ(f.cloud.uploads[0].second->key, u"a.png"_s);
    f.answer(uploaded(u"https://cdn.example/a.png"_s));
    f.answer(std::unexpected(CloudError::networkError(u"offline"_s)));
    f.waitForEnd();
    EXPECT_EQ(Fixture::clipboard().text(), u"https://cdn.example/a.png"_s);
    const QString expected =
        L10n::CloudOperation::copiedLinkUploadFailed(u"b.jpg: "_s + CloudError::networkError(u"offline"_s).description());
    EXPECT_EQ(f.service.errorMessage(), expected);
    EXPECT_EQ(f.toasts.shownMessage(), expected);

    // Every upload failed: the clipboard gets back what it held before.
    Fixture::clipboard().setText(u"mine"_s);
    f.service.uploadFiles({a}, {}, {});
    ASSERT_TRUE(f.nextUpload());
    EXPECT_TRUE(f.clipboardShows(u"https://cdn.example/a.png"_s));
    f.answer(std::unexpected(CloudError::rateLimited()));
    f.waitForEnd();
    EXPECT_EQ(Fixture::clipboard().text(), u"mine"_s);
}

TEST(ManualCloudUploadService, AnIncompleteSetOfReservationsIsNotCopiedEarly)
{
    Fixture f;
    f.cloud.reserve = [](const QString& name) -> std::optional<CloudUploadReservation> {
        if (name == u"b.png")
            return std::nullopt;
        return CloudUploadReservation{u"s3"_s, name, QUrl(u"https://cdn.example/"_s + name)};
    };
    f.service.uploadFiles({f.file(u"a.png"_s, kPng), f.file(u"b.png"_s, kPng), f.file(u"bad.jpg"_s, kPng)}, {}, {u"dropped item failed"_s});
    ASSERT_TRUE(f.nextUpload());
    EXPECT_EQ(Fixture::clipboard().text(), u"before the upload"_s);
    EXPECT_EQ(f.toasts.shownMessage(), L10n::PreferencesHistory::uploadingToCloud());
    f.answer(uploaded(u"https://cdn.example/1"_s));
    f.answer(uploaded(u"https://cdn.example/2"_s));
    f.waitForEnd();
    EXPECT_FALSE(f.cloud.uploads[0].second || f.cloud.uploads[1].second) << "reservations of an incomplete set are dropped";
    EXPECT_EQ(f.cloud.reservedNames, (QStringList{u"a.png"_s, u"b.png"_s}));
    EXPECT_EQ(Fixture::clipboard().text(), u"https://cdn.example/1\nhttps://cdn.example/2"_s);
    EXPECT_EQ(f.service.errorMessage(), u"dropped item failed\nbad.jpg: "_s + CloudError::unsupportedFileType().description());
}

TEST(ManualCloudUploadService, RefusalsBeforeABatch)
{
    Fixture f;
    f.service.uploadFiles({}, {}, {});
    EXPECT_EQ(f.toasts.shown(), nullptr);
    EXPECT_EQ(f.service.errorMessage(), std::nullopt);

    // Only the caller's messages: a batch that shows them and leaves the clipboard alone.
    f.service.uploadFiles({}, {}, {u"one"_s, u"two"_s});
    EXPECT_TRUE(f.service.isUploading());
    f.waitForEnd();
    EXPECT_EQ(f.service.errorMessage(), u"one\ntwo"_s);
    EXPECT_EQ(f.toasts.shownMessage(), u"one\ntwo"_s);
    EXPECT_TRUE(f.cloud.uploads.isEmpty());
    EXPECT_EQ(Fixture::clipboard().text(), u"before the upload"_s);

    // A second batch while one runs.
    f.service.uploadFiles({f.file(u"a.png"_s, kPng)}, {}, {});
    f.service.uploadImageData(kPng);
    EXPECT_EQ(f.service.errorMessage(), L10n::PreferencesHistory::uploadingToCloud());
    EXPECT_EQ(f.toasts.shown()->style, AppToastStyle::error);
    f.answer(uploaded(u"https://cdn.example/a"_s));
    f.waitForEnd();
    EXPECT_EQ(f.cloud.uploads.size(), 1);
    EXPECT_EQ(f.service.errorMessage(), std::nullopt);

    f.cloud.configured = false;
    f.service.uploadFiles({f.file(u"b.png"_s, kPng)}, {}, {u"not shown"_s});
    EXPECT_FALSE(f.service.isUploading());
    EXPECT_EQ(f.service.errorMessage(), L10n::CloudOperation::notConfigured());
    // It follows the toasts before it, an error as the other refusals.
    f.toasts.sayAllButNewest();
    EXPECT_EQ(f.toasts.shownMessage(), L10n::CloudOperation::notConfigured());
    EXPECT_EQ(f.toasts.shown()->style, AppToastStyle::error);
    EXPECT_EQ(f.toasts.shown()->iconMode, AppToastIconMode::symbol);
    EXPECT_EQ(f.toasts.dismissMilliseconds(), 2500);
    EXPECT_EQ(f.service.uploadedURLs(), QList<QUrl>{QUrl(u"https://cdn.example/a"_s)});
}
