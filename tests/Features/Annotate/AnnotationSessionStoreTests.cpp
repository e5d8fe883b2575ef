#include "Features/Annotate/Services/AnnotationSessionStore.h"

#include "Platform/Core/AppPaths.h"
#include "Platform/Core/Clock.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

class RecordingFileAccess final : public SandboxFileAccessing {
public:
    int begun = 0;
    std::atomic<int> stopped = 0;

    QString resolvedExportDirectoryURL() override { return {}; }
    ScopedAccess beginAccessingURL(const QString& path) override
    {
        ++begun;
        return ScopedAccess(path, path, true, [this](const QString&) { ++stopped; });
    }
};

const QUuid kAssetA = QUuid::fromString(u"11111111-2222-4333-8444-555555555555"_s);
const QUuid kAssetB = QUuid::fromString(u"AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE"_s);

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void setModificationTime(const QString& path, qint64 seconds, long nanoseconds)
{
    const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class AnnotationSessionStoreTest : public ::testing::Test {
public:
    QTemporaryDir dir;
    QString root = dir.filePath(u"Vuro Dezavovuru/AnnotationSessions"_s);
    TestLogger log;
    RecordingFileAccess access;
    ManualClock clock{QDateTime::currentDateTimeUtc()};
    bool historyEnabled = true;
    QSet<QString> historyRecords;
    AnnotationSessionStore::SwapDirectory swap;

    AnnotationSessionStore makeStore()
    {
        return AnnotationSessionStore({
            .rootDirectory = root,
            .logger = log,
            .fileAccess = access,
            .clock = clock,
            .isHistoryEnabled = [this] { return historyEnabled; },
            .hasHistoryRecord = [this](const QString& path) { return historyRecords.contains(path); },
            .swapDirectory = swap,
        });
    }
    AnnotationSessionStore store = makeStore();

    QString image(const QString& name = u"Shot.png"_s, const QByteArray& bytes = "png bytes")
    {
        const QString path = dir.filePath(u"images/"_s + name);
        writeAll(path, bytes);
        setModificationTime(path, 1700000000, 123'000'000);
        return path;
    }

    static AnnotationSessionData content(const QByteArray& original = "original")
    {
        AnnotationSessionData c;
        const AnnotationProperties style{.strokeColor = Qt::red, .strokeWidth = 2};
        c.annotations = {AnnotationItem(kAssetA, AnnotationType::rectangle(), QRectF(1, 2, 30, 40), style),
                         AnnotationItem(kAssetB, AnnotationType::counter(3), QRectF(5, 6, 24, 24), style)};
        c.isCutoutApplied = true;
        c.originalImageData = original;
        c.cutoutImageData = QByteArray("cutout");
        c.embeddedImageAssetsData = {{kAssetA, "asset a"}, {kAssetB, "asset b"}};
        return c;
    }

    QString folderOf(const QString& imagePath) const
    {
        return store.sessionDirectory(AnnotationSessionStore::pathHash(AnnotationSessionStore::normalizedPath(imagePath)));
    }

    // Changes the stored manifest of `imagePath` in place.
    void editManifest(const QString& imagePath, const std::function<void(JsonObject&)>& edit)
    {
        const QString path = folderOf(imagePath) + u"/manifest.json"_s;
        auto json = readJson(readAll(path));
        ASSERT_TRUE(json);
        JsonObject object = *json->object();
        edit(object);
        writeAll(path, *writeJson(object));
    }

    bool logged(const QString& text) { return log.lines().join(u'\n').contains(text); }
};

} // namespace

TEST(AnnotationSessionStorePaths, NormalisedPathsAndTheirHashes)
{
    struct Case {
        QString path;
        QString normalized;
    };
    const Case cases[] = {
        {u"/a/c.png"_s, u"/a/c.png"_s},
        {u"/a/./c.png"_s, u"/a/c.png"_s},
        {u"/a/b/../c.png"_s, u"/a/c.png"_s},
        {u"/a/b/./../c.png"_s, u"/a/c.png"_s},
        {u"file:///a/b/../c.png"_s, u"/a/c.png"_s},
        {u"/a/c.png/"_s, u"/a/c.png"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnnotationSessionStore::normalizedPath(c.path), c.normalized) << c.path;
        EXPECT_EQ(AnnotationSessionStore::pathHash(AnnotationSessionStore::normalizedPath(c.path)),
                  u"6d9aedb99162cea096fdbf2647cef9a919da3c3ad452f4cf0f418cd22053df3b"_s)
            << c.path;
    }
    EXPECT_EQ(AnnotationSessionStore::pathHash(u"/a/C.png"_s).size(), 64);
    EXPECT_NE(AnnotationSessionStore::pathHash(u"/a/C.png"_s), AnnotationSessionStore::pathHash(u"/a/c.png"_s));
    EXPECT_EQ(AnnotationSessionStore::stagingFolderName(u"abc"_s, kAssetB),
              u".abc.AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE"_s);

    TempHome home;
    EXPECT_EQ(AnnotationSessionStore::defaultRootDirectory(home.paths()),
              home.paths().applicationSupport() + u"/AnnotationSessions"_s);
}

