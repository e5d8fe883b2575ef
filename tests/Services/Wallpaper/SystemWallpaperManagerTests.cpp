#include "Services/Wallpaper/SystemWallpaperManager.h"

#include "Platform/Core/UserDefaults.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const QString kKey = SystemWallpaperManager::customWallpaperBookmarkKey;

QString writePicture(const QString& path, QSize size = {8, 6})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    EXPECT_TRUE(image.save(path, "JPG"));
    return path;
}

QByteArray storedList(const QStringList& paths)
{
    QJsonArray entries;
    for (const QString& path : paths)
        entries.append(QJsonObject{{u"bookmarkData"_s, QString::fromLatin1(path.toUtf8().toBase64())}});
    return QJsonDocument(entries).toJson(QJsonDocument::Compact);
}

QStringList storedPaths(const UserDefaults& defaults)
{
    QStringList paths;
    const auto data = defaults.data(kKey);
    if (!data)
        return paths;
    for (const QJsonValue& value : QJsonDocument::fromJson(*data).array())
        paths << QString::fromUtf8(QByteArray::fromBase64(value.toObject().value(u"bookmarkData"_s).toString().toLatin1()));
    return paths;
}

QStringList pathsOf(const QList<WallpaperItem>& items)
{
    QStringList paths;
    for (const WallpaperItem& item : items)
        paths << item.fullImageURL;
    return paths;
}

class SystemWallpaperManagerTest : public testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Waits for the thumbnails the manager preloads, so no decode outlives the test.
    void settle() { QTest::qWait(50); }

    QTemporaryDir m_dir;
    UserDefaults m_defaults{m_dir.filePath(u"settings.json"_s)};
};

TEST_F(SystemWallpaperManagerTest, AddingKeepsOneRecordPerFileAndRefusesMissingFiles)
{
    const QString picture = writePicture(path(u"pictures/sea.view.jpg"_s));
    SystemWallpaperManager manager(m_defaults, QString());

    const auto first = manager.addCustomWallpaper(picture);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, u"sea.view"_s);
    EXPECT_FALSE(first->thumbnailURL);
    const auto again = manager.addCustomWallpaper(path(u"pictures/../pictures/./sea.view.jpg"_s));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->fullImageURL, first->fullImageURL);
    EXPECT_EQ(manager.customWallpapers().size(), 1);
    EXPECT_EQ(storedPaths(m_defaults), QStringList{picture});

    EXPECT_FALSE(manager.addCustomWallpaper(path(u"pictures/gone.jpg"_s)));
    EXPECT_EQ(storedPaths(m_defaults), QStringList{picture});
    settle();
}

TEST_F(SystemWallpaperManagerTest, RemovingTheLastRemovesTheKeyAndAnUnknownItemWritesNothing)
{
    const QString a = writePicture(path(u"a.jpg"_s)), b = writePicture(path(u"b.jpg"_s));
    SystemWallpaperManager manager(m_defaults, QString());
    const auto itemA = manager.addCustomWallpaper(a);
    const auto itemB = manager.addCustomWallpaper(b);
    ASSERT_TRUE(itemA && itemB);

    manager.removeCustomWallpaper(*itemA);
    EXPECT_EQ(pathsOf(manager.customWallpapers()), QStringList{b});
    EXPECT_EQ(storedPaths(m_defaults), QStringList{b});

    QSignalSpy writes(&m_defaults, &UserDefaults::changed);
    manager.removeCustomWallpaper({path(u"never-added.jpg"_s), std::nullopt, u"never-added"_s});
    EXPECT_EQ(writes.count(), 0);

    manager.removeCustomWallpaper(*itemB);
    EXPECT_TRUE(manager.customWallpapers().isEmpty());
    EXPECT_FALSE(m_defaults.hasStoredValue(kKey));
    EXPECT_TRUE(QFile::exists(b)) << "the picture itself is never touched";
    settle();
}

TEST_F(SystemWallpaperManagerTest, LoadingDropsMissingAndRepeatedRecordsAndRewritesTheList)
{
    const QString a = writePicture(path(u"a.jpg"_s)), c = writePicture(path(u"c.jpg"_s));
    m_defaults.set(kKey, storedList({a, path(u"deleted.jpg"_s), c, path(u"./a.jpg"_s)}));

    SystemWallpaperManager manager(m_defaults, QString());
    EXPECT_EQ(pathsOf(manager.customWallpapers()), (QStringList{a, c}));
    EXPECT_EQ(storedPaths(m_defaults), (QStringList{a, c}));
    settle();
}

TEST_F(SystemWallpaperManagerTest, StoredDataThatCannotBeDecodedLoadsNothingAndStays)
{
    for (const QByteArray& stored : {QByteArray("not json"), QByteArray(R"([{"bookmarkData": "%%%"}])"),
                                     QByteArray(R"({"bookmarkData": "YQ=="})")}) {
        m_defaults.set(kKey, stored);
        SystemWallpaperManager manager(m_defaults, QString());
        EXPECT_TRUE(manager.customWallpapers().isEmpty()) << stored.constData();
        EXPECT_EQ(m_defaults.data(kKey), stored);
    }
}

