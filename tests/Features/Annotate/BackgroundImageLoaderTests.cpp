#include "Features/Annotate/Services/BackgroundImageLoader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

QString writeImage(const QTemporaryDir& dir, const QString& name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

} // namespace

TEST(BackgroundImageLoader, FollowsOnlyLocalFilesAndPresets)
{
    using Kind = BackgroundImageError::Kind;
    QTemporaryDir dir;
    const QString picture = writeImage(dir, u"wall.png"_s, {40, 30});
    const QString huge = writeImage(dir, u"huge.png"_s, {20000, 2});
    const QString text = dir.filePath(u"notes.png"_s);
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not an image");
    }
    const QString fifo = dir.filePath(u"pipe.png"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = dir.filePath(u"link.png"_s);
    ASSERT_TRUE(QFile::link(picture, link));

    struct Case {
        QString address;
        std::optional<Kind> error; // none: loads
    };
    const Case cases[] = {
        {QUrl::fromLocalFile(picture).toString(), std::nullopt},
        {QUrl::fromLocalFile(link).toString(), std::nullopt},
        {u"file://localhost"_s + picture, std::nullopt},
        {u"preset://oceanBreeze"_s, std::nullopt},
        {u"preset://Nowhere"_s, Kind::unknownPreset},
        {u"http://127.0.0.1/wall.png"_s, Kind::unsupportedAddress},
        {u"https://example.com/wall.png"_s, Kind::unsupportedAddress},
        {u"data:image/png;base64,iVBORw0KGgo="_s, Kind::unsupportedAddress},
        {u"wall.png"_s, Kind::unsupportedAddress},
        {u"file:wall.png"_s, Kind::unsupportedAddress},
        {u"file://server/share/wall.png"_s, Kind::unsupportedAddress},
        {QUrl::fromLocalFile(dir.path()).toString(), Kind::notARegularFile},
        {QUrl::fromLocalFile(dir.filePath(u"missing.png"_s)).toString(), Kind::notARegularFile},
        {QUrl::fromLocalFile(fifo).toString(), Kind::notARegularFile},
        {u"file:///dev/zero"_s, Kind::notARegularFile},
        {QUrl::fromLocalFile(text).toString(), Kind::unreadable},
        {QUrl::fromLocalFile(huge).toString(), Kind::tooLarge},
    };
    const BackgroundImageLoader loader;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const auto url = BackgroundURL::fromString(c.address);
        ASSERT_TRUE(url);
        const auto loaded = loader.load(*url);
        ASSERT_EQ(loaded.has_value(), !c.error.has_value());
        if (!loaded) {
            EXPECT_EQ(loaded.error().kind, *c.error);
            EXPECT_FALSE(loaded.error().description().isEmpty());
        }
    }

    const auto image = loader.load(BackgroundURL::fromLocalFile(picture));
    ASSERT_TRUE(image);
    ASSERT_TRUE(std::holds_alternative<QImage>(*image));
    EXPECT_EQ(std::get<QImage>(*image).size(), QSize(40, 30));
    const auto preset = loader.load(BackgroundURL::forPreset(WallpaperPreset::forestMist));
    ASSERT_TRUE(preset);
    EXPECT_EQ(std::get<WallpaperPreset>(*preset), WallpaperPreset::forestMist);
}

TEST(BackgroundImageLoader, PixelLimit)
{
    QTemporaryDir dir;
    const QString picture = writeImage(dir, u"wall.png"_s, {100, 100});
    EXPECT_TRUE(BackgroundImageLoader({.maxDimension = 100, .maxPixels = 10000}).loadFile(picture));
    const auto refused = BackgroundImageLoader({.maxDimension = 100, .maxPixels = 9999}).loadFile(picture);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, BackgroundImageError::Kind::tooLarge);
    EXPECT_EQ(BackgroundImageLoader({.maxDimension = 99}).loadFile(picture).error().kind,
              BackgroundImageError::Kind::tooLarge);
    EXPECT_EQ(BackgroundImageLoader().loadFile(u"wall.png"_s).error().kind,
              BackgroundImageError::Kind::unsupportedAddress);
}