TEST(AnnotationSessionStorePaths, FileSignature)
{
    QTemporaryDir dir;
    struct Case {
        QString name;
        qint64 seconds;
        long nanoseconds;
        qint64 milliseconds;
        QString extension;
    };
    const Case cases[] = {
        {u"Shot.PNG"_s, 1700000000, 123'499'999, 1700000000123, u"png"_s},
        {u"a.tar.Gz"_s, 1700000000, 123'500'000, 1700000000124, u"gz"_s},
        {u"noextension"_s, 1700000000, 999'600'000, 1700000001000, u""_s},
        {u".hidden"_s, 0, 0, 0, u""_s},
        {u"trailing."_s, 0, 400'000, 0, u""_s},
        // Before 1970 halves round away from zero: -1.5 ms gives -2.
        {u"old.jpg"_s, -1, 998'500'000, -2, u"jpg"_s},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.name);
        writeAll(path, "12345");
        setModificationTime(path, c.seconds, c.nanoseconds);
        const auto signature = AnnotationSessionStore::readFileSignature(path);
        ASSERT_TRUE(signature) << c.name;
        EXPECT_EQ(signature->fileSize, 5) << c.name;
        EXPECT_EQ(signature->modifiedAtMilliseconds, c.milliseconds) << c.name;
        EXPECT_EQ(signature->pathExtension, c.extension) << c.name;
    }
    EXPECT_FALSE(AnnotationSessionStore::readFileSignature(dir.filePath(u"missing.png"_s)));
}

TEST(AnnotationSessionStorePaths, AllowedFileNames)
{
    using Role = AnnotationSessionStore::FileRole;
    struct Case {
        Role role;
        QString name;
        bool allowed;
    };
    const Case cases[] = {
        {Role::original, u"original.bin"_s, true},
        {Role::original, u"../original.bin"_s, false},
        {Role::original, u"/etc/passwd"_s, false},
        {Role::original, u"cutout.png"_s, false},
        {Role::original, u""_s, false},
        {Role::cutout, u"cutout.png"_s, true},
        {Role::cutout, u"../../cutout.png"_s, false},
        {Role::cutout, u"original.bin"_s, false},
        {Role::asset, u"11111111-2222-4333-8444-555555555555.bin"_s, true},
        {Role::asset, u"aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee.bin"_s, true},
        {Role::asset, u"../11111111-2222-4333-8444-555555555555.bin"_s, false},
        {Role::asset, u"11111111-2222-4333-8444-555555555555.png"_s, false},
        {Role::asset, u"11111111-2222-4333-8444-55555555555/.bin"_s, false},
        {Role::asset, u"{11111111-2222-4333-8444-555555555555}.bin"_s, false},
        {Role::asset, u"original.bin"_s, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnnotationSessionStore::isAllowedFileName(c.role, c.name), c.allowed) << c.name;
}

TEST_F(AnnotationSessionStoreTest, PersistWritesTheFolderAndLoadRestoresIt)
{
    const QString path = image();
    ASSERT_TRUE(store.persist(content(), path));
    const QString folder = folderOf(path);
    EXPECT_EQ(entriesOf(root), QStringList{QFileInfo(folder).fileName()});
    EXPECT_EQ(entriesOf(folder), (QStringList{u"assets"_s, u"cutout.png"_s, u"manifest.json"_s, u"original.bin"_s}));
    EXPECT_EQ(entriesOf(folder + u"/assets"_s), (QStringList{u"11111111-2222-4333-8444-555555555555.bin"_s,
                                                              u"AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE.bin"_s}));
    EXPECT_EQ(readAll(folder + u"/original.bin"_s), "original");

    const auto manifest = store.readManifest(folder + u"/manifest.json"_s);
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->sourceFilePath, AnnotationSessionStore::normalizedPath(path));
    EXPECT_EQ(manifest->sourceSignature, (PersistedFileSignature{9, 1700000000123, u"png"_s}));
    EXPECT_EQ(manifest->cutoutFileName, u"cutout.png"_s);
    EXPECT_FALSE(readAll(folder + u"/manifest.json"_s).contains('\n'));

    const auto loaded = store.load(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->originalImageData, "original");
    EXPECT_EQ(loaded->cutoutImageData, QByteArray("cutout"));
    EXPECT_EQ(loaded->embeddedImageAssetsData, content().embeddedImageAssetsData);
    ASSERT_EQ(loaded->annotations.size(), 2);
    EXPECT_EQ(loaded->annotations[0].id(), kAssetA);
    EXPECT_EQ(loaded->annotations[1].type, AnnotationType::counter(3));
    EXPECT_TRUE(loaded->isCutoutApplied);
    // A path spelled with "." and ".." finds the same session.
    EXPECT_TRUE(store.load(dir.filePath(u"images/../images/./Shot.png"_s)));

    EXPECT_EQ(access.begun, access.stopped);
    EXPECT_TRUE(logged(u"Annotation sidecar persisted {annotations=2, fileName=Shot.png}"_s)) << log.lines().join(u'\n');
}