TEST_F(SystemWallpaperManagerTest, PackagedPicturesAreFoundInTheirFoldersInDisplayOrder)
{
    const auto& bundled = SystemWallpaperManager::bundledDefaultWallpapers();
    ASSERT_EQ(bundled.size(), 12);
    SystemWallpaperManager manager(m_defaults, path(u"resources"_s));

    manager.loadDefaultWallpapers();
    EXPECT_TRUE(manager.defaultWallpapers().isEmpty());
    EXPECT_TRUE(manager.accessDenied());
    EXPECT_FALSE(manager.isLoading());

    // Spread over the three places searched; the first folder wins over the later ones.
    QStringList expected;
    for (qsizetype i = 0; i < bundled.size(); ++i) {
        const QString folder = i % 3 == 0 ? u"resources/Wallpapers/"_s : i % 3 == 1 ? u"resources/Resources/Wallpapers/"_s : u"resources/"_s;
        expected << writePicture(path(folder + bundled[i].fileName));
    }
    writePicture(path(u"resources/"_s + bundled[0].fileName));

    manager.loadDefaultWallpapers();
    ASSERT_EQ(pathsOf(manager.defaultWallpapers()), expected);
    EXPECT_EQ(manager.defaultWallpapers()[6].name, bundled[6].displayName);
    EXPECT_FALSE(manager.accessDenied());

    QSignalSpy changes(&manager, &SystemWallpaperManager::defaultWallpapersChanged);
    manager.loadDefaultWallpapers();
    EXPECT_EQ(changes.count(), 0);
    settle();
}

TEST_F(SystemWallpaperManagerTest, WaitingThumbnailRequestsShareOneResultInRequestOrder)
{
    const QString picture = writePicture(path(u"big.jpg"_s), {4000, 3000});
    SystemWallpaperManager manager(m_defaults, QString());
    const WallpaperItem item{picture, std::nullopt, u"big"_s};

    QList<int> order;
    QList<QSize> sizes;
    for (int request = 0; request < 3; ++request)
        manager.loadThumbnail(item, [&, request](std::optional<QImage> image) {
            order << request;
            sizes << (image ? image->size() : QSize());
        });
    EXPECT_TRUE(order.isEmpty()) << "an uncached thumbnail answers later, on the GUI thread";
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 3; }, 5000));
    EXPECT_EQ(order, (QList<int>{0, 1, 2}));
    EXPECT_EQ(sizes, QList<QSize>(3, QSize(96, 72)));
    EXPECT_EQ(manager.cachedThumbnail(picture).transform(&QImage::size), QSize(96, 72));

    bool answered = false;
    manager.loadThumbnail(item, [&](std::optional<QImage>) { answered = true; });
    EXPECT_TRUE(answered) << "a cached thumbnail answers at once";

    std::optional<QImage> preview;
    manager.loadPreviewImage(picture, [&](std::optional<QImage> image) { preview = image; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.has_value(); }, 5000));
    EXPECT_EQ(preview->size(), QSize(2048, 1536));
}

TEST_F(SystemWallpaperManagerTest, UndecodablePicturesGiveNothingAndAreNotCached)
{
    QFile broken(path(u"broken.jpg"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    SystemWallpaperManager manager(m_defaults, QString());

    std::optional<std::optional<QImage>> result;
    manager.loadThumbnail({broken.fileName(), std::nullopt, u"broken"_s}, [&](std::optional<QImage> image) { result = image; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    EXPECT_FALSE(result->has_value());
    EXPECT_FALSE(manager.cachedThumbnail(broken.fileName()));
}

TEST(SystemWallpaperDownsampling, NeverEnlargesAndKeepsTheAspect)
{
    QTemporaryDir dir;
    struct Case {
        QSize picture;
        int maxSize;
        QSize expected;
    };
    for (const Case& c : {Case{{64, 40}, 96, {64, 40}}, Case{{4000, 3000}, 96, {96, 72}}, Case{{3000, 4000}, 2048, {1536, 2048}},
                          Case{{4000, 3000}, 2048, {2048, 1536}}}) {
        const QString file = writePicture(dir.filePath(u"p.png"_s), c.picture);
        const auto image = SystemWallpaperManager::createDownsampledImage(file, c.maxSize);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size(), c.expected) << c.picture.width() << "x" << c.picture.height();
    }
    EXPECT_FALSE(SystemWallpaperManager::createDownsampledImage(dir.filePath(u"none.png"_s), 96));
}

// A stored record can name anything by the time it is read: only regular files are opened, so a
// pipe never blocks the reading thread.
TEST(SystemWallpaperDownsampling, ReadsOnlyRegularFiles)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"pipe.png"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(SystemWallpaperManager::createDownsampledImage(fifo, 96));
    EXPECT_FALSE(SystemWallpaperManager::createDownsampledImage(dir.path(), 96));
}

} // namespace