TEST_F(AnnotationSessionStoreTest, ASecondPersistReplacesTheWholeFolderAndKeepsCreatedAt)
{
    const QString path = image();
    ASSERT_TRUE(store.persist(content(), path));
    const QDateTime firstWrite = store.readManifest(folderOf(path) + u"/manifest.json"_s)->createdAt;

    clock.advance(90'000);
    AnnotationSessionData second = content("second");
    second.cutoutImageData.reset();
    second.embeddedImageAssetsData.erase(kAssetA);
    ASSERT_TRUE(store.persist(second, path));

    const QString folder = folderOf(path);
    EXPECT_EQ(entriesOf(root), QStringList{QFileInfo(folder).fileName()});
    EXPECT_EQ(entriesOf(folder + u"/assets"_s), QStringList{u"AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE.bin"_s});
    EXPECT_FALSE(QFile::exists(folder + u"/cutout.png"_s));
    const auto manifest = store.readManifest(folder + u"/manifest.json"_s);
    EXPECT_EQ(manifest->createdAt, firstWrite);
    EXPECT_EQ(manifest->updatedAt.toSecsSinceEpoch(), firstWrite.toSecsSinceEpoch() + 90);
    EXPECT_EQ(store.load(path)->originalImageData, "second");
}

TEST_F(AnnotationSessionStoreTest, ASessionWithoutAssetsHasAnEmptyAssetsFolder)
{
    const QString path = image();
    AnnotationSessionData bare;
    bare.originalImageData = "x";
    ASSERT_TRUE(store.persist(bare, path));
    EXPECT_TRUE(QFileInfo(folderOf(path) + u"/assets"_s).isDir());
    EXPECT_TRUE(entriesOf(folderOf(path) + u"/assets"_s).isEmpty());
    EXPECT_FALSE(store.readManifest(folderOf(path) + u"/manifest.json"_s)->cutoutFileName);
}

TEST_F(AnnotationSessionStoreTest, PersistForAMissingImageWritesNothing)
{
    EXPECT_FALSE(store.persist(content(), dir.filePath(u"images/gone.png"_s)));
    EXPECT_FALSE(QFile::exists(root));
    EXPECT_EQ(access.begun, 1);
    EXPECT_EQ(access.stopped, 1);
}

TEST_F(AnnotationSessionStoreTest, AFailedSwapKeepsThePreviousSession)
{
    const QString path = image();
    ASSERT_TRUE(store.persist(content("first"), path));

    swap = [](const QString&, const QString& target) -> std::expected<DirectorySwapOutcome, DirectorySwapError> {
        return std::unexpected(DirectorySwapError{EIO, u"refused: "_s + target});
    };
    AnnotationSessionStore failing = makeStore();
    EXPECT_FALSE(failing.persist(content("second"), path));
    EXPECT_TRUE(logged(u"Annotation sidecar persist failed"_s));
    EXPECT_EQ(entriesOf(root), QStringList{QFileInfo(folderOf(path)).fileName()});
    const auto loaded = store.load(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->originalImageData, "first");
}

TEST_F(AnnotationSessionStoreTest, LoadRefusesSessionsThatDoNotBelongToTheFile)
{
    struct Case {
        const char* name;
        std::function<void(AnnotationSessionStoreTest&, const QString& path)> change;
    };
    const Case cases[] = {
        {"schema version 2", [](auto& t, const QString& path) { t.editManifest(path, [](JsonObject& o) { o.insert(u"schemaVersion"_s, 2); }); }},
        {"touched", [](auto&, const QString& path) { setModificationTime(path, 1700000001, 0); }},
        {"resized", [](auto&, const QString& path) {
             writeAll(path, "other size");
             setModificationTime(path, 1700000000, 123'000'000);
         }},
        {"hash of another path", [](auto& t, const QString& path) {
             t.editManifest(path, [](JsonObject& o) { o.insert(u"sourceFilePathHash"_s, AnnotationSessionStore::pathHash(u"/x"_s)); });
         }},
        {"copied from another path", [](auto& t, const QString& path) {
             t.editManifest(path, [](JsonObject& o) { o.insert(u"sourceFilePath"_s, u"/elsewhere/Shot.png"_s); });
         }},
        {"bad date", [](auto& t, const QString& path) { t.editManifest(path, [](JsonObject& o) { o.insert(u"createdAt"_s, u"yesterday"_s); }); }},
        {"no manifest", [](auto& t, const QString& path) { QFile::remove(t.folderOf(path) + u"/manifest.json"_s); }},
        {"image gone", [](auto&, const QString& path) { QFile::remove(path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = image();
        ASSERT_TRUE(store.persist(content(), path));
        ASSERT_TRUE(store.load(path));
        c.change(*this, path);
        EXPECT_FALSE(store.load(path));
        EXPECT_FALSE(logged(u"Annotation sidecar load failed"_s));
    }
}

TEST_F(AnnotationSessionStoreTest, AMissingAssetFailsTheLoadWhileANonIdentifierKeyIsSkipped)
{
    const QString path = image();
    ASSERT_TRUE(store.persist(content(), path));
    editManifest(path, [](JsonObject& o) {
        JsonObject names = *o.find(u"embeddedAssetFileNames")->object();
        names.insert(u"not-an-id"_s, u"../../../etc/passwd"_s);
        o.insert(u"embeddedAssetFileNames"_s, names);
    });
    const auto loaded = store.load(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->embeddedImageAssetsData.size(), 2u);

    QFile::remove(folderOf(path) + u"/assets/11111111-2222-4333-8444-555555555555.bin"_s);
    EXPECT_FALSE(store.load(path));
    EXPECT_TRUE(logged(u"Annotation sidecar load failed"_s));
}

TEST_F(AnnotationSessionStoreTest, FileNamesFromTheManifestCannotReachOutsideTheFolder)
{
    const QString secret = dir.filePath(u"secret.txt"_s);
    writeAll(secret, "secret");
    const QString relativeSecret = u"../../../secret.txt"_s;
    struct Case {
        const char* name;
        std::function<void(JsonObject&)> edit;
        std::function<void(const QString& folder)> prepare = {};
    };
    const QString assetKey = u"11111111-2222-4333-8444-555555555555"_s;
    const Case cases[] = {
        {"original named upwards", [&](JsonObject& o) { o.insert(u"originalFileName"_s, relativeSecret); }},
        {"original absolute", [&](JsonObject& o) { o.insert(u"originalFileName"_s, secret); }},
        {"cutout named upwards", [&](JsonObject& o) { o.insert(u"cutoutFileName"_s, relativeSecret); }},
        {"asset named upwards", [&](JsonObject& o) {
             JsonObject names;
             names.insert(assetKey, u"../"_s + relativeSecret);
             o.insert(u"embeddedAssetFileNames"_s, names);
         }},
        {"asset with another name", [&](JsonObject& o) {
             JsonObject names;
             names.insert(assetKey, u"secret.txt"_s);
             o.insert(u"embeddedAssetFileNames"_s, names);
         }},
        {"original a link out", [](JsonObject&) {}, [&](const QString& folder) {
             QFile::remove(folder + u"/original.bin"_s);
             ASSERT_TRUE(QFile::link(secret, folder + u"/original.bin"_s));
         }},
        {"asset a link out", [](JsonObject&) {}, [&](const QString& folder) {
             const QString asset = folder + u"/assets/"_s + assetKey + u".bin"_s;
             QFile::remove(asset);
             ASSERT_TRUE(QFile::link(secret, asset));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = image();
        ASSERT_TRUE(store.persist(content(), path));
        editManifest(path, c.edit);
        if (c.prepare)
            c.prepare(folderOf(path));
        EXPECT_FALSE(store.load(path));
        EXPECT_TRUE(logged(u"Annotation sidecar load failed"_s));
    }
}

TEST_F(AnnotationSessionStoreTest, MoveSessionFollowsTheFile)
{
    const QString from = image(u"temp.png"_s);
    ASSERT_TRUE(store.persist(content(), from));
    const QString to = dir.filePath(u"images/final.png"_s);
    ASSERT_TRUE(QFile::rename(from, to));

    EXPECT_TRUE(store.moveSession(from, to));
    EXPECT_FALSE(store.load(from));
    const auto loaded = store.load(to);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->originalImageData, "original");
    EXPECT_EQ(entriesOf(root), QStringList{QFileInfo(folderOf(to)).fileName()});
    EXPECT_EQ(store.readManifest(folderOf(to) + u"/manifest.json"_s)->sourceFilePath, AnnotationSessionStore::normalizedPath(to));

    // Same path: nothing changes.
    EXPECT_TRUE(store.moveSession(to, dir.filePath(u"images/./final.png"_s)));
    EXPECT_TRUE(store.load(to));
    // No session at the old path, or no file at the new one.
    EXPECT_FALSE(store.moveSession(from, to));
    EXPECT_FALSE(store.moveSession(to, dir.filePath(u"images/missing.png"_s)));
    EXPECT_TRUE(store.load(to));
}

TEST_F(AnnotationSessionStoreTest, MoveSessionReplacesAFolderAtTheNewPath)
{
    const QString from = image(u"a.png"_s);
    const QString to = image(u"b.png"_s, "other");
    ASSERT_TRUE(store.persist(content("from a"), from));
    ASSERT_TRUE(store.persist(content("from b"), to));
    QFile::remove(to);
    ASSERT_TRUE(QFile::rename(from, to));

    EXPECT_TRUE(store.moveSession(from, to));
    EXPECT_EQ(entriesOf(root), QStringList{QFileInfo(folderOf(to)).fileName()});
    EXPECT_EQ(store.load(to)->originalImageData, "from a");
}

TEST_F(AnnotationSessionStoreTest, DeleteSessionRemovesTheFolder)
{
    const QString path = image();
    ASSERT_TRUE(store.persist(content(), path));
    store.deleteSession(path);
    EXPECT_FALSE(QFile::exists(folderOf(path)));
    store.deleteSession(path);
    EXPECT_FALSE(logged(u"Annotation sidecar delete failed"_s));
}

TEST_F(AnnotationSessionStoreTest, CleanupKeepsOnlyUnchangedKeptSessionsAndYoungStagingFolders)
{
    const QString kept = image(u"kept.png"_s);
    const QString edited = image(u"edited.png"_s);
    const QString dropped = image(u"dropped.png"_s);
    for (const QString& path : {kept, edited, dropped})
        ASSERT_TRUE(store.persist(content(), path));
    setModificationTime(edited, 1800000000, 0);
    writeAll(root + u"/stray.txt"_s, "x");
    const QString hash = QFileInfo(folderOf(kept)).fileName();
    const QString oldStaging = root + u'/' + AnnotationSessionStore::stagingFolderName(hash, QUuid::createUuid());
    const QString youngStaging = root + u'/' + AnnotationSessionStore::stagingFolderName(hash, QUuid::createUuid());
    ASSERT_TRUE(QDir().mkpath(oldStaging + u"/assets"_s));
    ASSERT_TRUE(QDir().mkpath(youngStaging + u"/assets"_s));
    const qint64 now = clock.now().toSecsSinceEpoch();
    setModificationTime(oldStaging, now - 3600, 0);
    setModificationTime(youngStaging, now - 60, 0);
    // A link to a folder outside is removed as a link; what it points to stays.
    const QString outside = dir.filePath(u"outside"_s);
    writeAll(outside + u"/keep.txt"_s, "x");
    ASSERT_TRUE(QFile::link(outside, root + u"/link"_s));

    store.cleanup({kept, edited, dir.filePath(u"images/./missing.png"_s)});

    EXPECT_EQ(entriesOf(root), (QStringList{QFileInfo(youngStaging).fileName(), hash}));
    EXPECT_TRUE(store.load(kept));
    EXPECT_TRUE(QFile::exists(outside + u"/keep.txt"_s));

    clock.advance(std::chrono::milliseconds(AnnotationSessionStore::stagingFolderGracePeriod).count());
    store.cleanup({});
    EXPECT_TRUE(entriesOf(root).isEmpty());
}

// The edits of a window open at quit stay for a file that the kept paths do not name, as long as
// the file is unchanged and they were written since the given date.
TEST_F(AnnotationSessionStoreTest, CleanupKeepsTheEditsKeptAtQuitOfUnchangedFiles)
{
    using Reason = AnnotationSessionStore::PersistReason;
    const QDateTime written = clock.now();
    const struct {
        const char* name;
        Reason reason;
        std::optional<QDateTime> since;
        std::function<void(AnnotationSessionStoreTest&, const QString& image)> after;
        bool stays;
    } cases[] = {
        {"kept at quit, however old", Reason::keptAtQuit, std::nullopt, {}, true},
        {"kept at quit since the date", Reason::keptAtQuit, written.addSecs(-1), {}, true},
        {"kept at quit before the date", Reason::keptAtQuit, written.addSecs(1), {}, false},
        {"kept at quit, the file edited since", Reason::keptAtQuit, std::nullopt,
         [](AnnotationSessionStoreTest&, const QString& image) { setModificationTime(image, 1800000000, 0); }, false},
        {"kept at quit, the file gone", Reason::keptAtQuit, std::nullopt,
         [](AnnotationSessionStoreTest&, const QString& image) { QFile::remove(image); }, false},
        {"kept at quit, then written by an edit", Reason::keptAtQuit, std::nullopt,
         [](AnnotationSessionStoreTest& t, const QString& image) { ASSERT_TRUE(t.store.persist(content(), image)); }, false},
        {"written by an edit", Reason::edit, std::nullopt, {}, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = image(u"opened-%1.png"_s.arg(++n));
        ASSERT_TRUE(store.persist(content(), path, c.reason));
        if (c.after)
            c.after(*this, path);

        store.cleanup({}, c.since);

        EXPECT_EQ(QFile::exists(folderOf(path)), c.stays);
        if (c.stays)
            EXPECT_TRUE(store.load(path).has_value());
    }
}

TEST_F(AnnotationSessionStoreTest, CleanupWithoutARootFolderDoesNothing)
{
    store.cleanup({});
    EXPECT_FALSE(QFile::exists(root));
}

TEST_F(AnnotationSessionStoreTest, ShouldPersistWhenHistoryIsOnOrRecordsTheFile)
{
    const QString path = u"/pictures/a.png"_s;
    historyEnabled = true;
    EXPECT_TRUE(store.shouldPersist(path));
    historyEnabled = false;
    EXPECT_FALSE(store.shouldPersist(path));
    historyRecords.insert(path);
    EXPECT_TRUE(store.shouldPersist(path));
}

// A store that goes while its worker writes waits for it: the write ends with everything it
// reads still there, and the session is on disk.
TEST_F(AnnotationSessionStoreTest, AStoreThatGoesWaitsForItsWorker)
{
    const QString path = image();
    {
        AnnotationSessionStore leaving = makeStore();
        leaving.persistOffMain(content(), path, {});
    }
    EXPECT_EQ(access.begun, access.stopped.load());
    EXPECT_TRUE(store.load(path));
}

TEST_F(AnnotationSessionStoreTest, PersistOffMainReportsOnTheGuiThread)
{
    const QString path = image();
    std::optional<bool> result;
    QThread* reportedOn = nullptr;
    store.persistOffMain(content(), path, [&](bool written) {
        result = written;
        reportedOn = QThread::currentThread();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10'000));
    EXPECT_TRUE(*result);
    EXPECT_EQ(reportedOn, QThread::currentThread());
    EXPECT_TRUE(store.load(path));
    EXPECT_EQ(access.begun, access.stopped.load());

    result.reset();
    store.persistOffMain(content(), dir.filePath(u"images/gone.png"_s), [&](bool written) { result = written; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10'000));
    EXPECT_FALSE(*result);
}
